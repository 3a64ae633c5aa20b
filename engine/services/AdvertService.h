#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/services/Service.h"

#include <functional>

namespace Orvane {

/// One advert, which is loaded and shown once. It reports on the main thread, and not after Dispose.
class Advert {
public:
    struct Notifications {
        using Call = std::function<void()>;
        static void Ignore() {}

        Call Loaded = Ignore;
        std::function<void(const std::string& rError)> FailedToLoad = [](const std::string&) {};
        Call ImpressionLogged = Ignore;
        Call Clicked = Ignore;
        /// What the advert server says of a reward, if it says anything.
        Call RewardValidated = Ignore;
        Call RewardNotValidated = Ignore;
        Call Closed = Ignore;
        /// The advert went away without being closed.
        Call ActivityDestroyed = Ignore;
    };

    virtual ~Advert() = default;

    virtual void Load() = 0;
    /// The application is paused while it shows.
    virtual void Show() = 0;
    virtual void Dispose() = 0;

    Notifications On;
};

enum class AdvertKind { RewardedVideo, Interstitial };

class AdvertService : public Service<AdvertService> {
public:
    static Ptr<AdvertService> MakeLocal();

    /// The holder stays in the scene for as long as the advert is in use.
    virtual Ptr<Advert> Create(AdvertKind nKind, const std::string& rPlacementID, Handle<SceneObject> rHolder) = 0;
};

} // namespace Orvane
