#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Bench {

/// A program run beside the measurement, whose output is read as it comes so that it never waits on a full pipe. It is
/// ended with this object.
class Spawned {
public:
    /// Throws IoError when the program cannot be run.
    explicit Spawned(const std::vector<std::string>& rWords);
    ~Spawned();
    Spawned(const Spawned&) = delete;
    Spawned& operator=(const Spawned&) = delete;

    /// The first line of its output that holds the text, once it has come. Throws IoError, with all that the program
    /// wrote, when its output ends first.
    std::string AwaitLine(std::string_view rText);

private:
    void Read(int nOutput);

    pid_t mId = -1;
    std::mutex mTurn;
    std::condition_variable mMore;
    std::vector<std::string> mLines;
    bool mIsEnded = false;
    std::thread mReader;
};

} // namespace Bench
