#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"

namespace Orvane {

/// Registers types under one module and one namespace. Registering a type again does nothing.
///
///     TypeModule("Game", "Game").Add<ShopController, ViewController>("ShopController");
class TypeModule {
public:
    TypeModule(std::string_view rModule, std::string_view rNamespace)
        : mModule(rModule), mPrefix(rNamespace.empty() ? std::string() : std::string(rNamespace) + '.') {}

    /// Adds T with its direct base, its public constructor without parameters and whatever T::Describe lists.
    template <class T, class TBase = void>
    TypeModule& Add(std::string_view rName) {
        Type* type = Name<T>(rName);
        if (!type)
            return *this;
        if constexpr (!std::is_void_v<TBase>) {
            type->Base = &TypeOf<TBase>();
            type->ToBase = [](void* rAddress) -> void* { return static_cast<TBase*>(static_cast<T*>(rAddress)); };
        }
        TypeBuilder<T> builder(*type);
        if constexpr (std::is_default_constructible_v<T> && (ObjectType<T> || std::is_copy_constructible_v<T>))
            builder.Constructor();
        if constexpr (requires { T::Describe(builder); })
            T::Describe(builder);
        return *this;
    }

    template <class T>
    TypeModule& AddEnum(std::string_view rName, std::initializer_list<std::pair<const char*, T>> rEnumerators) {
        if (Type* type = Name<T>(rName))
            for (const auto& [name, value] : rEnumerators)
                type->Enumerators.push_back({name, static_cast<std::int64_t>(value)});
        return *this;
    }

    /// For an enumeration that counts up from 0.
    template <class T>
    TypeModule& AddEnum(std::string_view rName, std::initializer_list<const char*> rNames) {
        if (Type* type = Name<T>(rName))
            for (const char* name : rNames)
                type->Enumerators.push_back({name, std::ssize(type->Enumerators)});
        return *this;
    }

private:
    /// The type to fill in, or null when it is registered already.
    template <class T>
    Type* Name(std::string_view rName) const {
        Type& type = Detail::Deduce<T>();
        return TypeRegistry::Add(type, mPrefix + std::string(rName), mModule) ? &type : nullptr;
    }

    std::string mModule;
    std::string mPrefix;
};

} // namespace Orvane
