/*
 * Passes tracked events to AnalyticsFile under the label "attribution"; Initialize does nothing,
 * so tracking needs no set-up, and MakeLocal hands the class out as a plain AttributionService.
 */
#include "engine/services/local/AnalyticsFile.h"

namespace Orvane {
namespace {

class LocalAttribution : public AttributionService {
    std::string ReceiverName() const override { return "AttributionCallbacks"; }
    void Initialize(const Settings&, SceneObject&) override {}

    void TrackEvent(const std::string& rName, const EventValues& rValues) override {
        AnalyticsFile::Append("attribution", rName, rValues);
    }
};

} // namespace

Ptr<AttributionService> AttributionService::MakeLocal() {
    return std::make_shared<LocalAttribution>();
}

} // namespace Orvane
