#include "game/flow/FlowTypes.h"

#include "engine/reflect/TypeModule.h"
#include "game/flow/save/PlanetData.h"
#include "game/flow/save/PlayerData.h"

namespace Game {

void RegisterFlowTypes(TypeModule& rModule) {
    rModule.Add<DataTableBase, Object>("DataTableBase")
        .Add<Tech>("Tech")
        .Add<SpeedUpRatio>("SpeedUpRatio")
        .Add<PlayerData, DataTableBase>("PlayerData")
        .Add<CatData>("CatData")
        .Add<MapData>("MapData")
        .Add<PlanetData, DataTableBase>("PlanetData");
}

} // namespace Game
