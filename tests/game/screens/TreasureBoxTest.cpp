/*
 * Checks that the treasure box gives exactly the prize it shows, for diamonds, and nothing when
 * declined. Holdings turns the boxes and speed-ups in the player's record into a short text, which
 * is compared with the one that belongs to the offer on screen.
 */
#include "tests/game/screens/ScreenTest.h"

#include <set>

namespace Game::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TreasureBoxTest : public ScreenTest {
protected:
    TreasureBoxTest() { StartWith({{10105, 1}}, 0); }

    /// As "3 for 120", "4 boxes" or several of those.
    static std::string Holdings() {
        // The parts are joined without a separator. Boxes and a speed-up together read as "4
        // boxes3 for 120", which equals no single prize, so a double payment shows up.
        std::string text = Data().SuperBox.empty() ? "" : fmt::format("{0} boxes", Data().SuperBox.size());
        for (const SpeedUpRatio& speedUp : Data().SpeedUpList)
            text += fmt::format("{0} for {1}", speedUp.Ratio, speedUp.Time);
        return text;
    }
};

TEST_F(TreasureBoxTest, ThreeDiamondsBuyThePrizeOnShow) {
    const std::map<std::string, std::string> prizes = {{"3× gold for 120 seconds", "3 for 120"},
                                                       {"5× gold for 100 seconds", "5 for 100"},
                                                       {"4 × Super boxes", "4 boxes"}};
    std::set<std::string> seen;
    // The prize on show varies, so the box is opened until each has been seen, at most 30 times.
    for (int opening = 0; opening < 30 && seen.size() < prizes.size(); ++opening) {
        Data().Diamond = 3;
        // Winnings of the round before are cleared, so Holdings speaks of this purchase alone.
        Data().SpeedUpList.clear();
        Data().SuperBox.clear();
        Tap("BoxBtn");
        const std::string offer = Play.TextOf("PrizeInfo");
        SCOPED_TRACE(offer);
        seen.insert(offer);
        EXPECT_EQ(IsShown("Prize/CatImg"), offer.ends_with("boxes"));
        EXPECT_NE(IsShown("Prize/Gold"), IsShown("Prize/CatImg"));

        // Without this the bought time could tick down before it is compared with the exact
        // seconds.
        HoldCountdowns();
        Tap("DiamondBtn");
        EXPECT_EQ(Data().Diamond, 0);
        EXPECT_EQ(Holdings(), prizes.at(offer));
        EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::Gift));
        EXPECT_EQ(Play.TextOf("GiftName"), offer);
        Tap("GiftName");
        EXPECT_FALSE(IsShown("BoxBtn"));
        // The box button is gone after a purchase, and two minutes away bring it back for the next
        // round.
        Play.Away(120);
        Settle();
    }
    EXPECT_EQ(seen.size(), prizes.size());
}

TEST_F(TreasureBoxTest, TooFewDiamondsBuyNothingAndDecliningLosesThePrize) {
    Data().Diamond = 2;
    Tap("BoxBtn");
    const std::string offer = Play.TextOf("PrizeInfo");
    EXPECT_TRUE(IsShown("DiamondBtn/Short"));
    Tap("DiamondBtn");
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::TreasureBox, ViewName::Hint));
    // Two pop-ups are open here, so the path names the one whose button is meant.
    Tap("TurnTableTipMessageBox/Panel/CloseBtn");
    EXPECT_EQ(Play.TextOf("PrizeInfo"), offer);

    Tap("DeclineBtn");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_FALSE(IsShown("BoxBtn"));
    EXPECT_EQ(Data().Diamond, 2);
    EXPECT_EQ(Holdings(), "");
}

} // namespace
} // namespace Game::Testing
