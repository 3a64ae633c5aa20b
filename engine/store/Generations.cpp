/*
 * Keeps numbered copies of a store in the store's own folder. Begin starts a copy under one fixed
 * working name, repeated Step calls fill it, and the Step that completes it runs Keep, which
 * stamps, checks and numbers the copy and then deletes the oldest beyond the limit. No list is
 * held in memory: Files reads the folder afresh each time, so the file names alone tell which
 * copies exist and in what order.
 */
#include "engine/store/Generations.h"

#include "engine/base/Log.h"
#include "engine/store/Database.h"
#include "engine/store/DatabaseCopy.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <ranges>

namespace Orvane {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Label = "-generation-";

/// The N of "save-generation-N.db", for a store "save.db".
std::optional<int> NumberOf(const fs::path& rFile, const fs::path& rStorePath) {
    const std::string name = rFile.filename().string();
    const std::string prefix = rStorePath.stem().string() + std::string(Label);
    const std::string suffix = rStorePath.extension().string();
    // The size test keeps prefix and suffix from overlapping and demands something between them:
    // "save-generation-.db" is refused.
    if (!name.starts_with(prefix) || !name.ends_with(suffix) || name.size() <= prefix.size() + suffix.size())
        return std::nullopt;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size() - suffix.size();
    int number = 0;
    const auto [end, failure] = std::from_chars(first, last, number);
    // The digits must fill the whole gap: "12" gives 12, while "12b", "0" and "new" give nothing,
    // so the unfinished copy never counts as a kept one.
    return failure == std::errc() && end == last && number > 0 ? std::optional(number) : std::nullopt;
}

void RemoveWithJournal(const fs::path& rFile) {
    std::error_code ignored;
    for (const fs::path& file : Database::FilesOf(rFile))
        fs::remove(file, ignored);
}

void CheckWhole(Database& rDatabase, const fs::path& rFile) {
    const std::vector<Database::Row> check = rDatabase.Execute("PRAGMA quick_check");
    if (check.size() != 1 || check[0].at(0) != "ok")
        throw DamagedDatabaseError("{0} fails its check", rFile.string());
}

Generations::Generation ReadGeneration(const fs::path& rFile) {
    Database database(rFile);
    CheckWhole(database, rFile);
    const std::vector<Database::Row> taken = database.Execute("SELECT taken FROM generation");
    std::int64_t milliseconds = 0;
    const std::string& text = taken.empty() ? "" : taken[0].at(0);
    // An empty text, as a NULL gives, holds no number and is refused too, instead of passing for
    // time 0.
    if (taken.size() != 1 || std::from_chars(text.data(), text.data() + text.size(), milliseconds).ec != std::errc())
        throw DamagedDatabaseError("{0} does not tell when it was taken", rFile.string());
    Generations::Generation generation{rFile, Time::LocalTime(std::chrono::milliseconds(milliseconds)), {}};
    for (Database::Row& row : database.Execute("SELECT key, value FROM kv"))
        generation.Values[row[0]] = std::move(row[1]);
    return generation;
}

} // namespace

Generations::Generations(const fs::path& rStorePath)
    : mStorePath(rStorePath), mNewFile(rStorePath.parent_path() / (rStorePath.stem().string() + std::string(Label) +
                                                                   "new" + rStorePath.extension().string())) {}

Generations::~Generations() {
    Abandon();
}

void Generations::Begin(Database& rStore) {
    Abandon();
    mCopy = std::make_unique<DatabaseCopy>(rStore, mNewFile);
}

void Generations::Step(int nPages) {
    try {
        if (mCopy && mCopy->Step(nPages))
            Keep();
    } catch (...) {
        // Also covers a failure inside Keep after it has let go of mCopy: Abandon then still finds
        // the file by its name.
        Abandon();
        throw;
    }
}

