#pragma once

namespace Orvane::UI {

/// Registers the types of the user-interface framework and of the layers below it.
void RegisterUITypes();

} // namespace Orvane::UI
