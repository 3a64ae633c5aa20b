/*
 * Registers the engine's built-in types with the reflection system, all under one module name.
 * Values, scene types and content types are added here, and the rendering, motion and toolkit
 * parts then add theirs to the same module object.
 */
#include "engine/EngineTypes.h"

#include "engine/anim/MotionTypes.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeModule.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Template.h"
#include "engine/ui/ToolkitTypes.h"

namespace Orvane {
namespace {

constexpr std::string_view ModuleName = "Engine";

void RegisterValues() {
    TypeModule(ModuleName, "")
        .Add<bool>("bool")
        .Add<int>("int")
        .Add<std::int64_t>("long")
        .Add<float>("float")
        .Add<double>("double")
        .Add<std::string>("string");
    TypeModule(ModuleName, "Orvane").Add<Vec2>("Vec2").Add<Vec3>("Vec3").Add<Vec4>("Vec4");
    TypeModule(ModuleName, "Orvane").Add<Color>("Color").Add<Rect>("Rect");
}

// The second template argument is the base type. Each base is added before the types that derive
// from it.
void RegisterScene(TypeModule& rModule) {
    rModule.Add<Object>("Object")
        .Add<Asset, Object>("Asset")
        .Add<Template, Asset>("Template")
        .Add<SceneNode, Object>("SceneNode")
        .Add<SceneObject, SceneNode>("SceneObject")
        .Add<Component, SceneNode>("Component");
}

void RegisterContent(TypeModule& rModule) {
    rModule.Add<TextAsset, Asset>("TextAsset")
        .Add<AudioClip, Asset>("AudioClip")
        .Add<AudioSource, Component>("AudioSource");
}

} // namespace

void RegisterEngineTypes() {
    TypeModule module(ModuleName, "Orvane");
    RegisterValues();
    RegisterScene(module);
    // Follows RegisterScene, which adds the Asset and Component bases used here.
    RegisterContent(module);
    RegisterRenderTypes(module);
    RegisterMotionTypes(module);
    RegisterToolkitTypes(module);
}

} // namespace Orvane
