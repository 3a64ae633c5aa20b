#pragma once

#include "engine/assets/DataNode.h"

#include <filesystem>

namespace Orvane::Pack {

/// The folder of authored content. Paths are relative to it, and listings are sorted and empty for a missing folder.
class Sources {
public:
    explicit Sources(const std::filesystem::path& rFolder);

    const std::filesystem::path& Folder() const { return mFolder; }
    bool Has(const std::filesystem::path& rFile) const;
    /// The files with that extension at any depth below the folder.
    std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& rFolder, std::string_view rExtension) const;

    /// How messages name the file: "content/views/Shop.yaml".
    std::string NameOf(const std::filesystem::path& rFile) const;
    std::string ReadText(const std::filesystem::path& rFile) const;
    /// A null node when there is no such file.
    DataNode ReadYaml(const std::filesystem::path& rFile) const;

private:
    std::filesystem::path mFolder;
};

} // namespace Orvane::Pack
