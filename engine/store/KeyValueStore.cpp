#include "engine/store/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/base/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/store/Database.h"
#include "engine/store/DatabaseCopy.h"
#include "engine/store/FolderLock.h"
#include "engine/store/LogMark.h"

#include <ranges>
#include <utility>

namespace Orvane {

namespace fs = std::filesystem;

namespace {

/// A store that cannot be made is tried once in a run, and its failure told to every caller.
struct DataFolderStore {
    DataFolderStore() {
        try {
            Store.emplace(Paths::DataFolder());
        } catch (const FolderTakenError&) {
            throw;
        } catch (const IoError& rFailure) {
            Failure =
                fmt::format("No saved game can be kept in {0}. {1}", Paths::DataFolder().string(), rFailure.what());
        }
    }

    std::optional<KeyValueStore> Store;
    std::string Failure;
};

} // namespace

KeyValueStore& KeyValueStore::Instance() {
    DataFolderStore& folder = Runtime::Local<DataFolderStore>();
    if (!folder.Store)
        throw IoError("{0}", folder.Failure);
    return *folder.Store;
}

KeyValueStore::KeyValueStore(const fs::path& rFolder)
    : mMainPath(rFolder / FileName), mPath(mMainPath), mGenerations(mMainPath),
      mLastGenerationTime(Time::RealSinceStartup()) {
    Files::CreateFolder(rFolder);
    mLock = std::make_unique<FolderLock>(rFolder);
    // What a crash cut short.
    mGenerations.Abandon();
    StoreFile::Choice choice = StoreFile::Choose(mMainPath, ReplacementPath());
    mPath = choice.Path;
    mSetAsideAtLaunch = std::move(choice.SetAside);
    SetForeignLogAside();
    OpenOrSetAside(choice.Rescued);
    if (choice.Rescued && mValues.empty() && !choice.Rescued->empty()) {
        mValues = std::move(*choice.Rescued);
        WriteAll();
    }
}

void KeyValueStore::OpenOrSetAside(std::optional<StoreFile::Values>& rRescued) {
    try {
        Open();
    } catch (const DamagedDatabaseError& rError) {
        SetUnreadableFileAside(rError.what(), rRescued);
        Open();
    } catch (const BusyError& rError) {
        // Another program holds the file shut, and may never let go: what can be read of it goes on in a new one.
        SetUnreadableFileAside(fmt::format("{0}. Another program holds it", rError.what()), rRescued);
        Open();
    }
    if (const std::optional<std::string> fault = mDatabase->FaultOfQuickCheck()) {
        // Records that read well may sit beside a page that does not, and a copy of it would fail the same check.
        rRescued = mValues;
        SetUnreadableFileAside(fmt::format("{0} {1}", mPath.string(), *fault), rRescued);
        Open();
    }
}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::SetForeignLogAside() {
    const fs::path scratch = Files::UnusedName(mMainPath, "log-check");
    const std::optional<std::string> fault = LogMark::FaultOfLog(mPath, scratch);
    if (!fault)
        return;
    fs::path aside = Files::UnusedName(mMainPath, "damaged");
    std::error_code failure;
    fs::rename(scratch, aside, failure);
    if (failure)
        aside = scratch;
    for (const fs::path& file : Database::FilesOf(mPath) | std::views::drop(2)) {
        std::error_code missing;
        fs::remove(file, missing);
    }
    mSetAsideAtLaunch.push_back(aside);
    Log::Warning("{0}, so it is not played into it: {1} is used as it is, and what the two make together is kept as "
                 "{2}.",
                 *fault, mPath.filename().string(), aside.string());
}

void KeyValueStore::Open() {
    mValues.clear();
    try {
        mDatabase = std::make_unique<Database>(mPath, Database::Journal::WriteAhead);
    } catch (const JournalKeptError&) {
        TakeUpTheLogInACopy();
    }
    mDatabase->Execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)");
    const bool isWhole = mDatabase->Checkpoint();
    mLastMark = LogMark::Of(*mDatabase);
    mLogBase = isWhole ? mLastMark.Self : mLastMark.Base;
    for (Database::Row& row : mDatabase->Execute("SELECT key, value FROM kv"))
        mValues[row[0]] = std::move(row[1]);
}

