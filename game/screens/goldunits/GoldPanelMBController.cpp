#include "game/screens/goldunits/GoldPanelMBController.h"

#include "core/async/CoroutineManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Wait.h"
#include "game/flow/LogicUtilTool.h"
#include "game/flow/Text.h"
#include "game/world/Player.h"

namespace Game {
namespace {

constexpr int RowCount = 60;
/// So many rows show above the player's own. Nearer than this to either end, the list goes to that end.
constexpr int RowsOfContext = 4;
/// The list puts the row it is given at the top, so any later one would leave most of the page empty.
constexpr int TopOfLastPage = RowCount - 2 * RowsOfContext;

Ptr<GoldUnitItem> MakeRow(int nRow) {
    const int power = nRow + 1;
    auto item = std::make_shared<GoldUnitItem>();
    item->GoldUnitText1 = Text::Get(Text::MoneyUnitBase + power);
    item->GoldUnitText2 = Text::Get(Text::MoneyUnitInfoBase + power);
    return item;
}

/// Empty for an amount that is written out in full.
std::string UnitOf(double fGold) {
    std::string text = LogicUtilTool::UnitConversion(fGold);
    std::erase_if(text, [](char nLetter) { return nLetter == '.' || (nLetter >= '0' && nLetter <= '9'); });
    return text;
}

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
    CoroutineManager::Instance().Start(ScrollToOwnUnit(GoldPanelMB));
}

Routine GoldPanelMBController::ScrollToOwnUnit(Ptr<GoldPanelMBViewModel> rPanel) {
    // The list must be bound and have its cells first.
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    const std::optional<int> row = RowOfUnit(*rPanel->GoldUnitList.Get(), UnitOf(Player::Instance().Data().Gold));
    if (!row || *row < RowsOfContext) {
        rPanel->CurDisplayIndex = 0;
    } else if (*row >= RowCount - RowsOfContext) {
        rPanel->CurDisplayIndex = TopOfLastPage;
    } else {
        rPanel->CurDisplayIndex = *row - RowsOfContext;
        Log::Info("当前显示的为{0}", *row);
    }
}

} // namespace Game
