/*
 * Listens to the log through a sink and keeps apart the errors that a test has not allowed. A test
 * takes the ones it expects, and what remains when the capture ends becomes a test failure.
 * TookErrors reaches the capture through a global pointer.
 */
#include "tests/support/LogCapture.h"

#include "engine/base/Ptr.h"

#include <gtest/gtest.h>

#include <utility>

namespace Orvane::Testing {
namespace {

LogCapture* gCurrent = nullptr;

} // namespace

LogCapture::LogCapture()
    : mSink([this](Log::Level nLevel, std::string_view rText) {
          mLines.emplace_back(rText);
          // An allowed text matches anywhere in the line, and it must have been added before the
          // line is logged.
          const auto allows = [rText](const std::string& rAllowed) { return rText.find(rAllowed) != rText.npos; };
          if (nLevel == Log::Level::Error && std::ranges::none_of(mAllowed, allows))
              mErrors.emplace_back(rText);
      }) {
    gCurrent = this;
}

LogCapture::~LogCapture() {
    gCurrent = nullptr;
    for (const std::string& error : mErrors)
        ADD_FAILURE() << "Unexpected error in the log: " << error;
}

// Needs a living LogCapture, since gCurrent is null before the first and after each one ends.
LogCapture& LogCapture::Current() {
    return Deref(gCurrent);
}

std::vector<std::string> LogCapture::TakeErrors() {
    return std::exchange(mErrors, {});
}

// Out of line: inlined into a test with a constant text, GCC 12 warns of an overread that cannot happen.
void LogCapture::AllowErrors(std::string rText) {
    mAllowed.push_back(std::move(rText));
}

bool TookErrors(std::string_view rText) {
    const std::vector<std::string> errors = LogCapture::Current().TakeErrors();
    // Errors without the text have been taken too, and each of them fails the test here; the
    // return value tells only whether there were any.
    for (const std::string& error : errors)
        EXPECT_NE(error.find(rText), std::string::npos) << "Unexpected error in the log: " << error;
    return !errors.empty();
}

} // namespace Orvane::Testing
