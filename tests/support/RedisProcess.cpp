#include "tests/support/RedisProcess.h"

#include "engine/base/Errors.h"
#include "engine/platform/IPEndPoint.h"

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
    return IPEndPoint::FreeLoopbackPort();
}

} // namespace Orvane::Testing
