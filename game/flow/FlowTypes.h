#pragma once

namespace Orvane {
class TypeModule;
}

namespace Game {

/// Adds the saved records and the components of the launch and the services.
void RegisterFlowTypes(Orvane::TypeModule& rModule);

} // namespace Game
