/*
 * Declares the single call that registers the UI toolkit's types.
 */
#pragma once

namespace Orvane {

class TypeModule;

void RegisterToolkitTypes(TypeModule& rModule);

} // namespace Orvane
