#include "tools/leaderboard/WholeRequest.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace Game::Leaderboard {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view HeadEnd = "\r\n\r\n";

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

/// Reads a number at the start of the text, and drops it; nothing when it has no digits.
std::optional<std::size_t> TakeNumber(std::string_view& rText, int nBase) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(rText.data(), rText.data() + rText.size(), value, nBase);
    if (error != std::errc())
        return std::nullopt;
    rText.remove_prefix(static_cast<std::size_t>(end - rText.data()));
    return value;
}

/// Chunks are a size in hexadecimal, perhaps extensions, a line end, the data and a line end; a chunk of size 0 ends
/// them, followed by trailers and an empty line.
bool AreWholeChunks(std::string_view rBody) {
    for (;;) {
        const std::optional<std::size_t> size = TakeNumber(rBody, 16);
        const std::size_t lineEnd = rBody.find(LineEnd);
        if (!size || lineEnd == std::string_view::npos)
            return !size && !rBody.empty();
        rBody.remove_prefix(lineEnd + LineEnd.size());
        if (*size == 0)
            return rBody.starts_with(LineEnd) || rBody.find(HeadEnd) != std::string_view::npos;
        if (rBody.size() < *size + LineEnd.size())
            return false;
        rBody.remove_prefix(*size + LineEnd.size());
    }
}

} // namespace

bool IsWholeRequest(std::string_view rBytes) {
    const std::size_t headEnd = rBytes.find(HeadEnd);
    if (headEnd == std::string_view::npos)
        return false;
    const std::string_view head = rBytes.substr(0, headEnd + LineEnd.size());
    const std::string_view body = rBytes.substr(headEnd + HeadEnd.size());
    const std::optional<std::string_view> coding = HeaderOf(head, "Transfer-Encoding");
    if (coding && coding->find("chunked") != std::string_view::npos)
        return AreWholeChunks(body);
    std::string_view length = HeaderOf(head, "Content-Length").value_or("0");
    const std::optional<std::size_t> size = TakeNumber(length, 10);
    return !size || !length.empty() || body.size() >= *size;
}

} // namespace Game::Leaderboard
