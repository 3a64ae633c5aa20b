/*
 * Sends all three drag hooks through Pass, which gets the one to call as a member pointer.
 */
#include "ui/widgets/ScrollRectOnDrag.h"

#include "core/util/UtilTool.h"
#include "engine/reflect/TypeBuilder.h"

namespace Orvane::UI {

void ScrollRectOnDrag::Describe(TypeBuilder<ScrollRectOnDrag>& rType) {
    rType.Field("ScrollRect", &ScrollRectOnDrag::ScrollRect);
}

void ScrollRectOnDrag::Pass(void (IDragHandler::*rHook)(const PointerEvent&), const PointerEvent& rEvent,
                            const Callback& rThen) const {
    // The list moves first, and the callback runs even without a list.
    if (ScrollRect)
        (*ScrollRect.*rHook)(rEvent);
    Core::UtilTool::SafeExecute(rThen, Owner());
}

} // namespace Orvane::UI
