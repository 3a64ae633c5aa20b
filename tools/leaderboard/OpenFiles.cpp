#include "tools/leaderboard/OpenFiles.h"

#include <sys/resource.h>

#include <algorithm>
#include <climits>

namespace Game::Leaderboard {
namespace {

/// The standard streams, the listener, the waiting on sockets and timers, a log file and a few to spare.
constexpr int OwnFiles = 16;

} // namespace

int RaiseOpenFileLimit() {
    rlimit limit = {};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    return limit.rlim_cur == RLIM_INFINITY ? INT_MAX : static_cast<int>(std::min<rlim_t>(limit.rlim_cur, INT_MAX));
}

int ConnectionsWithin(int nFileLimit, int nStoreFiles, int nWanted) {
    return std::clamp(nFileLimit - OwnFiles - nStoreFiles, 1, nWanted);
}

} // namespace Game::Leaderboard
