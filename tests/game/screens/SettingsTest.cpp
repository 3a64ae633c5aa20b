/*
 * Drives the settings pop-up by touch and checks that its switches and the avatar act at once and
 * are still in force after a relaunch. The constructor and Relaunch both end with the pop-up open,
 * so a test can go on tapping after either. What is expected is read from three sides: the faces
 * on screen, the sound sources and the player's record.
 */
#include "framework/sound/SoundManager.h"
#include "tests/game/screens/ScreenTest.h"

namespace Game::Testing {
namespace {

using testing::ElementsAre;

class SettingsTest : public ScreenTest {
protected:
    SettingsTest() {
        StartWith({{10101, 1}}, 0);
        ChooseFromMenu("Settings");
    }

    void Relaunch() {
        Play.Restart();
        Play.Until("MainPanel");
        Play.Wait(2);
        ChooseFromMenu("Settings");
    }

    /// The faces of the switches that show.
    static std::vector<std::string> Switches() {
        std::vector<std::string> faces{"BGMToggle1", "BGMToggle2", "SoundToggle1", "SoundToggle2"};
        // Erasing keeps the order of the list, so the music face comes before the sound face in
        // what the tests compare. One face for each switch is expected, ending in 1 for on and 2
        // for off.
        std::erase_if(faces, std::not_fn(IsShown));
        return faces;
    }

    static bool IsMusicPlaying() { return SoundManager::Instance().BGMSource->IsPlaying(); }
};

TEST_F(SettingsTest, EachSwitchActsAtOnceAndSurvivesARestart) {
    EXPECT_EQ(Play.TextOf("UserName"), Data().Name);
    EXPECT_THAT(Switches(), ElementsAre("BGMToggle1", "SoundToggle1"));
    Tap("BGMToggle1");
    EXPECT_FALSE(IsMusicPlaying());
    EXPECT_THAT(Switches(), ElementsAre("BGMToggle2", "SoundToggle1"));
    EXPECT_EQ(Play.TextOf("BGMToggle2"), "off");

    Relaunch();
    EXPECT_FALSE(IsMusicPlaying());
    EXPECT_THAT(Switches(), ElementsAre("BGMToggle2", "SoundToggle1"));
    Tap("BGMToggle2");
    Tap("SoundToggle1");
    EXPECT_TRUE(IsMusicPlaying());
    Tap("CloseBtn");
    EXPECT_THAT(OpenPopups(), ElementsAre());
    // Sound was switched off above, so closing must not leave its clip on the source. The same tap
    // after sound is back on does.
    EXPECT_NE(LastSound(), "ui_close");

    Relaunch();
    EXPECT_TRUE(IsMusicPlaying());
    EXPECT_THAT(Switches(), ElementsAre("BGMToggle1", "SoundToggle2"));
    Tap("SoundToggle2");
    EXPECT_THAT(Switches(), ElementsAre("BGMToggle1", "SoundToggle1"));
    Tap("CloseBtn");
    EXPECT_EQ(LastSound(), "ui_close");
}

TEST_F(SettingsTest, TheChosenAvatarShowsEverywhereAndSurvivesARestart) {
    Tap("AvatarBtn");
    ASSERT_EQ(Play.Get("AvatarList/Content")->Children().size(), 20u);
    EXPECT_EQ(SpriteOf(Row(19, "AvatarList")->Find("Picture")), "headIcon19");
    // A touch near the corner of the window, outside the list, closes it without a choice, so the
    // icon is still the first.
    Play.Tap(Vec2(10, 10));
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::Settings));
    EXPECT_EQ(Data().Icon, "headIcon0");

    Tap("AvatarBtn");
    // Rows count from 0 as the icons do, so row 7 holds headIcon7.
    Tap(Row(7, "AvatarList"));
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::Settings));
    EXPECT_EQ(SpriteOf(Play.Get("AvatarBtn/Picture")), "headIcon7");
    EXPECT_EQ(SpriteOf(Play.Get("Avatar/Picture")), "headIcon7");

    Relaunch();
    EXPECT_EQ(SpriteOf(Play.Get("AvatarBtn/Picture")), "headIcon7");
}

} // namespace
} // namespace Game::Testing