/// A file written without a write-ahead log cannot take one up while another program reads it, and without one that
/// program would stop every write. A whole copy can: it takes the file's name, and the reader goes on with the old
/// file, which is gone once it lets go.
void KeyValueStore::TakeUpTheLogInACopy() {
    const fs::path copy = Files::UnusedName(mMainPath, "copy");
    {
        Database old(mPath);
        DatabaseCopy(old, copy).Step(-1);
    }
    fs::rename(copy, mPath);
    mDatabase = std::make_unique<Database>(mPath, Database::Journal::WriteAhead);
    Log::Info(
        "Another program is reading {0}, which has no write-ahead log yet; the game goes on in a copy of it under "
        "the same name.",
        mPath.string());
}

void KeyValueStore::SetUnreadableFileAside(const std::string& rReason, std::optional<StoreFile::Values>& rRescued) {
    mDatabase.reset();
    if (!rRescued)
        rRescued = StoreFile::ReadAsItStands(mPath);
    const fs::path aside = SetFileAside();
    mSetAsideAtLaunch.push_back(aside);
    Log::Warning("{0}. The file is kept as {1}; {2}.", rReason, aside.string(),
                 rRescued ? fmt::format("the {0} records that can be read of it go on in a new one", rRescued->size())
                          : "nothing of it can be read, so the store starts empty");
}

fs::path KeyValueStore::SetFileAside() {
    // A connection that closes copies its log into its file and then removes the log by name.
    mDatabase.reset();
    return StoreFile::SetAside(mPath, mMainPath);
}

void KeyValueStore::Rebuild(const std::string& rReason) {
    mGenerations.Abandon();
    std::string kept = "nothing was left of it";
    if (fs::exists(fs::symlink_status(mPath))) {
        try {
            kept = "what was left of it is kept as " + SetFileAside().string();
        } catch (const fs::filesystem_error& rFailure) {
            if (mPath == ReplacementPath())
                throw IoError("{0}. It cannot be set aside: {1}", rReason, rFailure.what());
            kept = fmt::format("it is left where it is, since it cannot be set aside ({0})", rFailure.code().message());
            mPath = ReplacementPath();
        }
    }
    mIsLost = true;
    Log::Warning("{0}. The file can no longer be written, so {1}, and a new one is written with the whole game{2}.",
                 rReason, kept, mPath == mMainPath ? "" : " as " + mPath.string());
    WriteAll();
}

void KeyValueStore::WriteAll() {
    mDatabase.reset();
    for (const fs::path& file : Database::FilesOf(mPath)) {
        std::error_code missing;
        fs::remove(file, missing);
    }
    mDatabase = std::make_unique<Database>(mPath, Database::Journal::WriteAhead);
    const LogMark mark = mLastMark.Next(0);
    mDatabase->Transaction([&] {
        mDatabase->Execute("CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT)");
        for (const auto& [key, value] : mValues)
            mDatabase->Execute("INSERT INTO kv(key, value) VALUES(?, ?)", {key, value});
        mark.Write(*mDatabase);
    });
    mLogBase = mDatabase->Checkpoint() ? mark.Self : 0;
    mLastMark = mark;
    mPending.clear();
    mIsLost = false;
    mHasFlushedSinceGeneration = true;
}

bool KeyValueStore::HasKey(const std::string& rKey) const {
    return mValues.contains(rKey);
}

std::string KeyValueStore::GetString(const std::string& rKey, const std::string& rDefault) const {
    const auto found = mValues.find(rKey);
    return found == mValues.end() ? rDefault : found->second;
}

void KeyValueStore::SetString(const std::string& rKey, const std::string& rValue) {
    const auto [entry, isNew] = mValues.try_emplace(rKey);
    if (isNew || entry->second != rValue)
        mPending[rKey] = entry->second = rValue;
}

void KeyValueStore::DeleteKey(const std::string& rKey) {
    if (mValues.erase(rKey) > 0)
        mPending[rKey].reset();
}

void KeyValueStore::DeleteAll() {
    for (const auto& [key, value] : mValues)
        mPending[key].reset();
    mValues.clear();
    // Else they would bring back what has just been thrown away.
    mGenerations.DeleteAll();
}

void KeyValueStore::Flush() {
    Flush(BusyFlushesAllowed);
}

void KeyValueStore::FlushForTheLastTime() {
    Flush(1);
}

