#pragma once

#include "core/TSingleton.h"
#include "core/collections/Dict.h"
#include "game/flow/stages/GameMode.h"
#include "game/flow/stages/GameStage.h"

namespace Game::Core {

/// Runs the stages of the current mode one after another. Without a mode there are none, and nothing happens.
class GameStageManager : public TSingleton<GameStageManager> {
public:
    /// Has the current mode build its stages, and puts them in the order of their numbers.
    void InitGame();
    void StageIntialize();
    /// A stage that fails ends the run with its failure.
    Task<> StageRunning();

    Dict<int, Ptr<GameStage>> gameStages;
    Ptr<GameMode> gameMode;

private:
    friend TSingleton;
    GameStageManager() = default;

    std::vector<Ptr<GameStage>> Snapshot() const;
};

} // namespace Game::Core
