#include "game/world/stage/BadgeSpread.h"

#include <vector>

namespace Game {
namespace {

/// Each round parts every pair by what it overlaps at the time; a crowd settles within a few.
constexpr int Rounds = 12;

struct Spread {
    std::span<Rect> Badges;
    std::vector<Vec2> Homes;
    Vec2 Reach;

    /// Moves a badge by that much on one axis, as far as its reach lets it.
    void Shift(size_t nBadge, int nAxis, float fDistance) {
        Rect& badge = Badges[nBadge];
        const float reach = Reach[nAxis] * badge.Size[nAxis];
        const float home = Homes[nBadge][nAxis];
        badge.Min[nAxis] = std::clamp(badge.Min[nAxis] + fDistance, home - reach, home + reach);
    }

    /// Half the overlap on that axis for each, in opposite directions. Gives whether they still overlap.
    bool Part(size_t nFirst, size_t nSecond, int nAxis) {
        const Rect overlap = Badges[nFirst].Intersection(Badges[nSecond]);
        if (overlap.IsEmpty())
            return false;
        const float side = Badges[nFirst].Center()[nAxis] <= Badges[nSecond].Center()[nAxis] ? 1 : -1;
        Shift(nFirst, nAxis, -side * overlap.Size[nAxis] / 2);
        Shift(nSecond, nAxis, side * overlap.Size[nAxis] / 2);
        return !Badges[nFirst].Intersection(Badges[nSecond]).IsEmpty();
    }
};

} // namespace

void SpreadBadges(std::span<Rect> rBadges, Vec2 rReach) {
    Spread spread{rBadges, {}, rReach};
    for (const Rect& badge : rBadges)
        spread.Homes.push_back(badge.Min);
    for (int round = 0; round < Rounds; ++round) {
        bool isSettled = true;
        for (size_t first = 0; first < rBadges.size(); ++first)
            for (size_t second = first + 1; second < rBadges.size(); ++second) {
                if (rBadges[first].Intersection(rBadges[second]).IsEmpty())
                    continue;
                isSettled = false;
                if (spread.Part(first, second, 0))
                    spread.Part(first, second, 1);
            }
        if (isSettled)
            return;
    }
}

} // namespace Game
