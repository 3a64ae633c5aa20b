/*
 * Adds the enumerations, value types and components of the graphics code to a type module in one
 * chain, each under the name that reflection knows it by.
 */
#include "framework/graphics/GraphicsTypes.h"

#include "engine/reflect/TypeModule.h"
#include "framework/graphics/Image3DRenderer.h"
#include "framework/graphics/RapidBlurEffect.h"
#include "framework/graphics/Text3DRenderer.h"

namespace Orvane::Framework {

// Each list of names follows the declaration order of its enumerators in ImageLayout, so a new
// enumerator needs its name at the same place here. The origin lists differ in order: 1 is Left in
// Origin180 but Right in Origin360. Layout3DRenderer is added ahead of the two renderers that name
// it as their base.
void RegisterGraphicsTypes(TypeModule& rModule) {
    rModule.AddEnum<ImageLayout::Type>("ImageLayout.Type", {"Simple", "Sliced", "Tiled", "Filled"})
        .AddEnum<ImageLayout::FillMethod>("ImageLayout.FillMethod",
                                          {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"})
        .AddEnum<ImageLayout::OriginHorizontal>("OriginHorizontal", {"Left", "Right"})
        .AddEnum<ImageLayout::OriginVertical>("OriginVertical", {"Bottom", "Top"})
        .AddEnum<ImageLayout::Origin90>("Origin90", {"BottomLeft", "TopLeft", "TopRight", "BottomRight"})
        .AddEnum<ImageLayout::Origin180>("Origin180", {"Bottom", "Left", "Top", "Right"})
        .AddEnum<ImageLayout::Origin360>("Origin360", {"Bottom", "Right", "Top", "Left"})
        .Add<ImageLayout>("ImageLayout")
        .Add<FontData>("FontData")
        .Add<TextLayout>("TextLayout")
        .Add<Layout3DRenderer, Component>("Layout3DRenderer")
        .Add<Image3DRenderer, Layout3DRenderer>("Image3DRenderer")
        .Add<Text3DRenderer, Layout3DRenderer>("Text3DRenderer")
        .Add<RapidBlurEffect, Component>("RapidBlurEffect");
}

} // namespace Orvane::Framework
