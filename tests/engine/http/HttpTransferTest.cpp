/*
 * Checks HTTP transfers against servers inside the test program: one that echoes each request and
 * one that sends a fixed reply and then falls silent. A transfer advances only while it is polled,
 * and its time limit counts on the frames' clock, so the cases must move both. Some therefore wait
 * in real time for the network and then run frames to reach a time limit.
 */
#include "engine/http/HttpTransfer.h"

#include "engine/base/Time.h"
#include "engine/platform/Files.h"
#include "tests/support/Frames.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/SilentServer.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <thread>

namespace Orvane {
namespace {

using namespace std::chrono_literals;
using namespace Testing;

/// The frames' clock moves a millisecond a turn, as the real one does at least.
Ptr<HttpTransfer> Finish(HttpRequest rRequest) {
    Ptr<HttpTransfer> transfer = HttpTransfer::Send(std::move(rRequest));
    while (!transfer->IsDone()) {
        // Without this step the frames' clock would stand still, and a transfer with a time limit
        // could never reach it.
        Time::BeginFrame(0.001);
        HttpTransfer::PollAll();
        std::this_thread::sleep_for(1ms);
    }
    return transfer;
}

// The head promises four bytes, so a body of purr completes the reply and pu leaves it half done.
constexpr const char* ReplyHead = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n";

LocalHttpServer::Reply Echo(const LocalHttpServer::Request& rRequest) {
    // The pause is far longer than the 0.05 seconds that a failing request below allows.
    if (rRequest.Path == "/slow")
        std::this_thread::sleep_for(300ms);
    return {rRequest.Path == "/missing" ? 404 : 200,
            rRequest.Method + "|" + rRequest.ContentType + "|" + rRequest.Body};
}

TEST(HttpTransfer, PostsItsHeadersAndRawBody) {
    const LocalHttpServer server(Echo);
    // The explicit length keeps the zero byte and what follows it; built from the literal alone,
    // the text would end after the a.
    const std::string body("a\0&b", 4);
    const auto transfer = Finish({server.Url(), HttpRequest::Verb::Post, {{"Content-Type", "a/b;c=d"}}, ToBytes(body)});
    EXPECT_EQ(transfer->Text(), "POST|a/b;c=d|" + body);
    EXPECT_EQ(transfer->Progress(), 1);
}

TEST(HttpTransfer, AnErrorStatusIsStillAReply) {
    const LocalHttpServer server(Echo);
    const auto transfer = Finish({server.Url("/missing")});
    // Only a failed exchange is a network error; a 404 arrives with its code and body like any
    // other reply.
    EXPECT_FALSE(transfer->IsNetworkError());
    EXPECT_EQ(transfer->ResponseCode(), 404);
    EXPECT_EQ(transfer->Text(), "GET||");
}

TEST(HttpTransfer, TransportFailuresGiveAnErrorAndNoBody) {
    const LocalHttpServer server(Echo);
    // In turn: a reply that comes too late, a body longer than the three bytes allowed, a port
    // where nothing should answer, an unsupported scheme and a file that does not exist.
    const HttpRequest failing[] = {{.Url = server.Url("/slow"), .TimeOut = 0.05f},
                                   {.Url = server.Url(), .LargestReply = 3},
                                   {.Url = "http://127.0.0.1:1/"},
                                   {.Url = "gopher://127.0.0.1/"},
                                   {.Url = "file:///no/such/file"}};
    for (const HttpRequest& request : failing) {
        const auto transfer = Finish(request);
        EXPECT_TRUE(transfer->IsNetworkError()) << request.Url;
        EXPECT_EQ(transfer->Text(), "") << request.Url;
    }
}

TEST(HttpTransfer, AnAbandonedTransferDoesNotDisturbTheNext) {
    const LocalHttpServer server(Echo);
    Ptr<HttpTransfer> abandoned = HttpTransfer::Get(server.Url("/slow"));
    // One poll gets the exchange under way, so that the transfer is dropped in the middle of its
    // work and not before it.
    HttpTransfer::PollAll();
    abandoned.reset();
    EXPECT_EQ(Finish({server.Url()})->ResponseCode(), 200);
}

TEST(HttpTransfer, AServerThatSaysNoMoreTimesOutByTheFramesAndKeepsNoConnection) {
    // Nothing, a head alone or half a body, and then silence on a connection kept open.
    const std::string replies[] = {"", "HTTP/1.1 200 OK\r\n", std::string(ReplyHead) + "pu"};
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        SilentServer server(reply);
        const auto transfer = HttpTransfer::Send({.Url = server.Url(), .TimeOut = 2});
        // Connecting takes real time, so the case waits for the server to accept before it lets
        // the frames' clock run on.
        RunUntilInRealTime([&server] { return server.Accepted() == 1; });
        // The limit is 2 seconds: after 1.5 the transfer must still hold its connection, and with
        // 0.6 more, 2.1 in all, it must have given up and closed it.
        RunSeconds(1.5);
        EXPECT_FALSE(transfer->IsDone());
        EXPECT_TRUE(HttpTransfer::AnyUnderWay());
        EXPECT_EQ(server.StillOpen(), 1);

        RunSeconds(0.6);
        ASSERT_TRUE(transfer->IsDone());
        EXPECT_EQ(transfer->ErrorText(), "The exchange timed out");
        EXPECT_EQ(transfer->Text(), "");
        EXPECT_FALSE(HttpTransfer::AnyUnderWay());
        EXPECT_EQ(server.StillOpen(), 0);
    }
}

TEST(HttpTransfer, AWholeReplyLeavesNoConnectionThoughTheServerWouldKeepIt) {
    SilentServer server(std::string(ReplyHead) + "purr");
    for (int exchange = 1; exchange <= 3; ++exchange) {
        const auto transfer = HttpTransfer::Get(server.Url());
        // The count of accepted connections rises by one with each exchange, so every transfer
        // opens its own and none is used again.
        RunUntilInRealTime([&] { return server.Accepted() == exchange; });
        RunUntilInRealTime([&transfer] { return transfer->IsDone(); });
        EXPECT_EQ(transfer->Text(), "purr");
        EXPECT_EQ(server.StillOpen(), 0);
    }
}

TEST(HttpTransfer, AServerThatClosesInTheMiddleOfItsReplyGivesAnError) {
    auto server = std::make_unique<SilentServer>(std::string(ReplyHead) + "pu");
    const auto transfer = HttpTransfer::Get(server->Url());
    // If the server went before it had accepted, the connection would be refused and no reply cut
    // short.
    RunUntilInRealTime([&server] { return server->Accepted() == 1; });
    server.reset();
    RunUntilInRealTime([&transfer] { return transfer->IsDone(); });
    EXPECT_TRUE(transfer->IsNetworkError());
    // The half that did arrive is not handed out.
    EXPECT_EQ(transfer->Text(), "");
}

TEST(HttpTransfer, ReadsLocalFilesAtOnce) {
    const TempFolder folder;
    // The space, the percent sign and the hash have a meaning in URLs but must be taken literally
    // in a file's path.
    const std::string path = folder / "100% cat #1.txt";
    Files::WriteText(path, "purr");
    // No polling is needed: the text is there as soon as Get returns.
    for (const char* prefix : {"", "file://", "file:///"})
        EXPECT_EQ(HttpTransfer::Get(prefix + path)->Text(), "purr") << prefix;
}

} // namespace
} // namespace Orvane
