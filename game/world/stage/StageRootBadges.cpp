// Where the stage's level badges are shown. The interface draws them, over every cat, box and floating amount.

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/world/stage/BadgeSpread.h"
#include "game/world/stage/StageCatObject.h"
#include "game/world/stage/StageRoot.h"

#include <algorithm>
#include <ranges>

namespace Game {
namespace {

/// Of its own size, how far a badge may move from below the middle of its cat and still read as that cat's.
constexpr Vec2 BadgeReach{0.75f, 0.35f};

} // namespace

std::vector<StageRoot::ShownBadge> StageRoot::ShownBadges() const {
    std::vector<ShownBadge> badges;
    for (const Handle<StageCatObject>& cat : CatObjects)
        if (cat && cat->Initialized && cat->Owner()->IsActive() && cat->SpNum->GetSprite())
            badges.push_back({cat, cat->SpNum->GetSprite(), cat->SpNum->Bounds()});
    // As the cats are drawn: where two badges still overlap, that of the cat in front is on top.
    std::ranges::stable_sort(badges, std::greater(), [](const ShownBadge& rBadge) { return rBadge.Place.Min.y; });

    std::vector<Rect> places;
    places.reserve(badges.size());
    for (const ShownBadge& badge : badges)
        places.push_back(badge.Place);
    SpreadBadges(places, BadgeReach);
    for (size_t index = 0; index < badges.size(); ++index)
        badges[index].Place = places[index];
    return badges;
}

std::optional<Rect> StageRoot::ShownBadgeOf(const StageCatObject& rCat) const {
    for (const ShownBadge& badge : ShownBadges())
        if (badge.Cat.Get() == &rCat)
            return badge.Place;
    return std::nullopt;
}

Handle<SpriteRenderer> StageRoot::BadgeOwnerAt(Vec2 rPlace) const {
    const std::vector<ShownBadge> badges = ShownBadges();
    const auto found = std::ranges::find_if(badges | std::views::reverse,
                                            [&](const ShownBadge& rBadge) { return rBadge.Place.Contains(rPlace); });
    return found == (badges | std::views::reverse).end() ? nullptr : found->Cat->Sprite;
}

} // namespace Game
