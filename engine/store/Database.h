#pragma once

#include "engine/base/Errors.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Orvane {

/// The file is no database, is corrupt, has other tables than expected or has been deleted; trying again will not help.
struct DamagedDatabaseError : IoError {
    using IoError::IoError;
};

/// One SQLite file. Failures throw an `IoError` that names it.
class Database {
public:
    using Parameter = std::variant<std::string, std::int64_t, double>;
    using Row = std::vector<std::string>;

    /// Creates the file when it is missing.
    explicit Database(std::filesystem::path rPath);

    /// Runs one statement with its "?" places filled in, and returns its rows as texts.
    std::vector<Row> Execute(const char* rSql, const std::vector<Parameter>& rParameters = {});

    /// Everything the work does is on disk when this returns. When it throws nothing is, unless only the last sync
    /// failed: then all of it may be.
    void Transaction(const std::function<void()>& rWork);

private:
    friend class DatabaseCopy;

    void Check(int nResult) const;

    std::filesystem::path mPath;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
};

} // namespace Orvane
