#include "game/flow/save/TDataStorageTable.h"

#include "core/json/JsonParser.h"
#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/save/DataStorageManager.h"
#include "game/flow/save/RecordText.h"

namespace Game {

void DataStorageTable::Load() {
    DataStorageManager::Instance().RecoverDamagedRecords();
    const std::string text = KeyValueStore::Instance().GetString(Key());
    const Ptr<DataTableBase> stored = text.empty() ? nullptr : TryRead(text);
    HasData = stored != nullptr;
    mValue = HasData ? stored : MakeRecord();
    mValue->Table = this;
    mIsDirty = false;
}

Ptr<DataTableBase> DataStorageTable::TryRead(const std::string& rText) {
    try {
        return ReadRecord(rText, RecordType(), mTableName);
    } catch (const std::exception& rFailure) {
        const std::string kept = DataStorageManager::Instance().KeepDamagedStore();
        if (!std::exchange(mIsDamageReported, true))
            Log::Error("The saved record {0} is damaged and starts afresh. {1} {2}", mTableName, rFailure.what(), kept);
        return nullptr;
    }
}

void DataStorageTable::Save() {
    if (mIsDirty)
        ForceSave();
}

void DataStorageTable::ForceSave() {
    KeyValueStore& store = KeyValueStore::Instance();
    store.SetString(Key(), mValue ? JsonParser::ToJsonNode(*mValue)->ToString() : "");
    mIsDirty = true;
    store.Flush();
    mIsDirty = false;
    DataStorageManager::Instance().NoteWritten();
}

} // namespace Game
