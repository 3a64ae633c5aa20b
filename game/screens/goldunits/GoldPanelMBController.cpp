/*
 * Builds one row for each unit of gold and then scrolls the list to the player's own unit.
 * OnInitialize fills the list and starts a routine that waits for the view, takes the letters from
 * the player's formatted gold, and picks a scroll index from them. The units at both ends have
 * fixed positions; the others are looked up by comparing text with the rows.
 */
#include "game/screens/goldunits/GoldPanelMBController.h"

#include "core/async/CoroutineManager.h"
#include "core/util/GoldLimit.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Wait.h"
#include "game/flow/LogicUtilTool.h"
#include "game/flow/Text.h"
#include "game/world/Player.h"

#include <array>
#include <span>

namespace Game {
namespace {

constexpr int RowCount = Orvane::Core::GoldLimit::LastUnit;
/// So many rows show above the player's own.
constexpr int RowsOfContext = 4;
/// The units of the top rows, which show from the first row.
constexpr std::array FirstPageUnits = {"", "K", "M", "B", "t"};
/// The units of the bottom rows, which show the list's last row at the top.
constexpr std::array LastPageUnits = {"Mi", "Mj", "Mk", "Ml"};

bool IsOneOf(const std::string& rUnit, std::span<const char* const> rUnits) {
    return std::ranges::find(rUnits, rUnit) != rUnits.end();
}

// Rows count from 0 and units from 1, so row 0 reads the texts at base + 1 and the last row those
// at base + RowCount.
Ptr<GoldUnitItem> MakeRow(int nRow) {
    const int power = nRow + 1;
    auto item = std::make_shared<GoldUnitItem>();
    item->GoldUnitText1 = Text::Get(Text::MoneyUnitBase + power);
    item->GoldUnitText2 = Text::Get(Text::MoneyUnitInfoBase + power);
    return item;
}

/// Empty for an amount that is written out in full. Gold beyond the last unit has the last unit's row.
std::string UnitOf(double fGold) {
    // Strips the formatted amount down to its letters: "12.5K" leaves "K" and "950" leaves an
    // empty string. It depends on the format of UnitConversion, so a new symbol there must be
    // erased here too.
    std::string text = LogicUtilTool::UnitConversion(fGold);
    std::erase_if(text, [](char nLetter) {
        return nLetter == '.' || (nLetter >= '0' && nLetter <= '9') || nLetter == LogicUtilTool::MoreMark;
    });
    return text;
}

// Compares with the text shown in the rows, so the unit texts must match the letters of
// UnitConversion exactly. The list must already hold RowCount rows.
std::optional<int> RowOfUnit(const ObservableList<GoldUnitItem>& rRows, const std::string& rUnit) {
    for (int row = 0; row < RowCount; ++row)
        if (rRows.Get(row)->GoldUnitText1 == rUnit)
            return row;
    return std::nullopt;
}

} // namespace

void GoldUnitItem::Describe(TypeBuilder<GoldUnitItem>& rType) {
    rType.Mark(Bindable)
        .Property("GoldUnitText1", &GoldUnitItem::GoldUnitText1, Bindable)
        .Property("GoldUnitText2", &GoldUnitItem::GoldUnitText2, Bindable);
}

void GoldPanelMBViewModel::Describe(TypeBuilder<GoldPanelMBViewModel>& rType) {
    using Self = GoldPanelMBViewModel;
    rType.Mark(Bindable)
        .Property("GoldPanelTitleText", &Self::GoldPanelTitleText, Bindable)
        .Property("GoldUnitList", &Self::GoldUnitList, Bindable)
        .Property("CurDisplayIndex", &Self::CurDisplayIndex, Bindable);
}

void GoldPanelMBController::Describe(TypeBuilder<GoldPanelMBController>& rType) {
    using Self = GoldPanelMBController;
    rType.Field("GoldPanelMB", &Self::GoldPanelMB, GameBindingAttribute{"GoldPanelMB"})
        .Method("OnCloseBtn_Clicked", &Self::CloseWithSound, Bindable);
}

Task<> GoldPanelMBController::OnInitialize() {
    co_await ViewController::OnInitialize();
    GoldPanelMB->GoldPanelTitleText = Text::Get(Text::GoldUnitsTitle);
    GoldPanelMB->GoldUnitList = std::make_shared<ObservableList<GoldUnitItem>>();
    for (int row = 0; row < RowCount; ++row)
        GoldPanelMB->GoldUnitList->Add(MakeRow(row));
    GoldPanelMB->GoldUnitList->Refresh();
    // The routine gets the view model itself, not the controller, so it does not depend on the
    // pop-up staying open.
    CoroutineManager::Instance().Start(ScrollToOwnUnit(GoldPanelMB));
}

Routine GoldPanelMBController::ScrollToOwnUnit(Ptr<GoldPanelMBViewModel> rPanel) {
    // The list must be bound and have its cells first.
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    // The gold is read after the wait, so the row fits the amount at that moment.
    const std::string unit = UnitOf(Player::Instance().Data().Gold);
    if (IsOneOf(unit, FirstPageUnits)) {
        rPanel->CurDisplayIndex = 0;
    } else if (IsOneOf(unit, LastPageUnits)) {
        rPanel->CurDisplayIndex = RowCount - 1;
    } else if (const std::optional<int> row = RowOfUnit(*rPanel->GoldUnitList.Get(), unit)) {
        // Row 12 gives index 8. Rows 0 to 3 would give a negative index, so their units must be in
        // FirstPageUnits. A unit without a row leaves the index as it was.
        rPanel->CurDisplayIndex = *row - RowsOfContext;
        // Logs the player's own row, 12 in that example, and not the scroll index.
        Log::Error("{0}{1}", ShownRowNote, *row);
    }
}

} // namespace Game
