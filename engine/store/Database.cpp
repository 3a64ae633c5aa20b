#include "engine/store/Database.h"

#include "engine/base/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <ranges>

namespace Orvane {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

int Bind(sqlite3_stmt* rStatement, int nPlace, const Database::Parameter& rParameter) {
    if (const auto* text = std::get_if<std::string>(&rParameter))
        return sqlite3_bind_text64(rStatement, nPlace, text->data(), text->size(), nullptr, SQLITE_UTF8);
    if (const auto* real = std::get_if<double>(&rParameter))
        return sqlite3_bind_double(rStatement, nPlace, *real);
    return sqlite3_bind_int64(rStatement, nPlace, std::get<std::int64_t>(rParameter));
}

Database::Row ReadRow(sqlite3_stmt* rStatement) {
    Database::Row row(static_cast<std::size_t>(sqlite3_column_count(rStatement)));
    int column = 0;
    for (std::string& cell : row) {
        if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rStatement, column)))
            cell.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(rStatement, column)));
        ++column;
    }
    return row;
}

const char* ModeOf(Database::Journal nJournal) {
    switch (nJournal) {
    // Truncating the journal commits as durably as deleting it, without also having to sync the folder.
    case Database::Journal::Rollback: return "truncate";
    case Database::Journal::WriteAhead: return "wal";
    case Database::Journal::None: return "off";
    case Database::Journal::AsItIs:
    case Database::Journal::ReadOnly: break;
    }
    return nullptr;
}

namespace fs = std::filesystem;

/// Renames a companion that is no ordinary file to "<name>-damaged-N", a name that no database takes as its own.
void SetAsideOddCompanion(const fs::path& rFile) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(rFile, error);
    if (!fs::exists(status) || fs::is_regular_file(status))
        return;
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{0}-damaged-{1}", rFile.string(), number);
        if (fs::exists(fs::symlink_status(aside)))
            continue;
        fs::rename(rFile, aside, error);
        if (error)
            fs::remove_all(rFile, error);
        Log::Warning("{0} is no ordinary file, so it cannot belong to the database beside it; it is {1}.",
                     rFile.string(),
                     error ? "left, and cannot be moved: " + error.message() : "kept as " + aside.string());
        return;
    }
}

/// Opens the file only to read it as it stands: no lock, and no log played into it.
std::string ReadOnlyAddress(const fs::path& rPath) {
    std::string address = "file:";
    for (const char character : fs::absolute(rPath).string()) {
        if (character == '?' || character == '#' || character == '%')
            address += fmt::format("%{0:02X}", static_cast<unsigned char>(character));
        else
            address += character;
    }
    return address + "?immutable=1";
}

} // namespace

