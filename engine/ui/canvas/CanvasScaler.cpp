/*
 * Works out how many screen pixels one canvas unit takes.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& rType) {
    rType.Field("ReferenceResolution", &CanvasScaler::ReferenceResolution);
}

float CanvasScaler::ScaleFactorFor(Vec2 rPixels) const {
    // Raising both sizes to at least 1 avoids a factor of 0 and a division by 0. For a reference
    // of 1280 x 720, a screen of 1920 x 1440 gives 1.5 and 2; the smaller, 1.5, makes the canvas
    // 1280 x 960.
    const Vec2 factors = glm::max(rPixels, Vec2(1)) / glm::max(ReferenceResolution, Vec2(1));
    return std::min(factors.x, factors.y);
}

} // namespace Orvane
