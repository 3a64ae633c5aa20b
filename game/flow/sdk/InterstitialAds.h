#pragma once

#include "game/flow/sdk/AdvertSlot.h"

namespace Game {

/// GameSDK's interstitials: one is always being kept ready, and none is waited for.
class InterstitialAds {
public:
    InterstitialAds();

    void Show(std::function<void()> rOnEnd);
    void Preload();

private:
    void OnClosed(const std::function<void()>& rOnEnd);

    AdvertSlot mInterstitialAd;
    bool mIsInterLoaded = false;
    /// Never raised: no request waits for an interstitial to load.
    bool mIsInterLoading = false;
    bool mIsInterShowing = false;
};

} // namespace Game
