#include "game/GameTypes.h"

#include "ui/UITypes.h"

namespace Game {

void RegisterTypes() {
    Orvane::UI::RegisterUITypes();
}

} // namespace Game
