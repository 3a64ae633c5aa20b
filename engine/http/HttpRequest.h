#pragma once

#include "engine/platform/Bytes.h"

#include <string>
#include <utility>
#include <vector>

namespace Orvane {

/// What to fetch or send; `HttpTransfer::Send` starts it.
struct HttpRequest {
    enum class Verb { Get, Post };

    static constexpr std::size_t DefaultLargestReply = 64 * 1024 * 1024;

    /// "http://...", "https://...", "file://" followed by a path, or a bare path.
    std::string Url;
    Verb Method = Verb::Get;
    std::vector<std::pair<std::string, std::string>> Headers;
    /// Sent as it is with a POST.
    Bytes Body;
    /// Real seconds for the whole exchange, as the frames count them (so a test's clock moves them); 0 sets no limit.
    float TimeOut = 0;
    /// A longer reply fails the transfer, so that a server cannot exhaust the memory.
    std::size_t LargestReply = DefaultLargestReply;
};

} // namespace Orvane
