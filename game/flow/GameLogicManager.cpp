/*
 * Starts the game in a fixed order, then drives its services frame by frame and saves on a pause
 * or on request. StartAsync loads tables, atlases and sounds, recovers the saved game, and only
 * then brings in the player and the main panel. Two flags gate the rest: mIsStarted lets Update
 * work, and mHasEnteredGame lets SaveChanges write.
 */
#include "game/flow/GameLogicManager.h"

#include "engine/base/Log.h"
#include "framework/app/GameLoading.h"
#include "framework/app/LocalizationManager.h"
#include "framework/assets/ABLoader.h"
#include "framework/events/EventManager.h"
#include "framework/sound/SoundAssetLoader.h"
#include "framework/sound/SoundManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/World.h"
#include "game/flow/save/DataStorageManager.h"
#include "game/flow/save/SavedGameRecovery.h"
#include "game/flow/sdk/AttributionHandler.h"
#include "game/flow/sdk/GameSDK.h"
#include "game/flow/tables/GameLocalization.h"
#include "game/screens/common/ViewName.h"
#include "game/world/Player.h"
#include "game/world/stage/StageRoot.h"
#include "game/world/tutorial/GameNavigation.h"
#include "ui/atlas/UIAssetLoader.h"
#include "ui/atlas/UIAtlasManager.h"
#include "ui/view/ViewManager.h"

namespace Game {
namespace {

constexpr float EnteringBarSeconds = 1;

// Reads the switches from the player's record, so it has to run after the player has entered the
// game.
void ApplySoundSwitches() {
    const PlayerData& data = Player::Instance().Data();
    SoundManager::Instance().SetIsBGMMuted(data.IsBGMMuted);
    SoundManager::Instance().SetIsEFXMuted(data.IsEFXMuted);
}

/// Without it there would be a bare stage and no way to play.
void RequireMainPanel(const Ptr<View>& rView) {
    if (!rView)
        throw IoError("The main panel did not open. {0}",
                      ABLoader::Instance().FailureOf(UIAssetLoader::BundleOf(ViewName::MainPanel)));
}

} // namespace

Task<> GameLogicManager::Initialize() {
    // Keeps Update idle while StartAsync awaits its loads, since frames go on in the meantime.
    mIsStarted = false;
    EnsureGenericTypes();
    ViewManager::Instance().Initialize();
    co_await StartAsync();
    Log::Info("End hotfix init...");
}

Task<> GameLogicManager::StartAsync() {
    co_await RofManager::Instance().Initialize(RofManager::BundlePath);
    co_await UIAtlasManager::Instance().Load_Async("game/ui/atlas_config.ab");
    co_await SoundAssetLoader::Instance().Load("game/sound.ab");
    GameSDK::Instance().Initialize();
    LocalizationManager::Instance().Initialize(std::make_shared<GameLocalization>());
    // Empties the list of tables, so it must come before anything registers one.
    DataStorageManager::Instance().Initialize();
    // Has to precede the loading of any record, because DataStorageManager::RequireRecovered
    // throws until the recovery is noted.
    RecoverSavedGame();
    SoundManager::Instance().Initialize();
    co_await StageRoot::Instance().Initialize();

    Player::Instance().Init();
    Player::Instance().EnterGame();
    // Set well before mIsStarted: a pause while the main panel is still opening already saves the
    // player's state.
    mHasEnteredGame = true;
    ApplySoundSwitches();
    AttributionHandler::AfGameStart();

    GameLoading::Instance().StartLoading(EnteringBarSeconds, "Enter game world...");
    GameNavigation::Instance().Initialize();
    const Ptr<View> mainPanel = co_await ViewManager::Instance().OpenAsync(ViewName::MainPanel, View::State::Fixing);
    // Throws before the loading view is hidden, so the player never sees a stage without its
    // panel.
    RequireMainPanel(mainPanel);
    GameLoading::Instance().Hide();
    mIsStarted = true;
    SoundManager::Instance().PlayBGM("main_loop");
}

void GameLogicManager::Update() {
    if (!mIsStarted)
        return;
    Player& player = Player::Instance();
    DataStorageManager& storage = DataStorageManager::Instance();
    // Attempt catches the IoError of a failing disk, so the frame goes on with the remaining
    // services.
    storage.Attempt([&storage] { storage.FrequencySave(); });
    player.CalcNowTimeStamp();
    ViewManager::Instance().Update();
    World::Instance().Update(Time::Delta());
    player.FrequencyProduction();
    player.RefreshMapAction();
    player.FrequencySave(Time::RealSinceStartup());
}

// Saves before it sends GAME_PAUSE, so the write does not depend on what the listeners do.
void GameLogicManager::Puase() {
    // A paused application may be ended without another word.
    SaveChanges();
    EventManager::Instance().Distribute(GameEvent::GAME_PAUSE);
}

void GameLogicManager::Resume() {
    EventManager::Instance().Distribute(GameEvent::GAME_RESUME);
}

void GameLogicManager::SaveChanges() const {
    if (!mHasEnteredGame)
        return;
    Player::Instance().SaveAll();
    DataStorageManager& storage = DataStorageManager::Instance();
    storage.Attempt([&storage] { storage.Save(); });
    // No frame plays now, so the copy may take as long as it needs.
    storage.KeepGeneration();
}

} // namespace Game
