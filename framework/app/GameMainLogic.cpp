/*
 * Creates the game's logic object from a class name, forwards frames to it, and folds the pause
 * and focus notifications into single Resume or Puase calls.
 */
#include "framework/app/GameMainLogic.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/app/TypeResolveManager.h"

namespace Orvane::Framework {

void GameMainLogic::Describe(TypeBuilder<GameMainLogic>& rType) {
    rType.Field("MainLogicScript", &GameMainLogic::MainLogicScript);
}

Task<> GameMainLogic::Initialize() {
    const Value made = TypeResolveManager::Instance().Instantiate(MainLogicScript);
    MainLogicObj = std::dynamic_pointer_cast<IGameLogicManager>(made.AsObject());
    // The cast also gives null for an object of some other class, so that ends here as well.
    if (!MainLogicObj)
        throw NullError("'{0}' names no main logic class.", MainLogicScript);
    co_await MainLogicObj->Initialize();
}

void GameMainLogic::OnEnable() {
    // With focus assumed absent, nothing is resumed until a focus notification arrives.
    mIsPause = false;
    mIsFocus = false;
}

void GameMainLogic::OnFrame() {
    if (MainLogicObj)
        MainLogicObj->Update();
}

void GameMainLogic::OnApplicationPause(bool bIsPaused) {
    mIsPause = bIsPaused;
    PauseOrResume();
}

void GameMainLogic::OnApplicationFocus(bool bHasFocus) {
    mIsFocus = bHasFocus;
    PauseOrResume();
}

void GameMainLogic::PauseOrResume() const {
    const bool shouldRun = mIsFocus && !mIsPause;
    // Repeated notifications stop here: losing focus and then being paused calls Puase once,
    // provided the game has cleared IsStarted by then.
    if (!MainLogicObj || MainLogicObj->IsStarted() == shouldRun)
        return;
    if (shouldRun)
        MainLogicObj->Resume();
    else
        MainLogicObj->Puase();
}

} // namespace Orvane::Framework
