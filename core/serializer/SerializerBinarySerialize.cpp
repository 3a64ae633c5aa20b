/*
 * Writes nested records behind a presence flag, so a null record costs just the flag. The order of
 * writes must match SerializerBinaryDeserialize step by step.
 */
#include "core/serializer/SerializerBinarySerialize.h"

#include "core/serializer/ValueTypeSerialize.h"
#include "engine/reflect/Type.h"

namespace Orvane::Core::SerializerBinarySerialize {

void Serialize(BinaryWriter& rWriter, const Ptr<const SerializerBinary>& rRecord) {
    rWriter.Write(rRecord != nullptr);
    if (rRecord)
        rRecord->Serialize(rWriter);
}

void SerializeDynamic(BinaryWriter& rWriter, const Ptr<const SerializerBinary>& rRecord) {
    rWriter.Write(rRecord != nullptr);
    if (!rRecord)
        return;
    // The name goes before the members because the reader must construct the object before it can
    // fill it.
    ValueTypeSerialize::Serialize(rWriter, rRecord->GetType().FullName);
    rRecord->Serialize(rWriter);
}

} // namespace Orvane::Core::SerializerBinarySerialize
