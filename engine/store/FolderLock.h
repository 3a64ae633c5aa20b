#pragma once

#include "engine/base/Errors.h"

#include <filesystem>

namespace Orvane {

/// Another run of the game holds the folder.
struct FolderTakenError : IoError {
    using IoError::IoError;
};

/// Claims a folder for as long as it lives. The system drops the claim with the process, so a crash leaves none behind.
class FolderLock {
public:
    /// Throws `FolderTakenError` when someone else holds the folder, and `IoError` when it cannot be opened.
    explicit FolderLock(const std::filesystem::path& rFolder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int mDescriptor;
};

} // namespace Orvane
