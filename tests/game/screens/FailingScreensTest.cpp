/*
 * Opens the gold units popup with a controller that throws, and checks that the game outlives it.
 * The faulty controllers are registered in a module of their own, and OpenGoldUnitsWith writes the
 * chosen one's name into the loaded prefab, so the real template runs with the fault. What the
 * view manager reports about the opening is gathered in mEvents. ExpectTheGameGoesOn then looks
 * for gold that is still earned and saved.
 */
#include "core/json/JsonParser.h"
#include "engine/reflect/TypeModule.h"
#include "engine/store/KeyValueStore.h"
#include "game/screens/goldunits/GoldPanelMBController.h"
#include "tests/game/screens/ScreenTest.h"
#include "tests/support/LogCapture.h"
#include "ui/atlas/UIAssetLoader.h"
#include "ui/binding/ViewModelContainer.h"
#include "ui/view/ViewManager.h"

namespace Game::Testing {
namespace {

using namespace Orvane::Testing;
using testing::ElementsAre;

/// The gold units, with a fault in one hook.
struct FailingToOpen : GoldPanelMBController {
    // Without co_await or co_return this is a plain function, so it throws at the call, before
    // there is a task to return.
    Task<> OnInitialize() override { throw IoError("The panel is torn."); }
};

struct FailingEachFrame : GoldPanelMBController {
    void OnUpdate() override { throw IoError("The panel has lost its place."); }
};

class FailingScreensTest : public ScreenTest {
protected:
    FailingScreensTest() {
        StartWith({{10101, 1}}, 0);
        // OpenGoldUnitsWith finds these by module and name, so both strings must match the class
        // name it puts together.
        TypeModule(GameModule, "Testing")
            .Add<FailingToOpen, GoldPanelMBController>("FailingToOpen")
            .Add<FailingEachFrame, GoldPanelMBController>("FailingEachFrame");
        Play.AllowError("The view GoldPanelMessageBox");
        // The cat is written straight into the map, so production is refreshed by hand.
        // ExpectTheGameGoesOn needs the gold that the cats earn.
        Map& map = Me().StageMgr.Planets[0].CurMap();
        map.Cats[1] = {10101, 1};
        map.RefreshProduction();
        EventManager::Instance().Binding(ViewEvent::VIEW_EVENT_OPENED, [this](const EventArg& rArg) {
            mEvents.push_back("opened " + rArg.Get<std::string>(0));
        });
    }

    /// The gold unit table's own template, with that controller.
    Task<Ptr<View>> OpenGoldUnitsWith(const std::string& rController) {
        const Task<UI::UIAssetLoader::LoaderRequest> loading =
            UI::UIAssetLoader::Instance().LoadUI(ViewName::GoldUnits);
        Play.Until([&loading] { return loading.IsDone(); }, "the template");
        const Handle<SceneObject> prefab = loading.Result().ViewPrefabGo;
        // Must be set before OpenView, since the name in the prefab decides which controller the
        // view gets.
        prefab->GetComponent<UI::ViewModelContainer>()->ViewModelClass = "Testing." + rController;
        const ViewCallback called = [this](const Ptr<View>&) { mEvents.emplace_back("callback"); };
        return ViewManager::Instance().OpenView(ViewName::GoldUnits, prefab, View::State::Popup, called);
    }

    static double SavedGold() {
        // Reads the stored record and not the live data, which shows that saving itself still
        // works.
        const std::string record = KeyValueStore::Instance().GetString("DATA_STORAGE_PlayerData");
        return std::stod(Deref(Deref(JsonParser::Parse(record)).Get("Gold")).Value());
    }

    /// Gold is earned, credited and saved.
    void ExpectTheGameGoesOn() {
        // Both checks compare with the gold from before the wait, so the save may lag behind the
        // purse as long as it took place after some gold was earned.
        const double gold = Data().Gold;
        Play.Wait(3);
        EXPECT_GT(Data().Gold, gold);
        EXPECT_GT(SavedGold(), gold);
    }

    // Holds what was reported, in order. It stays empty if the view never opened, as neither the
    // event nor the callback may come then.
    std::vector<std::string> mEvents;
};

TEST_F(FailingScreensTest, APopupThatFailsToOpenIsGoneAndTheGamePlaysOn) {
    const Task<Ptr<View>> opening = OpenGoldUnitsWith("FailingToOpen");
    Settle();
    EXPECT_EQ(opening.Result(), nullptr);
    EXPECT_THAT(LogCapture::Current().TakeErrors(),
                ElementsAre("The view GoldPanelMessageBox cannot open, and is closed. The panel is torn."));
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());
    EXPECT_THAT(mEvents, testing::IsEmpty());

    // Another popup must still open after the failure.
    Tap("CatteryBtn");
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::CatShop));
    ExpectTheGameGoesOn();
}

TEST_F(FailingScreensTest, AFailingFrameHookIsLoggedOnceAndTheFrameGoesOn) {
    OpenGoldUnitsWith("FailingEachFrame");
    Settle();
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::GoldUnits));
    // Many frames pass in here, yet the log below must hold a single line about the hook.
    ExpectTheGameGoesOn();
    EXPECT_THAT(LogCapture::Current().TakeErrors(),
                ElementsAre("The view GoldPanelMessageBox failed in its frame, and stays open. The panel has lost its "
                            "place."));
}

} // namespace
} // namespace Game::Testing
