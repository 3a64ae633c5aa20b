#pragma once

namespace Orvane {

class TypeModule;

/// Drawing and text.
void RegisterRenderTypes(TypeModule& rModule);

} // namespace Orvane
