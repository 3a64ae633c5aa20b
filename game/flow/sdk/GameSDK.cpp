/*
 * Passes advert requests on to the two advert objects it owns, and runs sharing and login results
 * through the social service. Initialize starts the services and binds the progress events to the
 * analytics. A share goes from Share to DoShare, if need be by way of a late initialization, and
 * ends in ShareLinkHandler, which reports the outcome to the analytics, the player and the caller.
 * A login that leaves a token goes straight to DoShare, so it has no share_start event and no
 * caller to tell.
 */
#include "game/flow/sdk/GameSDK.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/platform/BuildSettings.h"
#include "engine/services/SocialService.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/Text.h"
#include "game/flow/sdk/AttributionHandler.h"
#include "game/flow/sdk/InterstitialAds.h"
#include "game/flow/sdk/RewardedVideos.h"
#include "game/world/Player.h"
#include "ui/widgets/Toast.h"

namespace Game {
namespace {

constexpr const char* SuccessStatus = "Success - Check log for details";
constexpr float LinkCopiedSeconds = 1.5f;

ShareLink GameLink() {
    return {.Url = fmt::format("http://{0}:90/mossgrove", BuildSettings::ShareHost),
            .Title = "Mossgrove poo poo",
            .Description = "found a awesome game,let's play with the cats!",
            .PictureUrl = fmt::format("http://{0}/mossgrove.jpg", BuildSettings::PictureHost)};
}

/// A status line and the response.
std::pair<std::string, std::string> Describe(const LoginResult& rResult) {
    // The order decides: a result with both an error and the cancelled flag is described as an
    // error.
    if (!rResult.Error.empty())
        return {"Error - Check log for details", "Error Response:\n" + rResult.Error};
    if (rResult.IsCancelled)
        return {"Cancelled - Check log for details", "Cancelled Response:\n" + rResult.RawResult};
    if (rResult.RawResult.empty())
        return {"", "Empty Response\n"};
    return {SuccessStatus, "Success Response:\n" + rResult.RawResult};
}

} // namespace

GameSDK::GameSDK()
    : mRewardedVideos(std::make_unique<RewardedVideos>()), mInterstitials(std::make_unique<InterstitialAds>()) {}

// Defined here, where both advert classes are complete; the header only declares them, and
// unique_ptr can't delete an incomplete type.
GameSDK::~GameSDK() = default;

void GameSDK::Initialize() {
    // Both callbacks hold a bare pointer to this object, so it must live as long as the service
    // may call them.
    SocialService::Current().Initialize([this] { OnInitComplete(); },
                                        [this](bool bIsGameShown) { OnHideApplication(bIsGameShown); });
    // Comes before the preload because the adverts' routines run on the component made here, and
    // Handler throws until it exists.
    AttributionHandler::Initialize();
    PreloadInterstitial();

    EventManager& events = EventManager::Instance();
    events.Binding(GameEvent::GAME_NAVIGATION_STEP,
                   [](const EventArg& rArg) { AttributionHandler::AfGameNavigation(rArg.Get<int>(0)); });
    events.Binding(GameEvent::STAGE_CAT_UNLOCK, [](const EventArg&) {
        // The count is read from the stage manager when the event arrives; the event's own
        // arguments are ignored.
        AttributionHandler::AfCatUnlockCount(Player::Instance().StageMgr.GetTotalCatsType());
    });
}

void GameSDK::OnInitComplete() const {
    Log(SuccessStatus);
    Log("Success Response: OnInitComplete Called");
    if (SocialService::Current().IsInitialized())
        SocialService::Current().SetShareDialogMode(ShareDialogMode::Automatic);
}

void GameSDK::OnHideApplication(bool bIsGameShown) const {
    Log(SuccessStatus);
    Log::Info("Success Response: OnHideApplication Called {0}", bIsGameShown);
    Log::Info("Is game shown: {0}", bIsGameShown);
}

void GameSDK::AdShow(const std::string& rFrom, Outcome rCompleted) {
    mRewardedVideos->AdShow(rFrom, std::move(rCompleted));
}

bool GameSDK::RewardedVideoAdReady() const {
    return mRewardedVideos->IsLoaded();
}

void GameSDK::ShowInterstitialAd(std::function<void()> rOnEnd) {
    mInterstitials->Show(std::move(rOnEnd));
}

void GameSDK::PreloadInterstitial() {
    mInterstitials->Preload();
}

void GameSDK::Share(Outcome rCompleted) {
    // Counted before the service is known to be ready, so a share whose initialization never
    // completes leaves a start without an outcome.
    AttributionHandler::AfStartShare();
    SocialService& social = SocialService::Current();
    if (social.IsInitialized())
        DoShare(std::move(rCompleted));
    else
        social.Initialize([this, rCompleted] { DoShare(rCompleted); }, nullptr);
    Log("分享了...");
}

void GameSDK::DoShare(Outcome rCompleted) {
    // The callback is copied into the closure, as the answer may come after this call has
    // returned.
    SocialService::Current().Share(
        GameLink(), [this, rCompleted](const ShareResult& rResult) { ShareLinkHandler(rResult, rCompleted); });
}

void GameSDK::ShareLinkHandler(const ShareResult& rResult, const Outcome& rCompleted) const {
    // A cancelled share counts as failed even with no error text; the log line then ends after its
    // colon.
    const bool succeeded = !rResult.IsCancelled && rResult.Error.empty();
    if (!succeeded)
        Log("ShareLink Error: " + rResult.Error);
    else
        Log(rResult.PostID.empty() ? "ShareLink success!" : rResult.PostID);
    AttributionHandler::AfShareCompleted(succeeded);
    // The dialog goes at once, so only this tells the player that the link is on the clipboard.
    if (succeeded && rResult.IsCopied)
        Toast::Instance().Show(Text::Get(Text::LinkCopied), LinkCopiedSeconds);
    // Empty after a login and when Share is called without an argument; calling an empty
    // std::function would throw.
    if (rCompleted)
        rCompleted(succeeded);
}

void GameSDK::HandleLoginResult(const LoginResult* rResult) {
    if (!rResult)
        return;
    const auto [status, response] = Describe(*rResult);
    Log(status);
    Log(response);
    // The current token decides whether the link is offered; the result itself is only logged.
    const std::optional<SocialService::AccessToken> token = SocialService::Current().CurrentAccessToken();
    Log::Info("HandleLoginResult = {0}", token.has_value());
    if (!token)
        return Log("User cancelled login");
    Log(token->UserID);
    std::ranges::for_each(token->Permissions, Log);
    DoShare(nullptr);
}

void GameSDK::OpenAppScorePage() const {
    Log("打开评分页面了...");
}

void GameSDK::OpenAppStore(const std::string& rStoreID) const {
    Application::OpenUrl(BuildSettings::StoreReviewUrl + rStoreID);
}

void GameSDK::OpenAppMarket(const std::string& rPackageID) const {
    Application::OpenUrl("market://details?id=" + rPackageID);
}

void GameSDK::OpenSocialPage() const {
    Application::OpenUrl(BuildSettings::SocialPageUrl);
}

// Within this class a bare Log means this function, while Log::Info still finds the logger,
// because name lookup before :: ignores functions.
void GameSDK::Log(std::string_view rText) {
    Log::Write(Log::Level::Info, rText);
}

} // namespace Game
