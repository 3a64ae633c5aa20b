/*
 * Reduces a picture's alpha to one bit for each cell of a 32 by 32 grid, carries those bits to and
 * from text, and answers whether a point falls on a set cell. All of it shares one layout: mRows
 * starts with the bottom row, and the leftmost cell is a row's highest bit.
 */
#include "engine/render/Silhouette.h"

#include "engine/base/Errors.h"

#include <charconv>

namespace Orvane {
namespace {

constexpr int DigitsInRow = Silhouette::Side / 4;
constexpr std::uint8_t HalfOpaque = 128;

/// The pixels of a cell, as a half-open range of columns or rows.
std::pair<int, int> Span(int nCell, int nPixels) {
    const int first = nCell * nPixels / Silhouette::Side;
    // With 100 pixels, cell 1 covers 3 to 5, from 100 / 32 and 200 / 32. With 10 pixels, cell 5
    // would start and end at 1, so it is widened to hold pixel 1.
    return {first, std::max(first + 1, (nCell + 1) * nPixels / Silhouette::Side)};
}

bool IsCellSolid(const Bitmap& rPicture, int nColumn, int nRowFromTop) {
    const auto [left, right] = Span(nColumn, rPicture.Width());
    const auto [top, bottom] = Span(nRowFromTop, rPicture.Height());
    for (int y = top; y < std::min(bottom, rPicture.Height()); ++y)
        for (int x = left; x < std::min(right, rPicture.Width()); ++x)
            if (rPicture.At(x, y).A >= HalfOpaque)
                return true;
    return false;
}

} // namespace

Silhouette Silhouette::Of(const Bitmap& rPicture) {
    Silhouette silhouette;
    silhouette.mRows.assign(Side, 0);
    for (int row = 0; row < Side; ++row)
        for (int column = 0; column < Side; ++column)
            if (IsCellSolid(rPicture, column, Side - 1 - row))
                silhouette.mRows[row] |= Row(1) << (Side - 1 - column);
    return silhouette;
}

Silhouette Silhouette::FromText(std::string_view rText) {
    if (rText.size() != static_cast<size_t>(Side * DigitsInRow))
        throw FormatError("A silhouette has {0} hexadecimal digits, not {1}.", Side * DigitsInRow, rText.size());
    Silhouette silhouette;
    for (size_t start = 0; start < rText.size(); start += DigitsInRow) {
        Row row = 0;
        const char* end = rText.data() + start + DigitsInRow;
        // A row that is only partly valid still parses, so the place where from_chars stopped has
        // to be checked.
        if (std::from_chars(rText.data() + start, end, row, 16).ptr != end)
            throw FormatError("A silhouette has something other than hexadecimal digits: {0}", rText);
        silhouette.mRows.push_back(row);
    }
    return silhouette;
}

std::string Silhouette::ToText() const {
    std::string text;
    for (const Row row : mRows)
        text += fmt::format("{0:08x}", row);
    return text;
}

bool Silhouette::IsSolidAt(Vec2 rPoint) const {
    if (rPoint.x < 0 || rPoint.y < 0 || rPoint.x > 1 || rPoint.y > 1)
        return false;
    // Tested after the range, so that even an unknown silhouette has nothing solid outside the
    // picture.
    if (!IsKnown())
        return true;
    // A coordinate of exactly 1 gives 32, which is clamped to the last cell, 31.
    const glm::ivec2 cell = glm::min(glm::ivec2(rPoint * float(Side)), Side - 1);
    return (mRows[cell.y] >> (Side - 1 - cell.x) & 1) != 0;
}

} // namespace Orvane
