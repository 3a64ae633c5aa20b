/*
 * Plays the main panel and the stage behind it: counters, side menu, map tabs, star animations,
 * floating gold and chat bubbles. StartWith sets the cats, as pairs of ID and number, and the
 * gold. A test then taps, moves the clock or sends the game event that the panel listens to, and
 * reads the result from the texts shown, the last sound or the player's data.
 */
#include "engine/services/local/LocalAdverts.h"
#include "framework/sound/SoundManager.h"
#include "game/flow/Text.h"
#include "game/world/CatID.h"
#include "game/world/stage/StageCatObject.h"
#include "game/world/stage/StageRoot.h"
#include "tests/game/screens/ScreenTest.h"
#include "tests/support/LogCapture.h"
#include "tools/drive/Inspection.h"

namespace Game::Testing {
namespace {

using MainPanelTest = ScreenTest;

TEST_F(MainPanelTest, ItShowsThePlayersState) {
    EXPECT_FALSE(IsShown("CatteryBtn")) << "the tutorial has not unlocked it";
    StartWith({{10107, 1}}, 1'250'000);
    // 90,061 s are one day, 1 h, 1 min and 1 s. The label shows what is left over after the whole
    // day, and the three accepted texts allow for two seconds passing.
    Me().SpeedUp(5, 90'061);
    Send(GameEvent::CHANGE_PLAYER_HEAD_ICON, "headIcon7");
    Play.Until("SpeedX5");

    EXPECT_EQ(Play.TextOf("Gold/Amount"), "1.25M");
    EXPECT_EQ(Play.TextOf("CatAmount"), "7/25");
    EXPECT_THAT(Play.TextOf("SpeedX5/Time"), testing::AnyOf("01:01:01", "01:01:00", "01:00:59"));
    EXPECT_FALSE(IsShown("SpeedX3"));
    EXPECT_THAT(Play.Tree("Avatar/Picture"), testing::HasSubstr("headIcon7"));
    EXPECT_EQ(Data().Icon, "headIcon7");
    EXPECT_FALSE(IsShown("Scene2"));
}

TEST_F(MainPanelTest, TheCounterReachesTheLastLevelWhenTwoCatsMergeIntoIt) {
    for (const int planet : {1, 10}) {
        SCOPED_TRACE(planet);
        // One level below the top, so that merging the pair gives the next ID, which is the last
        // of the 25 levels.
        const int pairID = CatID::MakeID(planet, CatID::kHomeMapID, CatID::kTopIndex - 1);
        StartWith({{pairID, 2}}, 0);
        EXPECT_EQ(Play.TextOf("CatAmount"), "24/25");
        Play.Drag(fmt::format("{0}-0", pairID), fmt::format("{0}-1", pairID));
        Play.Until(fmt::format("{0}-0", pairID + 1));
        EXPECT_EQ(Play.TextOf("CatAmount"), "25/25");
        // Boxes still open by the best cat below the last.
        EXPECT_EQ(Me().StageMgr.GetCurHighLevelCatID(), CatID::MakeID(planet, CatID::kHomeMapID, 0));
        // A later refresh of the panel must not bring the counter back to the level from which the
        // boxes open.
        Play.Wait(2);
        EXPECT_EQ(Play.TextOf("CatAmount"), "25/25");
    }
}

TEST_F(MainPanelTest, ATakenTreasureBoxReturnsAfterTwoMinutesWhateverTheClockDid) {
    StartWith({{10101, 1}}, 0);
    for (const int clockSetBack : {0, 3600}) {
        SCOPED_TRACE(clockSetBack);
        Me().IsTreasureBoxShouldShow = false;
        // The panel needs a frame to notice that the box is gone and to start its two minutes.
        Play.RunFrame();
        // In the second round the clock ends 3482 s behind its start, and still the box must
        // return after 118 + 2.5 s. A wait measured against the clock alone would last an hour
        // longer.
        Play.Away(-clockSetBack);
        Play.Away(118);
        EXPECT_FALSE(IsShown("BoxBtn"));
        Play.Wait(2.5);
        EXPECT_TRUE(IsShown("BoxBtn"));
    }
}

TEST_F(MainPanelTest, TheSideMenuSlidesInAndATapBesideItClosesIt) {
    StartWith({{10101, 1}}, 0);
    Tap("MenuBtn");
    EXPECT_EQ(LastSound(), "right_menu_open");
    // The right edge within the screen means that the drawer has slid in completely; below, the
    // left edge at or past the screen's width means that it is out of sight.
    EXPECT_LT(Drive::WindowRect(*Play.Get("Drawer"))->Max().x, Screen::Width());

    // This button lies beside the open menu. The tap may only close the menu, so no pop-up
    // follows.
    Tap("CatteryBtn");
    EXPECT_EQ(LastSound(), "right_menu_close");
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());
    EXPECT_GE(Drive::WindowRect(*Play.Get("Drawer"))->Min.x, Screen::Width());
}

TEST_F(MainPanelTest, AMenuEntrySlidesTheMenuAwayBehindWhatItOpens) {
    // A menu caption, the view it must open, and the path of the button that closes that view.
    struct Entry {
        int CaptionID;
        const char* Opened;
        const char* Close;
    };
    const Entry entries[] = {
        {Text::DiamondShop, ViewName::DiamondExchange, "DiamondPanelMessageBox/Panel/CloseBtn"},
        {Text::Handbook, ViewName::Handbook, "HandBookMessageBox/Panel/CloseBtn"},
        {Text::Leaderboard, ViewName::Leaderboard, "RankListPanel/Panel/CloseBtn"},
        {Text::Share, "ShareDialog", "ShareDialog/Panel/Cancel"},
        {Text::Settings, ViewName::Settings, "SetupPanel/Panel/CloseBtn"},
    };
    StartWith({{10101, 1}}, 0);
    Play.AllowError("The leaderboard service gave no"); // there is none
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.Opened);
        ChooseFromMenu(Text::Get(entry.CaptionID));
        Settle();
        EXPECT_TRUE(IsShown(entry.Opened));
        EXPECT_EQ(LastSound(), "ui_open") << "the menu goes without a sound of its own";
        EXPECT_FALSE(IsShown("Damboard"));
        EXPECT_GE(Drive::WindowRect(*Play.Get("Drawer"))->Min.x, Screen::Width());

