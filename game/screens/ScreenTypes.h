#pragma once

namespace Orvane {
class TypeModule;
}

namespace Game {

/// Adds the controllers, view models and data objects that the view templates name.
void RegisterScreenTypes(Orvane::TypeModule& rModule);

} // namespace Game
