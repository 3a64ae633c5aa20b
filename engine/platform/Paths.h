#pragma once

#include <filesystem>
#include <string_view>

/// Where the program finds its content and keeps its data. All paths are absolute.
namespace Orvane::Paths {

/// The platform's name as it appears in bundle folders.
inline constexpr std::string_view PlatformName = "Linux";

/// The folder that holds the executable.
std::filesystem::path ProgramFolder();

/// The writable folder of saves and logs: "mossgrove" in the XDG data folder unless set. It may not exist yet.
std::filesystem::path DataFolder();
void SetDataFolder(const std::filesystem::path& rFolder);

/// The packed, read-only content: "content" beside the program folder unless set.
std::filesystem::path ContentFolder();
void SetContentFolder(const std::filesystem::path& rFolder);

/// The font files: "fonts" beside the program folder unless set.
std::filesystem::path FontFolder();
void SetFontFolder(const std::filesystem::path& rFolder);

/// Where this platform's bundles and their version table lie inside a content folder.
std::filesystem::path BundleFolder(const std::filesystem::path& rContentFolder = ContentFolder());

} // namespace Orvane::Paths