        Tap(entry.Close);
        Tap("MenuBtn");
        EXPECT_EQ(LastSound(), "right_menu_open") << "the menu opens again at the first tap";
        // Closes the menu again, so that each round starts from the same state.
        Tap("MenuBtn");
    }
    Orvane::Testing::LogCapture::Current().TakeErrors();
}

TEST_F(MainPanelTest, LandingMovesOnOnceHoweverOftenTheVideoAnswers) {
    StartWith({{10125, 1}}, 0);
    LocalAdverts::SetMode(LocalAdverts::Mode::Validated);
    Send(GameEvent::SHOW_STAR_ANIM, true);
    Play.Until("EnterIntoBtn");
    Settle();
    // The text ID of a planet's name is the base plus the planet's number, here 2.
    EXPECT_EQ(Play.TextOf("PlanetName"), Text::Get(Text::PlanetNameBase + 2));

    // A launch's first video waits for its advert; validated, it then answers twice, and the first answer moves on.
    Tap("EnterIntoBtn");
    EXPECT_EQ(Me().StageMgr.CurPlanetID(), 1) << "the video comes first";
    WatchAdvert();
    // Leaves time for the second answer; if that one counted too, the stage would move on past
    // planet 2.
    Play.Wait(2);
    EXPECT_EQ(Me().StageMgr.CurPlanetID(), 2);
    EXPECT_TRUE(StageRoot::Instance().IsShowing(2, 1));
    EXPECT_FALSE(IsShown("PlanetPreview"));
}

TEST_F(MainPanelTest, FurtherMapTabsOfferAShareOnceAndBringTheRocket) {
    StartWith({{10101, 1}}, 0);
    // The shipped planets have one map each, so the tabs are shown by hand and the stage finds nothing to switch to.
    Play.AllowError("无法找到");
    // A tab must be active to be tapped, so it is shown for the tap and hidden again afterwards.
    const auto select = [this](const char* rTab) {
        const Handle<SceneObject> tab = Play.Get("SceneTabs")->Find(rTab);
        tab->SetActive(true);
        Settle();
        Tap(tab);
        tab->SetActive(false);
    };
    select("Scene3");
    Tap("ShareDialog/Panel/Cancel");
    // Going to the first map and back makes this a second visit to Scene3, which must not offer
    // the share again.
    select("Scene1");
    select("Scene3");
    EXPECT_FALSE(IsShown("ShareDialog"));
    EXPECT_FALSE(IsShown("RocketBtn"));

    select("Scene5");
    Send(GameEvent::STAGE_DISPLAY_PLANET, 1, 5);
    EXPECT_EQ(Play.TextOf("ConditionText"), "Lv. 0/1");
    EXPECT_FALSE(IsShown("FishBone"));
    // Puts the top cat of planet 1 straight into the map's data. The panel learns of it only
    // through the event, which is therefore sent again.
    Me().StageMgr.FindMap(1, 1)->Cats.back() = {10125, 1};
    Send(GameEvent::STAGE_DISPLAY_PLANET, 1, 5);
    EXPECT_EQ(Play.TextOf("ConditionText"), "Lv.Max");
    EXPECT_TRUE(IsShown("FishBone"));
    EXPECT_TRUE(Orvane::Testing::TookErrors("无法找到"));
}

