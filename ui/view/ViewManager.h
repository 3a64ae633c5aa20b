#pragma once

#include "core/TSingleton.h"
#include "core/collections/IndexedDict.h"
#include "ui/view/View.h"
#include "ui/view/ViewEvent.h"

namespace Game::Core {

/// Opens, ticks and closes every screen, and owns the open ones, each under a GUID of its own.
class ViewManager : public TSingleton<ViewManager> {
public:
    using ClosedCallback = std::function<void()>;

    /// Takes its roots from the UIRoot and forgets all views.
    void Initialize();

    /// The callback runs once the controller has opened and its handlers are bound, before VIEW_EVENT_OPENED: the place
    /// to send the new view its data. With a missing template, a view closed during its opening, or one whose
    /// controller failed to initialize or open (that view is closed at once), there is no callback, no event and no
    /// result.
    void Open(std::string rViewName, View::State nViewState, ViewCallback rOpenCompleted = nullptr);
    Task<Ptr<View>> OpenAsync(std::string rViewName, View::State nViewState, ViewCallback rOpenCompleted = nullptr);
    Task<Ptr<View>> OpenViewAsync(std::string rViewName, View::State nViewState, ViewCallback rOpenCompleted);
    Task<Ptr<View>> OpenView(std::string rViewName, Handle<SceneObject> rViewPrefab, View::State nViewState,
                             ViewCallback rOpenCompleted);

    /// For a GUID of no open view only the callback runs.
    void CloseView(const std::string& rViewGUID, const ClosedCallback& rCloseCompleted = nullptr);
    /// Closes the newest pop-up or page, without VIEW_EVENT_CLOSE.
    void Pop(const ClosedCallback& rCloseCompleted = nullptr);
    void CloseAllPageViews();
    void MaybeCloseTopView(View::State nViewState);
    static void DestroyView(View& rView);

    void Show(const std::string& rViewGUID) const;
    void Hide(const std::string& rViewGUID) const;
    /// Whether a pop-up or page of that name is open.
    bool IsShowInPopup(std::string_view rViewName) const;

    /// Ticks the fixed views, then the frames, then the pop-ups and pages.
    void Update() const;

    Handle<SceneObject> DynamicRoot;
    Handle<SceneObject> PopupRoot;
    Handle<SceneObject> FrameRoot;
    Handle<SceneObject> PageRoot;

private:
    friend TSingleton;
    using Views = IndexedDict<std::string, Ptr<View>>;

    ViewManager() = default;

    Handle<SceneObject> RootFor(View::State nViewState) const;
    Views& ListFor(View::State nViewState);
    Ptr<View> Find(const std::string& rViewGUID) const;
    void Remove(const Ptr<View>& rView);
    /// A failure is logged for the first time only, and the pass goes on.
    static void Tick(View& rView);

    Views mCurFrameViews;
    Views mCurPageViews;
    Views mCurFixedViews;
};

} // namespace Game::Core
