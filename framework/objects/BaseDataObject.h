#pragma once

#include "engine/reflect/Value.h"

namespace Orvane::Framework {

enum class BaseDataType { Int, Long, Float, Double, String };

/// A named plain value.
struct BaseDataObject {
    std::string Name;
    Value Object;
    std::string Type;
};

/// A named plain value as a tool edits it: Type tells which of the fields counts.
struct BaseDataDisplayObject {
    std::string Name;
    int IntObject = 0;
    std::int64_t LongObject = 0;
    float FloatObject = 0;
    double DoubleObject = 0;
    std::string StringObject;
    std::string Type;
};

} // namespace Orvane::Framework
