#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Log {

enum class Level { Info, Warning, Error };

/// Receives every line for as long as it lives. While there is no sink, warnings and errors go to the terminal and are
/// held for the first log file.
class Sink {
public:
    using Writer = std::function<void(Level, std::string_view)>;

    explicit Sink(Writer rWriter);
    ~Sink();
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

private:
    Writer mWriter;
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