TEST_F(MainPanelTest, AShortAbsenceIsCreditedWithoutAPopUpAndTheGameGoesOn) {
    StartWith({{10101, 1}}, 0);
    Data().TechList.push_back({.ID = 2, .Level = 1});
    Me().StageMgr.FindMap(1, 1)->ProductionPS = 10;
    Play.Away(50);
    Play.Wait(5);
    // 10 gold a second over 50 s away and 5 s of play make 550; the tolerance is one second's
    // production.
    EXPECT_NEAR(Data().Gold, 550, 10);
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());
}

TEST_F(MainPanelTest, ANewStarAnimationReplacesTheRunningOne) {
    StartWith({{10101, 1}}, 0);
    Send(GameEvent::UI_STAR_ANIM_START, false);
    // The first animation is still running when the second one starts, and its stars must be gone
    // at once. The new one must then last past its fourth second and be over after the fifth.
    Play.Wait(3);
    Send(GameEvent::UI_STAR_ANIM_START, true);
    EXPECT_FALSE(IsShown("StarsOut"));
    Play.Wait(4);
    EXPECT_TRUE(IsShown("StarsBack"));
    Play.Wait(1);
    EXPECT_FALSE(IsShown("StarsBack"));
}

TEST_F(MainPanelTest, TheLaunchAppliesTheSavedSoundSwitches) {
    for (const bool isMusicMuted : {true, false}) {
        Data().IsBGMMuted = isMusicMuted;
        // Music and effects are muted in turn, never together, so a launch that mixed up the two
        // switches would fail. They are set before StartWith, so that the start finds them.
        Data().IsEFXMuted = !isMusicMuted;
        StartWith({{10101, 1}}, 0);
        Tap("MenuBtn");
        EXPECT_EQ(SoundManager::Instance().BGMSource->IsPlaying(), !isMusicMuted);
        EXPECT_EQ(LastSound().empty(), !isMusicMuted);
    }
}

TEST_F(MainPanelTest, FloatingGoldShowsTheSpedUpAmountForASecond) {
    // With no cat on the stage nothing else earns, so the final check shows that the event only
    // displays an amount: 120 × 3 = 360 is shown and the gold stays 0.
    StartWith({{10101, 0}}, 0);
    Me().SpeedUp(3, 60);
    // The place lies so far to the right that the text has to be kept inside the screen's edge.
    Send(GameEvent::STAGE_SPAWN_GOLD, Vec3(2.8f, 0, 0), 120.0);
    EXPECT_EQ(Play.TextOf("ValueText"), "+360");
    EXPECT_LE(Drive::WindowRect(*Play.Get("ValueText"))->Max().x, Screen::Width());
    Play.Wait(0.7);
    EXPECT_FALSE(IsShown("ValueText"));
    EXPECT_EQ(Data().Gold, 0);
}

TEST_F(MainPanelTest, TheChatBubbleWaitsForACatThatHasAPhrase) {
    StartWith({{10101, 0}}, 0);
    // Looks once a second for up to 12 s and stops at the first bubble, so the last call returns
    // while the bubble is still up.
    const auto staysSilent = [this] {
        for (int second = 0; second < 12 && !IsShown("Bubble"); ++second)
            Play.Wait(1);
        return !IsShown("Bubble");
    };
    EXPECT_TRUE(staysSilent());

    const Handle<StageCatObject> cat = StageRoot::Instance().AddCat(10101, 0, Vec3(0), false, false);
    // An ID without a phrase: the cat is there but has nothing to say.
    cat->ID = 99;
    EXPECT_TRUE(staysSilent());
    cat->ID = 10101;
    EXPECT_FALSE(staysSilent());
    Play.Wait(3.1);
    EXPECT_FALSE(IsShown("Bubble"));
}

} // namespace
} // namespace Game::Testing
