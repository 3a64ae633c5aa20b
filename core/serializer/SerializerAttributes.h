#pragma once

#include "core/reflect/ICustomAttributeProviderExpand.h"
#include "engine/reflect/TypeBuilder.h"

namespace Orvane::Core {

/// Leaves a public member out of a record's stream.
struct SBIgnoreAttribute {};

/// Takes a NonPublic member in.
struct SBEnableAttribute {};

/// The member is written with the name of its run-time type.
struct SBDynamicAttribute {};

/// Puts a record class into a named group.
struct SBGroupAttribute {
    static void Describe(TypeBuilder<SBGroupAttribute>& rType) { rType.Mark(NotInherited{}); }

    std::string GroupName;
};

/// The same for the class and every class derived from it.
struct SBGroupIneritedAttribute {
    std::string GroupName;
};

} // namespace Orvane::Core
