#include "game/flow/save/TDataStorageTable.h"

#include "core/json/JsonClass.h"
#include "core/json/JsonParser.h"
#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/save/DataStorageManager.h"

namespace Game {
namespace {

Ptr<DataTableBase> ReadRecord(const std::string& rText, const Type& rType, IDataStorageTable& rOwner) {
    const Ptr<JsonNode> node = JsonParser::Parse(rText);
    if (!std::dynamic_pointer_cast<JsonClass>(node))
        throw FormatError("It is no JSON object.");

    // The JSON reader only logs a value that does not convert and reads it as 0, which would then be saved over it.
    bool hasLostValue = false;
    const Log::Sink watch([&](Log::Level nLevel, std::string_view) { hasLostValue |= nLevel == Log::Level::Error; });
    auto record = node->ToObject(rType).As<Ptr<DataTableBase>>();
    if (hasLostValue)
        throw FormatError("One of its values is of the wrong kind.");

    Deref(record).Table = &rOwner;
    record->CheckPlayable();
    return record;
}

} // namespace

void DataStorageTable::Load() {
    const std::string text = KeyValueStore::Instance().GetString(Key());
    const Ptr<DataTableBase> stored = text.empty() ? nullptr : TryRead(text);
    HasData = stored != nullptr;
    mValue = HasData ? stored : MakeRecord();
    mValue->Table = this;
    mIsDirty = false;
}

Ptr<DataTableBase> DataStorageTable::TryRead(const std::string& rText) {
    try {
        return ReadRecord(rText, RecordType(), *this);
    } catch (const std::exception& rFailure) {
        const std::filesystem::path copy = DataStorageManager::Instance().KeepDamagedStore();
        if (!std::exchange(mIsDamageReported, true))
            Log::Error("The saved record {0} is damaged and starts afresh. {1} The old save is kept as {2}.",
                       mTableName, rFailure.what(), copy.string());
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
