/*
 * Lays pictures out on texture pages. Arrange sorts the shareable ones by density and falling
 * height and hands them to the Shelver, which fills rows from left to right. Pictures too big to
 * share follow, each on its own page without a margin. Pages point at the pictures, so these must
 * outlive them and stay where they are.
 */
#include "tools/pack/art/Page.h"

namespace Orvane::Pack {
namespace {

/// Fills pages row by row. It relies on getting the tallest pictures first.
class Shelver {
public:
    explicit Shelver(std::vector<Page>& rPages) : mPages(rPages) {}

    void Add(const SvgPicture& rPicture) {
        const glm::ivec2 cell = rPicture.Pixels + 2 * Page::Margin;
        // A cell that would pass the right edge starts a row below everything placed so far: at x
        // 1500 a cell 604 wide would end at 2104, beyond 2048.
        if (!mPages.empty() && mCursor.x + cell.x > Page::SharedSide)
            mCursor = {0, mPages.back().Size.y};
        if (mPages.empty() || mPages.back().Density() != rPicture.Density || mCursor.y + cell.y > Page::SharedSide) {
            mPages.emplace_back();
            mCursor = {0, 0};
        }
        Page& page = mPages.back();
        page.Places.push_back({&rPicture, mCursor + Page::Margin});
        page.Size = glm::max(page.Size, mCursor + cell);
        mCursor.x += cell.x;
    }

private:
    std::vector<Page>& mPages;
    glm::ivec2 mCursor{0};
};

// At most 1024 pixels a side, or 1028 with margins, so a shareable picture fits on an empty page.
bool CanShare(const SvgPicture* rPicture) {
    return std::max(rPicture->Pixels.x, rPicture->Pixels.y) <= Page::SharedSide / 2;
}

} // namespace

Page Page::Of(const SvgPicture& rPicture) {
    return {rPicture.Pixels, {{&rPicture, {0, 0}}}};
}

std::vector<Page> Page::Arrange(const std::vector<SvgPicture>& rPictures) {
    std::vector<const SvgPicture*> order;
    order.reserve(rPictures.size());
    for (const SvgPicture& picture : rPictures)
        order.push_back(&picture);
    std::ranges::stable_sort(order, {}, [](const SvgPicture* rPicture) {
        // False sorts before true, so big pictures come last and the Shelver never finds one of
        // their pages at the back of the list.
        return std::tuple(!CanShare(rPicture), rPicture->Density, -rPicture->Pixels.y);
    });

    std::vector<Page> pages;
    Shelver shelver(pages);
    for (const SvgPicture* picture : order) {
        if (CanShare(picture))
            shelver.Add(*picture);
        else
            pages.push_back(Of(*picture));
    }
    return pages;
}

Rect Page::AreaOf(const Place& rPlace) const {
    const glm::ivec2 pixels = rPlace.Picture->Pixels;
    // Turns the y axis over: on a page 100 high, a picture 20 high with its top at 2 gets its
    // bottom at 100 - 2 - 20 = 78.
    return {Vec2(rPlace.Corner.x, Size.y - rPlace.Corner.y - pixels.y), Vec2(pixels)};
}

} // namespace Orvane::Pack
