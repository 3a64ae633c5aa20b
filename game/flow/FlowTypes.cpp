/*
 * Makes the saved records and the launch and service components known to reflection, in the module
 * that the caller passes in.
 */
#include "game/flow/FlowTypes.h"

#include "engine/reflect/TypeModule.h"
#include "game/flow/GameLogicManager.h"
#include "game/flow/Init.h"
#include "game/flow/save/PlanetData.h"
#include "game/flow/save/PlayerData.h"
#include "game/flow/sdk/AttributionHandler.h"
#include "game/flow/sdk/InterAdTimer.h"
#include "game/flow/sdk/Wait.h"
#include "game/screens/loading/LoadingView_Orvane.h"

namespace Game {

void RegisterFlowTypes(TypeModule& rModule) {
    // DataTableBase goes in ahead of PlayerData and PlanetData, which name it as their base.
    rModule.Add<DataTableBase, Object>("DataTableBase")
        .Add<Tech>("Tech")
        .Add<SpeedUpRatio>("SpeedUpRatio")
        .Add<PlayerData, DataTableBase>("PlayerData")
        .Add<CatData>("CatData")
        .Add<MapData>("MapData")
        .Add<PlanetData, DataTableBase>("PlanetData");
    // Wait is registered under its bare name, without its Adverts namespace.
    rModule.Add<Init, Component>("Init")
        .Add<GameLogicManager, IGameLogicManager>("GameLogicManager")
        .Add<LoadingView_Orvane, Component>("LoadingView_Orvane")
        .Add<AttributionHandler, Component>("AttributionHandler")
        .Add<InterAdTimer, Component>("InterAdTimer")
        .Add<Adverts::Wait, Component>("Wait");
}

} // namespace Game
