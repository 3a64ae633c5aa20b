/*
 * Turns a view name into a live screen and takes it down again. An opening runs from OpenAsync
 * through the load of the prefab to OpenView, which lists the view under a new GUID before it
 * initializes and opens it. Closing by GUID, popping and a failed opening all end in Remove, which
 * unlists the view before it closes and destroys it. The three lists are the shared state, and a
 * view's state decides both its parent object and its list. Initialize has to come before the
 * first opening, since it supplies the roots.
 */
#include "ui/view/ViewManager.h"

#include "core/util/UtilTool.h"
#include "core/util/UtilToolScene.h"
#include "engine/base/Log.h"
#include "engine/platform/Guid.h"
#include "framework/events/EventManager.h"
#include "ui/UIRoot.h"
#include "ui/UITool.h"
#include "ui/atlas/UIAssetLoader.h"

namespace Game::Core {

void ViewManager::Initialize() {
    // Fixed views, frames and pages share one parent here. Only pop-ups get another, although they
    // share a list with the pages.
    DynamicRoot = FrameRoot = PageRoot = UIRoot::Instance().DynamicRoot;
    PopupRoot = UIRoot::Instance().PopupRoot;
    for (Views* views : {&mCurFrameViews, &mCurPageViews, &mCurFixedViews})
        views->Clear();
}

void ViewManager::Open(std::string rViewName, View::State nViewState, ViewCallback rOpenCompleted) {
    OpenAsync(std::move(rViewName), nViewState, std::move(rOpenCompleted));
}

Task<Ptr<View>> ViewManager::OpenAsync(std::string rViewName, View::State nViewState, ViewCallback rOpenCompleted) {
    Log::Info("Open {0}", rViewName);
    // The old page goes before the load begins, so it is gone even when the new view turns out to
    // have no prefab.
    MaybeCloseTopView(nViewState);
    co_return co_await OpenViewAsync(rViewName, nViewState, rOpenCompleted);
}

// Called directly, this closes no page first, not even for PageSwitch. Name and callback come by
// value because the coroutine needs its own copies while it waits for the load.
Task<Ptr<View>> ViewManager::OpenViewAsync(std::string rViewName, View::State nViewState, ViewCallback rOpenCompleted) {
    const UIAssetLoader::LoaderRequest request = co_await UIAssetLoader::Instance().LoadUI(rViewName);
    co_return co_await OpenView(rViewName, request.ViewPrefabGo, nViewState, rOpenCompleted);
}

Task<Ptr<View>> ViewManager::OpenView(std::string rViewName, Handle<SceneObject> rViewPrefab, View::State nViewState,
                                      ViewCallback rOpenCompleted) {
    if (!rViewPrefab)
        co_return nullptr;
    const Ptr<View> view = View::CreateView(UITool::AddChildNoScale(RootFor(nViewState), rViewPrefab, "UI"));
    // Unlike the missing prefab above, this case does run the callback, with a null view, so a
    // callback has to cope with null.
    if (!view) {
        Log::Error("The scene object of the view {0} is null.", rViewName);
        UtilTool::SafeExecute(rOpenCompleted, view);
        co_return nullptr;
    }

    const std::string guid = NewGuid();
    // Listed before the first wait, so that the view can be found and closed by its GUID, and is
    // already ticked, while it is still opening.
    ListFor(nViewState).Add(guid, view);
    try {
        co_await view->Initialize(rViewName, guid, nViewState);
        if (!view->IsDisposed())
            co_await view->Open();
    } catch (const std::exception& rError) {
        // Half made, its buttons would be dead while its dim caught every touch.
        Log::Error("The view {0} cannot open, and is closed. {1}", rViewName, rError.what());
        if (!view->IsDisposed())
            Remove(view);
    }
    // Reached both after a failure and when something closed the view while it was opening. The
    // local pointer keeps the object alive for this question after its list has let it go.
    if (view->IsDisposed())
        co_return nullptr;

    UtilTool::SafeExecute(rOpenCompleted, view);
    EventManager::Instance().Distribute(ViewEvent::VIEW_EVENT_OPENED, rViewName);
    co_return view;
}

void ViewManager::CloseView(const std::string& rViewGUID, const ClosedCallback& rCloseCompleted) {
    // This pointer outlives the removal, because the event at the end still needs the view's name.
    // The callback runs before that event.
    const Ptr<View> view = Find(rViewGUID);
    if (view)
        Remove(view);
    UtilTool::SafeExecute(rCloseCompleted);
    if (view)
        EventManager::Instance().Distribute(ViewEvent::VIEW_EVENT_CLOSE, view->ViewName);
}

void ViewManager::Pop(const ClosedCallback& rCloseCompleted) {
    // With no page or pop-up open, only the callback runs.
    if (mCurPageViews.Count() > 0)
        Remove(mCurPageViews.LastValue());
    UtilTool::SafeExecute(rCloseCompleted);
}

void ViewManager::CloseAllPageViews() {
    // Walks a copy of the keys, since each CloseView takes one out of the list. If closing the
    // first view also closes the second, the second GUID is simply not found.
    for (const std::string& guid : std::vector(mCurPageViews.Keys()))
        CloseView(guid);
}

void ViewManager::MaybeCloseTopView(View::State nViewState) {
    if (nViewState == View::State::PageSwitch)
        Pop();
}

void ViewManager::DestroyView(View& rView) {
    // A controller that fails here must not leave its screen over the game for good.
    Guarded([&rView] { rView.Dispose(); });
    UtilTool::SafeDestroy(rView.SceneObject);
}

void ViewManager::Show(const std::string& rViewGUID) const {
    if (const Ptr<View> view = Find(rViewGUID))
        view->Show();
}

void ViewManager::Hide(const std::string& rViewGUID) const {
    if (const Ptr<View> view = Find(rViewGUID))
        view->Hide();
}

bool ViewManager::IsShowInPopup(std::string_view rViewName) const {
    return std::ranges::any_of(mCurPageViews.Keys(),
                               [&](const std::string& rGuid) { return mCurPageViews[rGuid]->ViewName == rViewName; });
}

void ViewManager::Update() const {
    // A tick may close any view, so the pass walks a copy.
    std::vector<Ptr<View>> open;
    for (const Views* views : {&mCurFixedViews, &mCurFrameViews, &mCurPageViews})
        for (const std::string& guid : views->Keys())
            open.push_back((*views)[guid]);
    // The copied pointers keep a view alive that an earlier tick has closed, so it can be asked
    // and skipped. A view opened during the pass waits for the next Update.
    for (const Ptr<View>& view : open)
        if (!view->IsDisposed())
            Tick(*view);
}

void ViewManager::Tick(View& rView) {
    try {
        rView.Update();
    } catch (const std::exception& rError) {
        // A hook that fails once fails every frame, and the log would hold nothing else.
        if (!std::exchange(rView.HasFailedToUpdate, true))
            Log::Error("The view {0} failed in its frame, and stays open. {1}", rView.ViewName, rError.what());
    }
}

Handle<SceneObject> ViewManager::RootFor(View::State nViewState) const {
    switch (nViewState) {
    case View::State::Fixing: return DynamicRoot;
    case View::State::Frame: return FrameRoot;
    case View::State::Popup: return PopupRoot;
    case View::State::PageSwitch:
    case View::State::PageOverlap: return PageRoot;
    }
    return nullptr;
}

// Pop-ups and both kinds of page fall into one list, which gives Pop a single order of opening to
// go by.
ViewManager::Views& ViewManager::ListFor(View::State nViewState) {
    if (nViewState == View::State::Fixing)
        return mCurFixedViews;
    return nViewState == View::State::Frame ? mCurFrameViews : mCurPageViews;
}

// Relies on the lookup of an unknown key giving an empty pointer. Each GUID is in one list at
// most, so the order of the lists does not affect the result.
Ptr<View> ViewManager::Find(const std::string& rViewGUID) const {
    for (const Views* views : {&mCurFixedViews, &mCurFrameViews, &mCurPageViews})
        if (Ptr<View> view = (*views)[rViewGUID])
            return view;
    return nullptr;
}

// Unlisting comes first, so a Close hook that asks to close its own GUID finds nothing and cannot
// start a second removal. The list is chosen by CurState, which must therefore still lead to the
// list that the view was added to.
void ViewManager::Remove(const Ptr<View>& rView) {
    ListFor(rView->CurState).Remove(rView->GUID);
    Guarded([&rView] { rView->Close(); });
    DestroyView(*rView);
}

} // namespace Game::Core
