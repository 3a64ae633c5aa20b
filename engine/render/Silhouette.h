#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane {

/// Where a picture is solid, on a coarse grid: enough to tell a finger on the picture from one on its empty margin.
class Silhouette {
public:
    /// Cells across and up.
    static constexpr int Side = 32;

    /// Not known: solid everywhere.
    Silhouette() = default;
    /// A cell is solid where a pixel in it is at least half opaque.
    static Silhouette Of(const Bitmap& rPicture);
    /// Its rows from the bottom, each as hexadecimal digits with the leftmost cell first. Anything else throws
    /// FormatError.
    static Silhouette FromText(std::string_view rText);
    std::string ToText() const;

    bool IsKnown() const { return !mRows.empty(); }
    /// rPoint is in fractions of the picture's width and height from its bottom left corner. Outside, nothing is solid.
    bool IsSolidAt(Vec2 rPoint) const;

private:
    using Row = std::uint32_t;
    static_assert(sizeof(Row) * 8 == Side);

    std::vector<Row> mRows;
};

} // namespace Orvane
