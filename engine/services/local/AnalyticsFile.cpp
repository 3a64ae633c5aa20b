#include "engine/services/local/AnalyticsFile.h"

#include "engine/base/Time.h"
#include "engine/platform/CappedTextFile.h"
#include "engine/platform/Paths.h"

#include <fmt/chrono.h>

namespace Orvane::AnalyticsFile {
namespace {

struct OpenFile {
    CappedTextFile File{Paths::DataFolder() / FileName};
};

} // namespace

void Append(std::string_view rService, const std::string& rName, const EventValues& rValues) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(Time::LocalNow()).time_since_epoch().count();
    std::string line = fmt::format("{0:%FT%T} {1} {2}", fmt::gmtime(seconds), rService, rName);
    for (const auto& [key, value] : rValues)
        line += fmt::format(" {0}={1}", key, value);
    Runtime::Local<OpenFile>().File.AppendLine(line);
}

} // namespace Orvane::AnalyticsFile
