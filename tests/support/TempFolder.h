#pragma once

#include <filesystem>

namespace Orvane::Testing {

/// A new, empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    std::filesystem::path operator/(const std::filesystem::path& rName) const { return mPath / rName; }

private:
    std::filesystem::path mPath;
};

} // namespace Orvane::Testing
