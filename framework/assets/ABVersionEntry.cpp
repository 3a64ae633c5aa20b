/*
 * Lists an entry's fields for reflection and moves them to and from the binary table, in one fixed
 * order without field names.
 */
#include "framework/assets/ABVersionEntry.h"

#include "core/serializer/ValueTypeDeserialize.h"
#include "core/serializer/ValueTypeSerialize.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/assets/CommonSerializer.h"

namespace Orvane::Framework {

using namespace Core;

void ABVersionEntry::Describe(TypeBuilder<ABVersionEntry>& rType) {
    rType.Field("N", &ABVersionEntry::N)
        .Field("V", &ABVersionEntry::V)
        .Field("M", &ABVersionEntry::M)
        .Field("S", &ABVersionEntry::S)
        .Field("D", &ABVersionEntry::D);
}

void ABVersionEntry::Serialize(BinaryWriter& rWriter) const {
    SerializerBinary::Serialize(rWriter);
    ValueTypeSerialize::Serialize(rWriter, N);
    ValueTypeSerialize::Serialize(rWriter, V);
    ValueTypeSerialize::Serialize(rWriter, M);
    ValueTypeSerialize::Serialize(rWriter, S);
    CommonSerializer::Serialize(rWriter, D);
}

void ABVersionEntry::Deserialize(BinaryReader& rReader) {
    SerializerBinary::Deserialize(rReader);
    // Order and types must match Serialize, since nothing in these calls names a field: with V and
    // S swapped, each would be read from the other's bytes. Change both methods together; tables
    // saved in the former layout would then be misread.
    N = ValueTypeDeserialize::Deserialize<std::string>(rReader);
    V = ValueTypeDeserialize::Deserialize<int>(rReader);
    M = ValueTypeDeserialize::Deserialize<std::string>(rReader);
    S = ValueTypeDeserialize::Deserialize<std::int64_t>(rReader);
    CommonSerializer::Deserialize(rReader, D);
}

} // namespace Orvane::Framework
