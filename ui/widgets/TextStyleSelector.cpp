/*
 * Writes a style's font, colour and size to a label, then brings the effects on the label's object
 * in line with the style's flags. EffectIf adds or removes an effect, and its result decides
 * whether there is anything left to set up. Text must be filled before ApplyStyle runs, by
 * assignment or by OnWake.
 */
#include "ui/widgets/TextStyleSelector.h"

#include "core/util/UtilToolScene.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Shadow.h"
#include "ui/widgets/Gradient.h"

namespace Orvane::UI {
namespace {

/// The object's effect of that kind, added when wanted and missing; destroyed, and so empty, when not wanted.
template <class T>
Handle<T> EffectIf(bool bIsWanted, SceneObject& rObject) {
    if (bIsWanted)
        return rObject.GetOrAddComponent<T>();
    Core::UtilTool::SafeDestroy(rObject.GetComponent<T>());
    return nullptr;
}

void Dress(const Handle<Shadow>& rEffect, Color rColor, Vec2 rDistance, bool bUseGraphicAlpha) {
    if (!rEffect)
        return;
    rEffect->SetEffectColor(rColor);
    rEffect->SetEffectDistance(rDistance);
    rEffect->SetUseGraphicAlpha(bUseGraphicAlpha);
}

} // namespace

void TextStyleSelector::Describe(TypeBuilder<TextStyleSelector>& rType) {
    rType.Field("Text", &TextStyleSelector::Text).Field("StyleID", &TextStyleSelector::StyleID);
}

void TextStyleSelector::ApplyStyle(const TextStyle& rStyle) {
    StyleID = rStyle.ID;
    if (rStyle.Font)
        Text->Set<&TextSettings::Typeface>(rStyle.Font);
    Text->SetColor(rStyle.Color);
    Text->Set<&TextSettings::Size>(static_cast<float>(rStyle.FontSize));

    // Effects belong on the label's object, which differs from the selector's own when Text points
    // elsewhere.
    SceneObject& object = *Text->Owner();
    if (const Handle<Gradient> gradient = EffectIf<Gradient>(rStyle.UseGradient, object)) {
        gradient->SetTopColor(rStyle.TopColor);
        gradient->SetBottomColor(rStyle.BottomColor);
    }
    // Goes before the shadow step, whose test depends on the outline. On a bare object with both
    // flags set, the outline is added, the test finds it and no separate shadow follows. Without
    // that test, a lookup for Shadow could return the outline and destroy or recolour it.
    Dress(EffectIf<Outline>(rStyle.UseOutline, object), rStyle.OutlineColor, rStyle.OutlineDistance,
          rStyle.OutlineGraphicAlpha);
    // An outline is a kind of shadow; one that comes first stands in for it.
    if (!object.GetComponent<Shadow>().As<Outline>())
        Dress(EffectIf<Shadow>(rStyle.UseShadow, object), rStyle.ShadowColor, rStyle.ShadowDistance,
              rStyle.ShadowGraphicAlpha);
}

void TextStyleSelector::OnWake() {
    if (!Text)
        Text = Owner()->GetComponent<Label>();
}

} // namespace Orvane::UI
