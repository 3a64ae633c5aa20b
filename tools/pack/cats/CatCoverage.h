#pragma once

#include "tools/pack/cats/CatComposer.h"

namespace Orvane::Pack {

/// How large a composed sprite looks, measured on its pixels.
struct CatCoverage {
    /// The share of the canvas that pixels more than half opaque cover, from 0 to 1. It is what a player takes for a
    /// cat's size: a throne, a wave or a pair of wings makes a cat as much larger as a tall hat does.
    double Coverage = 0;
    /// Whether such a pixel lies on the canvas's edge, where a part that goes further is cut off.
    bool Clipped = false;
};

CatCoverage CoverageOf(const ComposedSprite& rSprite);

} // namespace Orvane::Pack
