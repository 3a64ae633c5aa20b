/*
 * Keeps one advert at a time for a placement, all of them on one holder object that outlives scene
 * loads.
 */
#include "game/flow/sdk/AdvertSlot.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace Game {

Advert& AdvertSlot::Renew() {
    if (!mHolder) {
        mHolder = SceneObject::Create(mHolderName);
        Scene::Current().KeepAcrossLoads(*mHolder);
    }
    Log::Info("{0}", mPlacementID);
    mAdvert = AdvertService::Current().Create(mKind, mPlacementID, mHolder);
    return Deref(mAdvert);
}

void AdvertSlot::Dispose() {
    // Cleared before the call, so code reached from Dispose finds no current advert.
    if (const Ptr<Advert> advert = std::exchange(mAdvert, nullptr))
        advert->Dispose();
}

} // namespace Game
