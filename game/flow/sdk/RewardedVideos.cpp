/*
 * Plays a rewarded video for one request and reports the outcome to the request's callback. AdShow
 * raises the overlay, starts a time-out, and then shows a loaded advert, waits for one that is
 * loading, or starts a new load. The advert's callbacks then lead to AdVideoSuccess or
 * AdVideoFaild, which both report and lower the overlay. The flags carry the state between these
 * calls: mDidClose forces a new advert, mIsLoadAndShow ties a load to a request, and shouldPlay
 * tells the time-out whether a request is still open.
 */
#include "game/flow/sdk/RewardedVideos.h"

#include "engine/base/Log.h"
#include "engine/platform/BuildSettings.h"
#include "engine/task/Wait.h"
#include "game/flow/Text.h"
#include "game/flow/sdk/AttributionHandler.h"
#include "game/flow/sdk/Wait.h"
#include "ui/widgets/Toast.h"

namespace Game {
namespace {

constexpr float TimeOutSeconds = 5;
constexpr float ShowDelaySeconds = 0.1f;
constexpr float ToastSeconds = 3;

void ShowOverlay(bool bIsShown) {
    Adverts::Wait::Instance().Owner()->SetActive(bIsShown);
}

} // namespace

RewardedVideos::RewardedVideos()
    : mRewardedVideoAd(AdvertKind::RewardedVideo, BuildSettings::REWARDED_VIDEO_PLACEMENT_ID, "AdHander") {}

void RewardedVideos::AdShow(const std::string& rFrom, std::function<void(bool)> rCompleted) {
    AdVideoCompleted = std::move(rCompleted);
    AttributionHandler::AfStartAdVideo(rFrom);
    ShowOverlay(true);
    shouldPlay = true;
    // The run of an earlier request must stop first, or it would expire during this one and report
    // a failure too soon.
    CancelTimeOut();
    mTimeOut = AttributionHandler::Handler().StartRoutine(TimeOut());

    if (mDidClose || !mRewardedVideoAd.Current()) {
        // The request waits under the overlay for this advert, which shows once it has loaded; only the time-out
        // tells the player that no video is coming.
        InitRewardedVideoAd();
        mIsLoadAndShow = true;
    } else if (mIsLoaded) {
        mRewardedVideoAd.Current()->Show();
    } else if (mIsLoading) {
        mIsLoadAndShow = true;
    }
}

void RewardedVideos::InitRewardedVideoAd() {
    Advert& advert = mRewardedVideoAd.Renew();
    advert.On = {
        .Loaded = [this] { OnLoaded(); },
        .FailedToLoad = [this](const std::string& rError) { OnFailedToLoad(rError); },
        .ImpressionLogged = [] { Log::Info("RewardedVideo ad logged impression."); },
        .Clicked = [] { Log::Info("RewardedVideo ad clicked."); },
        .RewardValidated =
            [this] {
                AdVideoSuccess();
                Log::Info("Rewarded video ad validated by server");
            },
        .RewardNotValidated = [] { Log::Info("Rewarded video ad not validated, or no response from server"); },
        .Closed = [this] { OnClosed(); },
        .ActivityDestroyed = [this] { OnActivityDestroyed(); },
    };
    // The flags now describe an advert on its way. Clearing mDidClose makes an AdShow during the
    // load wait for this advert instead of renewing it.
    mIsLoaded = false;
    mIsLoading = true;
    mIsShowing = false;
    mDidClose = false;
    advert.Load();
    Log::Info("InitializeVideoAD...");
}

void RewardedVideos::OnLoaded() {
    Log::Info("RewardedVideo ad loaded.");
    mIsLoaded = true;
    mIsLoading = false;
    mDidClose = false;
    // Without a waiting request the advert just stays loaded, and the next AdShow displays it
    // directly.
    if (mIsLoadAndShow && !mIsShowing) {
        mIsShowing = true;
        timer = AttributionHandler::Handler().StartRoutine(ShowLater());
    }
}

/// The request is left to its time-out.
void RewardedVideos::OnFailedToLoad(const std::string& rError) {
    Log::Info("RewardedVideo ad failed to load with error: {0}", rError);
    Discard();
}

void RewardedVideos::OnClosed() {
    Log::Info("Rewarded video ad did close.");
    AdVideoSuccess();
    Discard();
    // The next video is fetched right away. No request waits for it, so mIsLoadAndShow is cleared
    // and the video is kept for a later AdShow.
    InitRewardedVideoAd();
    mIsLoadAndShow = false;
}

void RewardedVideos::OnActivityDestroyed() {
    // After a close or a failed load mDidClose is already set, so the destroyed activity is not
    // reported as a failure on top.
    if (mDidClose)
        return;
    Log::Info("Rewarded video activity destroyed without being closed first.");
    Log::Info("Game should resume. User should not get a reward.");
    AdVideoFaild();
    Discard();
}

void RewardedVideos::Discard() {
    // Sends the next AdShow down the branch that requests a new advert.
    mDidClose = true;
    mRewardedVideoAd.Dispose();
}

void RewardedVideos::AdVideoSuccess() {
    // The time-out is not stopped here; it finds shouldPlay cleared when it wakes and ends without
    // reporting a failure.
    shouldPlay = false;
    Report(true);
    ShowOverlay(false);
}

void RewardedVideos::AdVideoFaild() {
    Report(false);
    CancelTimeOut();
    Toast::Instance().Show(Text::Get(Text::VideoNotReady), ToastSeconds);
    ShowOverlay(false);
}

// Runs a copy of the callback, because a new request made from inside it assigns AdVideoCompleted
// and would replace the function while it runs.
void RewardedVideos::Report(bool bSucceeded) const {
    AttributionHandler::AfAdVideoCompleted(bSucceeded);
    // A callback that fails must not leave the overlay blocking the screen; and it may make the next request.
    if (const std::function<void(bool)> completed = AdVideoCompleted)
        Guarded([&] { completed(bSucceeded); });
}

void RewardedVideos::CancelTimeOut() {
    // The member is emptied before the run is stopped, so a second call finds null and does
    // nothing.
    if (const Ptr<RoutineRun> timeOut = std::exchange(mTimeOut, nullptr))
        timeOut->Stop();
}

Routine RewardedVideos::TimeOut() {
    co_await Wait::Seconds(TimeOutSeconds);
    // Takes the open request, if there is one, so that it can time out just once.
    if (!std::exchange(shouldPlay, false))
        co_return;
    // The player has been told that no video comes, so one that loads late waits for the next request.
    mIsLoadAndShow = false;
    // An advert may have loaded just before the limit. One that loads after 4.95 seconds would
    // show at 5.05, so its delayed show is stopped when the time-out strikes at 5.
    if (const Ptr<RoutineRun> show = std::exchange(timer, nullptr))
        show->Stop();
    ShowOverlay(false);
    AdVideoFaild();
}

Routine RewardedVideos::ShowLater() {
    co_await Wait::Seconds(ShowDelaySeconds);
    // The advert may have been disposed of during the delay, so it is looked up again here.
    if (const Ptr<Advert> advert = mRewardedVideoAd.Current())
        advert->Show();
}

} // namespace Game
