#pragma once

#include "core/serializer/SerializerBinary.h"
#include "engine/platform/BinaryReader.h"
#include "engine/reflect/Value.h"

/// Reads nested records. A stream that ends early, nests too deeply or makes no sense throws FormatError.
namespace Orvane::Core::SerializerBinaryDeserialize {

/// Null when the stream holds no record here.
template <std::derived_from<SerializerBinary> T>
Ptr<T> Deserialize(BinaryReader& rReader) {
    if (!rReader.Read<bool>())
        return nullptr;
    const BinaryReader::Nesting nesting(rReader);
    Ptr<T> record = std::make_shared<T>();
    record->Deserialize(rReader);
    return record;
}

/// The stream names the record's type, which is made only if it is registered as a record of the expected type.
Ptr<SerializerBinary> DeserializeDynamic(BinaryReader& rReader, const Type& rExpected);

template <std::derived_from<SerializerBinary> T>
Ptr<T> DeserializeDynamic(BinaryReader& rReader) {
    return std::static_pointer_cast<T>(DeserializeDynamic(rReader, TypeOf<T>()));
}

} // namespace Orvane::Core::SerializerBinaryDeserialize
