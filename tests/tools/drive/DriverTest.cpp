#include "tools/drive/Driver.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/store/KeyValueStore.h"
#include "engine/task/Wait.h"
#include "engine/ui/controls/Button.h"
#include "tests/support/Content.h"
#include "tests/support/Failure.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Script.h"

#include <sstream>

namespace Orvane::Drive {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr Time::LocalTime Noon = std::chrono::local_days(2027y / 3 / 1) + 12h;

/// Notes what reaches the game.
struct Witness : Component {
    void OnFrame() override {
        for (const Touch& touch : Input::Touches())
            Record->Touches.push_back(touch.Position);
    }
    void OnApplicationFocus(bool bHasFocus) override { Record->Focus.emplace_back(bHasFocus, Time::LocalNow()); }
    void OnApplicationQuit() override { KeyValueStore::Instance().SetString("quit", "heard"); }
    void OnDestroy() override { KeyValueStore::Instance().SetString("destroy", "heard"); }

    struct Notes {
        std::vector<Vec2> Touches;
        std::vector<std::pair<bool, Time::LocalTime>> Focus;
    };
    Ptr<Notes> Record = std::make_shared<Notes>();
};

struct DriverTest : testing::Test {
    static Driver Launch() {
        Testing::MountContent("drive");
        return Driver({.Now = Noon});
    }

    /// Returns what the script printed.
    std::string Run(const std::string& rScript) {
        std::istringstream script(rScript);
        std::ostringstream output;
        RunScript(Game, script, Folder / "test.drive", output);
        return output.str();
    }

    Testing::TempFolder Folder;
    Driver Game = Launch();
    Ptr<Witness::Notes> Seen = SceneObject::Create("Witness")->AddComponent<Witness>()->Record;
};

Task<> ShowForASecond(Handle<SceneObject> rPopup) {
    co_await Wait::Seconds(1);
    rPopup->SetActive(true);
    co_await Wait::Seconds(1);
    rPopup->SetActive(false);
}

TEST_F(DriverTest, TapsGoThroughTheHitTestsAndUntilWaitsForTheOutcome) {
    int clicks = 0;
    Game.Get("Buy")->GetComponent<Button>()->OnClick.AddListener([&] {
        ++clicks;
        ShowForASecond(Game.Get("Canvas")->Find("Popup"));
    });
    Run("tap Buy\nuntil Popup\nuntil-gone Popup\n\n# Just inside, then just outside.\ntap 25 45\ntap 25 35\n");
    EXPECT_EQ(clicks, 2);
}

TEST_F(DriverTest, ADragMovesOverSeveralFramesFromCentreToCentre) {
    Run("drag Box Buy");
    ASSERT_GT(Seen->Touches.size(), 4u);
    EXPECT_EQ(Seen->Touches.front(), Vec2(360 + 128, 640 - 128));
    EXPECT_EQ(Seen->Touches.back(), Vec2(120, 1280 - 90));
}

TEST_F(DriverTest, TypesAndStrikesKeys) {
    Run("tap \"Name Field\"\ntype Mr Mosss\nkey Backspace\nkey Return\ntype ignored\nexpect Typed Mr Moss");
}

TEST_F(DriverTest, TheWallClockMovesWithWaitsAndAbsencesEitherWay) {
    const Time::LocalTime start = Time::LocalNow();
    Run("wait 2\naway -3600");
    ASSERT_EQ(Seen->Focus.size(), 2u);
    EXPECT_FALSE(Seen->Focus[0].first);
    EXPECT_LT(std::chrono::abs(Seen->Focus[0].second - (start + 2s)), 5ms);
    EXPECT_EQ(Seen->Focus[1], std::pair(true, Seen->Focus[0].second - 1h));
    EXPECT_LT(std::chrono::abs(start - Noon), 50ms);
}

TEST_F(DriverTest, TheTreeShowsPlacesTextsAndSpritesOfActiveObjects) {
    EXPECT_EQ(Run("tree Buy\ntree Box"), "Canvas/Buy [20,40 200x100]\n"
                                         "Canvas/Buy/Caption [20,40 200x100] \"Buy a cat\"\n"
                                         "Box [424,736 128x64] <box>\n");
}

TEST_F(DriverTest, AShotShowsTheSceneAlsoAfterARestart) {
    Run(fmt::format("shot {0}\nrestart\nshot {0}", (Folder / "shot.png").string()));
    const Bitmap shot = Bitmap::FromPng(Files::ReadBytes(Folder / "shot.png"));
    EXPECT_EQ(shot.At(25, 135), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shot.At(488, 768), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(shot.At(719, 1279), (Color32{0, 0, 255, 255}));
}

TEST_F(DriverTest, WhatIsWrittenWhileQuittingIsSavedAndASavedGameReplacesIt) {
    Game.Restart();
    EXPECT_EQ(KeyValueStore::Instance().GetString("quit"), "heard");
    EXPECT_EQ(KeyValueStore::Instance().GetString("destroy"), "heard");

    Files::WriteText(Folder / "rich.save", "Player {\"Gold\": 5}\n");
    Run("restart rich.save");
    EXPECT_EQ(KeyValueStore::Instance().GetString("Player"), "{\"Gold\": 5}");
    EXPECT_FALSE(KeyValueStore::Instance().HasKey("quit"));
}

TEST_F(DriverTest, AFailureNamesItsLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"adverts no-fill\nadverts loud", "test.drive:2: adverts loud: There is no advert mode \"loud\""},
        {"wait 0\nfly", "test.drive:2: fly: There is no such command"},
        {"tap Popup", "No active object is at Popup"},
        {"tap Witness", "has no place in the window"},
        {"tap 720 5", "outside the window"},
        {"tap 5", "missing"},
        {"wait soon", "\"soon\" is no number"},
        {"wait 1 2", "too many"},
        {"tap \"Buy", "not closed"},
        {"key Any", "no key"},
        {"until Popup", "Waited 30 s in vain for Popup"},
        {"expect Buy Buy a dog", "The text is \"Buy a cat\""},
        {"expect Box 5", "shows no text"},
    };
    for (const auto& [script, complaint] : cases)
        EXPECT_THAT(Testing::FailureOf([&] { Run(script); }), HasSubstr(complaint));
}

TEST_F(DriverTest, ALoggedErrorFailsTheRunUnlessAllowed) {
    Game.Get("Buy")->GetComponent<Button>()->OnClick.AddListener([] { Log::Error("Out of cats"); });
    EXPECT_THAT(Testing::FailureOf([&] { Run("allow-error dogs\ntap Buy"); }),
                HasSubstr(":2: tap Buy: The game logged an error: Out of cats"));
    Run("wait 1\nallow-error of cats\ntap Buy");
    EXPECT_TRUE(Testing::TookErrors("Out of cats"));
}

} // namespace
} // namespace Orvane::Drive
