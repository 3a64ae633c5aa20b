/*
 * Enters the components of the stage, its fitting and the tutorial in a type module, each under a
 * name and with its base class.
 */
#include "game/world/WorldTypes.h"

#include "engine/reflect/TypeModule.h"
#include "game/world/fitting/AutoFit.h"
#include "game/world/fitting/FitCameraToCanvas.h"
#include "game/world/fitting/FitUI.h"
#include "game/world/stage/PosedSprite.h"
#include "game/world/stage/SpriteEcho.h"
#include "game/world/stage/StageBadges.h"
#include "game/world/stage/StageCatObject.h"
#include "game/world/stage/StageInputListener.h"
#include "game/world/stage/StageRoot.h"
#include "game/world/tutorial/GameNavigation.h"

namespace Game {

void RegisterWorldTypes(TypeModule& rModule) {
    // The second type is the base: PosedSprite goes in as a SpriteRenderer and StageBadges as a
    // UiComponent, the rest directly as Component. Each name matches its class.
    rModule.Add<AutoFit, Component>("AutoFit")
        .Add<FitCameraToCanvas, Component>("FitCameraToCanvas")
        .Add<FitUI, Component>("FitUI")
        .Add<PosedSprite, SpriteRenderer>("PosedSprite")
        .Add<SpriteEcho, Component>("SpriteEcho")
        .Add<StageBadges, UiComponent>("StageBadges")
        .Add<StageCatObject, Component>("StageCatObject")
        .Add<StageInputListener, Component>("StageInputListener")
        .Add<StageRoot, Component>("StageRoot")
        .Add<GameNavigation, Component>("GameNavigation");
}

} // namespace Game
