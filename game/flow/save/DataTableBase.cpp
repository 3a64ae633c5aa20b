/*
 * Hands the table's immediate write to the storage manager's Attempt to run.
 */
#include "game/flow/save/DataTableBase.h"

#include "game/flow/save/DataStorageManager.h"

namespace Game {

void DataTableBase::ForceSave() const {
    DataStorageManager::Instance().Attempt([this] { Deref(Table).ForceSave(); });
}

} // namespace Game
