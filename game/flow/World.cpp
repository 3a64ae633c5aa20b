/*
 * Builds the stages, initializes them and hands their running task to the caller.
 */
#include "game/flow/World.h"

#include "game/flow/stages/GameStageManager.h"

namespace Game {

Task<> World::Initialize() const {
    GameStageManager& stages = GameStageManager::Instance();
    stages.InitGame();
    stages.StageIntialize();
    return stages.StageRunning();
}

} // namespace Game
