#pragma once

#include "game/flow/save/RecordText.h"

namespace Game {

/// Keeps one record as JSON text in the key-value store, sealed with its checksum. The launch has mended every stored
/// record before the first load; a text that fails since counts as missing, but only after the whole store has been
/// copied aside.
class DataStorageTable : public IDataStorageTable {
public:
    static constexpr const char* kConstDataTablePrefix = "DATA_STORAGE_";

    const std::string& TableName() const override { return mTableName; }
    void SetTableName(std::string rName) override { mTableName = std::move(rName); }
    bool IsDirty() const override { return mIsDirty; }
    void SetIsDirty(bool bIsDirty) { mIsDirty = bIsDirty; }
    void SetDirty() override { mIsDirty = true; }

    void Load() override;
    void Save() override;
    void ForceSave() override;

    /// Whether the last Load found a record.
    bool HasData = false;

protected:
    virtual Ptr<DataTableBase> MakeRecord() const = 0;
    virtual RecordReading Read(const std::string& rText, const RecordPlace& rPlace) const = 0;

    Ptr<DataTableBase> mValue;

private:
    std::string Key() const { return kConstDataTablePrefix + mTableName; }
    /// Null when the text is damaged.
    Ptr<DataTableBase> TryRead(const std::string& rText);

    std::string mTableName;
    bool mIsDirty = false;
    /// The launch loads each table several times, and should complain once.
    bool mIsDamageReported = false;
};

template <std::derived_from<DataTableBase> T>
class TDataStorageTable : public DataStorageTable {
public:
    /// The record, until the next Load. Throws NullError before the first.
    T& Value() const { return static_cast<T&>(Deref(mValue)); }
    void SetValue(Ptr<T> rValue) { mValue = std::move(rValue); }

private:
    Ptr<DataTableBase> MakeRecord() const override { return std::make_shared<T>(); }
    RecordReading Read(const std::string& rText, const RecordPlace& rPlace) const override {
        return ReadRecordText<T>(rText, rPlace);
    }
};

} // namespace Game
