#pragma once

#include "core/TSingleton.h"
#include "engine/platform/BuildSettings.h"
#include "ui/GameNamespace.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Orvane {
struct LoginResult;
struct ShareResult;
} // namespace Orvane

namespace Game {

class InterstitialAds;
class RewardedVideos;

/// The game's front to adverts, sharing and the platform's stores.
class GameSDK : public TSingleton<GameSDK> {
public:
    using Outcome = std::function<void(bool bSucceeded)>;

    /// What to hand OpenAppMarket and OpenAppStore for this game's own pages.
    static constexpr const char* kAndroidAppID = BuildSettings::PackageID;
    static constexpr const char* kiOSAppID = BuildSettings::StoreID;

    /// Starts the services without waiting for them, and has the player's progress reported from now on.
    void Initialize();

    /// Asks for a rewarded video; the label names the request in the analytics. The callback stays until the next
    /// request and may be called several times: a reward that the server validates succeeds once more when the video
    /// closes. A request with no advert loaded waits for one to load, within the time-out.
    void AdShow(const std::string& rFrom, Outcome rCompleted);
    bool RewardedVideoAdReady() const;

    /// rOnEnd runs when the advert closes, or at once when none may or can be shown.
    void ShowInterstitialAd(std::function<void()> rOnEnd = nullptr);
    void PreloadInterstitial();

    /// Offers the game's link. The outcome is reported once, when the player has decided.
    void Share(Outcome rCompleted = nullptr);
    void HandleLoginResult(const LoginResult* rResult);

    void OpenAppScorePage() const;
    void OpenAppStore(const std::string& rStoreID) const;
    void OpenAppMarket(const std::string& rPackageID) const;
    void OpenSocialPage() const;

    static void Log(std::string_view rText);

    /// For a link that leads into the application; the game has none.
    std::string AppLinkUrl;

private:
    friend TSingleton;
    GameSDK();
    ~GameSDK();

    void OnInitComplete() const;
    void OnHideApplication(bool bIsGameShown) const;
    void DoShare(Outcome rCompleted);
    void ShareLinkHandler(const ShareResult& rResult, const Outcome& rCompleted) const;

    std::unique_ptr<RewardedVideos> mRewardedVideos;
    std::unique_ptr<InterstitialAds> mInterstitials;
};

} // namespace Game
