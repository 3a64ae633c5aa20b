#pragma once

#include "ui/GameNamespace.h"

namespace Orvane {
class TypeModule;
}

namespace Game {

/// The components of the stage and the tutorial.
void RegisterWorldTypes(TypeModule& rModule);

} // namespace Game