void KeyValueStore::Flush(int nBusyFlushesAllowed) {
    if (mIsLost)
        return WriteAll();
    if (mPending.empty())
        return;
    try {
        WritePending();
        mBusyFlushes = 0;
    } catch (const BusyError& rFailure) {
        // Only one program can write the file at a time; one that keeps on writing, such as a database browser with
        // an edit not yet written, would otherwise keep the game from being saved for as long as it is open.
        if (++mBusyFlushes < nBusyFlushesAllowed)
            throw;
        mBusyFlushes = 0;
        Rebuild(fmt::format("{0}. Another program is writing it", rFailure.what()));
    } catch (const DamagedDatabaseError& rFailure) {
        Rebuild(rFailure.what());
    } catch (const IoError& rFailure) {
        // A file that has been made read-only fails as a failing disk does; only a look at it tells them apart.
        const std::optional<std::string> fault = Files::WhyNotReadWritable(mPath);
        if (!fault)
            throw;
        Rebuild(fmt::format("{0}. It {1}", rFailure.what(), *fault));
    }
}

void KeyValueStore::WritePending() {
    const LogMark mark = mLastMark.Next(mLogBase);
    mDatabase->Transaction([&] {
        for (const auto& [key, value] : mPending) {
            if (value)
                mDatabase->Execute("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)", {key, *value});
            else
                mDatabase->Execute("DELETE FROM kv WHERE key = ?", {key});
        }
        mark.Write(*mDatabase);
    });
    mPending.clear();
    mLastMark = mark;
    mHasFlushedSinceGeneration = true;
    // The commit is in the log; copying it into the file now keeps the log short, and finds a file that can no
    // longer be written while the game still holds everything. A log taken up whole begins anew on this state.
    const bool isWhole = mDatabase->Checkpoint();
    if (isWhole)
        mLogBase = mark.Self;
    NoteReader(!isWhole);
}

void KeyValueStore::NoteReader(bool bIsReading) {
    if (bIsReading == std::exchange(mIsReadBeside, bIsReading))
        return;
    if (bIsReading)
        Log::Info("Another program is reading {0}, so the game saves into {0}-wal beside it until it lets go.",
                  mPath.string());
    else
        Log::Info("{0} holds the whole game again.", mPath.string());
}

fs::path KeyValueStore::CopyAside(const std::string& rLabel) {
    if (!mDatabase)
        throw IoError("{0} is being made anew, and has nothing to copy yet", mPath.string());
    fs::path copy = Files::UnusedName(mPath, rLabel);
    Database::ClearCompanions(copy);
    try {
        mDatabase->Execute("VACUUM INTO ?", {copy.string()});
    } catch (const IoError&) {
        // Half a copy would be taken for a whole one.
        std::error_code ignored;
        for (const fs::path& file : Database::FilesOf(copy))
            fs::remove(file, ignored);
        throw;
    }
    return copy;
}

void KeyValueStore::AdvanceGenerations() {
    AttemptGeneration(GenerationPagesPerFrame, IsGenerationDue());
}

void KeyValueStore::CompleteDueGeneration() {
    AttemptGeneration(-1, IsGenerationDue());
}

void KeyValueStore::WriteGeneration() {
    AttemptGeneration(-1, true);
}

bool KeyValueStore::IsGenerationDue() const {
    // Closer together, they would crowd the older states out, and a pause can come every few seconds.
    return Time::RealSinceStartup() >= mLastGenerationTime + GenerationSeconds;
}

void KeyValueStore::AttemptGeneration(int nPages, bool bIsDue) {
    if (mIsLost)
        return;
    try {
        if (!mGenerations.IsUnderWay()) {
            if (!bIsDue || !mHasFlushedSinceGeneration)
                return;
            // A copy of a file that fails its check would fail it too, and the store holds everything to begin anew.
            if (const std::optional<std::string> fault = mDatabase->FaultOfQuickCheck())
                return Rebuild(fmt::format("{0} {1}", mPath.string(), *fault));
            mGenerations.Begin(*mDatabase);
            mLastGenerationTime = Time::RealSinceStartup();
        }
        mGenerations.Step(nPages);
        if (mGenerations.IsUnderWay())
            return;
        // Flushes while it was under way have reached it too.
        mHasFlushedSinceGeneration = false;
        if (std::exchange(mIsGenerationFailing, false))
            Log::Info("The save is being copied for safe keeping again.");
    } catch (const std::exception& rFailure) {
        // Whatever the copy missed, the next one must have.
        mHasFlushedSinceGeneration = true;
        if (!std::exchange(mIsGenerationFailing, true))
            Log::Warning("The save cannot be copied for safe keeping for now, and keeps trying. {0}", rFailure.what());
    }
}

} // namespace Orvane
