#pragma once

#include "engine/store/Database.h"

struct sqlite3_backup;

namespace Orvane {

/// A copy of a database into another file, made a few pages at a time, so that no frame has to wait for all of it.
/// Writes to the source through its own connection meanwhile reach the copy too.
class DatabaseCopy {
public:
    /// Replaces whatever the target file holds.
    DatabaseCopy(Database& rSource, const std::filesystem::path& rTarget);
    ~DatabaseCopy();
    DatabaseCopy(const DatabaseCopy&) = delete;
    DatabaseCopy& operator=(const DatabaseCopy&) = delete;

    /// Copies that many pages more, or all that are left for -1, and tells whether the copy is complete.
    bool Step(int nPages);

    /// Usable once the copy is complete.
    Database& Target() { return mTarget; }

private:
    Database mTarget;
    sqlite3_backup* mBackup;
};

} // namespace Orvane
