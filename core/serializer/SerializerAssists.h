#pragma once

#include "engine/reflect/Type.h"

/// For a tool that generates records' code: which members a record streams, and the texts that name them.
namespace Orvane::Core::SerializerAssists {

/// The type's own public members not marked SBIgnoreAttribute, then its own other instance members marked
/// SBEnableAttribute. A property that cannot be both read and written is logged and left out.
std::vector<const Member*> FindSerializeMembers(const Type& rType);

/// Null for a member that is neither field nor property.
const Type* GetMemberType(const Member& rMember);
std::string GetTypeName(const Type& rType);
/// The value that a read starts from.
std::string GetDeserializeUnwrap(const Type& rType);
/// Whether it is a character, a number or a text, or with the flag, a record.
bool IsBaseType(const Type& rType, bool bIncludeRecords);
/// The member as an expression to write.
std::string GetClassMemberDummyText(const Member& rMember);
/// The cast, if any, between what is read and the member.
std::string GetClassMemberTypeText(const Member& rMember);

} // namespace Orvane::Core::SerializerAssists
