/*
 * Registers the core layer's classes with the reflection module, each with its base class where
 * one is named.
 */
#include "core/CoreTypes.h"

#include "core/async/CoroutineHandler.h"
#include "core/serializer/SerializerAttributes.h"
#include "core/serializer/SerializerBinaryTypes.h"
#include "core/util/TEditorUpdateMB.h"
#include "engine/EngineTypes.h"
#include "engine/reflect/TypeModule.h"

namespace Orvane::Core {

void RegisterCoreTypes() {
    // Component and Object are named as bases below but not added there, so the engine's types go
    // first. TypeSearchBase likewise precedes SerializerBinaryTypes.
    RegisterEngineTypes();
    TypeModule("Core", "Orvane.Core")
        .Add<CoroutineHandler, Component>("CoroutineHandler")
        .Add<TEditorUpdateMB, Component>("TEditorUpdateMB")
        .Add<TSIgnoreAttribute>("TSIgnoreAttribute")
        .Add<SBGroupAttribute>("SBGroupAttribute")
        .Add<TypeSearchBase>("TypeSearchBase")
        .Add<SerializerBinary, Object>("SerializerBinary")
        .Add<SerializerBinaryTypes, TypeSearchBase>("SerializerBinaryTypes");
}

} // namespace Orvane::Core
