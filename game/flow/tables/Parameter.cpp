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

} // namespace Game
