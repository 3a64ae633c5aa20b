#pragma once

#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "ui/GameNamespace.h"

namespace Game {

/// The start scene's entry: brings up the framework behind the loading view and hands over to GameLogicManager. A step
/// that fails ends the launch, which tells the player why and ends the program (Application::FailToStart).
class Init : public Component {
private:
    void OnStart() override;
    void OnApplicationQuit() override;
    Task<> Start_Async();
};

} // namespace Game
