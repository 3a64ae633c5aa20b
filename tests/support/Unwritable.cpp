#include "tests/support/Unwritable.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Orvane::Testing {
namespace {

/// Sets or clears the immutable flag, and tells whether that worked.
bool SetImmutable(const std::filesystem::path& rPath, bool bIsImmutable) {
    const int descriptor = open(rPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    int flags = 0;
    bool isDone = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = bIsImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    isDone = isDone && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    close(descriptor);
    return isDone;
}

} // namespace

Unwritable::Unwritable(std::filesystem::path rPath) : mPath(std::move(rPath)) {
    struct stat status {};
    stat(mPath.c_str(), &status);
    mMode = status.st_mode & 07777;
    mIsImmutable = geteuid() == 0 && SetImmutable(mPath, true);
    if (!mIsImmutable)
        chmod(mPath.c_str(), mMode & ~0222);
}

Unwritable::~Unwritable() {
    if (mIsImmutable)
        SetImmutable(mPath, false);
    else
        chmod(mPath.c_str(), mMode);
}

bool Unwritable::IsEffective() const {
    return access(mPath.c_str(), W_OK) != 0;
}

bool CanRead(const std::filesystem::path& rPath) {
    return access(rPath.c_str(), R_OK) == 0;
}

} // namespace Orvane::Testing
