#include "ui/UITypes.h"

#include "engine/reflect/TypeModule.h"
#include "framework/FrameworkTypes.h"
#include "ui/atlas/UIAtlas.h"

namespace Orvane::UI {

void RegisterUITypes() {
    Framework::RegisterFrameworkTypes();
    TypeModule("UI", "Orvane.UI")
        .AddEnum<UIAtlasMode>(
            "UIAtlasMode",
            {{"Atlas", UIAtlasMode::Atlas}, {"Icons", UIAtlasMode::Icons}, {"FullBG", UIAtlasMode::FullBG}})
        .Add<UIAtlas, Asset>("UIAtlas");
}

} // namespace Orvane::UI
