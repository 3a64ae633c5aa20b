#pragma once

#include <string>
#include <typeinfo>

namespace Orvane {

/// A type's name as the source code spells it, for messages.
std::string SourceName(const std::type_info& rType);

} // namespace Orvane
