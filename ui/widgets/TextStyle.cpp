/*
 * Registers the fields of a style, of the style list and of the preview pair for reflection.
 */
#include "ui/widgets/TextStyle.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Font.h"

namespace Orvane::UI {

void TextStyle::Describe(TypeBuilder<TextStyle>& rType) {
    // UseGradient, UseOutline and UseShadow govern the fields that follow them, which have no
    // effect in TextStyleSelector::ApplyStyle while their flag is off. Color and FontSize have no
    // such flag and are applied every time, so a FontSize of 0 reaches the label as 0.
    rType.Field("IsEditorOpen", &TextStyle::IsEditorOpen)
        .Field("Description", &TextStyle::Description)
        .Field("ID", &TextStyle::ID)
        .Field("Font", &TextStyle::Font)
        .Field("Color", &TextStyle::Color)
        .Field("FontSize", &TextStyle::FontSize)
        .Field("UseGradient", &TextStyle::UseGradient)
        .Field("TopColor", &TextStyle::TopColor)
        .Field("BottomColor", &TextStyle::BottomColor)
        .Field("UseOutline", &TextStyle::UseOutline)
        .Field("OutlineColor", &TextStyle::OutlineColor)
        .Field("OutlineDistance", &TextStyle::OutlineDistance)
        .Field("OutlineGraphicAlpha", &TextStyle::OutlineGraphicAlpha)
        .Field("UseShadow", &TextStyle::UseShadow)
        .Field("ShadowColor", &TextStyle::ShadowColor)
        .Field("ShadowDistance", &TextStyle::ShadowDistance)
        .Field("ShadowGraphicAlpha", &TextStyle::ShadowGraphicAlpha);
}

void TextStyleManager::Describe(TypeBuilder<TextStyleManager>& rType) {
    // A style's ID is a field of its own; nothing here ties it to the position in this list.
    rType.Field("TextStyles", &TextStyleManager::TextStyles);
}

void TextStyleCamera::Describe(TypeBuilder<TextStyleCamera>& rType) {
    rType.Field("TextCamera", &TextStyleCamera::TextCamera).Field("TextTarget", &TextStyleCamera::TextTarget);
}

} // namespace Orvane::UI
