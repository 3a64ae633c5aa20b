#pragma once

#include "engine/base/Log.h"
#include "engine/platform/CappedTextFile.h"

namespace Orvane {

/// While it lives, every log line goes to "mossgrove.log" in the data folder, with its time and level; warnings and
/// errors also go to the terminal. It begins with those that were written before any log listened.
class LogFile {
public:
    static constexpr const char* FileName = "mossgrove.log";

    LogFile();

private:
    void Write(Log::Level nLevel, std::string_view rText);
    void AppendLine(Log::Level nLevel, std::string_view rText);

    CappedTextFile mFile;
    Log::Sink mSink;
};

} // namespace Orvane
