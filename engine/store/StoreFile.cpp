/*
 * Settles which file a store is opened from, and moves one that cannot serve out of the way
 * without losing the texts that can be read of it. `Choose` looks at the replacement first, then
 * at the main file, asking `FaultOf` about each. A file with a fault is read by `ReadAsItStands`
 * and then renamed by `SetAside`, in that order, as the reading goes by the old name. One
 * `Choice`, handed down by reference, gathers the outcome.
 */
#include "engine/store/StoreFile.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/store/Database.h"

#include <ranges>

namespace Orvane::StoreFile {

namespace fs = std::filesystem;

namespace {

/// What stops the file itself from serving, following a link.
std::optional<std::string> FaultOfFile(const fs::path& rFile) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(rFile, error)))
        return Files::WhyNotReadWritable(rFile);
    // `status` follows the link, where `symlink_status` sees the link itself. A target whose
    // status cannot be found out, as in a loop of links, counts as leading nowhere too.
    const fs::file_status target = fs::status(rFile, error);
    if (!fs::exists(target))
        return "is a link that leads nowhere";
    if (!fs::is_regular_file(target))
        return "is a link to what is no ordinary file";
    const fs::path file = fs::canonical(rFile, error);
    if (const std::optional<std::string> fault = Files::WhyNotReadWritable(file))
        return fmt::format("leads to {0}, which {1}", file.string(), *fault);
    return std::nullopt;
}

/// Reads it first, so that what it holds goes on in the new file. Tells whether it could be moved; one that cannot is
/// left where it is.
bool SetUnusableFileAside(const fs::path& rFile, const fs::path& rMainPath, const std::string& rReason,
                          Choice& rChoice) {
    // The first file that could be read gives the texts: those of a replacement are not
    // overwritten by those of the main file, which is read only when the replacement gave none.
    if (!rChoice.Rescued)
        rChoice.Rescued = ReadAsItStands(rFile);
    const std::string read = rChoice.Rescued ? "; what of it could be read goes on in the new one" : "";
    try {
        const fs::path aside = SetAside(rFile, rMainPath);
        Log::Warning("{0}. It is kept as {1}, and a new one takes its place{2}.", rReason, aside.string(), read);
        rChoice.SetAside.push_back(aside);
        return true;
    } catch (const fs::filesystem_error& rFailure) {
        Log::Warning("{0}, and it cannot be set aside ({1}), so it is left where it is{2}.", rReason,
                     rFailure.code().message(), read);
        return false;
    }
}

/// Where the replacement has been written, the main file cannot have been.
void PutReplacementBack(const fs::path& rMainPath, const fs::path& rReplacement, Choice& rChoice) {
    try {
        std::string old;
        // Not following links makes a link that leads nowhere count as present, so it too is moved
        // before the replacement takes the name.
        if (fs::exists(fs::symlink_status(rMainPath)))
            old = fmt::format(" The old one is kept as {0}.", SetAside(rMainPath, rMainPath).string());
        Database::MoveWithCompanions(rReplacement, rMainPath);
        Log::Warning("The game saved in {0} takes the place of {1} again.{2}", rReplacement.string(),
                     rMainPath.filename().string(), old);
    } catch (const fs::filesystem_error& rFailure) {
        rChoice.Path = rReplacement;
        Log::Warning("{0} still cannot be set aside ({1}), so the game is kept in {2}.", rMainPath.string(),
                     rFailure.code().message(), rReplacement.string());
    }
}

} // namespace

std::optional<std::string> FaultOf(const fs::path& rFile) {
    if (const std::optional<std::string> fault = FaultOfFile(rFile))
        return fmt::format("{0} {1}", rFile.string(), *fault);
    for (const fs::path& file : Database::FilesOf(rFile) | std::views::drop(1))
        if (const std::optional<std::string> fault = Files::WhyNotReadWritable(file))
            return fmt::format("{0} {1}", file.string(), *fault);
    return std::nullopt;
}

std::optional<Values> ReadAsItStands(const fs::path& rFile) {
    std::error_code error;
    if (!fs::is_regular_file(rFile, error))
        return std::nullopt;
    try {
        Database database(rFile, Database::Journal::ReadOnly);
        Values values;
        // One by one, so that a damaged page costs only the texts on it.
        for (const Database::Row& key : database.Execute("SELECT key FROM kv")) {
            // A failure here skips one key, while a failure to open the file or list its keys ends
            // the whole reading. Of three keys whose second value cannot be read, two are
            // returned.
            try {
                for (Database::Row& row : database.Execute("SELECT value FROM kv WHERE key = ?", {key.at(0)}))
                    values[key.at(0)] = std::move(row.at(0));
            } catch (const IoError&) {
            }
        }
        // May be empty: a store without records is still a readable one, unlike `nullopt`.
        return values;
    } catch (const IoError&) {
        return std::nullopt;
    }
}

fs::path SetAside(const fs::path& rFile, const fs::path& rMainPath) {
    const fs::path aside = Files::UnusedName(rMainPath, "damaged");
    Database::MoveWithCompanions(rFile, aside);
    return aside;
}

Choice Choose(const fs::path& rMainPath, const fs::path& rReplacement) {
    Choice choice{rMainPath, std::nullopt, {}};
    if (fs::exists(fs::symlink_status(rReplacement))) {
        const std::optional<std::string> fault = FaultOf(rReplacement);
        if (!fault) {
            PutReplacementBack(rMainPath, rReplacement, choice);
            return choice;
        }
        // Moved or not, the main file is judged next. If that is sound it is used, and the store
        // takes up the texts rescued here only when it finds no records in it.
        SetUnusableFileAside(rReplacement, rMainPath, *fault, choice);
    }
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(rMainPath, error)) && !FaultOf(rMainPath))
        Log::Info("{0} leads to {1}, where the game is kept.", rMainPath.string(),
                  fs::canonical(rMainPath, error).string());
    else if (const std::optional<std::string> fault = FaultOf(rMainPath);
             fault && !SetUnusableFileAside(rMainPath, rMainPath, *fault, choice)) {
        // Reached when the main file has a fault and cannot be moved. Once moved, `Path` still
        // gives its name, now free for a new file.
        choice.Path = rReplacement;
        Log::Warning("The game is kept in {0} instead.", rReplacement.string());
    }
    return choice;
}

} // namespace Orvane::StoreFile
