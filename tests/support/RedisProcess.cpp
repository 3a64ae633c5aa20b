#include "tests/support/RedisProcess.h"

#include "engine/base/Errors.h"
#include "engine/platform/IPEndPoint.h"

#include <csignal>
#include <fstream>
#include <random>

namespace Orvane::Testing {
namespace {

/// Its log says so once it takes connections.
constexpr std::string_view Ready = "Ready to accept connections";
constexpr int LongestLine = 1024;
/// Below it lie the ports that system services are given.
constexpr int LowestPort = 10000;

/// Where the system's range of ports for outgoing connections begins.
int FirstPortOfConnections() {
    int first = 0;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> first;
    return first > LowestPort ? first : 32768;
}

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
    // From a place of chance, so that tests running at once seldom try the same ports.
    const int count = FirstPortOfConnections() - LowestPort;
    std::random_device chance;
    const int start = std::uniform_int_distribution<int>(0, count - 1)(chance);
    for (int tried = 0; tried < count; ++tried)
        if (const int port = LowestPort + (start + tried) % count;
            IPEndPoint::IsLoopbackPortFree(static_cast<std::uint16_t>(port)))
            return port;
    throw IoError("No loopback port below {0} is free", LowestPort + count);
}

} // namespace Orvane::Testing
