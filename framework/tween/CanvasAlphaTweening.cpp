/*
 * Builds a tween that takes a canvas group's alpha from Start to End over Duration.
 * OnCreateTweener must run before Getter or Setter, which use the group that it fetches.
 */
#include "framework/tween/CanvasAlphaTweening.h"

#include "core/util/ObjectExpand.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Orvane::Framework {

void CanvasAlphaTweening::Describe(TypeBuilder<CanvasAlphaTweening>& rType) {
    rType.Field("Start", &CanvasAlphaTweening::Start).Field("End", &CanvasAlphaTweening::End);
}

Ptr<Tween> CanvasAlphaTweening::OnCreateTweener() {
    mCanvasGroup = Core::ObjectExpand::ReceiveComponent<CanvasGroup>(Owner());
    // Applied first, so that Getter gives Start to the tween. The lambdas below hold a bare this,
    // so the tween must not run on after the component is gone.
    Setter(Start);
    return Tweens::To([this] { return Getter(); }, [this](float fAlpha) { Setter(fAlpha); }, End, Duration);
}

float CanvasAlphaTweening::Getter() const {
    return mCanvasGroup->Alpha;
}

void CanvasAlphaTweening::Setter(float fAlpha) {
    mCanvasGroup->Alpha = fAlpha;
}

} // namespace Orvane::Framework
