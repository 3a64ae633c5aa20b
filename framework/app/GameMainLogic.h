#pragma once

#include "core/TSceneSingleton.h"
#include "framework/app/IGameLogicManager.h"

namespace Orvane::Framework {

/// Where the engine hands control to the game: makes the logic object, updates it, and pauses and resumes it.
class GameMainLogic : public Core::TSceneSingleton<GameMainLogic> {
public:
    static void Describe(TypeBuilder<GameMainLogic>& rType);

    /// Makes the logic object and awaits its start-up, during which it already gets frames and notifications.
    Task<> Initialize();

    /// The full name of the logic object's class.
    std::string MainLogicScript;
    Ptr<IGameLogicManager> MainLogicObj;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnApplicationPause(bool bIsPaused) override;
    void OnApplicationFocus(bool bHasFocus) override;

private:
    void PauseOrResume() const;

    bool mIsPause = false;
    bool mIsFocus = false;
};

} // namespace Orvane::Framework
