/*
 * Lists by name what bindings may use of the leaderboard panel and its rows. The controller writes
 * the same members directly, or through the references that Podium() hands out, so both ways end
 * at the same properties.
 */
#include "game/screens/leaderboard/RankListPanelMessageBoxViewModel.h"

#include "engine/reflect/TypeBuilder.h"

namespace Game {

void RankListItem::Describe(TypeBuilder<RankListItem>& rType) {
    using Self = RankListItem;
    // A row's members are plain strings, not Notifying ones as in the panel. The controller fills
    // a row completely before adding it to the list.
    rType.Mark(Bindable)
        .Property("RankingNumText", &Self::RankingNumText, Bindable)
        .Property("PlayerIcon", &Self::PlayerIcon, Bindable)
        .Property("PlayerNameText", &Self::PlayerNameText, Bindable)
        .Property("QuantityText", &Self::QuantityText, Bindable)
        .Property("TypeIconInList", &Self::TypeIconInList, Bindable);
}

void RankListPanelMessageBoxViewModel::Describe(TypeBuilder<RankListPanelMessageBoxViewModel>& rType) {
    using Self = RankListPanelMessageBoxViewModel;
    // The podium is registered property by property, because Podium() only gathers references and
    // is not itself in the table. A further step would need its four properties here, besides a
    // larger PodiumSize and another entry in Podium().
    rType.Mark(Bindable)
        .Property("RankListItemList", &Self::RankListItemList, Bindable)
        .Property("CurRankListIndex", &Self::CurRankListIndex, Bindable)
        .Property("RankListName", &Self::RankListName, Bindable)
        .Property("GoldRankListBtnText", &Self::GoldRankListBtnText, Bindable)
        .Property("PetSpeciesRankListBtnText", &Self::PetSpeciesRankListBtnText, Bindable)
        .Property("TypeIconPath", &Self::TypeIconPath, Bindable)
        .Property("Top1HeadIconPath", &Self::Top1HeadIconPath, Bindable)
        .Property("Top2HeadIconPath", &Self::Top2HeadIconPath, Bindable)
        .Property("Top3HeadIconPath", &Self::Top3HeadIconPath, Bindable)
        .Property("Top1PlayerText", &Self::Top1PlayerText, Bindable)
        .Property("Top2PlayerText", &Self::Top2PlayerText, Bindable)
        .Property("Top3PlayerText", &Self::Top3PlayerText, Bindable)
        .Property("Top1QuantityText", &Self::Top1QuantityText, Bindable)
        .Property("Top2QuantityText", &Self::Top2QuantityText, Bindable)
        .Property("Top3QuantityText", &Self::Top3QuantityText, Bindable)
        .Property("IsTop1Taken", &Self::IsTop1Taken, Bindable)
        .Property("IsTop2Taken", &Self::IsTop2Taken, Bindable)
        .Property("IsTop3Taken", &Self::IsTop3Taken, Bindable)
        .Property("PlayerRankTitle", &Self::PlayerRankTitle, Bindable)
        .Property("PlayerCurRanking", &Self::PlayerCurRanking, Bindable);
}

} // namespace Game
