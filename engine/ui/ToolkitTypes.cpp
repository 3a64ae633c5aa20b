/*
 * Enters the enums and classes of the UI toolkit in a type module, each under its name and the
 * classes mostly with their base. RegisterToolkitTypes runs four helpers, for the canvas,
 * graphics, layout and controls. Within the toolkit, a base is added ahead of the types that name
 * it, across the helpers as well as inside them.
 */
#include "engine/ui/ToolkitTypes.h"

#include "engine/reflect/TypeModule.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/ClipArea.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/PanArea.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/layout/SizeFitter.h"
#include "engine/ui/pointer/EventSystem.h"

namespace Orvane {
namespace {

void RegisterCanvas(TypeModule& rModule) {
    // The names stand in the order of the enumerators' values, Horizontal being 0 and Vertical 1.
    // Canvas goes under Renderer and not UiComponent, while PointerEvent is added without a base.
    rModule.AddEnum<Axis>("Axis", {"Horizontal", "Vertical"})
        .Add<RectTransform, Component>("RectTransform")
        .Add<UiComponent, Component>("UiComponent")
        .Add<Canvas, Renderer>("Canvas")
        .Add<CanvasScaler, Component>("CanvasScaler")
        .Add<CanvasGroup, UiComponent>("CanvasGroup")
        .Add<ClipArea, UiComponent>("ClipArea")
        .Add<EventSystem, Component>("EventSystem")
        .Add<PointerEvent>("PointerEvent");
}

void RegisterGraphics(TypeModule& rModule) {
    // Shadow and Outline descend from MeshEffect, which goes under Component, so they are not
    // registered as UiComponents as the graphics are.
    rModule.AddEnum<ImageType>("ImageType", {"Simple", "Sliced", "Filled", "Solid"})
        .AddEnum<FillMethod>("FillMethod",
                             {"FromLeft", "FromRight", "FromBottom", "FromTop", "Clockwise", "Anticlockwise"})
        .Add<Graphic, UiComponent>("Graphic")
        .Add<Image, Graphic>("Image")
        .Add<RawImage, Graphic>("RawImage")
        .Add<Label, Graphic>("Label")
        .Add<MeshEffect, Component>("MeshEffect")
        .Add<Shadow, MeshEffect>("Shadow")
        .Add<Outline, Shadow>("Outline");
}

void RegisterLayout(TypeModule& rModule) {
    // HorizontalLayout and VerticalLayout reach UiComponent by way of LinearLayout and
    // LayoutGroup, both added before them.
    rModule.AddEnum<ChildSizing>("ChildSizing", {"Keep", "Preferred", "Expand"})
        .AddEnum<GridConstraint>("GridConstraint", {"Flexible", "FixedColumnCount", "FixedRowCount"})
        .Add<LayoutElement, UiComponent>("LayoutElement")
        .Add<SizeFitter, UiComponent>("SizeFitter")
        .Add<LayoutGroup, UiComponent>("LayoutGroup")
        .Add<LinearLayout, LayoutGroup>("LinearLayout")
        .Add<HorizontalLayout, LinearLayout>("HorizontalLayout")
        .Add<VerticalLayout, LinearLayout>("VerticalLayout")
        .Add<GridLayout, LayoutGroup>("GridLayout");
}

void RegisterControls(TypeModule& rModule) {
    // Two of these are not Controls: ToggleGroup is a plain Component, and PanArea comes straight
    // from UiComponent. Slider and Scrollbar share TrackControl, which therefore precedes them.
    rModule.Add<Control, UiComponent>("Control")
        .Add<Button, Control>("Button")
        .Add<Toggle, Control>("Toggle")
        .Add<ToggleGroup, Component>("ToggleGroup")
        .Add<TrackControl, Control>("TrackControl")
        .Add<Slider, TrackControl>("Slider")
        .Add<Scrollbar, TrackControl>("Scrollbar")
        .Add<PanArea, UiComponent>("PanArea")
        .Add<InputField, Control>("InputField");
}

} // namespace

void RegisterToolkitTypes(TypeModule& rModule) {
    // Comes first because it adds UiComponent, which the three helpers below name as a base.
    RegisterCanvas(rModule);
    RegisterGraphics(rModule);
    RegisterLayout(rModule);
    RegisterControls(rModule);
}

} // namespace Orvane
