#pragma once

#include <filesystem>

namespace Orvane {

/// Claims a folder for as long as it lives. The system drops the claim with the process, so a crash leaves none behind.
class FolderLock {
public:
    /// Throws `IoError` when someone else holds the folder.
    explicit FolderLock(const std::filesystem::path& rFolder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int mDescriptor;
};

} // namespace Orvane
