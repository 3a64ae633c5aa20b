/*
 * Checks when the bytes received so far make up a whole request, so that reading can stop. Each
 * case gives a prefix or a complete request and the expected answer.
 */
#include "tools/leaderboard/WholeRequest.h"

#include <gmock/gmock.h>

namespace Game::Leaderboard {
namespace {

struct Case {
    const char* Bytes;
    bool IsWhole;
};

TEST(WholeRequest, EndsWithTheBodyThatTheHeadAnnounces) {
    // True also means that waiting is pointless: a length that is no number or overflows, and a
    // chunk size such as zz, count as whole. With a length of 5, abcd is short and abcde is
    // enough. A chunked body ends only at the empty line after the zero chunk and its trailers;
    // the size A;x=1 means ten bytes, its extension ignored.
    const std::vector<Case> cases = {
        {"", false},
        {"POST / HTTP/1.1\r\nHost: a\r\n", false},
        {"POST / HTTP/1.1\r\nHost: a\r\n\r\n", true},
        {"POST / HTTP/1.1\r\ncontent-length:  5 \r\n\r\nabcd", false},
        {"POST / HTTP/1.1\r\ncontent-length:  5 \r\n\r\nabcde", true},
        {"POST / HTTP/1.1\r\nX-Content-Length: 5\r\n\r\n", true},
        {"POST / HTTP/1.1\r\nContent-Length: lots\r\n\r\n", true},
        {"POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", true},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", false},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nab", false},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n", false},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", true},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nA;x=1\r\n0123456789\r\n0\r\nT: 1\r\n", false},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nA;x=1\r\n0123456789\r\n0\r\nT: 1\r\n\r\n", true},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", true},
    };
    for (const Case& test : cases)
        EXPECT_EQ(IsWholeRequest(test.Bytes), test.IsWhole) << test.Bytes;
}

} // namespace
} // namespace Game::Leaderboard
