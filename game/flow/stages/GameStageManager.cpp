/*
 * Builds the stages of the current mode, initializes them and runs them in turn. InitGame has to
 * come first, as the other two steps work on the stages it leaves in gameStages.
 */
#include "game/flow/stages/GameStageManager.h"

namespace Game::Core {

void GameStageManager::InitGame() {
    const GameMode::Factory factory = GameMode::GetCurrentMode();
    if (!factory)
        return;
    gameMode = factory();
    Deref(gameMode).InitData();

    std::map<int, Ptr<GameStage>> sorted;
    // The exchange empties gameStages, so the same numbers can be added again in sorted order.
    // Stages added as 3, 1, 2 come back as 1, 2, 3.
    for (const auto& [number, stage] : std::exchange(gameStages, {}))
        sorted.emplace(number, stage);
    for (const auto& [number, stage] : sorted)
        gameStages.Add(number, stage);
}

void GameStageManager::StageIntialize() {
    for (const Ptr<GameStage>& stage : Snapshot())
        Deref(stage).Init();
}

Task<> GameStageManager::StageRunning() {
    const std::vector<Ptr<GameStage>> stages = Snapshot();
    for (const Ptr<GameStage>& stage : stages)
        co_await Deref(stage).Run_Async();
}

// The copy shares ownership of the stages, so a loop over it stays valid if gameStages changes
// meanwhile.
std::vector<Ptr<GameStage>> GameStageManager::Snapshot() const {
    std::vector<Ptr<GameStage>> stages;
    for (const auto& entry : gameStages)
        stages.push_back(entry.Value);
    return stages;
}

} // namespace Game::Core
