/*
 * Reads the engine's current touches afresh on each call, giving their number or a copy of one.
 */
#include "framework/input/TouchInput.h"

#include "core/collections/ArrayExpand.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"

namespace Orvane::Framework {

void TouchInput::Describe(TypeBuilder<TouchInput>& rType) {
    rType.Field("mouseTouchMonitor", &TouchInput::mouseTouchMonitor);
}

int TouchInput::TouchCount() {
    return touchCount = static_cast<int>(Input::Touches().size());
}

std::optional<TouchObject> TouchInput::GetTouch(int nIndex) const {
    const std::span<const Touch> touches = Input::Touches();
    // Touches may have ended since the caller counted them, so an index past the end gives nothing
    // instead of reading outside the span.
    if (!Core::ArrayExpand::IsValid(touches, nIndex))
        return std::nullopt;
    return TouchObject(touches[nIndex]);
}

} // namespace Orvane::Framework
