#pragma once

#include "core/TSingleton.h"
#include "engine/scene/SceneObject.h"

namespace Orvane::UI {

/// Loads view templates, each from a bundle of its own.
class UIAssetLoader : public Core::TSingleton<UIAssetLoader> {
public:
    struct LoaderRequest {
        /// The template's root for as long as its bundle is loaded; empty when it was not found.
        Handle<SceneObject> ViewPrefabGo;
        std::string ViewName;
    };

    /// The name of the bundle that holds the view's template.
    static std::string BundleOf(std::string_view rViewName);

    Task<LoaderRequest> LoadUI(std::string rViewName) const;
    void UnloadUI(std::string_view rViewName) const;

private:
    friend TSingleton;
    UIAssetLoader() = default;
};

} // namespace Orvane::UI
