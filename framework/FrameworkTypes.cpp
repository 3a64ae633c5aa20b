/*
 * Fills one reflection module with this layer's classes, group by group, each entry pairing a C++
 * type with the name it is registered under. RegisterFrameworkTypes is the only way in: it has the
 * core layer register first, then passes a single TypeModule by reference through four local
 * helpers and RegisterGraphicsTypes. The names are string literals, so renaming a class in C++
 * leaves its registered name as it was until the literal is changed too.
 */
#include "framework/FrameworkTypes.h"

#include "core/CoreTypes.h"
#include "engine/reflect/TypeModule.h"
#include "framework/app/GameLoading.h"
#include "framework/app/GameMainLogic.h"
#include "framework/assets/ABLoader.h"
#include "framework/assets/ABPlatform.h"
#include "framework/assets/ABVersion.h"
#include "framework/events/INetMessage.h"
#include "framework/graphics/GraphicsTypes.h"
#include "framework/input/InputManager.h"
#include "framework/input/TouchInput.h"
#include "framework/level/DontDestroyOnLoad.h"
#include "framework/level/MainUpdate.h"
#include "framework/motion/CameraController.h"
#include "framework/motion/RoleAnimation.h"
#include "framework/objects/MBContainer.h"
#include "framework/objects/OrvaneObject.h"
#include "framework/sound/SoundManager.h"
#include "framework/tween/CanvasAlphaTweening.h"
#include "framework/tween/ColorTweening.h"
#include "framework/tween/PositionTweening.h"
#include "framework/tween/RotateTweening.h"
#include "framework/tween/ScaleTweening.h"

namespace Orvane::Framework {
namespace {

void RegisterObjectModel(TypeModule& rModule) {
    // The second template argument names the base the type is registered under, as Component for
    // MBContainer; VelumObject is entered without one.
    rModule.Add<IGameLogicManager, Object>("IGameLogicManager")
        .Add<GameMainLogic, Component>("GameMainLogic")
        .Add<GameLoading, Component>("GameLoading")
        .Add<INetMessage, Object>("INetMessage")
        .Add<OrvaneObject, Object>("OrvaneObject")
        .Add<IMBProxy, Object>("IMBProxy")
        .Add<VelumObject>("VelumObject")
        .Add<MBContainer, Component>("MBContainer");
}

void RegisterServices(TypeModule& rModule) {
    // ABVersion and ABVersionEntry name a base from the core layer, which is one reason that
    // RegisterCoreTypes runs before this.
    rModule.Add<ABServerURL>("ABServerURL")
        .Add<ABVersion, Core::SerializerBinary>("ABVersion")
        .Add<ABVersionEntry, Core::SerializerBinary>("ABVersionEntry")
        .Add<ABLoader, Component>("ABLoader")
        .Add<SoundManager, Component>("SoundManager")
        .Add<MouseTouchMonitor, Component>("MouseTouchMonitor")
        .Add<TouchInput, Component>("TouchInput")
        .Add<InputManager, Component>("InputManager");
}

void RegisterTweens(TypeModule& rModule) {
    // The shared base goes in ahead of the five tweens that name it as theirs.
    rModule.Add<TweeningAnimation, Component>("TweeningAnimation")
        .Add<PositionTweening, TweeningAnimation>("PositionTweening")
        .Add<RotateTweening, TweeningAnimation>("RotateTweening")
        .Add<ScaleTweening, TweeningAnimation>("ScaleTweening")
        .Add<ColorTweening, TweeningAnimation>("ColorTweening")
        .Add<CanvasAlphaTweening, TweeningAnimation>("CanvasAlphaTweening");
}

void RegisterSceneParts(TypeModule& rModule) {
    // The enum's names come without values, so their order is all that ties them to the
    // enumerators: a name put in the middle shifts those after it.
    rModule
        .AddEnum<RoleAnimType>("RoleAnimType",
                               {"idle1", "idle2", "attack", "beaten", "jump", "skill", "squat", "standby", "win"})
        .Add<RoleAnimSprites>("RoleAnimSprites")
        .Add<RoleAnimObject>("RoleAnimObject")
        .Add<RoleAnimation, Component>("RoleAnimation")
        .Add<CameraSetting>("CameraSetting")
        .Add<CameraController, Component>("CameraController")
        .Add<MainUpdate, Component>("MainUpdate")
        .Add<DontDestroyOnLoad, Component>("DontDestroyOnLoad");
}

} // namespace

void RegisterFrameworkTypes() {
    // Must stay first, since the groups below refer to core types as bases.
    Core::RegisterCoreTypes();
    TypeModule module("Framework", "Orvane.Framework");
    RegisterObjectModel(module);
    RegisterSceneParts(module);
    RegisterGraphicsTypes(module);
    RegisterServices(module);
    RegisterTweens(module);
}

} // namespace Orvane::Framework
