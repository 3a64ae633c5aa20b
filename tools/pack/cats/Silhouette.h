#pragma once

#include "tools/pack/cats/CatComposer.h"

namespace Orvane::Pack {

/// The share of its canvas that a composed sprite covers with pixels more than half opaque, from 0 to 1. It is
/// what a player takes for a cat's size: a throne, a wave or a pair of wings makes a cat as much larger as a tall hat.
double Coverage(const ComposedSprite& rSprite);

} // namespace Orvane::Pack
