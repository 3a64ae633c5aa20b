#pragma once

#include "engine/base/Time.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Orvane {

class Database;
class DatabaseCopy;

/// The last good states of a store, kept beside it as "save-generation-N.db", the newest with the highest N. A new
/// one is copied a few pages at a time into "save-generation-new.db", checked, and only then takes the place of the
/// oldest, so that a crash at any moment leaves the others whole. Failures throw `IoError` or a filesystem error.
class Generations {
public:
    static constexpr int Kept = 3;

    struct Generation {
        std::filesystem::path File;
        /// The local wall clock when it was complete.
        Time::LocalTime Taken;
        std::map<std::string, std::string> Values;
    };

    explicit Generations(const std::filesystem::path& rStorePath);
    ~Generations();

    bool IsUnderWay() const { return mCopy != nullptr; }
    /// Starts copying the store; an earlier copy that is still under way is dropped.
    void Begin(Database& rStore);
    /// Copies that many pages more, or all that are left for -1. A complete copy is checked and kept.
    void Step(int nPages);
    /// Drops the copy under way.
    void Abandon();

    /// Those that can be read, newest first.
    std::vector<Generation> Read() const;
    void DeleteAll();

private:
    /// Oldest first.
    std::vector<std::filesystem::path> Files() const;
    std::filesystem::path FileNumbered(int nNumber) const;
    void Keep();
    /// For when the newest has the highest number there is.
    void Renumber(std::vector<std::filesystem::path>& rFiles) const;

    std::filesystem::path mStorePath;
    std::filesystem::path mNewFile;
    std::unique_ptr<DatabaseCopy> mCopy;
};

} // namespace Orvane
