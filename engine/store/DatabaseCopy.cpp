#include "engine/store/DatabaseCopy.h"

#include <sqlite3.h>

#include <utility>

namespace Orvane {

// A copy that a crash cuts short is thrown away, so it needs neither journal nor sync.
DatabaseCopy::DatabaseCopy(Database& rSource, const std::filesystem::path& rTarget)
    : mTarget(rTarget, Database::Journal::None) {
    mBackup = sqlite3_backup_init(mTarget.mConnection.get(), "main", rSource.mConnection.get(), "main");
    if (!mBackup) {
        const int failure = sqlite3_errcode(mTarget.mConnection.get());
        mTarget.Check(failure == SQLITE_OK ? SQLITE_ERROR : failure);
    }
}

DatabaseCopy::~DatabaseCopy() {
    if (mBackup)
        sqlite3_backup_finish(mBackup);
}

bool DatabaseCopy::Step(int nPages) {
    if (!mBackup)
        return true;
    const int result = sqlite3_backup_step(mBackup, nPages);
    if (result == SQLITE_OK || result == SQLITE_BUSY || result == SQLITE_LOCKED)
        return false;
    // Finishing gives the step's failure again, or none when the copy is complete.
    const int outcome = sqlite3_backup_finish(std::exchange(mBackup, nullptr));
    mTarget.Check(result == SQLITE_DONE ? outcome : result);
    // The copied first page names the source's journal mode; a write-ahead log would be a second file to the copy.
    mTarget.Execute("PRAGMA journal_mode = OFF");
    return true;
}

} // namespace Orvane
