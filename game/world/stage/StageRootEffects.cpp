// The stage's gold drops and shooting stars.

#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/tables/RofManager.h"
#include "game/world/stage/StageAnimObject.h"
#include "game/world/stage/StageAssets.h"
#include "game/world/stage/StageRoot.h"

namespace Game {
namespace {

// Plays the stage's passing effects: heaps that are worth gold, and shooting stars.
// LoadPoopSprites must have filled PoopSprites before SpawnGold can choose a heap by the speed-up
// ratio. SpawnGold leaves the timing to GoldSpawnAO, which gets one function to set up the drop
// and another to announce its worth as an event. SpawnStar stands apart and runs on its own pool
// and tween.
constexpr int PoopPictures = 7;
/// Higher speed-up ratios show this one's heap.
constexpr int GrandestRatio = 5;
/// From the drop until its worth is announced.
constexpr float GoldDelay = 1;
constexpr double LeastGold = 1;

void ShowHeap(const SceneObject& rDrop, const std::vector<Ptr<Sprite>>& rPictures, int nRatio) {
    const Handle<SpriteRenderer> heap = rDrop.GetComponentInChildren<SpriteRenderer>();
    // With all 7 pictures loaded this is 5: ratios of 1 or less show the first picture, 3 the
    // third and 9 the fifth. With only 3 loaded, the third is the limit. With none, the clamp
    // would have no valid range, so the heap keeps the picture it has.
    const int grandest = std::min(GrandestRatio, static_cast<int>(rPictures.size()));
    if (heap && grandest > 0)
        heap->SetSprite(rPictures[std::clamp(nRatio, 1, grandest) - 1]);
}

void AnnounceGold(const SceneObject& rDrop, int nCatID, float fSeconds) {
    const Handle<SceneObject> gold = rDrop.Find("Gold");
    const RofCatRow* row = RofManager::Instance().RofCatTable().GetDataByID(nCatID);
    if (!gold || !row)
        return;
    // The scale mirrors the offset of a drop that faces left: a drop at x 2 with its gold at 0.5
    // announces 1.5.
    const Vec3 position = rDrop.LocalPosition() + gold->LocalPosition() * rDrop.LocalScale();
    EventManager::Instance().Distribute(GameEvent::STAGE_SPAWN_GOLD, position,
                                        std::max(LeastGold, fSeconds * row->Pps));
}

} // namespace

Task<> StageRoot::LoadPoopSprites() {
    for (int number = 0; number < PoopPictures; ++number) {
        const std::string name = fmt::format("poop{0}", number);
        // A picture that fails to load is left out, so the list has no null entries and later
        // heaps move down a place.
        if (const Ptr<Sprite> picture = co_await StageAssets::LoadPicture(name))
            PoopSprites.push_back(picture);
    }
}

void StageRoot::SpawnGold(Vec3 rPosition, int /*nIndex*/, bool bRight, int nCatID, float fSpawnLength,
                          int nAccelerate) {
    // The set-up runs before the call below returns.
    const auto setUp = [&](SceneObject& rDrop) {
        rDrop.SetLocalScale({bRight ? 1 : -1, 1, 1});
        ShowHeap(rDrop, PoopSprites, nAccelerate);
    };
    // Captured by value, as this runs after the delay, when SpawnGold's parameters are gone.
    const auto announce = [=](const SceneObject& rDrop) { AnnounceGold(rDrop, nCatID, fSpawnLength); };
    Deref(GoldSpawnAO).AsyncSpawnAnimTime(rPosition, setUp, GoldDelay, announce, nullptr);
}

Task<> StageRoot::SpawnStar() {
    constexpr Vec3 Start{-0.5f, 5, 0};
    constexpr Vec3 Scale{0.2f};
    constexpr Vec3 Fall{0, -15, 0};
    constexpr int WidestDegrees = 15;
    constexpr float ShortestFall = 1.5f;
    constexpr float LongestFall = 2.5f;

    const Quat slant = FromEulerDegrees({0, 0, Random::Range(-WidestDegrees, WidestDegrees)});
    const float seconds = Random::Range(ShortestFall, LongestFall);
    const Handle<SceneObject> star = StarPool->Alloc();
    star->SetParent(StarParent);
    star->SetLocalPosition(Start);
    star->SetLocalScale(Scale);
    star->SetLocalRotation(slant);
    // Switched on last, so the star does not flash up where its previous flight ended.
    star->SetActive(true);
    // The same slant turns the star and its path, so it flies the way it points. Unslanted, it
    // falls from (-0.5, 5) to (-0.5, -10).
    Tweens::LocalMove(star, Start + slant * Fall, seconds);
    // The wait lasts as long as the move; freed sooner, the star could be taken for a new flight
    // while the old move still pulled at it.
    co_await Wait::Seconds(seconds);
    StarPool->Free(star);
}

} // namespace Game
