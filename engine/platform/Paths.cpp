/*
 * Works out the program's folders. A folder set by the caller is kept in Runtime::Local and wins;
 * otherwise the default is worked out afresh on each call, from the environment for data and from
 * the executable's place for content and fonts. None of these functions creates a folder.
 */
#include "engine/platform/Paths.h"

#include "engine/base/Errors.h"
#include "engine/base/Runtime.h"

#include <cstdlib>
#include <fmt/format.h>

namespace Orvane::Paths {
namespace {

namespace fs = std::filesystem;

// An empty path means that none was set.
struct ChosenFolders {
    fs::path Data;
    fs::path Content;
    fs::path Font;
};

/// Empty unless the variable holds an absolute path; the XDG rules say to ignore relative ones.
fs::path FolderFromEnvironment(const char* rVariable) {
    const char* value = std::getenv(rVariable);
    return value && fs::path(value).is_absolute() ? fs::path(value) : fs::path();
}

// XDG_DATA_HOME goes before HOME, and a relative value counts as unset. DataFolder calls this only
// when no folder was set, so a chosen one works without either variable.
fs::path UserDataRoot() {
    if (fs::path root = FolderFromEnvironment("XDG_DATA_HOME"); !root.empty())
        return root;
    if (const fs::path home = FolderFromEnvironment("HOME"); !home.empty())
        return home / ".local/share";
    throw IoError("Cannot find a folder for saved data: set HOME or give --data-dir");
}

} // namespace

// Follows the kernel's link to the running executable, so the working directory does not matter.
fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path DataFolder() {
    const fs::path& chosen = Runtime::Local<ChosenFolders>().Data;
    return chosen.empty() ? UserDataRoot() / "mossgrove" : chosen;
}

void SetDataFolder(const fs::path& rFolder) {
    // Made absolute now, so that a later change of working directory does not move it.
    Runtime::Local<ChosenFolders>().Data = fs::absolute(rFolder);
}

fs::path ContentFolder() {
    const fs::path& chosen = Runtime::Local<ChosenFolders>().Content;
    // A program in /opt/game/bin finds its content in /opt/game/content.
    return chosen.empty() ? ProgramFolder().parent_path() / "content" : chosen;
}

void SetContentFolder(const fs::path& rFolder) {
    Runtime::Local<ChosenFolders>().Content = fs::absolute(rFolder);
}

fs::path FontFolder() {
    const fs::path& chosen = Runtime::Local<ChosenFolders>().Font;
    return chosen.empty() ? ProgramFolder().parent_path() / "fonts" : chosen;
}

void SetFontFolder(const fs::path& rFolder) {
    Runtime::Local<ChosenFolders>().Font = fs::absolute(rFolder);
}

fs::path BundleFolder(const fs::path& rContentFolder) {
    return rContentFolder / "Assetbundles" / fmt::format("{0}_Assetbundles", PlatformName);
}

} // namespace Orvane::Paths
