/*
 * Checks how the end of an HTTP request is recognised in the bytes received so far, for announced
 * lengths, chunked bodies and malformed input. Each text is tried in one piece and again as
 * growing beginnings given to a single object, because a connection may deliver it either way.
 */
#include "tools/leaderboard/RequestEnd.h"

#include <gmock/gmock.h>

namespace Game::Leaderboard {
namespace {

struct Case {
    std::string Bytes;
    bool IsWhole;
};

bool IsWholeAtOnce(const std::string& rBytes) {
    return RequestEnd().IsReached(rBytes);
}

/// Each byte on its own, as a trickle sends them; gives how many had arrived when the end was found, or 0.
std::size_t EndByteByByte(const std::string& rBytes) {
    // The same object is given the whole beginning each time, not just the new byte.
    RequestEnd end;
    for (std::size_t count = 1; count <= rBytes.size(); ++count)
        if (end.IsReached(std::string_view(rBytes).substr(0, count)))
            return count;
    return 0;
}

TEST(RequestEnd, IsFoundAfterTheBodyThatTheHeadAnnouncesHoweverTheBytesArrive) {
    const std::string head = "POST / HTTP/1.1\r\nHost: a\r\n";
    const std::string chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
    // Header names match in any case but only in full, so X-Content-Length announces no body.
    // "A;x=1" is a chunk of ten bytes with an extension, and the trailer "T: 1" still needs an
    // empty line after it.
    const std::vector<Case> cases = {
        {"", false},
        {head, false},
        {head + "\r\n", true},
        {head + "content-length:  5 \r\n\r\nabcd", false},
        {head + "content-length:  5 \r\n\r\nabcde", true},
        {head + "X-Content-Length: 5\r\n\r\n", true},
        {chunked, false},
        {chunked + "3\r\nab", false},
        {chunked + "3\r\nabc\r\n0\r\n", false},
        {chunked + "3\r\nabc\r\n0\r\n\r\n", true},
        {chunked + "A;x=1\r\n0123456789\r\n0\r\nT: 1\r\n", false},
        {chunked + "A;x=1\r\n0123456789\r\n0\r\nT: 1\r\n\r\n", true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(IsWholeAtOnce(test.Bytes), test.IsWhole) << test.Bytes;
        // Expecting the full size also shows that the end is not found too early.
        EXPECT_EQ(EndByteByByte(test.Bytes), test.IsWhole ? test.Bytes.size() : 0) << test.Bytes;
    }
}

TEST(RequestEnd, LeavesAMalformedRequestWhereNothingMoreCanMakeSenseOfIt) {
    const std::string head = "POST / HTTP/1.1\r\n";
    // For these, reached means that waiting is pointless: a length that is no number or fits no
    // 64-bit integer, a bad chunk size, an overlong size line. The end may come before the last
    // byte, so any count but 0 will do.
    for (const std::string& bytes :
         {head + "Content-Length: lots\r\n\r\n", head + "Content-Length: 99999999999999999999999\r\n\r\n",
          head + "Transfer-Encoding: chunked\r\n\r\nzz\r\n",
          head + "Transfer-Encoding: chunked\r\n\r\n1" + std::string(300, ' ')}) {
        EXPECT_TRUE(IsWholeAtOnce(bytes)) << bytes;
        EXPECT_NE(EndByteByByte(bytes), 0) << bytes;
    }
}

} // namespace
} // namespace Game::Leaderboard
