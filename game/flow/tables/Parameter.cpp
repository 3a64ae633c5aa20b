/*
 * Looks up a parameter by using the enum's number as the row ID, so SpeedUpRatio reads row 4.
 * ValueOf throws when the value cannot be had, while FindValueOf also copes with a table that was
 * not read.
 */
#include "game/flow/tables/Parameter.h"

#include "game/flow/tables/RofManager.h"

namespace Game {

int ValueOf(Parameter nParameter) {
    const int id = static_cast<int>(nParameter);
    const RofParameterRow* row = RofManager::Instance().RofParameterTable().GetDataByID(id);
    if (!row)
        throw NullError("The parameter table has no row {0}.", id);
    return row->Param1;
}

std::optional<int> FindValueOf(Parameter nParameter) {
    const RofTable<RofParameterRow>* table = RofManager::Instance().FindParameterTable();
    const RofParameterRow* row = table ? table->GetDataByID(static_cast<int>(nParameter)) : nullptr;
    return row ? std::optional(row->Param1) : std::nullopt;
}

} // namespace Game
