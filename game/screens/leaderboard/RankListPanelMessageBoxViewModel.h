#pragma once

#include "core/collections/ObservableList.h"
#include "ui/view/ViewModel.h"

namespace Game {

/// A row below the podium.
struct RankListItem : ViewModel {
    static void Describe(TypeBuilder<RankListItem>& rType);

    std::string RankingNumText;
    std::string PlayerIcon;
    std::string PlayerNameText;
    std::string QuantityText;
    std::string TypeIconInList;
};

struct RankListPanelMessageBoxViewModel : ViewModel {
    static constexpr int PodiumSize = 3;

    /// The properties of one step of the podium.
    struct Step {
        Notifying<std::string>& HeadIconPath;
        Notifying<std::string>& PlayerText;
        Notifying<std::string>& QuantityText;
        Notifying<bool>& IsTaken;
    };

    static void Describe(TypeBuilder<RankListPanelMessageBoxViewModel>& rType);

    std::array<Step, PodiumSize> Podium() {
        return {{{Top1HeadIconPath, Top1PlayerText, Top1QuantityText, IsTop1Taken},
                 {Top2HeadIconPath, Top2PlayerText, Top2QuantityText, IsTop2Taken},
                 {Top3HeadIconPath, Top3PlayerText, Top3QuantityText, IsTop3Taken}}};
    }

    Notifying<Ptr<ObservableList<RankListItem>>> RankListItemList;
    /// The tab that the panel opens on.
    Notifying<int> CurRankListIndex;
    Notifying<std::string> RankListName;
    Notifying<std::string> GoldRankListBtnText;
    Notifying<std::string> PetSpeciesRankListBtnText;
    /// The sprite name of what the board counts.
    Notifying<std::string> TypeIconPath;
    Notifying<std::string> Top1HeadIconPath;
    Notifying<std::string> Top2HeadIconPath;
    Notifying<std::string> Top3HeadIconPath;
    Notifying<std::string> Top1PlayerText;
    Notifying<std::string> Top2PlayerText;
    Notifying<std::string> Top3PlayerText;
    Notifying<std::string> Top1QuantityText;
    Notifying<std::string> Top2QuantityText;
    Notifying<std::string> Top3QuantityText;
    /// Whether anybody stands on that step, for the parts that make sense only with a player.
    Notifying<bool> IsTop1Taken;
    Notifying<bool> IsTop2Taken;
    Notifying<bool> IsTop3Taken;
    Notifying<std::string> PlayerRankTitle;
    /// A question mark until the service has answered.
    Notifying<std::string> PlayerCurRanking{"?"};
};

} // namespace Game
