/*
 * Shows one interstitial at a time and begins loading the next when one closes. Show either
 * displays the advert that Preload fetched or runs the caller's callback at once, so the caller is
 * not held up when no advert is ready. The advert's callbacks keep the loaded and showing flags by
 * which the next Show decides.
 */
#include "game/flow/sdk/InterstitialAds.h"

#include "engine/base/Log.h"
#include "engine/platform/BuildSettings.h"
#include "game/flow/sdk/AttributionHandler.h"
#include "game/flow/sdk/InterAdTimer.h"

namespace Game {

InterstitialAds::InterstitialAds()
    : mInterstitialAd(AdvertKind::Interstitial, BuildSettings::INTERSTITIAL_PLACEMENT_ID, "InterHander") {}

void InterstitialAds::Show(std::function<void()> rOnEnd) {
    Log::Info("ShowInterstitialAd");
    if (!rOnEnd)
        rOnEnd = Advert::Notifications::Ignore;
    // When the timer refuses, the call ends before any attribution event or preload.
    if (!InterAdTimer::Instance().OnInter())
        return rOnEnd();

    AttributionHandler::AfInterstitialStart();
    const Ptr<Advert> advert = mInterstitialAd.Current();
    if (!advert || !mIsInterLoaded || mIsInterShowing) {
        rOnEnd();
        return Preload();
    }
    advert->On.Clicked = AttributionHandler::AfInterstitialClick;
    advert->On.Closed = [this, rOnEnd] { OnClosed(rOnEnd); };
    mIsInterLoading = false;
    mIsInterShowing = true;
    advert->Show();
}

void InterstitialAds::OnClosed(const std::function<void()>& rOnEnd) {
    // rOnEnd is the copy captured by the advert's own Closed callback, so it runs before Dispose
    // lets go of that advert.
    rOnEnd();
    AttributionHandler::AfInterstitialComplete(true);
    mInterstitialAd.Dispose();
    mIsInterLoaded = false;
    mIsInterShowing = false;
    Preload();
}

void InterstitialAds::Preload() {
    Advert& advert = mInterstitialAd.Renew();
    advert.On.Loaded = [this] {
        Log::Info("Interstitial ad loaded.");
        mIsInterLoaded = true;
        mIsInterShowing = false;
    };
    advert.On.FailedToLoad = [this](const std::string& rError) {
        Log::Info("failed{0}", rError);
        mIsInterLoaded = false;
        mIsInterShowing = false;
    };
    advert.On.ActivityDestroyed = [this] { mIsInterLoaded = true; };
    advert.Load();
}

} // namespace Game
