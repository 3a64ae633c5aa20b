/*
 * Declares the one call that adds the graphics types to a module.
 */
#pragma once

namespace Orvane {
class TypeModule;
}

namespace Orvane::Framework {

void RegisterGraphicsTypes(TypeModule& rModule);

} // namespace Orvane::Framework
