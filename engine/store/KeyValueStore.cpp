#include "engine/store/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/store/Database.h"
#include "engine/store/FolderLock.h"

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

KeyValueStore::KeyValueStore(const fs::path& rFolder) : mPath(rFolder / FileName) {
    Files::CreateFolder(rFolder);
    mLock = std::make_unique<FolderLock>(rFolder);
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
    mDatabase.reset();
    const fs::path aside = Files::UnusedName(mPath, "damaged");
    fs::rename(mPath, aside);
    Log::Warning("{0}. The file is kept as {1}; starting with no saved data.", rReason, aside.string());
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
}

void KeyValueStore::Flush() {
    if (mPending.empty())
        return;
    mDatabase->Transaction([this] {
        for (const auto& [key, value] : mPending) {
            if (value)
                mDatabase->Execute("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)", {key, *value});
            else
                mDatabase->Execute("DELETE FROM kv WHERE key = ?", {key});
        }
    });
    mPending.clear();
}

fs::path KeyValueStore::CopyAside(const std::string& rLabel) {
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

} // namespace Orvane
