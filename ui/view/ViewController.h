#pragma once

#include "core/collections/Dict.h"
#include "framework/events/EventArg.h"
#include "framework/events/EventAttribute.h"
#include "framework/objects/GameBindingAttribute.h"
#include "framework/objects/OrvaneObject.h"
#include "ui/view/View.h"
#include "ui/view/ViewModel.h"

namespace Game::Core {

/// Base of a screen's logic. It declares each view model as a field `Ptr<SomeViewModel>` marked GameBindingAttribute
/// with the template's key, fills it in OnInitialize, and offers the template its handlers as Bindable methods that
/// take `(const EventArg&)`, nothing, or for a cell `(int nIndex, const EventArg&)`.
class ViewController : public OrvaneObject {
public:
    /// Its view's; empty without one.
    std::string GUID() const;

    Task<> Open() { return OnOpen(); }
    void Show() { OnShow(); }
    void Hide() { OnHide(); }
    void Closing() { OnClose(); }

    void AddViewModel(const std::string& rKey, Ptr<ViewModel> rViewModel) {
        ViewModels.Add(rKey, std::move(rViewModel));
    }
    Ptr<ViewModel> GetViewModel(const std::string& rKey) const { return ViewModels[rKey]; }
    /// Makes the template's view models and hands them to the marked fields.
    void BindingViewModels(const Handle<ViewModelContainer>& rContainer);

    void DataBindingConnect(const Handle<ViewModelContainer>& rContainer);
    void DataBindingDisconnect(const Handle<ViewModelContainer>& rContainer);

    std::weak_ptr<Core::View> View;
    Dict<std::string, Ptr<ViewModel>> ViewModels;

protected:
    /// After the bindings have connected.
    virtual Task<> OnOpen() { return Task<>::Completed(); }
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnClose() {}
    void OnDispose() override;

    /// Closes its own view. The controller stays usable until the call that led here returns.
    void CloseSelf() const;
    /// For a callback that may come late.
    bool IsClosed() const;

private:
    void AssignToField(const std::string& rKey, const Ptr<ViewModel>& rViewModel);
};

} // namespace Game::Core
