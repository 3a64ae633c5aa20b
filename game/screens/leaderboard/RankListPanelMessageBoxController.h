#pragma once

#include "game/screens/common/PopupController.h"
#include "game/screens/leaderboard/RankListPanelMessageBoxViewModel.h"
#include "net/leaderboard/RankRecords.h"

namespace Game {

/// The leaderboard: one board for gold and one for the best cat. Asking for a board also reports the player's own
/// score.
class RankListPanelMessageBoxController : public PopupController {
public:
    static void Describe(TypeBuilder<RankListPanelMessageBoxController>& rType);

    Ptr<RankListPanelMessageBoxViewModel> RankListPanelMB;

private:
    Task<> OnInitialize() override;

    void RequestScoreRankInfo();
    void RequestCatTypeRankInfo();
    /// Chooses the board of that tab, and shows the reply unless another has been chosen by then.
    Task<> Request(int nTab, Net::UpdateRankParam rParam);

    void RefreshRankResult(int nIndex, const Net::UpdateRankResultParam& rRankResult) const;
    void ShowPodium(const std::vector<Net::RoleRankParam>& rEntries) const;
    void ShowRows(const std::vector<Net::RoleRankParam>& rEntries) const;

    void OnBtnTabChanged_Clicked(const EventArg& rEventArg);
    void OnCloseBtn_Clicked() const { CloseWithSound(); }

    int mChosenTab = 0;
    /// Each board's latest reply.
    std::optional<Net::UpdateRankResultParam> mGoldRank;
    std::optional<Net::UpdateRankResultParam> mCatTypeRank;
};

} // namespace Game
