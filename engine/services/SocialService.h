#pragma once

#include "engine/services/AttributionService.h"

#include <functional>
#include <optional>
#include <vector>

namespace Orvane {

struct ShareLink {
    std::string Url;
    std::string Title;
    std::string Description;
    std::string PictureUrl;
};

struct ShareResult {
    bool IsCancelled = false;
    std::string Error;
    /// Not every network tells it.
    std::string PostID;
    /// The link went to the clipboard for the player to pass on, rather than to a network.
    bool IsCopied = false;
};

struct LoginResult {
    bool IsCancelled = false;
    std::string Error;
    std::string RawResult;
};

enum class ShareDialogMode { Automatic, Native, Web };

/// A social network: sharing links, and its own analytics.
class SocialService : public Service<SocialService> {
public:
    struct AccessToken {
        std::string UserID;
        std::vector<std::string> Permissions;
    };

    static Ptr<SocialService> MakeLocal();

    /// Returns before it is done. rOnHide, if given, hears whether the game is shown when a dialog comes or goes.
    virtual void Initialize(std::function<void()> rOnComplete, std::function<void(bool)> rOnHide) = 0;
    virtual bool IsInitialized() const = 0;
    /// None unless a user is logged in.
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    virtual void SetShareDialogMode(ShareDialogMode nMode) = 0;
    virtual void Share(const ShareLink& rLink, std::function<void(const ShareResult&)> rOnResult) = 0;
    virtual void LogAppEvent(const std::string& rName, std::optional<float> fValue, const EventValues& rValues) = 0;
};

} // namespace Orvane
