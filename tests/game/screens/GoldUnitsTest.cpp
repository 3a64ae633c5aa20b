#include "game/flow/Text.h"
#include "game/screens/goldunits/GoldPanelMBController.h"
#include "tests/game/screens/ScreenTest.h"
#include "tests/support/LogCapture.h"
#include "tools/drive/Inspection.h"

namespace Game::Testing {
namespace {

class GoldUnitsTest : public ScreenTest {
protected:
    /// Of the rows whose middle is in view, from the top.
    std::vector<std::string> UnitsInView() const {
        const Rect list = Drive::WindowRect(*Play.Get("DetailList")).value();
        std::vector<std::string> units;
        for (const Handle<SceneObject>& row : Play.Get("DetailList/Content")->Children())
            if (list.Contains(Drive::WindowRect(*row).value().Center()))
                units.push_back(TextOf(row->Find("Unit")));
        return units;
    }

    static std::string UnitOfRow(int nRow) { return Text::Get(Text::MoneyUnitBase + 1 + nRow); }
};

TEST_F(GoldUnitsTest, ScrollsToThePlayersUnitAndLogsItsRow) {
    StartWith({{10105, 1}}, 0);
    Play.AllowError(GoldPanelMBController::ShownRowNote);
    constexpr int RowsInView = 8;
    constexpr int LastRow = 59;
    struct Case {
        double Gold;
        int TopRow;
        std::vector<std::string> Logged;
    };
    // The four highest units put the last row at the top, with nothing below it; so does gold beyond the last unit.
    const Case cases[] = {
        {999'999, 0, {}},     {2e12, 0, {}},        {2e33, 6, {"当前显示的为10"}}, {2e168, 51, {"当前显示的为55"}},
        {2e171, LastRow, {}}, {2e180, LastRow, {}}, {2e200, LastRow, {}}};
    for (const auto& [gold, topRow, logged] : cases) {
        SCOPED_TRACE(gold);
        Data().Gold = gold;
        Tap("Gold/Amount");
        Settle();
        const std::vector<std::string> units = UnitsInView();
        ASSERT_GE(std::ssize(units), std::min(RowsInView, LastRow + 1 - topRow));
        EXPECT_EQ(units.front(), UnitOfRow(topRow));
        EXPECT_EQ(Orvane::Testing::LogCapture::Current().TakeErrors(), logged);
        Tap("CloseBtn");
    }
}

} // namespace
} // namespace Game::Testing
