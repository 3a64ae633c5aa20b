#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

#include <string>

namespace Orvane::Testing {

/// A Redis server of its own on a free loopback port, keeping nothing on disk, ended with this object. Throws IoError
/// when it cannot start, also when redis-server is not installed.
class RedisProcess {
public:
    /// The options follow those that make it keep nothing on disk.
    explicit RedisProcess(int nPort = FreePort(), const std::string& rOptions = "");

    /// One below the range from which the system takes the ports of outgoing connections. A connection dialled to a
    /// port in that range while nothing listens there may be given that very port as its own and meet itself, which
    /// holds the port; and another test's connection may take it meanwhile. A test that starts Redis late, or again,
    /// on a port its service keeps dialling would then find it taken.
    static int FreePort();

    int Port() const { return mPort; }
    /// Stops the server where it is, as a machine that hangs would, and lets it go on again.
    void Pause() const;
    void Resume() const;
    std::string Url() const;

private:
    TempFolder mFolder;
    int mPort;
    ChildProcess mProcess;
};

} // namespace Orvane::Testing
