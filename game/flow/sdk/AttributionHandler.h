#pragma once

#include "engine/base/Time.h"
#include "engine/platform/BuildSettings.h"
#include "engine/scene/Component.h"
#include "ui/GameNamespace.h"

namespace Game {

/// Names and sends every analytics event. Its one component outlives the scenes, and hosts the adverts' routines.
class AttributionHandler : public Component {
public:
    static constexpr const char* kAttributionKey = BuildSettings::AttributionKey;

    static void Initialize();
    /// Both throw NullError before Initialize.
    static AttributionHandler& Handler();
    static SceneObject& AttributionObject() { return *Handler().Owner(); }
    /// When AfGameStart last ran.
    static Time::LocalTime GameStart();
    /// The label of the latest request for a rewarded video.
    static const std::string& GLastAdVideoForm();

    static void Event(const std::string& rName);
    static void EventMaxRatingValue(const std::string& rName, int nValue);

    /// At launch and on every resume. Also sends the second-day and seventh-day events, each once.
    static void AfGameStart();
    static void AfGameStop();
    static void AfGameNavigation(int nStep);
    static void AfCatUnlockCount(int nKindCount);
    static void AfStartShare();
    static void AfShareCompleted(bool bSucceeded);
    static void AfStartAdVideo(const std::string& rFrom);
    /// Under the label of the latest request.
    static void AfAdVideoCompleted(bool bSucceeded);
    static void AfInterstitialStart();
    static void AfInterstitialComplete(bool bSucceeded);
    static void AfInterstitialClick();
};

} // namespace Game
