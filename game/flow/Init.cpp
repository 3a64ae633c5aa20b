/*
 * Brings up the framework in OnStart, then leaves Start_Async to go on by itself through the asset
 * update and the start of the game's logic. Each of these two stages has its own loading bar. The
 * outcome of Start_Async reaches TellFailure, and quitting the application asks the game's logic
 * to save.
 */
#include "game/flow/Init.h"

#include "core/async/CoroutineManager.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "framework/app/GameLoading.h"
#include "framework/app/GameMainLogic.h"
#include "framework/app/TypeResolveManager.h"
#include "framework/assets/ABPlatform.h"
#include "framework/assets/ABUpdater.h"
#include "framework/events/EventManager.h"
#include "framework/events/NetworkEventMananger.h"
#include "game/flow/GameLogicManager.h"
#include "game/screens/loading/LoadingView_Orvane.h"
#include "ui/UIRoot.h"

namespace Game {
namespace {

constexpr int FramesPerSecond = 30;
constexpr const char* LoadingTip = "Game loading...";
constexpr float FrameworkBarSeconds = 0.5f;
constexpr float GameBarSeconds = 1;

// Result rethrows whatever ended the launch, and the catch clauses sort it: a cancellation stays
// silent, while another standard exception becomes the start failure.
void TellFailure(const Task<>& rLaunch) {
    try {
        rLaunch.Result();
    } catch (const CancelledError&) {
        // Quitting while it loads.
    } catch (const std::exception& rError) {
        // Must come first, as the tips below take their text from StartFailure.
        Application::FailToStart(rError.what());
        // In case the system has no message box to show it.
        GameLoading::Instance().SetTips(Application::StartFailure().value());
    }
}

} // namespace

void Init::OnStart() {
    Application::SetTargetFrameRate(FramesPerSecond);
    EventManager::Instance().Initialize();
    NetworkEventMananger::Instance().Initialize();
    TypeResolveManager::Instance().Initialize();
    TypeResolveManager::Instance().AddAssembly(GameModule);
    UIRoot::Instance().Initialize();
    // Set before StartLoading, so that the first bar already has its view.
    GameLoading::Instance().LoadingView = LoadingView_Orvane::SharedInstance();
    GameLoading::Instance().StartLoading(FrameworkBarSeconds, LoadingTip);
    CoroutineManager::Instance().Initialize();
    // Nothing awaits the launch, so its failure is told here, or the player would wait behind the loading view for
    // ever.
    Start_Async().OnCompleted(&TellFailure);
}

Task<> Init::Start_Async() {
    ABPlatform::Instance().Initialize();
    co_await ABUpdater::Instance().Initialize();
    // Ends the framework's bar before the game's longer one begins.
    GameLoading::Instance().Hide();
    GameLoading::Instance().StartLoading(GameBarSeconds, LoadingTip);
    co_await GameMainLogic::Instance().Initialize();
    Log::Info("End init..");
}

void Init::OnApplicationQuit() {
    // The cast gives null when the program quits before the logic object exists, and then nothing
    // is saved.
    if (const auto logic = std::dynamic_pointer_cast<GameLogicManager>(GameMainLogic::Instance().MainLogicObj))
        logic->SaveChanges();
}

} // namespace Game
