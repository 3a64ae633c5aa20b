#pragma once

#include "engine/platform/Bytes.h"
#include "tools/pack/art/Page.h"

namespace Orvane::Pack {

/// Draws the page's pictures into a PNG file. Several threads may each draw a page.
Bytes Rasterize(const Page& rPage);

} // namespace Orvane::Pack
