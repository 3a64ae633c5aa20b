#pragma once

#include <filesystem>
#include <sys/stat.h>

namespace Orvane::Testing {

/// While it lives, this process cannot change the file or folder. For root, whom permissions do not stop, it is made
/// immutable, which also stops it being renamed; for anyone else it loses its write permissions.
class Unwritable {
public:
    explicit Unwritable(std::filesystem::path rPath);
    ~Unwritable();
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    /// False where neither way works, as for root on a file system without the flag.
    bool IsEffective() const;
    /// It cannot be renamed either.
    bool IsImmovable() const { return mIsImmutable; }

private:
    std::filesystem::path mPath;
    bool mIsImmutable = false;
    mode_t mMode = 0;
};

/// Whether this process may read the file, whatever its permissions say.
bool CanRead(const std::filesystem::path& rPath);

} // namespace Orvane::Testing
