#include "ui/widgets/ShowWhenOnTop.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Orvane::UI {

void ShowWhenOnTop::OnLateFrame() {
    const Handle<SceneObject> parent = Owner()->Parent();
    if (!parent)
        return;
    const auto& siblings = parent->ChildList();
    const bool isCovered = std::any_of(siblings.begin() + Owner()->SiblingIndex() + 1, siblings.end(),
                                       [](const Ptr<SceneObject>& rSibling) { return rSibling->IsActiveSelf(); });
    // Again on every covered frame, since the pop-up may still be easing in when the next one comes.
    if (isCovered || mIsCovered)
        Owner()->GetComponent<CanvasGroup>()->Alpha = isCovered ? 0 : 1;
    mIsCovered = isCovered;
}

} // namespace Orvane::UI
