#include "tests/support/RedisProcess.h"

#include "engine/base/Errors.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace Orvane::Testing {
namespace {

/// Its log says so once it takes connections.
constexpr std::string_view Ready = "Ready to accept connections";
constexpr int LongestLine = 1024;

} // namespace

RedisProcess::RedisProcess(int nPort, const std::string& rOptions)
    : mPort(nPort),
      mProcess(fmt::format("redis-server --bind 127.0.0.1 --port {0} --dir '{1}' --save '' --appendonly no "
                           "--enable-debug-command local {2} 2>&1",
                           mPort, mFolder.Path().string(), rOptions)) {
    std::string log;
    char line[LongestLine];
    while (log.find(Ready) == std::string::npos) {
        if (!std::fgets(line, sizeof line, mProcess.Output()))
            throw IoError("redis-server (of the Debian package redis-server) did not start. {0}", log);
        log += line;
    }
}

void RedisProcess::Pause() const {
    mProcess.Signal(SIGSTOP);
}

void RedisProcess::Resume() const {
    mProcess.Signal(SIGCONT);
}

std::string RedisProcess::Url() const {
    return fmt::format("redis://127.0.0.1:{0}", mPort);
}

int RedisProcess::FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    const bool isBound = bind(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                         getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(probe);
    if (!isBound)
        throw IoError("No loopback port is free");
    return ntohs(address.sin_port);
}

} // namespace Orvane::Testing
