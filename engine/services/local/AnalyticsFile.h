#pragma once

#include "engine/services/AttributionService.h"

/// Where the local services put their events: one line each, in a size-capped file in the data folder.
namespace Orvane::AnalyticsFile {

inline constexpr const char* FileName = "analytics.log";

/// "2027-03-01T12:00:00 <service> <name> <key>=<value> ..."
void Append(std::string_view rService, const std::string& rName, const EventValues& rValues);

} // namespace Orvane::AnalyticsFile
