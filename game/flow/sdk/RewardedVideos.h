#pragma once

#include "game/flow/sdk/AdvertSlot.h"

namespace Game {

/// GameSDK's rewarded videos: one request at a time, behind the waiting overlay and with a time-out.
class RewardedVideos {
public:
    RewardedVideos();

    void AdShow(const std::string& rFrom, std::function<void(bool)> rCompleted);
    bool IsLoaded() const { return mIsLoaded; }

private:
    void InitRewardedVideoAd();
    void OnLoaded();
    void OnFailedToLoad(const std::string& rError);
    void OnClosed();
    void OnActivityDestroyed();
    void Discard();

    void AdVideoSuccess();
    void AdVideoFaild();
    void Report(bool bSucceeded) const;
    void CancelTimeOut();
    Routine TimeOut();
    Routine ShowLater();

    AdvertSlot mRewardedVideoAd;
    std::function<void(bool)> AdVideoCompleted;
    Ptr<RoutineRun> mTimeOut;
    /// The latest delayed show.
    Ptr<RoutineRun> timer;
    bool mIsLoaded = false;
    bool mIsLoading = false;
    /// Whether to show the advert as soon as it has loaded.
    bool mIsLoadAndShow = false;
    bool mIsShowing = false;
    /// Whether there is no advert to use.
    bool mDidClose = true;
    /// Whether a request is waiting for its success.
    bool shouldPlay = false;
};

} // namespace Game
