#pragma once

#include "tools/pack/art/SvgPicture.h"

namespace Orvane::Pack {

/// One texture's worth of pictures, all of one density.
struct Page {
    struct Place {
        const SvgPicture* Picture;
        /// Its top left corner, counted from the page's.
        glm::ivec2 Corner;
    };

    /// The widest and tallest that a shared page gets; every phone's GPU takes that.
    static constexpr int SharedSide = 2048;
    /// Each picture's edge is repeated this far around it, so that filtering never reaches a neighbour.
    static constexpr int Margin = 2;

    glm::ivec2 Size{0};
    std::vector<Place> Places;

    /// A page that is exactly that picture.
    static Page Of(const SvgPicture& rPicture);
    /// Shelves the pictures on few pages. One that is too big to share gets its own.
    static std::vector<Page> Arrange(const std::vector<SvgPicture>& rPictures);

    float Density() const { return Places.front().Picture->Density; }
    /// Where the picture lies, counted from the bottom left as sprites do.
    Rect AreaOf(const Place& rPlace) const;
};

} // namespace Orvane::Pack
