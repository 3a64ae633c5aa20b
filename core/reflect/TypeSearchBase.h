#pragma once

#include "engine/reflect/Type.h"

#include <optional>

namespace Orvane::Core {

/// The root of all type searches. Its functions give the lists of a search that is known only by its Type. For a search
/// that lacks the list they log and give nothing; for a type that is no search they throw NullError.
struct TypeSearchBase {
    static std::optional<std::vector<const Type*>> GetTypes(const Type& rSearchClass);
    static std::optional<std::vector<std::string>> GetTypeNames(const Type& rSearchClass);
    static std::optional<std::vector<std::string>> GetTypeFullNames(const Type& rSearchClass);
};

/// Marks a field whose text names one of the types that a search finds.
struct TypeSearchAttribute {
    std::optional<std::vector<std::string>> TypeFullNames() const {
        return TypeSearchBase::GetTypeFullNames(Deref(TypeSearchType));
    }

    const Type* TypeSearchType = nullptr;
};

} // namespace Orvane::Core
