#pragma once

#include "engine/base/Ptr.h"
#include "engine/reflect/Object.h"
#include "game/flow/save/IDataStorageTable.h"
#include "ui/GameNamespace.h"

namespace Game {

/// Base of every saved record. Its registered fields are what is saved.
class DataTableBase : public Object {
public:
    bool IsDirty() const { return Deref(Table).IsDirty(); }
    /// Has the record written by the next periodic save.
    void SetDirty() const { Deref(Table).SetDirty(); }
    /// Writes the record now. If the disk fails, the caller goes on and the periodic save makes up for it.
    void ForceSave() const;

    /// Throws FormatError when a record that was read for the table named rTableName cannot be played, naming the field
    /// and its value. A record read from an older copy of the store has no table yet, so the name is given. A table
    /// that was not loaded judges nothing: the launch has failed then, and the save is not to blame.
    virtual void CheckPlayable(std::string_view /*rTableName*/) const {}

    /// The owner.
    IDataStorageTable* Table = nullptr;
};

} // namespace Game
