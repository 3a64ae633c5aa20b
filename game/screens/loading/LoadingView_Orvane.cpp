/*
 * Shows and hides the loading cover and moves its bar, either to a value given by the caller or by
 * a routine that runs over a given time.
 */
#include "game/screens/loading/LoadingView_Orvane.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Wait.h"

namespace Game {
namespace {

// The share of the interval after which the timed filling stops. For 10 seconds the loop runs
// while elapsed is at most 9, leaving the bar at about 0.9.
constexpr float WaitingProgress = 0.9f;

} // namespace

void LoadingView_Orvane::Describe(TypeBuilder<LoadingView_Orvane>& rType) {
    rType.Field("Background", &LoadingView_Orvane::Background)
        .Field("LoadingBar", &LoadingView_Orvane::LoadingBar)
        .Field("TextTips", &LoadingView_Orvane::TextTips);
}

void LoadingView_Orvane::ShowLoading(const std::string& rTextTips) {
    Owner()->SetActive(true);
    SetTips(rTextTips);
    SetLoadingProgress(0);
}

void LoadingView_Orvane::ShowLoading(float fIntervalTime, const std::string& rTextTips) {
    // Activates the cover and puts the bar back to 0 before the routine begins to move it.
    ShowLoading(rTextTips);
    StartRoutine(FillBar(fIntervalTime));
}

void LoadingView_Orvane::SetLoadingProgress(float fProgressValue) {
    LoadingBar->SetValue(fProgressValue);
}

void LoadingView_Orvane::HideLoading() {
    SetLoadingProgress(1);
    Owner()->SetActive(false);
    SetTips("");
}

void LoadingView_Orvane::SetTips(const std::string& rTextTips) {
    TextTips->SetText(rTextTips);
}

Routine LoadingView_Orvane::FillBar(float fIntervalTime) {
    for (float elapsed = 0; elapsed <= WaitingProgress * fIntervalTime; elapsed += Time::Delta()) {
        SetLoadingProgress(elapsed / fIntervalTime);
        co_await Wait::NextFrame();
    }
}

} // namespace Game
