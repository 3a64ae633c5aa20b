/*
 * Moves one record between its text in the store and mValue. Load requires the recovery to have
 * run, and puts either the stored record or a fresh one in mValue; Save goes through ForceSave,
 * and only when the record is dirty.
 */
#include "game/flow/save/TDataStorageTable.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/save/DataStorageManager.h"
#include "game/flow/save/SavedRecords.h"

namespace Game {

void DataStorageTable::Load() {
    DataStorageManager::Instance().RequireRecovered();
    const std::string text = KeyValueStore::Instance().GetString(Key());
    const Ptr<DataTableBase> stored = text.empty() ? nullptr : TryRead(text);
    HasData = stored != nullptr;
    mValue = HasData ? stored : MakeRecord();
    mValue->Table = this;
    mIsDirty = false;
}

Ptr<DataTableBase> DataStorageTable::TryRead(const std::string& rText) {
    const std::optional<SavedRecord> saved = FindSavedRecord(mTableName);
    const RecordReading reading = Read(rText, saved ? saved->Place : RecordPlace{});
    if (reading.IsGood())
        return reading.Record;
    // The copy is asked for at each failed read, the log line written only at the first.
    const std::string kept = DataStorageManager::Instance().KeepDamagedStore();
    if (!std::exchange(mIsDamageReported, true))
        Log::Error("The saved record {0} is damaged and starts afresh. {1} {2}", mTableName, reading.Sentences(), kept);
    return nullptr;
}

void DataStorageTable::Save() {
    if (mIsDirty)
        ForceSave();
}

void DataStorageTable::ForceSave() {
    KeyValueStore& store = KeyValueStore::Instance();
    store.SetString(Key(), mValue ? WriteRecordText(*mValue) : "");
    // Dirty until the flush returns: if Flush throws, the next Save tries again, even after a
    // forced save of an unchanged record.
    mIsDirty = true;
    store.Flush();
    mIsDirty = false;
    DataStorageManager::Instance().NoteWritten();
}

} // namespace Game
