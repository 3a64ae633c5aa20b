/*
 * Reads a nested record whose class is named in the stream: a presence flag, the full type name,
 * then the members.
 */
#include "core/serializer/SerializerBinaryDeserialize.h"

#include "core/reflect/ReflectionAssist.h"
#include "core/serializer/ValueTypeDeserialize.h"
#include "engine/reflect/TypeRegistry.h"

namespace Orvane::Core::SerializerBinaryDeserialize {

Ptr<SerializerBinary> DeserializeDynamic(BinaryReader& rReader, const Type& rExpected) {
    if (!rReader.Read<bool>())
        return nullptr;
    // Must live until the return, so that records read inside this one count as nested deeper.
    const BinaryReader::Nesting nesting(rReader);
    const auto name = ValueTypeDeserialize::Deserialize<std::string>(rReader);
    const Type* type = TypeRegistry::Find(name);
    // Checked before anything is constructed. The template overload casts the result statically
    // and relies on the test against rExpected.
    if (!type || !type->IsA(TypeOf<SerializerBinary>()) || !type->IsA(rExpected))
        throw FormatError("The stream names {0}, which is no registered {1}.", name, rExpected.FullName);
    Ptr<SerializerBinary> record = ReflectExpand::TConstruct<SerializerBinary>(*type);
    record->Deserialize(rReader);
    return record;
}

} // namespace Orvane::Core::SerializerBinaryDeserialize
