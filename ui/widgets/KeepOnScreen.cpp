/*
 * Works out afresh in each late frame how far the rectangle must move sideways to stay inside its
 * canvas.
 */
#include "ui/widgets/KeepOnScreen.h"

#include "engine/ui/canvas/Canvas.h"

namespace Orvane::UI {

void KeepOnScreen::OnLateFrame() {
    constexpr float Margin = 6;
    const Handle<Canvas> canvas = Owner()->GetComponentInParent<Canvas>();
    if (!canvas)
        return;
    RectTransform& rect = GetRect();
    const Rect screen = canvas->Owner()->GetComponent<RectTransform>()->RectIn(*Owner()->Parent());
    // Taking off the last shift gives the unshifted place, so the rectangle returns there once it
    // has room.
    const float home = Owner()->LocalPosition().x - mShift;
    const float overLeft = screen.Min.x + Margin - (home + rect.LocalRect().Min.x);
    const float overRight = home + rect.LocalRect().Max().x - (screen.Max().x - Margin);
    // With the screen's left edge at 0 and the unshifted left side at -10, overLeft is 16. If
    // mShift is already 16, nothing moves.
    const float shift = std::max(overLeft, 0.0f) - std::max(overRight, 0.0f);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(shift - mShift, 0));
    mShift = shift;
}

} // namespace Orvane::UI
