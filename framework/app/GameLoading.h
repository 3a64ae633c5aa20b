#pragma once

#include "core/TSceneSingleton.h"
#include "framework/app/ILoadingView.h"

namespace Orvane::Framework {

/// The front of the game's loading screen. Every operation throws NullError until LoadingView is set.
class GameLoading : public Core::TSceneSingleton<GameLoading> {
public:
    void StartLoading(float fIntervalTime, const std::string& rTextTips) const {
        Deref(LoadingView).ShowLoading(fIntervalTime, rTextTips);
    }
    void StartLoading(const std::string& rTextTips) const { Deref(LoadingView).ShowLoading(rTextTips); }
    void SetTips(const std::string& rTextTips) const { Deref(LoadingView).SetTips(rTextTips); }
    void SetLoadingProgress(float fProgressValue) const { Deref(LoadingView).SetLoadingProgress(fProgressValue); }
    void Hide() const { Deref(LoadingView).HideLoading(); }

    Ptr<ILoadingView> LoadingView;
};

} // namespace Orvane::Framework
