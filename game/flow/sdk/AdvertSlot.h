#pragma once

#include "engine/services/AdvertService.h"
#include "ui/GameNamespace.h"

namespace Game {

/// The current advert of one placement, and the scene object that holds it.
class AdvertSlot {
public:
    AdvertSlot(AdvertKind nKind, const char* rPlacementID, const char* rHolderName)
        : mKind(nKind), mPlacementID(rPlacementID), mHolderName(rHolderName) {}

    /// Makes a new advert the current one. The one before is dropped as it is.
    Advert& Renew();
    /// Disposes of the current advert, if there is one, and forgets it.
    void Dispose();
    /// Null when there is none. A copy, since any call on an advert may lead to its being forgotten.
    Ptr<Advert> Current() const { return mAdvert; }

private:
    AdvertKind mKind;
    const char* mPlacementID;
    const char* mHolderName;
    Handle<SceneObject> mHolder;
    Ptr<Advert> mAdvert;
};

} // namespace Game
