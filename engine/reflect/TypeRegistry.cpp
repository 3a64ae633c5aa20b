/*
 * Keeps the registered types both as a list in order of registration and as an index by full name.
 * Add fills in the two together, and the queries read them.
 */
#include "engine/reflect/TypeRegistry.h"

#include "engine/base/Errors.h"
#include "engine/reflect/Type.h"

#include <unordered_map>

namespace Orvane::TypeRegistry {
namespace {

struct Registry {
    std::vector<const Type*> InOrder;
    // The keys are views into each Type's FullName, which must not change after registration.
    std::unordered_map<std::string_view, const Type*> ByName;
};

Registry& TheRegistry() {
    // Built on first use, so types can be registered during static initialization.
    static Registry registry;
    return registry;
}

} // namespace

const std::vector<const Type*>& All() {
    return TheRegistry().InOrder;
}

std::vector<const Type*> InModule(std::string_view rModule) {
    std::vector<const Type*> types = All();
    std::erase_if(types, [rModule](const Type* rType) { return rType->Module != rModule; });
    return types;
}

const Type* Find(std::string_view rFullName, std::string_view rModule) {
    const auto found = TheRegistry().ByName.find(rFullName);
    if (found == TheRegistry().ByName.end())
        return nullptr;
    return rModule.empty() || found->second->Module == rModule ? found->second : nullptr;
}

bool Add(Type& rType, std::string_view rFullName, std::string_view rModule) {
    // A filled Module is what marks a type as registered.
    if (!rType.Module.empty())
        return false;
    // Checked before anything is changed, so a throw leaves type and registry as they were.
    if (Find(rFullName))
        throw ArgumentError("Two types are registered as {0}.", rFullName);
    rType.FullName = rFullName;
    rType.Module = rModule;
    TheRegistry().InOrder.push_back(&rType);
    // The key must view the Type's own copy, since rFullName may view a temporary.
    TheRegistry().ByName.emplace(rType.FullName, &rType);
    return true;
}

} // namespace Orvane::TypeRegistry
