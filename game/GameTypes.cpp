/*
 * Registers the interface and network types first, then the game's own three groups, which share
 * one TypeModule made for GameModule.
 */
#include "game/GameTypes.h"

#include "engine/reflect/TypeModule.h"
#include "game/flow/FlowTypes.h"
#include "game/screens/ScreenTypes.h"
#include "game/world/WorldTypes.h"
#include "net/NetTypes.h"
#include "ui/GameNamespace.h"
#include "ui/UITypes.h"

namespace Game {

void RegisterTypes() {
    RegisterUITypes();
    Net::RegisterNetTypes();
    TypeModule module(GameModule, "Game");
    RegisterFlowTypes(module);
    RegisterWorldTypes(module);
    RegisterScreenTypes(module);
}

} // namespace Game