Database::Database(std::filesystem::path rPath, Journal nJournal)
    : mPath(std::move(rPath)), mConnection(nullptr, &sqlite3_close) {
    for (const fs::path& companion : FilesOf(mPath) | std::views::drop(1))
        SetAsideOddCompanion(companion);
    sqlite3* connection = nullptr;
    const int result = nJournal == Journal::ReadOnly ? sqlite3_open_v2(ReadOnlyAddress(mPath).c_str(), &connection,
                                                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                                                     : sqlite3_open(mPath.c_str(), &connection);
    mConnection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    if (const char* mode = ModeOf(nJournal)) {
        const std::vector<Row> chosen = ChooseJournal(mode);
        // SQLite keeps the mode it had when it cannot change it, as on a file that others have open. Readers beside
        // the writer need the log; the other modes differ only in how, and a database in memory keeps its own.
        if (nJournal == Journal::WriteAhead && (chosen.size() != 1 || chosen[0].at(0) != mode))
            throw JournalKeptError("Cannot use {0}: it keeps its journal mode {1}", mPath.string(),
                                   chosen.empty() ? "" : chosen[0].at(0));
    }
    // With write-ahead logging, FULL syncs the log at every commit, so that a commit survives the power going.
    if (nJournal != Journal::ReadOnly)
        Execute(nJournal == Journal::None ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = FULL");
}

/// Taking up the write-ahead log waits for the other programs to let go of the file; giving up, the file keeps its
/// mode.
std::vector<Database::Row> Database::ChooseJournal(const char* rMode) {
    try {
        return Execute(fmt::format("PRAGMA journal_mode = {0}", rMode).c_str());
    } catch (const BusyError&) {
        return Execute("PRAGMA journal_mode");
    }
}

std::vector<std::filesystem::path> Database::FilesOf(const std::filesystem::path& rFile) {
    std::error_code error;
    const bool isLinkToAFile = fs::is_symlink(fs::symlink_status(rFile, error)) && fs::is_regular_file(rFile, error);
    const fs::path target = isLinkToAFile ? fs::canonical(rFile, error) : rFile;
    std::vector<std::filesystem::path> files = NamesBeside(error ? rFile : target);
    files.front() = rFile;
    return files;
}

void Database::ClearCompanions(const std::filesystem::path& rFile) {
    for (const fs::path& companion : FilesOf(rFile) | std::views::drop(1)) {
        SetAsideOddCompanion(companion);
        std::error_code missing;
        fs::remove(companion, missing);
    }
}

std::vector<std::filesystem::path> Database::NamesBeside(const std::filesystem::path& rFile) {
    std::vector<std::filesystem::path> files{rFile};
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        files.push_back(rFile.string() + suffix);
    return files;
}

void Database::MoveWithCompanions(const std::filesystem::path& rFrom, const std::filesystem::path& rTo) {
    const std::vector<std::filesystem::path> from = NamesBeside(rFrom);
    const std::vector<std::filesystem::path> to = NamesBeside(rTo);
    std::filesystem::rename(rFrom, rTo);
    for (std::size_t index = 1; index < from.size(); ++index) {
        std::error_code failure;
        if (std::filesystem::exists(std::filesystem::symlink_status(from[index])))
            std::filesystem::rename(from[index], to[index], failure);
        if (failure)
            std::filesystem::remove(from[index], failure);
    }
}

std::optional<std::string> Database::FaultOfQuickCheck() {
    std::vector<Row> check;
    try {
        check = Execute("PRAGMA quick_check(1)");
    } catch (const DamagedDatabaseError& rFailure) {
        return fmt::format("fails its check ({0})", rFailure.what());
    }
    if (check.size() == 1 && check[0].at(0) == "ok")
        return std::nullopt;
    return fmt::format("fails its check ({0})", check.empty() ? "no answer" : check[0].at(0));
}

std::int64_t Database::PageCount() {
    return std::stoll(Execute("PRAGMA page_count").at(0).at(0));
}

std::vector<Database::Row> Database::Execute(const char* rSql, const std::vector<Parameter>& rParameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(mConnection.get(), rSql, -1, &prepared, nullptr));
    const Statement statement(prepared, &sqlite3_finalize);
    int place = 1;
    for (const Parameter& parameter : rParameters)
        Check(Bind(prepared, place++, parameter));

    std::vector<Row> rows;
    int result = sqlite3_step(prepared);
    for (; result == SQLITE_ROW; result = sqlite3_step(prepared))
        rows.push_back(ReadRow(prepared));
    mSteps += sqlite3_stmt_status(prepared, SQLITE_STMTSTATUS_VM_STEP, 0);
    Check(result);
    return rows;
}

void Database::Transaction(const std::function<void()>& rWork) {
    // With a write-ahead log SQLite does not look for itself: the log would take the writes of a file that is gone.
    int hasMoved = 0;
    sqlite3_file_control(mConnection.get(), "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved);
    if (hasMoved)
        throw DamagedDatabaseError("Cannot use {0}: it has been deleted or replaced", mPath.string());
    Execute("BEGIN IMMEDIATE");
    try {
        rWork();
        Execute("COMMIT");
    } catch (...) {
        // Some failures have rolled back already, and then this one fails harmlessly.
        sqlite3_exec(mConnection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool Database::Checkpoint() {
    int logged = 0;
    int copied = 0;
    const int result =
        sqlite3_wal_checkpoint_v2(mConnection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
    // Busy: another connection is copying it already.
    if (result == SQLITE_BUSY)
        return false;
    Check(result);
    return copied == logged;
}

void Database::Check(int nResult) const {
    if (nResult == SQLITE_OK || nResult == SQLITE_DONE)
        return;
    // SQLite tells a full disk as an input or output error when the system's call found it.
    const bool isFull = (nResult & 0xff) == SQLITE_FULL ||
                        ((nResult & 0xff) == SQLITE_IOERR && sqlite3_system_errno(mConnection.get()) == ENOSPC);
    const std::string message = fmt::format("Cannot use {0}: {1}", mPath.string(),
                                            isFull ? "the disk is full" : sqlite3_errmsg(mConnection.get()));
    // SQLite finds a deleted file only when it is about to write to it, and then refuses.
    const bool isDeleted = sqlite3_extended_errcode(mConnection.get()) == SQLITE_READONLY_DBMOVED;
    if (nResult == SQLITE_NOTADB || nResult == SQLITE_CORRUPT || nResult == SQLITE_ERROR || isDeleted)
        throw DamagedDatabaseError(message);
    if (nResult == SQLITE_BUSY)
        throw BusyError(message);
    throw IoError(message);
}

} // namespace Orvane
