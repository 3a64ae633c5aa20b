#pragma once

#include "core/TSceneSingleton.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Label.h"

namespace Orvane::UI {

/// A named look of a label.
struct TextStyle {
    static void Describe(TypeBuilder<TextStyle>& rType);

    /// Only for tools that show the list of styles.
    bool IsEditorOpen = false;
    std::string Description;
    int ID = 0;
    /// None keeps the label's.
    Ptr<Orvane::Font> Font;
    Orvane::Color Color;
    int FontSize = 0;

    bool UseGradient = false;
    Orvane::Color TopColor;
    Orvane::Color BottomColor;

    bool UseOutline = false;
    Orvane::Color OutlineColor;
    Vec2 OutlineDistance{0};
    bool OutlineGraphicAlpha = false;

    bool UseShadow = false;
    Orvane::Color ShadowColor;
    Vec2 ShadowDistance{0};
    bool ShadowGraphicAlpha = false;
};

/// The scene's list of styles.
struct TextStyleManager : Core::TSceneSingleton<TextStyleManager> {
    static void Describe(TypeBuilder<TextStyleManager>& rType);

    std::vector<TextStyle> TextStyles;
};

/// A camera and a label, on which a tool can preview a style.
struct TextStyleCamera : Component {
    static void Describe(TypeBuilder<TextStyleCamera>& rType);

    Handle<Camera> TextCamera;
    Handle<Label> TextTarget;
};

} // namespace Orvane::UI
