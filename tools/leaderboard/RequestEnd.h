#pragma once

#include <cstddef>
#include <string_view>

namespace Game::Leaderboard {

/// Finds the end of an HTTP request as its bytes arrive: its head, then all of the body that the head announces, by its
/// length or in chunks. Each byte is looked at about once, however the bytes are split. A request that is malformed
/// ends once nothing more can make sense of it, and is left to the HTTP library to refuse.
class RequestEnd {
public:
    /// Whether the bytes hold the whole request. Each call gives the bytes of the one before with more at their end.
    bool IsReached(std::string_view rBytes);

private:
    enum class Part { Head, Body, Chunks, Trailers };

    std::size_t BlankLineIn(std::string_view rBytes);
    void BeginBody(std::string_view rHead);
    bool AreChunksReached(std::string_view rBytes);

    Part mPart = Part::Head;
    /// Where the next look begins: in the head and the trailers, the blank line that ends them is sought from here on;
    /// in the chunks, the next one starts here; a body of known length ends here.
    std::size_t mPlace = 0;
};

} // namespace Game::Leaderboard
