#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Which file holds a store such as "save.db", and what becomes of one that cannot: the store's choice of file,
/// apart from what it keeps in it.
namespace Orvane::StoreFile {

using Values = std::map<std::string, std::string>;

/// The file settled on at launch, and what the files set aside on the way held.
struct Choice {
    /// The store's own name, or the replacement while that cannot be used nor set aside.
    std::filesystem::path Path;
    /// The texts that could be read of a file set aside, for the new one to start from.
    std::optional<Values> Rescued;
    /// Each file set aside, by its new name.
    std::vector<std::filesystem::path> SetAside;
};

/// What stops the store from using the file and those beside it in place, as in "save.db-wal is a folder". A link to an
/// ordinary file is used through it, as SQLite does; one that leads nowhere, or to what is no ordinary file, is no use.
std::optional<std::string> FaultOf(const std::filesystem::path& rFile);

/// The texts of a store file as it stands, whatever holds it or lies beside it, but for those on a damaged page; none
/// when the file cannot be read as a store.
std::optional<Values> ReadAsItStands(const std::filesystem::path& rFile);

/// Renames a store file, with its own companions, to the first unused "save-damaged-N.db" beside rMainPath, and gives
/// the new name; or throws a filesystem error. A link is moved alone: the file it leads to keeps its own.
std::filesystem::path SetAside(const std::filesystem::path& rFile, const std::filesystem::path& rMainPath);

/// Settles the file of the store rMainPath, setting aside, and reading first, what cannot serve; each with a warning.
Choice Choose(const std::filesystem::path& rMainPath, const std::filesystem::path& rReplacement);

} // namespace Orvane::StoreFile
