#include "engine/platform/CappedTextFile.h"

#include "engine/platform/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane {
namespace {

namespace fs = std::filesystem;

/// Never waits: a pipe of that name with nobody reading it refuses at once rather than holding the game.
int OpenToAppend(const fs::path& rPath, int nMode = 0) {
    return open(rPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | nMode, 0644);
}

/// What the name holds is the trouble, not the disk: a folder, a pipe nobody reads, a link that leads nowhere or round
/// in a circle, or a file of somebody else's.
bool IsInTheWay(int nError) {
    return nError == EISDIR || nError == ENXIO || nError == ELOOP || nError == ENOENT || nError == EACCES ||
           nError == EPERM || nError == ENOTDIR;
}

} // namespace

CappedTextFile::CappedTextFile(fs::path rPath, std::uintmax_t nCap) : mPath(std::move(rPath)), mCap(nCap) {}

CappedTextFile::~CappedTextFile() {
    Close();
}

bool CappedTextFile::AppendLine(std::string_view rLine) {
    rLine = rLine.substr(0, mCap - 1);
    if (mDescriptor < 0)
        Open();
    if (mDescriptor >= 0 && mSize + rLine.size() + 1 > mCap)
        StartOver();
    if (mDescriptor < 0)
        return false;
    const std::string line = std::string(rLine) + '\n';
    const bool written = write(mDescriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    if (written)
        mSize += line.size();
    else
        Close();
    return written;
}

void CappedTextFile::Open() {
    std::error_code error;
    fs::create_directories(mPath.parent_path(), error);
    mDescriptor = OpenToAppend(mPath);
    if (mDescriptor < 0 && IsInTheWay(errno)) {
        try {
            Files::SetAside(mPath);
            mDescriptor = OpenToAppend(mPath);
        } catch (const std::exception&) {
            // Then the lines have nowhere to go this time.
        }
    }
    struct stat status {};
    mSize = mDescriptor >= 0 && fstat(mDescriptor, &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
}

void CappedTextFile::StartOver() {
    Close();
    std::error_code ignored;
    fs::rename(mPath, mPath.string() + ".old", ignored);
    mDescriptor = OpenToAppend(mPath, O_TRUNC);
    mSize = 0;
}

void CappedTextFile::Close() {
    if (mDescriptor >= 0)
        close(mDescriptor);
    mDescriptor = -1;
}

} // namespace Orvane
