#pragma once

namespace Orvane::Core {

/// Registers this layer's types, after the engine's.
void RegisterCoreTypes();

} // namespace Orvane::Core
