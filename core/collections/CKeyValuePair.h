#pragma once

#include "engine/base/SourceName.h"

#include <fmt/format.h>
#include <string>

namespace Orvane::Core {

/// One entry of a Dict, handed out as a copy: changing it changes nothing in the dictionary.
template <class TKey, class TValue>
struct CKeyValuePair {
    TKey Key{};
    TValue Value{};

    std::string ToString() const {
        return fmt::format("CKeyValuePair<{0},{1}>({2}, {3})", SourceName(typeid(TKey)), SourceName(typeid(TValue)),
                           Key, Value);
    }

    bool operator==(const CKeyValuePair&) const = default;
};

} // namespace Orvane::Core
