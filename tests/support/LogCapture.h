#pragma once

#include "engine/base/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Testing {

/// What the running test has logged. An error that the test has not taken by its end fails it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    static LogCapture& Current();

    /// Every line so far, of any level, in order.
    const std::vector<std::string>& Lines() const { return mLines; }
    /// The errors not taken yet.
    std::vector<std::string> TakeErrors();
    /// Errors that contain the text are logged lines only, from now on.
    void AllowErrors(std::string rText);

private:
    std::vector<std::string> mLines;
    std::vector<std::string> mErrors;
    std::vector<std::string> mAllowed;
    Log::Sink mSink;
};

/// Takes the errors logged so far; true when there were some and each contains that text.
bool TookErrors(std::string_view rText);

} // namespace Orvane::Testing
