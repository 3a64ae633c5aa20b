#pragma once

#include <string_view>
#include <vector>

namespace Orvane {

class Type;

/// The registered types. They are added through a TypeModule and stay for the life of the process.
namespace TypeRegistry {

/// Every type, in the order of registration.
const std::vector<const Type*>& All();
std::vector<const Type*> InModule(std::string_view rModule);
/// The type of that full name, in that module or in any; null when there is none.
const Type* Find(std::string_view rFullName, std::string_view rModule = {});

/// Names a type; false when it was registered before. Giving two types one name throws ArgumentError.
bool Add(Type& rType, std::string_view rFullName, std::string_view rModule);

} // namespace TypeRegistry
} // namespace Orvane
