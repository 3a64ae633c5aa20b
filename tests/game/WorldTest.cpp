/*
 * Brings up the game's world for a test at a fixed noon: tables, events, the saved game and the
 * player. Launch does this both for a new test and for Relaunch, which shuts the runtime down and
 * starts again on the same data folder. Chosen game events are gathered as plain numbers in
 * mEvents. Time moves only when a test asks for it.
 */
#include "tests/game/WorldTest.h"

#include "engine/assets/TextAsset.h"
#include "engine/base/Time.h"
#include "engine/platform/Paths.h"
#include "framework/app/LocalizationManager.h"
#include "framework/events/EventManager.h"
#include "game/GameTypes.h"
#include "game/flow/GameEvent.h"
#include "game/flow/save/DataStorageManager.h"
#include "game/flow/save/SavedGameRecovery.h"
#include "game/flow/tables/GameLocalization.h"
#include "tests/support/Content.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;

// The fixture's content has to be mounted before the bundle is loaded.
void LoadTables(Tables nTables) {
    if (nTables == Tables::Fixture)
        MountContent("world");
    const Ptr<Bundle> bundle = LoadBundle(RofManager::BundlePath);
    std::vector<Ptr<Asset>> files;
    for (const RofManager::TableInfo& table : RofManager::Tables())
        files.push_back(bundle->Find({table.Path.AssetName, &TypeOf<TextAsset>()}));
    RofManager::Instance().LoadFromAssets(files);
    LocalizationManager::Instance().Initialize(std::make_shared<GameLocalization>());
}

// The code comes first, then the arguments, with a bool as 0 or 1: code 7 with 3 and true gives
// {7, 3, 1}. Any other argument is read as an int.
std::vector<int> Flatten(int nCode, const EventArg& rArg) {
    std::vector<int> sent{nCode};
    for (const Value& argument : rArg.Args)
        sent.push_back(&argument.GetType() == &TypeOf<bool>() ? argument.As<bool>() : argument.As<int>());
    return sent;
}

} // namespace

WorldTest::WorldTest(Tables nTables) : mTables(nTables) {
    RegisterTypes();
    Launch(std::chrono::local_days(2027y / 3 / 1) + 12h);
    // Drops what the launch itself sent, so a test begins with no events.
    TakeEvents();
}

void WorldTest::Launch(Time::LocalTime rNow) {
    using namespace GameEvent;
    Time::SetLocalNow(rNow);
    LoadTables(mTables);
    EventManager::Instance().Initialize();
    // Bound before the player enters the game, so events sent on entry are caught too.
    for (const int code : {STAGE_AUTO_COMPOUND, STAGE_AUTO_OPEN_BOX, STAGE_BOX_ADDED, STAGE_CAT_UNLOCK,
                           STAGE_NEW_SUPER_BOX, STAGE_DISPLAY_PLANET, STAGE_MAP_CAT_COUNT})
        EventManager::Instance().Binding(
            code, [this, code](const EventArg& rArg) { mEvents.push_back(Flatten(code, rArg)); });
    RecoverSavedGame();
    Me().Init();
    Me().EnterGame();
}

void WorldTest::Relaunch() {
    // Time and folder are copied before the shutdown and handed to the new run. Events of this
    // launch are kept for the test to look at.
    const Time::LocalTime now = Time::LocalNow();
    const std::filesystem::path folder = Paths::DataFolder();
    Runtime::Shutdown();
    Paths::SetDataFolder(folder);
    Launch(now);
}

void WorldTest::Save() {
    Me().SaveAll();
    DataStorageManager::Instance().Save();
}

void WorldTest::Pass(int nSeconds) {
    Time::SetLocalNow(Time::LocalNow() + std::chrono::seconds(nSeconds));
    // The player works with a time stamp of its own, which has to follow the clock.
    Me().CalcNowTimeStamp();
}

// Cats with a count of 0 are left out, so a test need only list those that are there.
std::map<int, int> WorldTest::CatsOn(int nPlanetID) {
    std::map<int, int> counts;
    for (const Cat& cat : MapOf(nPlanetID).Cats)
        if (cat.Num != 0)
            counts[cat.ID] = cat.Num;
    return counts;
}

} // namespace Game::Testing
