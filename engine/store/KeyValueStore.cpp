#include "engine/store/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/base/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/store/Database.h"
#include "engine/store/FolderLock.h"

#include <utility>

namespace Orvane {

namespace fs = std::filesystem;

namespace {

struct DataFolderStore {
    KeyValueStore Store{Paths::DataFolder()};
};

} // namespace

KeyValueStore& KeyValueStore::Instance() {
    return Runtime::Local<DataFolderStore>().Store;
}

KeyValueStore::KeyValueStore(const fs::path& rFolder)
    : mPath(rFolder / FileName), mGenerations(mPath), mLastGenerationTime(Time::RealSinceStartup()) {
    Files::CreateFolder(rFolder);
    mLock = std::make_unique<FolderLock>(rFolder);
    // What a crash cut short.
    mGenerations.Abandon();
    try {
        Open();
    } catch (const DamagedDatabaseError& rError) {
        SetUnreadableFileAside(rError.what());
        Open();
    }
}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::Open() {
    mValues.clear();
    mDatabase = std::make_unique<Database>(mPath);
    mDatabase->Execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)");
    for (Database::Row& row : mDatabase->Execute("SELECT key, value FROM kv"))
        mValues[row[0]] = std::move(row[1]);
}

void KeyValueStore::SetUnreadableFileAside(const std::string& rReason) {
    const fs::path aside = SetFileAside();
    Log::Warning("{0}. The file is kept as {1}; starting with no saved data.", rReason, aside.string());
}

fs::path KeyValueStore::SetFileAside() {
    const fs::path aside = Files::UnusedName(mPath, "damaged");
    fs::rename(mPath, aside);
    mDatabase.reset();
    // Its journal belongs to it, and would be played back into the next file.
    const fs::path journal = mPath.string() + "-journal";
    if (fs::exists(journal))
        fs::rename(journal, aside.string() + "-journal");
    return aside;
}

void KeyValueStore::Rebuild(const std::string& rReason) {
    mGenerations.Abandon();
    std::string kept = "nothing was left of it";
    try {
        if (fs::exists(mPath))
            kept = "what was left of it is kept as " + SetFileAside().string();
    } catch (const fs::filesystem_error& rFailure) {
        throw IoError("{0}. It cannot be set aside: {1}", rReason, rFailure.what());
    }
    mIsLost = true;
    Log::Warning("{0}. The file can no longer be written, so {1}, and a new one is written with the whole game.",
                 rReason, kept);
    WriteAll();
}

void KeyValueStore::WriteAll() {
    mDatabase.reset();
    std::error_code missing;
    fs::remove(mPath, missing);
    fs::remove(mPath.string() + "-journal", missing);
    mDatabase = std::make_unique<Database>(mPath);
    mDatabase->Transaction([this] {
        mDatabase->Execute("CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT)");
        for (const auto& [key, value] : mValues)
            mDatabase->Execute("INSERT INTO kv(key, value) VALUES(?, ?)", {key, value});
    });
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
    if (mIsLost)
        return WriteAll();
    if (mPending.empty())
        return;
    try {
        WritePending();
    } catch (const DamagedDatabaseError& rFailure) {
        Rebuild(rFailure.what());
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
        fs::remove(copy, ignored);
        fs::remove(copy.string() + "-journal", ignored);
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
