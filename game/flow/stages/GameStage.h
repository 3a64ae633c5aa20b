#pragma once

#include "game/flow/stages/StageTask.h"

namespace Game::Core {

/// Tasks that run side by side. Make one with std::make_shared.
class GameStage : public Object {
public:
    void Init();
    /// Starts every task, then looks at the end of each frame whether all have completed. The first one that has
    /// failed instead fails the run; the others go on.
    Task<> Run_Async();
    bool CheckStageIsCompleted() const;

    std::vector<Ptr<StageTask>> taskList;
    int index = 0;
    bool isStageCompleted = false;
};

} // namespace Game::Core
