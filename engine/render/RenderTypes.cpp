/*
 * Registers the drawing and text types with a type module, each under a fixed name and, for
 * classes, with its base type.
 */
#include "engine/render/RenderTypes.h"

#include "engine/reflect/TypeModule.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Pillarbox.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextSettings.h"

namespace Orvane {
namespace {

void RegisterText(TypeModule& rModule) {
    // The enum lists hold names without values, so their order is what ties a name to its
    // enumerator. Overflow occurs in two lists, kept apart by the enum's own name.
    rModule.Add<Font, Asset>("Font")
        .AddEnum<FontStyle>("FontStyle", {"Normal", "Bold", "Italic", "BoldAndItalic"})
        .AddEnum<TextAnchor>("TextAnchor", {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                            "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"})
        .AddEnum<HorizontalOverflow>("HorizontalOverflow", {"Wrap", "Overflow"})
        .AddEnum<VerticalOverflow>("VerticalOverflow", {"Truncate", "Overflow"});
}

} // namespace

void RegisterRenderTypes(TypeModule& rModule) {
    // Renderer is added ahead of SpriteRenderer and MeshRenderer, which name it as their base.
    rModule.Add<Texture, Asset>("Texture")
        .Add<Sprite, Asset>("Sprite")
        .Add<Material, Asset>("Material")
        .Add<Mesh, Object>("Mesh")
        .Add<Camera, Component>("Camera")
        .Add<Pillarbox, Component>("Pillarbox")
        .Add<Renderer, Component>("Renderer")
        .Add<SpriteRenderer, Renderer>("SpriteRenderer")
        .Add<SortingGroup, Component>("SortingGroup")
        .Add<MeshRenderer, Renderer>("MeshRenderer");
    RegisterText(rModule);
}

} // namespace Orvane
