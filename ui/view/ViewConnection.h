#pragma once

#include "ui/binding/MemberBindingAbstract.h"
#include "ui/binding/ViewModelContainer.h"
#include "ui/binding/ViewModelDataSourceTemplate.h"
#include "ui/view/BoundList.h"
#include "ui/view/ViewController.h"

namespace Game::Core {

/// Wires a template's bindings to one controller. A bad path is logged and ends the step it is in; the later steps
/// still run. The callbacks it leaves on the template hold copies of it, and so the controller, until Disconnect.
class ViewConnection {
public:
    explicit ViewConnection(Ptr<ViewController> rController) : mController(std::move(rController)) {}

    void Connect(const ViewModelContainer& rContainer) const;
    static void Disconnect(const ViewModelContainer& rContainer);

private:
    void BindingEvents(const ViewModelContainer& rContainer) const;
    void BindingViewAndViewModels(const ViewModelContainer& rContainer) const;
    void BindingListViewAndViewModels(const ViewModelContainer& rContainer) const;
    void BindingTabViewAndViewModels(const ViewModelContainer& rContainer) const;
    void BindingArrayViewAndViewModels(const ViewModelContainer& rContainer) const;

    /// These give false after logging why not.
    bool ConnectMember(MemberBindingAbstract& rBinding) const;
    static bool ConnectCellMember(MemberBindingAbstract& rBinding, const Ptr<ViewModel>& rItem);
    template <class TSource>
    void ConnectSources(const std::vector<Handle<TSource>>& rSources,
                        void (ViewConnection::*rFill)(TSource&) const) const;
    Ptr<ViewModel> OwnerOf(const DataBindingProperty& rProperty, const std::string& rPath) const;

    void BindingList(ViewModelDataSourceList& rSource) const;
    void FillTabItems(ViewModelDataSourceTab& rSource) const;
    void FillArrayItems(ViewModelDataSourceArray& rSource) const;
    /// Binds one list cell, tab button or array item to the item at that index.
    void OnListViewFillCellFunc(const SceneObject& rCell, int nIndex, const BoundList& rList) const;

    Ptr<ViewController> mController;
};

} // namespace Game::Core
