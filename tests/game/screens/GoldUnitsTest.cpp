#include "game/flow/Text.h"
#include "tests/game/screens/ScreenTest.h"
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

TEST_F(GoldUnitsTest, OpensOnAFullPageThatHoldsThePlayersUnit) {
    StartWith({{10105, 1}}, 0);
    constexpr int RowsInView = 8;
    constexpr int LastPage = 60 - RowsInView;
    const std::pair<double, int> cases[] = {{999'999, 0},      {2e12, 0},         {2e33, 6}, {2e168, 51},
                                            {2e171, LastPage}, {2e180, LastPage}, {2e200, 0}};
    for (const auto& [gold, topRow] : cases) {
        SCOPED_TRACE(gold);
        Data().Gold = gold;
        Tap("Gold/Amount");
        Settle();
        const std::vector<std::string> units = UnitsInView();
        ASSERT_GE(std::ssize(units), RowsInView);
        EXPECT_EQ(units.front(), UnitOfRow(topRow));
        Tap("CloseBtn");
    }
}

} // namespace
} // namespace Game::Testing
