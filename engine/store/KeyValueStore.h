#pragma once

#include "engine/store/Generations.h"
#include "engine/store/LogMark.h"
#include "engine/store/StoreFile.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Orvane {

class Database;
class FolderLock;

/// The persistent store of texts, "save.db" in a data folder. Reads and writes touch only memory; `Flush` makes the
/// writes durable. Beside the file it keeps its last good states as generations. Failures throw `IoError`.
class KeyValueStore {
public:
    static constexpr const char* FileName = "save.db";
    /// Holds the store while "save.db" can neither be used nor set aside, and takes its place as soon as it can.
    static constexpr const char* ReplacementName = "save-replacement.db";
    /// Flushes in a row that another program's writing may hold up before the file is set aside: a program that only
    /// reads never does, and a write of its own takes a moment.
    static constexpr int BusyFlushesAllowed = 5;
    /// Real seconds between two generations that frames write.
    static constexpr double GenerationSeconds = 60;
    /// Of four kilobytes each: four cost a frame well under a millisecond.
    static constexpr int GenerationPagesPerFrame = 4;

    /// The store of `Paths::DataFolder()`, opened on first use. Where none can be made, every call throws why.
    static KeyValueStore& Instance();

    /// Refuses a folder that another store has open with `FolderTakenError`. A "save.db" that is no readable store,
    /// that cannot be read and written in place, that another program holds shut or that fails SQLite's own check is
    /// renamed to "save-damaged-N.db", with a warning, and the store starts with what of it can be read; where it
    /// cannot even be renamed it is left, and the store is kept in ReplacementName. A write-ahead log beside it that
    /// was not written on it is set aside, not played into it. Throws `IoError` when no store can be made at all.
    explicit KeyValueStore(const std::filesystem::path& rFolder);
    ~KeyValueStore();

    bool HasKey(const std::string& rKey) const;
    std::string GetString(const std::string& rKey, const std::string& rDefault = "") const;
    void SetString(const std::string& rKey, const std::string& rValue);
    void DeleteKey(const std::string& rKey);
    /// Forgets the generations too.
    void DeleteAll();

    /// Writes every change since the last flush in one durable transaction. When that fails the file has all of them or
    /// none, and they stay pending for the next flush. A file that has been deleted, damaged or made read-only
    /// meanwhile, or that another program's writing has held up through BusyFlushesAllowed flushes in a row, is set
    /// aside as "save-damaged-N.db" (or left, when it cannot be moved), with a warning, and a new one receives
    /// everything that the store holds.
    void Flush();
    /// As Flush, for the end of a run, when no later flush can write what another program keeps from the file.
    void FlushForTheLastTime();

    /// The file that holds the store.
    const std::filesystem::path& File() const { return mPath; }
    /// What the launch set aside, by the names it is kept under.
    const std::vector<std::filesystem::path>& SetAsideAtLaunch() const { return mSetAsideAtLaunch; }

    /// Copies what has been flushed to a new file "save-<label>-N.db" and returns its path.
    std::filesystem::path CopyAside(const std::string& rLabel);

    /// Called every frame: once GenerationSeconds have passed since the last generation and something has been
    /// flushed, copies a few pages of the next one. A failure is logged once, and a later generation tries again.
    void AdvanceGenerations();
    /// As AdvanceGenerations, but copies the whole generation at once; for a pause.
    void CompleteDueGeneration();
    /// Copies a whole generation now if anything has been flushed since the last; for the end of a run.
    void WriteGeneration();
    /// Those that can be read, newest first.
    std::vector<Generations::Generation> ReadGenerations() const { return mGenerations.Read(); }

private:
    /// A log of another state of the file would be played into it, and is kept apart instead.
    void SetForeignLogAside();
    /// Opens the file chosen, or a new one in place of one that cannot be opened or fails SQLite's own check, setting
    /// that aside; rRescued gets what could be read of it.
    void OpenOrSetAside(std::optional<StoreFile::Values>& rRescued);
    void Open();
    void TakeUpTheLogInACopy();
    /// Reads the file, unless rRescued holds what it had already, and sets it aside.
    void SetUnreadableFileAside(const std::string& rReason, std::optional<StoreFile::Values>& rRescued);
    /// Closes the file, renames it with those beside it to "save-damaged-N.db" and gives the new name.
    std::filesystem::path SetFileAside();
    std::filesystem::path ReplacementPath() const { return mMainPath.parent_path() / ReplacementName; }
    void Flush(int nBusyFlushesAllowed);
    void WritePending();
    /// Logs when another program begins, and ends, to hold an older state of the file.
    void NoteReader(bool bIsReading);
    /// Sets what is left of a file that cannot be used any longer aside, and writes the whole store to a new one.
    void Rebuild(const std::string& rReason);
    /// Makes the file anew with everything that the store holds.
    void WriteAll();
    bool IsGenerationDue() const;
    void AttemptGeneration(int nPages, bool bIsDue);

    /// "save.db", which names the generations and what is set aside too.
    std::filesystem::path mMainPath;
    /// The file in use: "save.db", or the replacement.
    std::filesystem::path mPath;
    std::unique_ptr<FolderLock> mLock;
    std::unique_ptr<Database> mDatabase;
    /// Declared after the database, which it copies from, so that it ends first.
    Generations mGenerations;
    std::map<std::string, std::string> mValues;
    /// An empty entry is a deletion.
    std::map<std::string, std::optional<std::string>> mPending;
    /// The file must be made anew before anything can be written.
    bool mIsLost = false;
    /// The mark of the file's state that its log began on.
    std::int64_t mLogBase = 0;
    LogMark mLastMark;
    std::vector<std::filesystem::path> mSetAsideAtLaunch;
    bool mHasFlushedSinceGeneration = false;
    double mLastGenerationTime;
    bool mIsGenerationFailing = false;
    bool mIsReadBeside = false;
    int mBusyFlushes = 0;
};

} // namespace Orvane
