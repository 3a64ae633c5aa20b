#pragma once

namespace Orvane::Framework {

/// Registers this layer's types, after those of the layers it stands on.
void RegisterFrameworkTypes();

} // namespace Orvane::Framework
