/*
 * Turns the game's moments into named events and sends them to the attribution service and, but
 * for the plain game start, to the social network. The Af methods build the names and pass them
 * through Event or EventMaxRatingValue to Send. They share one state: the component, the time of
 * the latest start and the label of the latest video request. AfGameStart also dates the first
 * launch in the player's data, from which the later day events are worked out.
 */
#include "game/flow/sdk/AttributionHandler.h"

#include "engine/base/Log.h"
#include "engine/platform/BuildSettings.h"
#include "engine/scene/Scene.h"
#include "engine/services/SocialService.h"
#include "game/flow/Ticks.h"
#include "game/world/Player.h"

namespace Game {
namespace {

constexpr const char* GameStartEvent = "game_start";

struct AttributionState {
    Handle<AttributionHandler> Handler;
    Time::LocalTime GameStart;
    std::string GLastAdVideoForm;
};

AttributionState& State() {
    return Runtime::Local<AttributionState>();
}

/// The social network counts starts by itself.
void Send(const std::string& rName, const EventValues& rAttributionValues, const EventValues& rSocialValues) {
    AttributionService::Current().TrackEvent(rName, rAttributionValues);
    // The whole name is compared, so game_start_d2 and game_start_d7 still go to both services.
    if (rName != GameStartEvent)
        SocialService::Current().LogAppEvent(rName, std::nullopt, rSocialValues);
}

std::string OutcomeName(bool bSucceeded) {
    return bSucceeded ? "success" : "fail";
}

/// The first launch is on day 1. The flag is saved first, so that no crash can repeat the event.
void SendDayEvent(int nDay, bool PlayerData::*rWasSent) {
    PlayerData& data = Player::Instance().Data();
    const std::int64_t today = Ticks::DayOf(AttributionHandler::GameStart());
    // Both sides are whole days in ticks. With a first launch on the 10th, day 2 matches only on
    // the 11th and day 7 only on the 16th; a player who doesn't start or resume the game on that
    // day never sends the event.
    if (data.StartGameDatetime != today - (nDay - 1) * Ticks::PerDay || data.*rWasSent)
        return;
    data.*rWasSent = true;
    data.ForceSave();
    AttributionHandler::Event(fmt::format("{0}_d{1}", GameStartEvent, nDay));
}

} // namespace

void AttributionHandler::Initialize() {
    AttributionService& service = AttributionService::Current();
    const Handle<SceneObject> receiver = SceneObject::Create(service.ReceiverName());
    // The handler is stored and its object kept across loads before the service starts and is
    // given that object.
    State().Handler = receiver->AddComponent<AttributionHandler>();
    Scene::Current().KeepAcrossLoads(*receiver);
    service.Initialize({.DeveloperKey = kAttributionKey, .ApplicationID = BuildSettings::PackageID, .IsDebug = true},
                       *receiver);
}

AttributionHandler& AttributionHandler::Handler() {
    return *State().Handler;
}

Time::LocalTime AttributionHandler::GameStart() {
    return State().GameStart;
}

const std::string& AttributionHandler::GLastAdVideoForm() {
    return State().GLastAdVideoForm;
}

void AttributionHandler::Event(const std::string& rName) {
    Log::Info("{0}", rName);
    Send(rName, {}, {});
}

void AttributionHandler::EventMaxRatingValue(const std::string& rName, int nValue) {
    // The same number goes to each service under a key of its own.
    Send(rName, {{"af_level", std::to_string(nValue)}}, {{"fb_level", std::to_string(nValue)}});
}

void AttributionHandler::AfGameStart() {
    // Set before anything else, since the first-launch date and both day events are reckoned from
    // it.
    State().GameStart = Time::LocalNow();
    Event(GameStartEvent);
    PlayerData& data = Player::Instance().Data();
    // Zero means that no first launch is recorded yet. Today is then stored, so neither day event
    // can match in this same call.
    if (data.StartGameDatetime == 0) {
        data.StartGameDatetime = Ticks::DayOf(GameStart());
        data.ForceSave();
    }
    SendDayEvent(2, &PlayerData::TriggerD2);
    SendDayEvent(7, &PlayerData::TriggerD7);
    Log::Info("AfGameStart...");
}

void AttributionHandler::AfGameStop() {
    Event("game_stop");
}

void AttributionHandler::AfGameNavigation(int nStep) {
    Event("game_navigation_step_" + std::to_string(nStep));
}

void AttributionHandler::AfCatUnlockCount(int nKindCount) {
    EventMaxRatingValue("game_unlock_cat", nKindCount);
}

void AttributionHandler::AfStartShare() {
    Event("share_start");
}

void AttributionHandler::AfShareCompleted(bool bSucceeded) {
    Event("share_" + OutcomeName(bSucceeded));
}

void AttributionHandler::AfStartAdVideo(const std::string& rFrom) {
    // Kept for AfAdVideoCompleted, which isn't told the label: a request from "shop" gives
    // advideo_start_shop, then advideo_shop_success or advideo_shop_fail.
    State().GLastAdVideoForm = rFrom;
    Event("advideo_start_" + rFrom);
}

void AttributionHandler::AfAdVideoCompleted(bool bSucceeded) {
    Event(fmt::format("advideo_{0}_{1}", GLastAdVideoForm(), OutcomeName(bSucceeded)));
}

void AttributionHandler::AfInterstitialStart() {
    Event("interstitial_start");
}

void AttributionHandler::AfInterstitialComplete(bool bSucceeded) {
    Event("interstitial_" + OutcomeName(bSucceeded));
}

void AttributionHandler::AfInterstitialClick() {
    Event("interstitial_clicked");
}

} // namespace Game
