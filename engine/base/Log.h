#pragma once

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Orvane::Log {

enum class Level { Info, Warning, Error };

/// Receives every line for as long as it lives, or only those that the thread which made it writes. A warning or error
/// that no sink takes goes to the terminal and is held for the first log file. Any thread may log;
/// the writers are called one at a time.
class Sink {
public:
    using Writer = std::function<void(Level, std::string_view)>;

    enum class Reach { AllThreads, ThisThread };

    explicit Sink(Writer rWriter, Reach eReach = Reach::AllThreads);
    ~Sink();
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    /// Whether it takes a line written on the calling thread.
    bool Takes() const;
    void Take(Level nLevel, std::string_view rText) const { mWriter(nLevel, rText); }

private:
    Writer mWriter;
    std::optional<std::thread::id> mThread;
};

void Write(Level nLevel, std::string_view rText);

struct HeldLine {
    Level Severity;
    std::string Text;
};

/// The warnings and errors written while there was no sink, which are then forgotten.
std::vector<HeldLine> TakeHeldLines();

template <class... TArgs>
void Info(fmt::format_string<const TArgs&...> rFormat, const TArgs&... rArgs) {
    Write(Level::Info, fmt::vformat(rFormat, fmt::make_format_args(rArgs...)));
}

template <class... TArgs>
void Warning(fmt::format_string<const TArgs&...> rFormat, const TArgs&... rArgs) {
    Write(Level::Warning, fmt::vformat(rFormat, fmt::make_format_args(rArgs...)));
}

template <class... TArgs>
void Error(fmt::format_string<const TArgs&...> rFormat, const TArgs&... rArgs) {
    Write(Level::Error, fmt::vformat(rFormat, fmt::make_format_args(rArgs...)));
}

} // namespace Orvane::Log