void Generations::Abandon() {
    const fs::file_status status = fs::symlink_status(mNewFile);
    // Without a copy under way, a file may still be there from a run that crashed, and it has to
    // go as well.
    if (!mCopy && !fs::exists(status))
        return;
    // Closes the connection before its file is removed.
    mCopy.reset();
    // The name is the copy's alone: a folder there would stop every copy.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        Log::Warning("{0} is no file, and is removed to make way for the next copy of the save.", mNewFile.string());
        std::error_code ignored;
        fs::remove_all(mNewFile, ignored);
    }
    RemoveWithJournal(mNewFile);
}

void Generations::Keep() {
    Database& copy = mCopy->Target();
    copy.Execute("CREATE TABLE generation(taken INTEGER)");
    // The time goes into the copy only, not into the store. ReadGeneration takes the number as
    // milliseconds, so both sides must keep that unit.
    copy.Execute("INSERT INTO generation(taken) VALUES(?)",
                 {static_cast<std::int64_t>(Time::LocalNow().time_since_epoch().count())});
    // Checked while the older copies are still untouched: if this throws, none of them has been
    // renamed or deleted.
    CheckWhole(copy, mNewFile);
    // Closes the database before the rename; the reference `copy` is dead from here on.
    mCopy.reset();

    std::vector<fs::path> files = Files();
    // One more than the highest int would overflow, so the files are renumbered first; Renumber
    // also updates the paths in the list, and the next number follows from those.
    if (!files.empty() && NumberOf(files.back(), mStorePath) == std::numeric_limits<int>::max())
        Renumber(files);
    files.push_back(FileNumbered(files.empty() ? 1 : *NumberOf(files.back(), mStorePath) + 1));
    // A journal left under the new name would be played into the copy at its next reading.
    Database::ClearCompanions(files.back());
    fs::rename(mNewFile, files.back());
    // The new file is already in the list: with 5, 6, 7 and the new 8, four exceed Kept, so 5 goes
    // and the loop stops at three. Deleting comes last, so a crash before it leaves one file too
    // many, which the next Keep clears.
    for (auto oldest = files.begin(); files.end() - oldest > Kept; ++oldest)
        RemoveWithJournal(*oldest);
}

/// Numbers them from 1 on, oldest first. Each takes a number below its own that no later one has, so that the order
/// holds at every step.
void Generations::Renumber(std::vector<fs::path>& rFiles) const {
    Log::Info("The copies of the save have reached the highest number, and are numbered from 1 again.");
    int number = 0;
    for (fs::path& file : rFiles) {
        fs::path renumbered = FileNumbered(++number);
        // Files numbered 1, 8 and 9 become 1, 2 and 3; the first already has its name and stays.
        if (renumbered != file)
            fs::rename(file, renumbered);
        file = std::move(renumbered);
    }
}

std::vector<Generations::Generation> Generations::Read() const {
    std::vector<Generation> readable;
    std::vector<fs::path> files = Files();
    for (const fs::path& file : files | std::views::reverse) {
        try {
            // Each file is read within its own try, so a damaged one is logged and skipped while
            // the others are still returned.
            readable.push_back(ReadGeneration(file));
        } catch (const IoError& rFailure) {
            Log::Warning("An earlier copy of the save cannot be read. {0}", rFailure.what());
        }
    }
    return readable;
}

void Generations::DeleteAll() {
    // Files() does not list the unfinished copy, so it is dropped separately.
    Abandon();
    for (const fs::path& file : Files())
        RemoveWithJournal(file);
}

std::vector<fs::path> Generations::Files() const {
    std::vector<std::pair<int, fs::path>> numbered;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(mStorePath.parent_path(), missing))
        if (const std::optional<int> number = NumberOf(entry.path(), mStorePath))
            numbered.emplace_back(*number, entry.path());
    // Sorts by number and not by name, which would put 10 before 9.
    std::ranges::sort(numbered);
    std::vector<fs::path> files;
    for (auto& [number, file] : numbered)
        files.push_back(std::move(file));
    return files;
}

fs::path Generations::FileNumbered(int nNumber) const {
    return mStorePath.parent_path() /
           fmt::format("{0}{1}{2}{3}", mStorePath.stem().string(), Label, nNumber, mStorePath.extension().string());
}

} // namespace Orvane
