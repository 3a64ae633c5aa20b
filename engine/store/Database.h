#pragma once

#include "engine/base/Errors.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Orvane {

/// The file is no database, is corrupt, has other tables than expected or has been deleted; trying again will not help.
struct DamagedDatabaseError : IoError {
    using IoError::IoError;
};

/// Another program holds the file for longer than a statement waits.
struct BusyError : IoError {
    using IoError::IoError;
};

/// The file keeps the journal mode it has, as one written without a write-ahead log does while another program reads
/// it.
struct JournalKeptError : IoError {
    using IoError::IoError;
};

/// One SQLite file. Failures throw an `IoError` that names it.
class Database {
public:
    using Parameter = std::variant<std::string, std::int64_t, double>;
    using Row = std::vector<std::string>;

    /// How a file keeps a transaction whole when the program or the machine stops half-way.
    enum class Journal {
        /// Whichever the file has already: for a look at a file that someone else writes.
        AsItIs,
        /// A journal beside the file while a transaction writes; the file is alone at rest.
        Rollback,
        /// A log beside the file takes the writes and is copied into it from time to time, so that a program that reads
        /// the file never stops another that writes it.
        WriteAhead,
        /// None: for a file that is thrown away unless it is complete.
        None,
        /// Only read, as the file stands, whatever another program holds or a log beside it says: for what is left of
        /// a file that cannot be used in place.
        ReadOnly,
    };

    /// Another connection may hold the file for this long before a statement gives up.
    static constexpr int BusyMilliseconds = 200;

    /// Creates the file when it is missing. A journal, log or index beside it that is no ordinary file (a pipe, a
    /// device, a folder, a link), on which SQLite would wait or which it would read as its own, is set aside first.
    explicit Database(std::filesystem::path rPath, Journal nJournal = Journal::AsItIs);

    /// The file and those that SQLite keeps beside it: its journal, its write-ahead log and that log's index. Those
    /// of a link to a file are beside that file, as SQLite keeps them.
    static std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& rFile);
    /// Renames a database file, or throws; then its journal and its log, which belong to it and would be played back
    /// into whatever file takes the old name. One of those that cannot be moved is removed. A link is moved, not
    /// what it leads to, and the names beside it with it.
    static void MoveWithCompanions(const std::filesystem::path& rFrom, const std::filesystem::path& rTo);
    /// For a file about to be made anew, whose companions cannot be its own: removes them, and sets aside those that
    /// are no ordinary file.
    static void ClearCompanions(const std::filesystem::path& rFile);
    /// The names of those files beside this one, a link or not.
    static std::vector<std::filesystem::path> NamesBeside(const std::filesystem::path& rFile);

    /// Whether SQLite's own check finds the file whole; else why not, as in "fails its check (page 3 ...)".
    std::optional<std::string> FaultOfQuickCheck();
    /// The pages of the file, for what a check costs.
    std::int64_t PageCount();

    /// Runs one statement with its "?" places filled in, and returns its rows as texts.
    std::vector<Row> Execute(const char* rSql, const std::vector<Parameter>& rParameters = {});
    /// The steps of SQLite's own machine that every statement so far has taken: what the statements cost, counted,
    /// so that it is the same on a busy machine as on a quiet one.
    std::int64_t StepsTaken() const { return mSteps; }

    /// Everything the work does is on disk when this returns. When it throws nothing is, unless only the last sync
    /// failed: then all of it may be.
    void Transaction(const std::function<void()>& rWork);

    /// Copies what the write-ahead log holds into the file, as far as the readers of older states allow, and tells
    /// whether that was all of it.
    bool Checkpoint();

private:
    friend class DatabaseCopy;

    void Check(int nResult) const;
    std::vector<Row> ChooseJournal(const char* rMode);

    std::filesystem::path mPath;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
    std::int64_t mSteps = 0;
};

} // namespace Orvane
