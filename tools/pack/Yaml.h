#pragma once

#include "engine/assets/DataNode.h"

namespace Orvane::Pack {

/// Parses one YAML document; `rFile` is the name its nodes and errors carry. A repeated key is an error.
DataNode ParseYaml(const std::string& rText, const std::string& rFile);

} // namespace Orvane::Pack
