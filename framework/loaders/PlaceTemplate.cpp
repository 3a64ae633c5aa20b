/*
 * Loads one asset and clones it into the scene.
 */
#include "framework/loaders/PlaceTemplate.h"

#include "engine/reflect/Value.h"
#include "engine/scene/Template.h"
#include "framework/assets/ABLoader.h"

namespace Orvane::Framework {

// The strings are taken by value because a coroutine's reference parameters could dangle across
// the wait.
Task<Handle<SceneObject>> PlaceTemplate(std::string rABPath, std::string rAssetName, bool bIsSimulate) {
    const auto loaded = co_await ABLoader::Instance().LoadAsset(rABPath, rAssetName, bIsSimulate);
    // Another kind of asset throws here, so null below means that there was none.
    const auto original = Value(loaded->Asset).As<Ptr<Template>>();
    if (!original)
        co_return nullptr;
    const Handle<SceneObject> copy = original->Root()->Clone();
    copy->SetName(original->Name());
    copy->SetPosition(Vec3(0));
    co_return copy;
}

} // namespace Orvane::Framework
