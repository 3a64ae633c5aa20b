/*
 * Serves GET and POST on any path by handing each request to the test's handler, on a port chosen
 * while binding. The constructor returns once the server runs; the destructor stops it, and the
 * thread is then joined.
 */
#include "tests/support/LocalHttpServer.h"

#include <httplib.h>

namespace Orvane::Testing {

struct LocalHttpServer::Listener {
    httplib::Server Server;
    int Port = 0;
    // Declared last, so it is joined first, while Server still exists.
    std::jthread Thread;
};

LocalHttpServer::LocalHttpServer(std::function<Reply(const Request&)> rHandler)
    : mListener(std::make_unique<Listener>()) {
    const auto answer = [rHandler](const httplib::Request& rRequest, httplib::Response& rResponse) {
        const Reply reply =
            rHandler({rRequest.method, rRequest.path, rRequest.get_header_value("Content-Type"), rRequest.body});
        rResponse.status = reply.Status;
        rResponse.set_content(reply.Body, "application/octet-stream");
    };
    httplib::Server& server = mListener->Server;
    // A connection kept alive would hold up stopping.
    server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    // Binding happens here and not on the thread, so Port is set before anyone can call Url.
    mListener->Port = server.bind_to_any_port("127.0.0.1");
    mListener->Thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();
}

LocalHttpServer::~LocalHttpServer() {
    mListener->Server.stop();
}

std::string LocalHttpServer::Url(const std::string& rPath) const {
    return "http://127.0.0.1:" + std::to_string(mListener->Port) + rPath;
}

} // namespace Orvane::Testing
