/*
 * Joins the bindings found on a template to the view models and methods of one controller. For a
 * plain binding the owner is the controller's view model under the path's key; for a list cell,
 * tab or array item it is the item itself, bound when OnListViewFillCellFunc fills that cell. Both
 * ways end in Watch, which stores the owner, listens for changes and syncs once. List, tab and
 * array sources go through Watch too, with a fill method as their action, so a new list value
 * fills them again.
 */
#include "ui/view/ViewConnection.h"

#include "core/util/UtilToolScene.h"
#include "engine/base/Log.h"
#include "ui/binding/DataBindingTypeResolve.h"
#include "ui/binding/MemberBindingTwoWay.h"
#include "ui/reel/ReelScroller.h"
#include "ui/view/GameDataBindingTypeResolve.h"
#include "ui/widgets/TabView.h"

namespace Game::Core {
namespace {

using DataBindingTypeResolve::MakeViewDataBindingProperty;
using namespace GameDataBindingTypeResolve;

template <class T>
std::vector<Handle<T>> AllBelow(const SceneObject& rRoot) {
    return rRoot.GetComponentsInChildren<T>(Include::Inactive);
}

/// Makes the view model the binding's owner and runs the action on each change, in place of whatever it watched before.
template <class TBinding, class TAction>
void Watch(TBinding& rBinding, const Ptr<ViewModel>& rOwner, TAction rAction) {
    rBinding.ViewModelProp->PropertyOwner = rOwner;
    // The handle does not keep the binding alive; once the binding is destroyed, a late change
    // notice does nothing.
    const auto run = [binding = Handle<TBinding>(&rBinding), rAction] {
        if (binding)
            std::invoke(rAction, *binding);
    };
    rBinding.ViewModelPropertyWatcher.emplace(rOwner, rBinding.ViewModelProp->PropertyName, run)
        .Watch(rOwner->PropChangedHandler());
    // Runs once right away, so the view shows the current value without waiting for a first
    // change.
    run();
}

/// Gives false after logging why not.
template <class TBinding>
bool ResolveViewModelProp(TBinding& rBinding) {
    rBinding.ViewModelProp = MakeViewModelDataBindingProperty(rBinding.ViewModelPath);
    if (!rBinding.ViewModelProp)
        Log::Error("View Model Path: {0} error..", rBinding.ViewModelPath);
    return rBinding.ViewModelProp.has_value();
}

// Covers a path that does not parse as well, for which HookMethod itself logs nothing.
void ReportUnhooked(const EventBinding& rBinding) {
    Log::Error("Make view model binding event {0} failed..", rBinding.ViewModelMethod);
}

/// Lets go of the item that the cell showed before, and of its index.
void ReleaseCell(const SceneObject& rCell) {
    for (const Handle<EventBinding>& binding : AllBelow<EventBinding>(rCell))
        if (binding->IsListTemplate)
            binding->OnDestroy();
    for (const Handle<MemberBindingAbstract>& binding : AllBelow<MemberBindingAbstract>(rCell))
        if (binding->IsListTemplate)
            binding->OnDestroy();
}

// Runs after each change of the observed list. When the count stays at 5, as after a replaced
// item, the cells are refreshed in place; when it goes from 5 to 6, the view is refilled from
// index 0. The exchange stores the new count before either call, so the view works with the right
// total.
void Recount(const ViewModelDataSourceList& rSource) {
    if (!rSource.ListView)
        return;
    ReelScroller& view = *rSource.ListView;
    const int count = BoundList(rSource.ViewModelProp->GetValue()).Count();
    if (std::exchange(view.totalCount, count) == count)
        view.RefreshCells();
    else
        view.RefillCells(0);
}

} // namespace

void ViewConnection::Connect(const ViewModelContainer& rContainer) const {
    BindingEvents(rContainer);
    BindingViewAndViewModels(rContainer);
    BindingListViewAndViewModels(rContainer);
    BindingTabViewAndViewModels(rContainer);
    BindingArrayViewAndViewModels(rContainer);
}

// Searches the whole tree, inactive objects included, so that cells and clones made after Connect
// are let go as well. Member bindings whose view-model path was never resolved are passed over.
void ViewConnection::Disconnect(const ViewModelContainer& rContainer) {
    const SceneObject& root = *rContainer.Owner();
    for (const Handle<MemberBindingAbstract>& binding : AllBelow<MemberBindingAbstract>(root))
        if (binding->ViewModelProp)
            binding->OnDestroy();
    for (const Handle<EventBinding>& binding : AllBelow<EventBinding>(root))
        binding->OnDestroy();
}

void ViewConnection::BindingEvents(const ViewModelContainer& rContainer) const {
    // Template bindings are left out here because their handlers need an index, which is known
    // only when a cell is filled. Unlike the member step, a failed event does not stop the loop.
    for (const Handle<EventBinding>& binding : rContainer.EventBindings)
        if (!binding->IsListTemplate && !MakeViewModelDataBindingEvent(mController, *binding))
            ReportUnhooked(*binding);
}

void ViewConnection::BindingViewAndViewModels(const ViewModelContainer& rContainer) const {
    // The first binding that fails ends this step, so those after it stay unconnected.
    for (const auto& binding : UtilTool::GetComponentsInChildrenUtilOrigin<MemberBindingAbstract>(rContainer))
        if (binding && !binding->IsListTemplate && !ConnectMember(*binding))
            return;
}

void ViewConnection::BindingListViewAndViewModels(const ViewModelContainer& rContainer) const {
    ConnectSources(UtilTool::GetComponentsInChildrenUtilOrigin<ViewModelDataSourceList>(rContainer),
                   &ViewConnection::BindingList);
}

void ViewConnection::BindingTabViewAndViewModels(const ViewModelContainer& rContainer) const {
    ConnectSources(AllBelow<ViewModelDataSourceTab>(*rContainer.Owner()), &ViewConnection::FillTabItems);
}

void ViewConnection::BindingArrayViewAndViewModels(const ViewModelContainer& rContainer) const {
    ConnectSources(AllBelow<ViewModelDataSourceArray>(*rContainer.Owner()), &ViewConnection::FillArrayItems);
}

bool ViewConnection::ConnectMember(MemberBindingAbstract& rBinding) const {
    rBinding.ViewProp = MakeViewDataBindingProperty(rBinding.Owner(), rBinding.ViewPath);
    if (!rBinding.ViewProp) {
        Log::Error("View Path: {0} error..", rBinding.ViewPath);
        return false;
    }
    rBinding.ViewModelProp = MakeViewModelDataBindingProperty(rBinding.ViewModelPath);
    if (!rBinding.ViewModelProp) {
        const std::string display = fmt::format("{0} ({1})", rBinding.Owner()->Name(), rBinding.GetType().FullName);
        Log::Error("View Model Path: {0} --- {1} error..", display, rBinding.ViewModelPath);
        return false;
    }
    const Ptr<ViewModel> owner = OwnerOf(*rBinding.ViewModelProp, rBinding.ViewModelPath);
    if (!owner)
        return false;
    // The first sync, from view model to view, happens inside Watch, before a two-way binding
    // starts to watch the view side.
    Watch(rBinding, owner, &MemberBindingAbstract::SyncFromViewModel);
    if (auto* twoWay = dynamic_cast<MemberBindingTwoWay*>(&rBinding))
        twoWay->InitEventWatcher();
    return true;
}

// Cells are reused, so paths that are already resolved are kept and just the owner changes to the
// new item. The key in the path is not looked up here, because the item stands in for the
// controller's view model.
bool ViewConnection::ConnectCellMember(MemberBindingAbstract& rBinding, const Ptr<ViewModel>& rItem) {
    if (!rBinding.ViewProp)
        rBinding.ViewProp = MakeViewDataBindingProperty(rBinding.Owner(), rBinding.ViewPath);
    if (!rBinding.ViewProp) {
        Log::Error("List template View Path: {0} error..", rBinding.ViewPath);
        return false;
    }
    if (!rBinding.ViewModelProp && !ResolveViewModelProp(rBinding))
        return false;
    Watch(rBinding, rItem, &MemberBindingAbstract::SyncFromViewModel);
    return true;
}

template <class TSource>
void ViewConnection::ConnectSources(const std::vector<Handle<TSource>>& rSources,
                                    void (ViewConnection::*rFill)(TSource&) const) const {
    for (const Handle<TSource>& source : rSources) {
        if (!source)
            continue;
        const Ptr<ViewModel> owner =
            ResolveViewModelProp(*source) ? OwnerOf(*source->ViewModelProp, source->ViewModelPath) : nullptr;
        // The first source with a bad path or an unknown key ends the step for this kind of
        // source.
        if (!owner)
            return;
        // Binds a copy of this connection, not a pointer to it: the controller connects through a
        // temporary, while the action must work for later changes. Watch calls the fill method at
        // once, so the source is filled before the next one is looked at.
        Watch(*source, owner, std::bind_front(rFill, *this));
    }
}

Ptr<ViewModel> ViewConnection::OwnerOf(const DataBindingProperty& rProperty, const std::string& rPath) const {
    Ptr<ViewModel> owner = mController->GetViewModel(rProperty.PropertyOwnerKey);
    if (!owner)
        Log::Error("View Model: {0} error..", rPath);
    return owner;
}

// Unlike tabs and arrays, a list view also subscribes to changes within the list, which end in
// Recount. A new list object on the property comes through Watch instead and runs this method
// again.
void ViewConnection::BindingList(ViewModelDataSourceList& rSource) const {
    const Value value = rSource.ViewModelProp->GetValue();
    if (value.IsNone())
        return Log::Error("ViewModel {0} getValue is null..", rSource.ViewModelPath);

    const auto list = value.As<Ptr<ObservableListBase>>();
    rSource.RefreshSubscription = Subscription(list, list->ChangedHandler, [source = Handle(&rSource)] {
        if (source)
            Recount(*source);
    });
    ReelScroller& view = *rSource.ListView;
    // The function outlives this call, so it owns copies of the connection and of the items.
    // Through BoundList it sees an observable list live, and an index that has gone out of range
    // gives a null item, which releases the cell.
    view.OnFillCellFunc = [connection = *this, items = BoundList(value)](RectTransform& rCell, int nIndex) {
        connection.OnListViewFillCellFunc(*rCell.Owner(), nIndex, items);
    };
    // The fill function and the count must be in place before the refill. Recount later compares
    // against this same count.
    view.totalCount = list->Count();
    view.RefillCells(0);
}

// Rebuilds the whole strip: three items give tab_0, tab_1 and tab_2, with tab_0 switched on. It
// subscribes to nothing on the list, so a rebuild comes from a change notice of the property. An
// empty list leaves no tabs.
void ViewConnection::FillTabItems(ViewModelDataSourceTab& rSource) const {
    const BoundList items(rSource.ViewModelProp->GetValue());
    TabView& strip = *rSource.TabView;
    rSource.DeleteClones(strip.TabTemplateGo, strip.Owner());
    strip.TabButtons.clear();
    for (int index = 0; index < items.Count(); ++index) {
        const Handle<SceneObject> tab =
            rSource.AddClone(*strip.TabTemplateGo, strip.Owner(), fmt::format("tab_{0}", index));
        OnListViewFillCellFunc(*tab, index, items);
        const Handle<TabButton> button = tab->GetOrAddComponent<TabButton>();
        button->SetGroup(rSource.TabView);
        button->TabIndex = index;
        // Listed before it is switched on, so that whoever hears of that finds it in the strip.
        strip.TabButtons.push_back(button);
        button->SetIsOn(index == 0);
    }
}

void ViewConnection::FillArrayItems(ViewModelDataSourceArray& rSource) const {
    const BoundList items(rSource.ViewModelProp->GetValue());
    // Clones go under the template's own parent, so they become its siblings.
    const Handle<SceneObject> parent = rSource.ItemTemplateGo->Parent();
    rSource.DeleteClones(rSource.ItemTemplateGo, parent);
    for (int index = 0; index < items.Count(); ++index)
        OnListViewFillCellFunc(*rSource.AddClone(*rSource.ItemTemplateGo, parent, fmt::format("list_{0}", index)),
                               index, items);
}

// May run many times for one cell, with a different index each time, so it undoes the earlier
// binding before it makes the new one.
void ViewConnection::OnListViewFillCellFunc(const SceneObject& rCell, int nIndex, const BoundList& rList) const {
    const Ptr<ViewModel> item = rList.ItemAt(nIndex);
    if (!item)
        return ReleaseCell(rCell);
    for (const Handle<EventBinding>& binding : AllBelow<EventBinding>(rCell)) {
        if (!binding->IsListTemplate)
            continue;
        // Drops the hook that carries the old index. A cell that showed item 2 and now shows item
        // 7 must pass 7 to the handler.
        binding->OnDestroy();
        if (!MakeListViewModelDataBindingEvent(mController, *binding, nIndex))
            ReportUnhooked(*binding);
    }
    // Clears the item's listeners once, before the loop, so that it notifies just the cell bound
    // to it last. Inside the loop, each binding would remove the listener of the one before it.
    item->PropChangedHandler().RemoveAllListeners();
    for (const Handle<MemberBindingAbstract>& binding : AllBelow<MemberBindingAbstract>(rCell))
        if (binding->IsListTemplate && !ConnectCellMember(*binding, item))
            return;
}

} // namespace Game::Core
