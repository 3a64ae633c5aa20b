#pragma once

#include "engine/services/Service.h"

#include <map>
#include <string>

namespace Orvane {

class SceneObject;

using EventValues = std::map<std::string, std::string>;

/// Tells a publisher where its players come from and what they do.
class AttributionService : public Service<AttributionService> {
public:
    struct Settings {
        std::string DeveloperKey;
        std::string ApplicationID;
        bool IsDebug = false;
    };

    static Ptr<AttributionService> MakeLocal();

    /// What the scene object that receives its callbacks must be called.
    virtual std::string ReceiverName() const = 0;
    /// It adds whatever components it needs to the receiver.
    virtual void Initialize(const Settings& rSettings, SceneObject& rReceiver) = 0;
    virtual void TrackEvent(const std::string& rName, const EventValues& rValues) = 0;
};

} // namespace Orvane
