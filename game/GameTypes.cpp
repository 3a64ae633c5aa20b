#include "game/GameTypes.h"

#include "engine/reflect/TypeModule.h"
#include "game/flow/FlowTypes.h"
#include "ui/GameNamespace.h"
#include "ui/UITypes.h"

namespace Game {

void RegisterTypes() {
    RegisterUITypes();
    TypeModule module(GameModule, "Game");
    RegisterFlowTypes(module);
}

} // namespace Game
