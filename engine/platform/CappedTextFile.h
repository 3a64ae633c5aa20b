#pragma once

#include <filesystem>
#include <string_view>

namespace Orvane {

/// A file of lines that cannot fill the disk: when a line would take it past its cap it becomes "<name>.old", which
/// replaces the one before, and a new file begins.
class CappedTextFile {
public:
    static constexpr std::uintmax_t DefaultCap = 1024 * 1024;

    explicit CappedTextFile(std::filesystem::path rPath, std::uintmax_t nCap = DefaultCap);
    ~CappedTextFile();
    CappedTextFile(const CappedTextFile&) = delete;
    CappedTextFile& operator=(const CappedTextFile&) = delete;

    /// Adds the text and a line break, cut to the cap. Returns false, and tries afresh next time, when the file cannot
    /// be written: a diary is never worth stopping the game for, nor waiting on.
    bool AppendLine(std::string_view rLine);

private:
    void Open();
    void StartOver();
    void Close();

    std::filesystem::path mPath;
    std::uintmax_t mCap;
    std::uintmax_t mSize = 0;
    int mDescriptor = -1;
};

} // namespace Orvane
