#include "tools/leaderboard/RankServer.h"

#include "tools/leaderboard/RankService.h"

#include <httplib.h>

namespace Game::Leaderboard {
namespace {

using Status = RankService::Status;

/// The library's default would also let a second service share the port, and the players with it.
void AllowQuickRestart(socket_t nSocket) {
    const int on = 1;
    setsockopt(nSocket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

/// The body is counted as it arrives, since a chunked or compressed one does not declare its size.
RankService::Reply Answer(RankService& rService, const httplib::Request& rRequest,
                          const httplib::ContentReader& rRead) {
    if (rRequest.is_multipart_form_data())
        return {Status::BadRequest, "The request is a form."};
    std::string body;
    const auto isTooLarge = [&body] { return body.size() > RankService::LargestRequest; };
    const bool isWhole = rRead([&](const char* rData, std::size_t nCount) {
        body.append(rData, nCount);
        return !isTooLarge();
    });
    if (!isWhole && !isTooLarge())
        return {Status::BadRequest, "The request is cut short."};
    return rService.Answer(body);
}

} // namespace

RankServer::RankServer(Orvane::IPEndPoint rAddress)
    : mAddress(std::move(rAddress)), mServer(std::make_unique<httplib::Server>()) {
    // One request a connection: an idle game holds no thread, and the unread rest of a refused body is never parsed.
    mServer->set_keep_alive_max_count(1).set_socket_options(&AllowQuickRestart);
    int port = mAddress.Port;
    if (port == 0)
        port = mServer->bind_to_any_port(mAddress.Address);
    else if (!mServer->bind_to_port(mAddress.Address, port))
        port = -1;
    if (port < 0)
        throw Orvane::IoError("The leaderboard cannot listen on {0}: {1}", mAddress.ToString(), std::strerror(errno));
    mAddress.Port = static_cast<std::uint16_t>(port);
}

RankServer::~RankServer() = default;

void RankServer::Serve(RankService& rService) {
    mServer->Post("/", [&rService](const httplib::Request& rRequest, httplib::Response& rResponse,
                                   const httplib::ContentReader& rRead) {
        const RankService::Reply reply = Answer(rService, rRequest, rRead);
        rResponse.status = static_cast<int>(reply.Code);
        rResponse.set_content(reply.Body, reply.Code == Status::Ok ? "application/json" : "text/plain");
    });
    if (!mServer->listen_after_bind())
        throw Orvane::IoError("The leaderboard can no longer accept connections on {0}", mAddress.ToString());
}

} // namespace Game::Leaderboard
