#pragma once

#include "game/flow/sdk/GameSDK.h"

namespace Game::Interstitial {

/// A beginner sees no interstitial adverts until a better cat than this one has appeared.
inline constexpr int LastQuietCatID = 10107;

inline void OfferAfter(int nCatID) {
    if (nCatID > LastQuietCatID)
        GameSDK::Instance().ShowInterstitialAd();
}

} // namespace Game::Interstitial
