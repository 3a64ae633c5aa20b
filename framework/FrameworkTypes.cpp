#include "framework/FrameworkTypes.h"

#include "core/CoreTypes.h"
#include "engine/reflect/TypeModule.h"
#include "framework/app/GameLoading.h"
#include "framework/app/GameMainLogic.h"
#include "framework/events/INetMessage.h"
#include "framework/objects/MBContainer.h"
#include "framework/objects/OrvaneObject.h"

namespace Orvane::Framework {
namespace {

void RegisterObjectModel(TypeModule& rModule) {
    rModule.Add<IGameLogicManager, Object>("IGameLogicManager")
        .Add<GameMainLogic, Component>("GameMainLogic")
        .Add<GameLoading, Component>("GameLoading")
        .Add<INetMessage, Object>("INetMessage")
        .Add<OrvaneObject, Object>("OrvaneObject")
        .Add<IMBProxy, Object>("IMBProxy")
        .Add<VelumObject>("VelumObject")
        .Add<MBContainer, Component>("MBContainer");
}

} // namespace

void RegisterFrameworkTypes() {
    Core::RegisterCoreTypes();
    TypeModule module("Framework", "Orvane.Framework");
    RegisterObjectModel(module);
}

} // namespace Orvane::Framework
