#pragma once

#include "engine/assets/AssetFinder.h"
#include "engine/reflect/Value.h"
#include "engine/scene/Scene.h"

/// Content that is reached by name alone: the built-in assets, which need no bundle to be loaded, and the scenes.
namespace Orvane::Assets {

/// The built-in asset at a path of content/builtin.yaml, or null. Throws when the packed content is missing.
Ptr<Asset> FindBuiltin(const AssetQuery& rQuery);
Task<Ptr<Asset>> LoadBuiltin(std::string rPath);

template <class T>
Ptr<T> Builtin(std::string rPath) {
    return std::dynamic_pointer_cast<T>(FindBuiltin({std::move(rPath), &TypeOf<T>()}));
}

/// Opens the scene of that name from a loaded bundle, or else the built-in one. An unknown name throws ArgumentError
/// and leaves the open scenes as they are.
void OpenScene(const std::string& rName, SceneMode nMode = SceneMode::Single);
Task<> LoadScene(std::string rName, SceneMode nMode = SceneMode::Single);

/// Frees every loaded asset that nothing refers to any more. It is made again when it is next asked for.
void UnloadUnused();

} // namespace Orvane::Assets
