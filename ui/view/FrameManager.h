#pragma once

#include "ui/view/TGameMB.h"
#include "ui/view/View.h"

#include <optional>

namespace Game {

struct BackCache {
    std::string ViewName;
    std::string ViewGUID;
    View::State State = View::State::Popup;
};

/// Opens views and remembers those that set IsBackCache, so that BackView can return to the one before.
class FrameManager : public TGameMB<FrameManager> {
public:
    /// These two remember the view before the callback runs.
    void OpenPopupUI(std::string rViewName, ViewCallback rOpenCompleted = nullptr);
    void OpenPageUI(std::string rViewName, View::State nState, ViewCallback rOpenCompleted = nullptr);
    /// These two after.
    Task<Ptr<View>> OpenPopUIAsync(std::string rViewName, ViewCallback rOpenCompleted = nullptr);
    Task<Ptr<View>> OpenPageUIAsync(std::string rViewName, View::State nState, ViewCallback rOpenCompleted = nullptr);

    /// Takes the newest record off the stack.
    std::optional<BackCache> GetLastBackCache();
    /// Closes the newest remembered view and opens the one before it anew; without one the callback gets no view.
    void BackView(const ViewCallback& rOpenCompleted = nullptr);
    void CloseAllPages();
    static void SetActive(const std::string& rViewGUID, bool bIsActive);

private:
    void Record(const Ptr<View>& rView);

    std::vector<BackCache> mBackCaches;
};

} // namespace Game
