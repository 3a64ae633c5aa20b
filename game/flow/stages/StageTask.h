#pragma once

#include "engine/task/Task.h"
#include "ui/GameNamespace.h"

namespace Game::Core {

/// One piece of work of a stage. Make one with std::make_shared.
class StageTask : public Object {
public:
    /// A task that fails here is logged, and is run all the same.
    bool Init();
    Task<> Run_Async();

    bool isCompleted = false;
    std::string name;

protected:
    virtual bool OnInit() { return true; }
    virtual Task<> OnRun_Async() { return Task<>::Completed(); }
};

} // namespace Game::Core
