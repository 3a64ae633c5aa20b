/*
 * Checks what the speed-up panel sells and how it shows the time left. The constructor opens the
 * panel with no gold, and the tests then write diamonds or speed-ups straight into the player's
 * record and compare it with the screen.
 */
#include "engine/ui/controls/Slider.h"
#include "tests/game/screens/ScreenTest.h"

namespace Game::Testing {
namespace {

using testing::ElementsAre;

class SpeedUpPanelTest : public ScreenTest {
protected:
    SpeedUpPanelTest() {
        StartWith({{10105, 1}}, 0);
        Tap("SpeedUpBtn");
    }
};

TEST_F(SpeedUpPanelTest, DiamondsAddTimeWhileTheyLast) {
    HoldCountdowns();
    // Six diamonds pay for two purchases of 3 each. Both go into one entry of 300 seconds, and the
    // third tap brings the hint instead.
    Data().Diamond = 6;
    Tap("DiamondBtn");
    EXPECT_FALSE(IsShown("DiamondBtn/Short"));
    Tap("DiamondBtn");
    EXPECT_TRUE(IsShown("DiamondBtn/Short"));
    Tap("DiamondBtn");
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::SpeedUp, ViewName::Hint));
    EXPECT_EQ(Data().Diamond, 0);
    EXPECT_THAT(Data().SpeedUpList, ElementsAre(SpeedUpRatio{2, 300}));
}

TEST_F(SpeedUpPanelTest, TheVideoItselfUsesUpNoneOfTheTimeItBuys) {
    Tap("VideoBtn");
    Play.Until("AdvertCard");
    Play.Wait(20);
    WatchAdvert();
    // The advert stays open for 20 seconds, yet at least 149 of the 150 seconds bought must be
    // left.
    EXPECT_GE(Me().GetSpeedUpRatioKeepTime(2), 149);
}

TEST_F(SpeedUpPanelTest, ShowsTheTimeLeftOfItsOwnSpeedUp) {
    HoldCountdowns();
    const struct {
        SpeedUpRatio Running;
        const char* Text;
        float Fill;
    } cases[] = {{{3, 100}, "0:00", 0},
                 {{2, 59}, "0:59", 59 / 7200.0f},
                 {{2, 3725}, "62:05", 3725 / 7200.0f},
                 {{2, 9000}, "150:00", 1}};
    for (const auto& test : cases) {
        Data().SpeedUpList = {test.Running};
        Play.RunFrame();
        EXPECT_EQ(Play.TextOf("Clock/Time"), test.Text);
        EXPECT_FLOAT_EQ(Play.Get("Clock/Bar")->GetComponent<Slider>()->GetValue(), test.Fill);
    }
}

} // namespace
} // namespace Game::Testing
