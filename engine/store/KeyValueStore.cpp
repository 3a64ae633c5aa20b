#include "engine/store/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/base/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/store/Database.h"
#include "engine/store/DatabaseCopy.h"
#include "engine/store/FolderLock.h"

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

/// What stops the store from using the file and those beside it in place, as in "save.db-wal is a folder".
std::optional<std::string> FaultOfStoreFile(const fs::path& rFile) {
    for (const fs::path& file : Database::FilesOf(rFile))
        if (const std::optional<std::string> fault = Files::WhyNotReadWritable(file))
            return fmt::format("{0} {1}", file.string(), *fault);
    return std::nullopt;
}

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
    ChooseFile();
    try {
        Open();
    } catch (const DamagedDatabaseError& rError) {
        SetUnreadableFileAside(rError.what());
        Open();
    } catch (const BusyError& rError) {
        // Another program holds the file shut. The generations hold the game; without one, setting the file aside
        // would start the player over, so the launch waits for that program to let go.
        if (mGenerations.Read().empty())
            throw;
        SetUnreadableFileAside(fmt::format("{0}. Another program holds it", rError.what()));
        Open();
    }
}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::ChooseFile() {
    const fs::path replacement = ReplacementPath();
    if (fs::exists(fs::symlink_status(replacement))) {
        const std::optional<std::string> fault = FaultOfStoreFile(replacement);
        if (!fault)
            return PutReplacementBack();
        SetUnusableFileAside(replacement, *fault);
    }
    if (const std::optional<std::string> fault = FaultOfStoreFile(mMainPath);
        fault && !SetUnusableFileAside(mMainPath, *fault)) {
        mPath = replacement;
        Log::Warning("The game is kept in {0} instead.", mPath.string());
    }
}

void KeyValueStore::PutReplacementBack() {
    const fs::path replacement = ReplacementPath();
    try {
        std::string old;
        if (fs::exists(fs::symlink_status(mMainPath)))
            old = fmt::format(" The old one is kept as {0}.", SetAside(mMainPath).string());
        Database::MoveWithCompanions(replacement, mMainPath);
        Log::Warning("The game saved in {0} takes the place of {1} again.{2}", replacement.string(), FileName, old);
    } catch (const fs::filesystem_error& rFailure) {
        mPath = replacement;
        Log::Warning("{0} still cannot be set aside ({1}), so the game is kept in {2}.", mMainPath.string(),
                     rFailure.code().message(), replacement.string());
    }
}

bool KeyValueStore::SetUnusableFileAside(const fs::path& rFile, const std::string& rReason) const {
    // The generations hold the game, and the store's recovery takes it from them.
    try {
        Log::Warning("{0}. It is kept as {1}, and a new one takes its place.", rReason, SetAside(rFile).string());
        return true;
    } catch (const fs::filesystem_error& rFailure) {
        Log::Warning("{0}, and it cannot be set aside ({1}), so it is left where it is.", rReason,
                     rFailure.code().message());
        return false;
    }
}

void KeyValueStore::Open() {
    mValues.clear();
    try {
        mDatabase = std::make_unique<Database>(mPath, Database::Journal::WriteAhead);
    } catch (const JournalKeptError&) {
        TakeUpTheLogInACopy();
    }
    mDatabase->Execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)");
    mDatabase->Checkpoint();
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

void KeyValueStore::SetUnreadableFileAside(const std::string& rReason) {
    const fs::path aside = SetFileAside();
    Log::Warning("{0}. The file is kept as {1}; starting with no saved data.", rReason, aside.string());
}

fs::path KeyValueStore::SetFileAside() {
    // A connection that closes copies its log into its file and then removes the log by name.
    mDatabase.reset();
    return SetAside(mPath);
}

fs::path KeyValueStore::SetAside(const fs::path& rFile) const {
    const fs::path aside = Files::UnusedName(mMainPath, "damaged");
    Database::MoveWithCompanions(rFile, aside);
    return aside;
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
    mDatabase->Transaction([this] {
        mDatabase->Execute("CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT)");
        for (const auto& [key, value] : mValues)
            mDatabase->Execute("INSERT INTO kv(key, value) VALUES(?, ?)", {key, value});
    });
    mDatabase->Checkpoint();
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
    mDatabase->Transaction([this] {
        for (const auto& [key, value] : mPending) {
            if (value)
                mDatabase->Execute("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)", {key, *value});
            else
                mDatabase->Execute("DELETE FROM kv WHERE key = ?", {key});
        }
    });
    mPending.clear();
    mHasFlushedSinceGeneration = true;
    // The commit is in the log; copying it into the file now keeps the log short, and finds a file that can no
    // longer be written while the game still holds everything.
    NoteReader(!mDatabase->Checkpoint());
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
