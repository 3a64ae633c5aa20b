#include "engine/http/HttpTransfer.h"

#include "engine/platform/Files.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <thread>

namespace Orvane {
namespace {

using namespace std::chrono_literals;
using namespace Testing;

Ptr<HttpTransfer> Finish(HttpRequest rRequest) {
    Ptr<HttpTransfer> transfer = HttpTransfer::Send(std::move(rRequest));
    while (!transfer->IsDone()) {
        HttpTransfer::PollAll();
        std::this_thread::sleep_for(1ms);
    }
    return transfer;
}

LocalHttpServer::Reply Echo(const LocalHttpServer::Request& rRequest) {
    if (rRequest.Path == "/slow")
        std::this_thread::sleep_for(300ms);
    return {rRequest.Path == "/missing" ? 404 : 200,
            rRequest.Method + "|" + rRequest.ContentType + "|" + rRequest.Body};
}

TEST(HttpTransfer, PostsItsHeadersAndRawBody) {
    const LocalHttpServer server(Echo);
    const std::string body("a\0&b", 4);
    const auto transfer = Finish({server.Url(), HttpRequest::Verb::Post, {{"Content-Type", "a/b;c=d"}}, ToBytes(body)});
    EXPECT_EQ(transfer->Text(), "POST|a/b;c=d|" + body);
    EXPECT_EQ(transfer->Progress(), 1);
}

TEST(HttpTransfer, AnErrorStatusIsStillAReply) {
    const LocalHttpServer server(Echo);
    const auto transfer = Finish({server.Url("/missing")});
    EXPECT_FALSE(transfer->IsNetworkError());
    EXPECT_EQ(transfer->ResponseCode(), 404);
    EXPECT_EQ(transfer->Text(), "GET||");
}

TEST(HttpTransfer, TransportFailuresGiveAnErrorAndNoBody) {
    const LocalHttpServer server(Echo);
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
    HttpTransfer::PollAll();
    abandoned.reset();
    EXPECT_EQ(Finish({server.Url()})->ResponseCode(), 200);
}

TEST(HttpTransfer, ReadsLocalFilesAtOnce) {
    const TempFolder folder;
    const std::string path = folder / "100% cat #1.txt";
    Files::WriteText(path, "purr");
    for (const char* prefix : {"", "file://", "file:///"})
        EXPECT_EQ(HttpTransfer::Get(prefix + path)->Text(), "purr") << prefix;
}

} // namespace
} // namespace Orvane
