#pragma once

#include "game/flow/stages/StageTask.h"

namespace Game::Core {

class GameStageManager;

/// Base of a way to play that runs as numbered stages, which it adds in OnBuildStages.
class GameMode : public Object {
public:
    using Factory = std::function<Ptr<GameMode>()>;

    /// What supplies the mode to GameStageManager::InitGame; empty until it is assigned.
    static Factory& GetCurrentMode();

    /// Replaces the manager's stages with this mode's.
    void InitData();
    void Update(float fDeltaTime) { OnUpdate(fDeltaTime); }
    void Destroy() { OnDestroy(); }

    /// A number that is taken throws ArgumentError.
    void AddGameStage(int nIndex, std::vector<Ptr<StageTask>> rTasks);

    GameStageManager* GSM = nullptr;

protected:
    virtual void OnBuildStages() {}
    virtual void OnUpdate(float /*fDeltaTime*/) {}
    virtual void OnDestroy() {}
};

} // namespace Game::Core
