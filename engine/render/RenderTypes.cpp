#include "engine/render/RenderTypes.h"

#include "engine/reflect/TypeModule.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Pillarbox.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextSettings.h"

namespace Orvane {
namespace {

void RegisterText(TypeModule& rModule) {
    rModule.Add<Font, Asset>("Font")
        .AddEnum<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal},
                                          {"Bold", FontStyle::Bold},
                                          {"Italic", FontStyle::Italic},
                                          {"BoldAndItalic", FontStyle::BoldAndItalic}})
        .AddEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                            {"UpperCenter", TextAnchor::UpperCenter},
                                            {"UpperRight", TextAnchor::UpperRight},
                                            {"MiddleLeft", TextAnchor::MiddleLeft},
                                            {"MiddleCenter", TextAnchor::MiddleCenter},
                                            {"MiddleRight", TextAnchor::MiddleRight},
                                            {"LowerLeft", TextAnchor::LowerLeft},
                                            {"LowerCenter", TextAnchor::LowerCenter},
                                            {"LowerRight", TextAnchor::LowerRight}})
        .AddEnum<HorizontalOverflow>("HorizontalOverflow",
                                     {{"Wrap", HorizontalOverflow::Wrap}, {"Overflow", HorizontalOverflow::Overflow}})
        .AddEnum<VerticalOverflow>(
            "VerticalOverflow", {{"Truncate", VerticalOverflow::Truncate}, {"Overflow", VerticalOverflow::Overflow}});
}

} // namespace

void RegisterRenderTypes(TypeModule& rModule) {
    rModule.Add<Texture, Asset>("Texture")
        .Add<Sprite, Asset>("Sprite")
        .Add<Material, Asset>("Material")
        .Add<Mesh, Object>("Mesh")
        .Add<Camera, Component>("Camera")
        .Add<Pillarbox, Component>("Pillarbox")
        .Add<Renderer, Component>("Renderer")
        .Add<SpriteRenderer, Renderer>("SpriteRenderer")
        .Add<MeshRenderer, Renderer>("MeshRenderer");
    RegisterText(rModule);
}

} // namespace Orvane
