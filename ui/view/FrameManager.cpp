/*
 * Opens views through ViewManager and keeps a stack of those whose IsBackCache is set, newest
 * last. The opening methods, awaited or not, end in Record, and BackView takes from the same stack
 * to return to the view before. CloseAllPages empties the stack, while SetActive leaves it as it
 * is.
 */
#include "ui/view/FrameManager.h"

#include "core/util/UtilTool.h"
#include "ui/view/ViewManager.h"

namespace Game {

void FrameManager::OpenPopupUI(std::string rViewName, ViewCallback rOpenCompleted) {
    OpenPageUI(std::move(rViewName), View::State::Popup, std::move(rOpenCompleted));
}

void FrameManager::OpenPageUI(std::string rViewName, View::State nState, ViewCallback rOpenCompleted) {
    // The callback holds a shared pointer to this manager, so Record still has a stack to push to
    // when the open finishes late.
    ViewManager::Instance().Open(std::move(rViewName), nState,
                                 [self = Share(this), completed = std::move(rOpenCompleted)](const Ptr<View>& rView) {
                                     self->Record(rView);
                                     UtilTool::SafeExecute(completed, rView);
                                 });
}

Task<Ptr<View>> FrameManager::OpenPopUIAsync(std::string rViewName, ViewCallback rOpenCompleted) {
    return OpenPageUIAsync(std::move(rViewName), View::State::Popup, std::move(rOpenCompleted));
}

Task<Ptr<View>> FrameManager::OpenPageUIAsync(std::string rViewName, View::State nState, ViewCallback rOpenCompleted) {
    const Ptr<View> view = co_await ViewManager::Instance().OpenAsync(rViewName, nState, rOpenCompleted);
    Record(view);
    co_return view;
}

std::optional<BackCache> FrameManager::GetLastBackCache() {
    if (mBackCaches.empty())
        return std::nullopt;
    BackCache last = std::move(mBackCaches.back());
    mBackCaches.pop_back();
    return last;
}

// With records [A, B] this closes B, takes A off as well and opens A anew by its name and state;
// Record pushes A back once it has opened, provided it sets IsBackCache again. With [A] alone, A
// is closed and the callback gets null.
void FrameManager::BackView(const ViewCallback& rOpenCompleted) {
    if (const std::optional<BackCache> current = GetLastBackCache())
        ViewManager::Instance().CloseView(current->ViewGUID);
    if (const std::optional<BackCache> previous = GetLastBackCache())
        OpenPageUI(previous->ViewName, previous->State, rOpenCompleted);
    else
        UtilTool::SafeExecute(rOpenCompleted, nullptr);
}

void FrameManager::CloseAllPages() {
    ViewManager::Instance().CloseAllPageViews();
    mBackCaches.clear();
}

void FrameManager::SetActive(const std::string& rViewGUID, bool bIsActive) {
    if (bIsActive)
        ViewManager::Instance().Show(rViewGUID);
    else
        ViewManager::Instance().Hide(rViewGUID);
}

void FrameManager::Record(const Ptr<View>& rView) {
    // The GUID lets BackView close this very view; the name and state are what it needs to open
    // the view again. A null view leaves no record.
    if (rView && rView->IsBackCache)
        mBackCaches.push_back({rView->ViewName, rView->GUID, rView->CurState});
}

} // namespace Game
