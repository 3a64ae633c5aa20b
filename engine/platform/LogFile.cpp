#include "engine/platform/LogFile.h"

#include "engine/platform/Paths.h"

#include <fmt/chrono.h>

namespace Orvane {
namespace {

std::string_view NameOf(Log::Level nLevel) {
    switch (nLevel) {
    case Log::Level::Info: return "info";
    case Log::Level::Warning: return "warning";
    default: return "error";
    }
}

} // namespace

LogFile::LogFile()
    : mFile(Paths::DataFolder() / FileName),
      mSink([this](Log::Level nLevel, std::string_view rText) { Write(nLevel, rText); }) {
    // They were on the terminal already.
    for (const auto& [level, text] : Log::TakeHeldLines())
        AppendLine(level, text);
}

void LogFile::Write(Log::Level nLevel, std::string_view rText) {
    AppendLine(nLevel, rText);
    // fmt::print would throw when the stream leads to a full disk, which is just when errors are logged.
    if (nLevel != Log::Level::Info)
        std::fputs(fmt::format("{0}: {1}\n", NameOf(nLevel), rText).c_str(), stderr);
}

void LogFile::AppendLine(Log::Level nLevel, std::string_view rText) {
    mFile.AppendLine(fmt::format("{0:%F %T} {1}: {2}", fmt::localtime(std::time(nullptr)), NameOf(nLevel), rText));
}

} // namespace Orvane
