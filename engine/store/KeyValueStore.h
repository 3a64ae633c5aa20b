#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Orvane {

class Database;
class FolderLock;

/// The persistent store of texts, "save.db" in a data folder. Reads and writes touch only memory; `Flush` makes the
/// writes durable. Failures throw `IoError`.
class KeyValueStore {
public:
    static constexpr const char* FileName = "save.db";

    /// The store of `Paths::DataFolder()`, opened on first use.
    static KeyValueStore& Instance();

    /// Refuses a folder that another store has open. A file that is no readable store is renamed to
    /// "save-damaged-N.db", with a warning, and the store starts empty.
    explicit KeyValueStore(const std::filesystem::path& rFolder);
    ~KeyValueStore();

    bool HasKey(const std::string& rKey) const;
    std::string GetString(const std::string& rKey, const std::string& rDefault = "") const;
    void SetString(const std::string& rKey, const std::string& rValue);
    void DeleteKey(const std::string& rKey);
    void DeleteAll();

    /// Writes every change since the last flush in one durable transaction. When that fails the file has all of them or
    /// none, and they stay pending for the next flush.
    void Flush();

    /// Copies what has been flushed to a new file "save-<label>-N.db" and returns its path.
    std::filesystem::path CopyAside(const std::string& rLabel);

private:
    void Open();
    void SetUnreadableFileAside(const std::string& rReason);

    std::filesystem::path mPath;
    std::unique_ptr<FolderLock> mLock;
    std::unique_ptr<Database> mDatabase;
    std::map<std::string, std::string> mValues;
    /// An empty entry is a deletion.
    std::map<std::string, std::optional<std::string>> mPending;
};

} // namespace Orvane
