#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

#include <string>

namespace Orvane::Testing {

/// A Redis server of its own on a free loopback port, keeping nothing on disk, ended with this object. Throws IoError
/// when it cannot start, also when redis-server is not installed.
class RedisProcess {
public:
    explicit RedisProcess(int nPort = FreePort());

    int Port() const { return mPort; }
    std::string Url() const;

private:
    static int FreePort();

    TempFolder mFolder;
    int mPort;
    ChildProcess mProcess;
};

} // namespace Orvane::Testing
