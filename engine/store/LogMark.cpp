#include "engine/store/LogMark.h"

#include "engine/base/Errors.h"
#include "engine/store/Database.h"

#include <fmt/format.h>

#include <random>

namespace Orvane {

namespace fs = std::filesystem;

namespace {

/// The log's header alone holds no frame.
constexpr std::uintmax_t LogHeaderBytes = 32;

void RemoveAll(const fs::path& rFile) {
    std::error_code ignored;
    for (const fs::path& file : Database::NamesBeside(rFile))
        fs::remove(file, ignored);
}

/// The mark of a copy of the file, with the log when one is given.
LogMark MarkOfCopy(const fs::path& rFile, const std::optional<fs::path>& rLog, const fs::path& rScratch) {
    RemoveAll(rScratch);
    fs::copy_file(rFile, rScratch);
    if (rLog)
        fs::copy_file(*rLog, rScratch.string() + "-wal");
    Database copy(rScratch);
    if (const std::optional<std::string> fault = copy.FaultOfQuickCheck())
        throw DamagedDatabaseError("it {0}", *fault);
    return LogMark::Of(copy);
}

} // namespace

LogMark LogMark::Next(std::int64_t nBase) const {
    static std::mt19937_64 generator{std::random_device{}()};
    // Zero stands for a file without marks.
    std::int64_t self = 0;
    while (self == 0)
        self = static_cast<std::int64_t>(generator());
    return {nBase, self, Serial + 1};
}

LogMark LogMark::Of(Database& rDatabase) {
    if (rDatabase.Execute("SELECT 1 FROM sqlite_master WHERE name = 'logmark'").empty())
        return {};
    const std::vector<Database::Row> rows = rDatabase.Execute("SELECT base, self, serial FROM logmark");
    if (rows.size() != 1)
        return {};
    return {std::stoll(rows[0].at(0)), std::stoll(rows[0].at(1)), std::stoll(rows[0].at(2))};
}

void LogMark::Write(Database& rDatabase) const {
    rDatabase.Execute("CREATE TABLE IF NOT EXISTS logmark(base INTEGER, self INTEGER, serial INTEGER)");
    rDatabase.Execute("DELETE FROM logmark");
    rDatabase.Execute("INSERT INTO logmark(base, self, serial) VALUES(?, ?, ?)", {Base, Self, Serial});
}

std::optional<std::string> LogMark::FaultOfLog(const fs::path& rFile, const fs::path& rScratch) {
    const fs::path log = Database::FilesOf(rFile).at(2);
    std::error_code error;
    if (!fs::is_regular_file(log, error) || fs::file_size(log, error) <= LogHeaderBytes || error)
        return std::nullopt;
    std::optional<LogMark> alone;
    std::optional<std::string> fault;
    try {
        // A file that the log does not complete, as one that a checkpoint cut short, needs it whatever it holds.
        alone = MarkOfCopy(rFile, std::nullopt, rScratch);
    } catch (const std::exception&) {
        // A disk too full for a copy, too, leaves the log to be taken as it always was.
        RemoveAll(rScratch);
        return std::nullopt;
    }
    try {
        const LogMark logged = MarkOfCopy(rFile, log, rScratch);
        // Begun on this state; or on the one it began on too, while the file took up only part of it, and later; or
        // already in it.
        const bool isLaterOnTheSameLog = logged.Base == alone->Base && logged.Serial >= alone->Serial;
        if (logged.Base != alone->Self && !isLaterOnTheSameLog && logged.Self != alone->Self)
            fault = fmt::format("{0} was written on another state of {1}", log.string(), rFile.filename().string());
    } catch (const DamagedDatabaseError& rFailure) {
        fault = fmt::format("{0} does not make a whole store with {1}: {2}", log.string(), rFile.filename().string(),
                            rFailure.what());
    } catch (const std::exception&) {
        RemoveAll(rScratch);
        return std::nullopt;
    }
    if (!fault)
        RemoveAll(rScratch);
    return fault;
}

} // namespace Orvane
