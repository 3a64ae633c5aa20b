#pragma once

#include "engine/platform/Bytes.h"

#include <filesystem>
#include <memory>
#include <string>

struct zip;

namespace Orvane {

/// A ZIP archive open for reading. It keeps reading the file it opened even when another is renamed over it.
/// Failures, a wrong checksum among them, throw a `ContentError` that names the file.
class ZipFile {
public:
    struct Entry {
        std::string Name;
        Bytes Content;
    };

    /// Makes an archive whose bytes depend on nothing but the entries.
    static Bytes Compress(const std::vector<Entry>& rEntries);

    explicit ZipFile(std::filesystem::path rPath);

    const std::filesystem::path& Path() const { return mPath; }
    /// In the order they were written.
    std::vector<std::string> Names() const;
    Bytes Read(const std::string& rName) const;

private:
    [[noreturn]] void Fail(std::string_view rReason) const;

    std::filesystem::path mPath;
    std::unique_ptr<zip, void (*)(zip*)> mArchive;
};

} // namespace Orvane
