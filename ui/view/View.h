#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/GameNamespace.h"

namespace Orvane::UI {
class ViewModelContainer;
}

namespace Game::Core {

class ViewController;

/// One open screen: the clone of its template, and its controller.
class View : public Object {
public:
    enum class State { Fixing = 0, Frame = 1, Popup = 2, PageSwitch = 3, PageOverlap = 4 };

    /// Null for no object.
    static Ptr<View> CreateView(const Handle<Orvane::SceneObject>& rViewGo);

    Task<> Initialize(std::string rViewName, std::string rViewGUID, State nViewState);
    /// Makes the controller and the view models, and connects the bindings unless the view was closed meanwhile.
    Task<> InitializeViewModel();
    /// Fails for a view without a controller.
    Task<> Open() const;

    void Show() const;
    void Hide() const;
    /// Only tells the controller; the object stays.
    void Close() const;
    void Update() const;
    void Dispose();

    bool IsActived() const { return SceneObject->IsActiveSelf(); }
    void SetActived(bool bIsActived) const { SceneObject->SetActive(bIsActived); }
    bool IsDisposed() const { return mIsDisposed; }

    std::string GUID;
    std::string ViewName;
    State CurState = State::Fixing;
    /// Set by a controller whose view belongs on the frame manager's back stack.
    bool IsBackCache = false;
    Handle<Orvane::SceneObject> SceneObject;
    Handle<UI::ViewModelContainer> ViewModelContainer;
    Ptr<Core::ViewController> ViewController;
    /// Set once its per-frame hook has failed.
    bool HasFailedToUpdate = false;

private:
    bool mIsDisposed = false;
};

using ViewCallback = std::function<void(const Ptr<View>&)>;

} // namespace Game::Core
