#pragma once

#include "engine/platform/Bytes.h"
#include "engine/render/Silhouette.h"
#include "tools/pack/art/Page.h"

namespace Orvane::Pack {

struct RasterPage {
    Bytes Png;
    /// One for each of the page's places, in their order.
    std::vector<Silhouette> Shapes;
};

/// Draws the page's pictures into a PNG file. Several threads may each draw a page.
RasterPage Rasterize(const Page& rPage);

} // namespace Orvane::Pack
