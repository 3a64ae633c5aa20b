#pragma once

#include <string>

namespace Orvane::Framework {

/// The loading screen, as GameLoading drives it.
class ILoadingView {
public:
    virtual ~ILoadingView() = default;

    /// Shows the screen with the bar at its start.
    virtual void ShowLoading(const std::string& rTextTips) = 0;
    /// Shows the screen and lets the bar advance by itself over that many seconds.
    virtual void ShowLoading(float fIntervalTime, const std::string& rTextTips) = 0;
    /// From 0 to 1.
    virtual void SetLoadingProgress(float fProgressValue) = 0;
    virtual void HideLoading() = 0;
    virtual void SetTips(const std::string& rTextTips) = 0;
};

} // namespace Orvane::Framework
