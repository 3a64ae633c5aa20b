#pragma once

#include <string>

namespace Game {

/// One named record in the persistent store.
class IDataStorageTable {
public:
    virtual ~IDataStorageTable() = default;

    virtual const std::string& TableName() const = 0;
    virtual void SetTableName(std::string rName) = 0;
    virtual bool IsDirty() const = 0;
    virtual void SetDirty() = 0;

    /// Replaces the record by the stored one, or by a fresh one when none can be read.
    virtual void Load() = 0;
    /// Writes the record if it is dirty.
    virtual void Save() = 0;
    /// Writes the record and flushes the store. When that throws, the record is left dirty.
    virtual void ForceSave() = 0;
};

} // namespace Game
