/*
 * Lists technologies and lets the player buy or raise them. RefreshPanel walks the technology
 * table, joins each row with what the player owns, and builds an item with a TechState, a
 * description and a price. A tap acts on the state stored in its item, then rebuilds the list,
 * since one purchase can change the state of other rows. Items point at rows of the level table,
 * which must therefore outlive them.
 */
#include "game/screens/technology/TechnologyPanelMBController.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/LogicUtilTool.h"
#include "game/flow/Text.h"
#include "game/flow/tables/RofManager.h"
#include "game/screens/common/HighCatRank.h"
#include "game/screens/common/Popups.h"
#include "game/world/Player.h"

namespace Game {
namespace {

// Reaching the number is enough: with UnlockCatNum 5, five kinds pass and four do not.
bool HasKindsFor(const RofTechLevelRow& rLevel) {
    return Player::Instance().StageMgr.GetTotalCatsType() >= rLevel.UnlockCatNum;
}

bool HasGoldFor(const RofTechLevelRow& rLevel) {
    return Player::Instance().Data().Gold >= rLevel.Price;
}

/// Hours for the offline technology, seconds for the others.
std::string TimeText(int nTechID, int nSeconds) {
    constexpr float SecondsPerHour = 3600;
    // Dividing by a float keeps the fraction: 5400 seconds of the offline technology become "1.5",
    // while 5400 of another stay "5400".
    if (nTechID == RofTechRow::OfflineTechID)
        return fmt::format("{0:.1f}", static_cast<float>(nSeconds) / SecondsPerHour);
    return std::to_string(nSeconds);
}

// Passes the time of this level and of the next one to the level's phrase. At the highest level
// there is no next row, and 0 takes its place.
std::string OwnedDescription(const RofTechLevelRow& rLevel, const RofTechLevelRow* rNext) {
    return Text::Format(rLevel.PetPhraseLanID, TimeText(rLevel.TechID, rLevel.Time),
                        TimeText(rLevel.TechID, rNext ? rNext->Time : 0));
}

TechState OwnedState(const RofTechLevelRow& rLevel, const RofTechLevelRow* rNext) {
    // Tested before gold and kinds, so a finished technology is never reported as blocked.
    if (!rNext)
        return TechState::Highest;
    // The price and the number of kinds are those of the level already held: going from level 2 to
    // 3 is judged by the row of level 2.
    return HasGoldFor(rLevel) && HasKindsFor(rLevel) ? TechState::Raise : TechState::Blocked;
}

void ExplainBlock(const RofTechLevelRow& rLevel) {
    // Kinds are tested first, so a player who lacks both kinds and gold is told about the kinds.
    if (!HasKindsFor(rLevel))
        Popups::ShowTip(Text::Get(Text::TipsTitle), Text::Format(Text::MoreKindsNeeded, rLevel.UnlockCatNum));
    else if (Player::Instance().Data().TurnTableCount <= 0 || !HasGoldFor(rLevel))
        Popups::Open(ViewName::GoldShortage);
    else
        Popups::ShowWheelHint(Text::Get(Text::NotEnoughGold), Text::Get(Text::GoldFromWheel));
}

} // namespace

void TechnologyPanelMBController::Describe(TypeBuilder<TechnologyPanelMBController>& rType) {
    using Self = TechnologyPanelMBController;
    rType.Field("TechnologyPanelMB", &Self::TechnologyPanelMB, GameBindingAttribute{"TechnologyPanelMB"})
        .Method("OnListItemBtn_Clicked", &Self::OnListItemBtn_Clicked, Bindable)
        .Method("OnCloseBtn_Clicked", &Self::OnCloseBtn_Clicked, Bindable);
}

Task<> TechnologyPanelMBController::OnInitialize() {
    co_await ViewController::OnInitialize();
    TechnologyPanelMB->TechnologyTitle = Text::Get(Text::Technology);
    // The list must exist before RefreshPanel, which clears it through this pointer.
    TechnologyPanelMB->TechnologyItemList = std::make_shared<ObservableList<TechnologyItemViewModel>>();
    RefreshPanel();
}

void TechnologyPanelMBController::RefreshPanel() const {
    const RofManager& tables = RofManager::Instance();
    Player& player = Player::Instance();
    const int rank = HighCatRank(player.StageMgr.GetCurHighLevelCatID());

    TechnologyPanelMB->TechnologyItemList->Clear();
    // Rows appear in table order, but a technology that is neither owned nor unlocked is left out.
    // A position in the list is therefore not a position in the table.
    for (int position = 0; position < tables.RofTechTable().RowNum(); ++position) {
        const RofTechRow& tech = Deref(tables.RofTechTable().GetDataByRow(position));
        const Tech* owned = player.GetTechByID(tech.ID);
        // A saved level that has no row counts as not owned, so that one record cannot empty the panel.
        if (const RofTechLevelRow* level = owned ? tables.FindTechLevel(tech.ID, owned->Level) : nullptr) {
            // Null at the highest level: with rows up to 3 and an owned level of 3, the search for
            // 4 finds nothing and the state becomes Highest.
            const RofTechLevelRow* next = tables.FindTechLevel(tech.ID, owned->Level + 1);
            AddRow(*level, OwnedState(*level, next), OwnedDescription(*level, next));
        } else if (rank >= tech.UnlockingCondition1) {
            // Each technology that can be unlocked needs a row for level 0, which supplies its
            // name, picture and price before the purchase.
            const RofTechLevelRow& level = Deref(tables.FindTechLevel(tech.ID, 0));
            AddRow(level, HasKindsFor(level) ? TechState::Buy : TechState::Blocked, level.PetPhrase());
        }
    }
    TechnologyPanelMB->TechnologyItemList->Refresh();
}

void TechnologyPanelMBController::AddRow(const RofTechLevelRow& rLevel, TechState nState,
                                         std::string rDescription) const {
    const auto item = std::make_shared<TechnologyItemViewModel>();
    item->TechItemState = nState;
    // Only the address is kept, so rLevel must be a row of the table and not a temporary.
    item->TechLevelConfig = &rLevel;
    item->TechnologyItemName = rLevel.Name();
    item->TechnologyIconName = rLevel.Pic;
    item->TechnologyInforStr = std::move(rDescription);
    item->CurPriceOfTechnology = LogicUtilTool::UnitConversion(rLevel.Price);
    SetTechItemState(nState, *item);
    TechnologyPanelMB->TechnologyItemList->Add(item);
}

// Only Highest hides the button. A Blocked one stays visible and is not greyed, so that a tap on
// it can reach ExplainBlock.
void TechnologyPanelMBController::SetTechItemState(TechState nState, TechnologyItemViewModel& rItem) {
    rItem.IsBtnLockTextDisplay = false;
    rItem.IsBtnGray = false;
    rItem.IsBtnDisplay = nState != TechState::Highest;
}

void TechnologyPanelMBController::OnListItemBtn_Clicked(int nIndex, const EventArg&) const {
    Player& player = Player::Instance();
    // The pointer is held here because RefreshPanel clears the list. The level refers to a table
    // row, not to the item, and so stays valid after the refresh as well.
    const Ptr<TechnologyItemViewModel> item = TechnologyPanelMB->TechnologyItemList->Get(nIndex);
    const RofTechLevelRow& level = *item->TechLevelConfig;
    switch (item->TechItemState) {
    case TechState::Buy:
        // The technology is added before its level is raised, and the rows are rebuilt before the
        // event goes out, so its listeners find the panel up to date.
        player.AddTech(level.TechID);
        player.TechLevelUp(level.TechID);
        RefreshPanel();
        EventManager::Instance().Distribute(GameEvent::UI_UNLOCK_TECH, level.TechID);
        break;
    case TechState::Raise:
        player.TechLevelUp(level.TechID);
        RefreshPanel();
        break;
    case TechState::Blocked:
        // Rebuilds the rows first, since gold or kinds may have changed since they were made;
        // ExplainBlock then judges by the player's present state.
        RefreshPanel();
        ExplainBlock(level);
        break;
    // Its button is hidden, so there is nothing to do.
    case TechState::Highest: break;
    }
}

} // namespace Game
