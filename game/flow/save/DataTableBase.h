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

    /// The owner.
    IDataStorageTable* Table = nullptr;
};

} // namespace Game
