#pragma once

#include "engine/base/Ptr.h"

#include <string>

namespace Orvane::Core {

class JsonNode;

enum class JsonSymbolType {
    Unknown,
    ObjStart,
    ObjEnd,
    ArrayStart,
    ArrayEnd,
    ObjSplit,     ///< a comma
    ElementSplit, ///< a colon
    Key,          ///< a member's name
    Value,        ///< a scalar or a finished container
    Element,      ///< a finished array element, or a finished member as an object of that one member
};

/// One entry of the parser's stack.
struct JsonSymbolItem {
    JsonSymbolType type = JsonSymbolType::Unknown;
    std::string value; ///< the name that a Key carries
    Ptr<JsonNode> node;
};

} // namespace Orvane::Core
