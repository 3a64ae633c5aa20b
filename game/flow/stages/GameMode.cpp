/*
 * Lets a mode fill the stage manager with its numbered stages. InitData connects the mode to the
 * manager and empties the old stages before OnBuildStages runs, since AddGameStage needs GSM and
 * rejects a number still in use.
 */
#include "game/flow/stages/GameMode.h"

#include "game/flow/stages/GameStageManager.h"

namespace Game::Core {

GameMode::Factory& GameMode::GetCurrentMode() {
    return Runtime::Local<Factory>();
}

void GameMode::InitData() {
    GSM = &GameStageManager::Instance();
    GSM->gameStages.Clear();
    OnBuildStages();
}

void GameMode::AddGameStage(int nIndex, std::vector<Ptr<StageTask>> rTasks) {
    const auto stage = std::make_shared<GameStage>();
    stage->index = nIndex;
    stage->taskList = std::move(rTasks);
    Deref(GSM).gameStages.Add(nIndex, stage);
}

} // namespace Game::Core
