#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Orvane::Testing {

/// A real HTTP server on a free loopback port. Its handler runs on another thread.
class LocalHttpServer {
public:
    struct Request {
        std::string Method;
        std::string Path;
        std::string ContentType;
        std::string Body;
    };

    struct Reply {
        int Status = 200;
        std::string Body;
    };

    explicit LocalHttpServer(std::function<Reply(const Request&)> rHandler);
    ~LocalHttpServer();

    /// "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& rPath = "/") const;

private:
    struct Listener;
    std::unique_ptr<Listener> mListener;
};

} // namespace Orvane::Testing
