/*
 * Holds an exclusive flock on the folder itself through an open descriptor, so no lock file is
 * needed and closing the descriptor ends the claim.
 */
#include "engine/store/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace Orvane {

FolderLock::FolderLock(const std::filesystem::path& rFolder)
    : mDescriptor(open(rFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (mDescriptor >= 0 && flock(mDescriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    // Saved first, because close may overwrite errno; a throwing constructor runs no destructor,
    // hence the close here.
    const int reason = errno;
    if (mDescriptor >= 0)
        close(mDescriptor);
    if (reason == EWOULDBLOCK)
        throw FolderTakenError("Another game is already running on the data folder {0}", rFolder.string());
    throw IoError("Cannot use the data folder {0}: {1}", rFolder.string(), std::strerror(reason));
}

FolderLock::~FolderLock() {
    close(mDescriptor);
}

} // namespace Orvane
