/*
 * Swaps the picture behind the stage by moving a front layer over or away from a back layer. Each
 * change takes a number from BeginChange and compares it with mLatestChange after its waits, so an
 * overtaken change stops touching the layers and returns false. A change that completes leaves its
 * result on the back layer and the front one empty.
 */
#include "game/world/stage/StageBackdrop.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tweens.h"
#include "game/flow/tables/RofManager.h"
#include "game/world/stage/StageAssets.h"

namespace Game {
namespace {

constexpr float ChangeSeconds = 0.5f;

Task<Ptr<Sprite>> LoadBackground(int nPlanetID, int nMapID) {
    const RofMapRow* row = RofManager::Instance().RofMapTable().GetDataByID(RofMapRow::MakeID(nPlanetID, nMapID));
    return StageAssets::LoadPicture(row ? row->Bg : std::string());
}

} // namespace

Task<bool> StageBackdrop::FadeOutMap(int nPlanetID, int nMapID, bool bAllowAnim) {
    const int change = BeginChange();
    const Ptr<Sprite> picture = co_await LoadBackground(nPlanetID, nMapID);
    // A newer change may have begun during the load, and its picture must not be overwritten by
    // this one.
    if (change != mLatestChange)
        co_return false;
    mFront->SetSprite(picture);
    if (bAllowAnim)
        co_await MoveFront(Away, Covering);
    if (change != mLatestChange)
        co_return false;
    // After the move the front lies in the same pose as the back, so handing the picture over does
    // not show.
    mBack->SetSprite(picture);
    mFront->SetSprite(nullptr);
    co_return true;
}

Task<bool> StageBackdrop::FadeInMap(int nPlanetID, int nMapID, bool bAllowAnim) {
    const int change = BeginChange();
    // The front takes the old picture before the back gets the new one, since it is the front that
    // moves away.
    mFront->SetSprite(mBack->GetSprite());
    const Ptr<Sprite> picture = co_await LoadBackground(nPlanetID, nMapID);
    if (change != mLatestChange)
        co_return false;
    // When nothing was loaded, the back keeps what it had.
    if (picture)
        mBack->SetSprite(picture);
    if (bAllowAnim)
        co_await MoveFront(Covering, Away);
    if (change != mLatestChange)
        co_return false;
    mFront->SetSprite(nullptr);
    co_return true;
}

int StageBackdrop::BeginChange() {
    for (const Ptr<Tween>& tween : std::exchange(mTweens, {}))
        tween->Kill();
    Place(*mBack, Covering);
    // If change 5 begins while change 4 waits, change 4 wakes, finds 5 here and gives up.
    return ++mLatestChange;
}

Task<> StageBackdrop::MoveFront(Pose rFrom, Pose rTo) {
    Place(*mFront, rFrom);
    mTweens = {Tweens::Scale(mFront->Owner(), rTo.Scale, ChangeSeconds),
               Tweens::LocalMove(mFront->Owner(), rTo.Position, ChangeSeconds)};
    // Killing the tweens does not cut this wait short: an overtaken change still sleeps out its
    // half second before it returns false.
    return Wait::Seconds(ChangeSeconds);
}

void StageBackdrop::Place(const SpriteRenderer& rLayer, const Pose& rPose) {
    rLayer.Owner()->SetLocalPosition(rPose.Position);
    rLayer.Owner()->SetLocalScale(rPose.Scale);
}

} // namespace Game
