#include "tools/leaderboard/RequestEnd.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace Game::Leaderboard {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view BlankLine = "\r\n\r\n";
/// A chunk's size line is sought afresh as it grows, so one this long is taken as malformed.
constexpr std::size_t LongestSizeLine = 256;

bool IsSameText(std::string_view rLeft, std::string_view rRight) {
    return std::ranges::equal(rLeft, rRight, [](char cLeft, char cRight) {
        return std::tolower(static_cast<unsigned char>(cLeft)) == std::tolower(static_cast<unsigned char>(cRight));
    });
}

std::string_view Trimmed(std::string_view rText) {
    const std::size_t first = rText.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return rText.substr(first, rText.find_last_not_of(" \t") - first + 1);
}

/// The value of the first header of that name, if the head has one.
std::optional<std::string_view> HeaderOf(std::string_view rHead, std::string_view rName) {
    for (std::size_t start = rHead.find(LineEnd); start != std::string_view::npos;) {
        start += LineEnd.size();
        const std::size_t end = rHead.find(LineEnd, start);
        const std::string_view line = rHead.substr(start, end - start);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && IsSameText(Trimmed(line.substr(0, colon)), rName))
            return Trimmed(line.substr(colon + 1));
        start = end;
    }
    return std::nullopt;
}

/// A number that is the whole of the text; nothing when it is not one.
std::optional<std::size_t> NumberIn(std::string_view rText, int nBase) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(rText.data(), rText.data() + rText.size(), value, nBase);
    if (error != std::errc() || end != rText.data() + rText.size())
        return std::nullopt;
    return value;
}

} // namespace

bool RequestEnd::IsReached(std::string_view rBytes) {
    if (mPart == Part::Head) {
        const std::size_t end = BlankLineIn(rBytes);
        if (end == std::string_view::npos)
            return false;
        mPlace = end + BlankLine.size();
        BeginBody(rBytes.substr(0, end + LineEnd.size()));
    }
    if (mPart == Part::Chunks && !AreChunksReached(rBytes))
        return false;
    if (mPart == Part::Trailers)
        return BlankLineIn(rBytes) != std::string_view::npos;
    return rBytes.size() >= mPlace;
}

/// Where the blank line begins, if it has arrived. A search that fails goes on next time with the last bytes, which
/// may be the start of one.
std::size_t RequestEnd::BlankLineIn(std::string_view rBytes) {
    const std::size_t end = rBytes.find(BlankLine, mPlace);
    if (end == std::string_view::npos)
        mPlace = std::max(mPlace, rBytes.size() - std::min(rBytes.size(), BlankLine.size() - 1));
    return end;
}

/// A length that is not a number ends the request with its head.
void RequestEnd::BeginBody(std::string_view rHead) {
    const std::optional<std::string_view> coding = HeaderOf(rHead, "Transfer-Encoding");
    mPart = coding && coding->find("chunked") != std::string_view::npos ? Part::Chunks : Part::Body;
    if (mPart == Part::Body)
        mPlace += NumberIn(HeaderOf(rHead, "Content-Length").value_or("0"), 10).value_or(0);
}

/// Each chunk is a size in hexadecimal, perhaps extensions, a line end, that many bytes and a line end. A chunk of size
/// 0 ends them, and the trailers follow: header lines, then a line end, which makes a blank line with the one before.
/// A size that is not a number ends the request there.
bool RequestEnd::AreChunksReached(std::string_view rBytes) {
    for (;;) {
        const std::size_t lineEnd = rBytes.find(LineEnd, mPlace);
        if (lineEnd == std::string_view::npos && rBytes.size() - mPlace <= LongestSizeLine)
            return false;
        const std::string_view line = rBytes.substr(mPlace, lineEnd - mPlace);
        const std::optional<std::size_t> size = NumberIn(Trimmed(line.substr(0, line.find(';'))), 16);
        if (!size || lineEnd == std::string_view::npos) {
            mPart = Part::Body;
            return true;
        }
        if (*size == 0) {
            mPart = Part::Trailers;
            mPlace = lineEnd;
            return true;
        }
        const std::size_t next = lineEnd + LineEnd.size() + *size + LineEnd.size();
        if (rBytes.size() < next)
            return false;
        mPlace = next;
    }
}

} // namespace Game::Leaderboard
