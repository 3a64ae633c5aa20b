/*
 * Drives one colour from Start to End and writes it to the graphics and materials found when the
 * tween is created. Children added later are not tinted until another tween is created.
 */
#include "framework/tween/ColorTweening.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Graphic.h"

namespace Orvane::Framework {

void ColorTweening::Describe(TypeBuilder<ColorTweening>& rType) {
    rType.Field("Start", &ColorTweening::Start).Field("End", &ColorTweening::End);
}

Ptr<Tween> ColorTweening::OnCreateTweener() {
    mGrahics = Owner()->GetComponentsInChildren<Graphic>();
    mMaterails.clear();
    // Renderers without a material are skipped and a shared one is listed once: three meshes on
    // two materials give two entries.
    for (const Handle<MeshRenderer>& renderer : Owner()->GetComponentsInChildren<MeshRenderer>())
        if (renderer->Look && std::ranges::find(mMaterails, renderer->Look) == mMaterails.end())
            mMaterails.push_back(renderer->Look);
    Setter(Start);
    return Tweens::To([this] { return Getter(); }, [this](Color rColor) { Setter(rColor); }, End, Duration);
}

void ColorTweening::Setter(Color rColor) {
    // Remembered because the targets have no single colour that Getter could read back.
    mCurColor = rColor;
    // A graphic may be destroyed during the tween, hence the test; the materials are kept alive by
    // their pointers.
    for (const Handle<Graphic>& graphic : mGrahics)
        if (graphic)
            graphic->SetColor(rColor);
    for (const Ptr<Material>& material : mMaterails)
        material->SetMainColor(rColor);
}

} // namespace Orvane::Framework
