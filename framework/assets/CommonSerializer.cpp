/*
 * Writes and reads the optional collections of the version table. Each writer starts with a
 * presence flag, so an absent collection and an empty one stay apart, and the readers take the
 * parts in the same order.
 */
#include "framework/assets/CommonSerializer.h"

#include "core/serializer/SerializerBinaryDeserialize.h"
#include "core/serializer/SerializerBinarySerialize.h"
#include "core/serializer/ValueTypeDeserialize.h"
#include "core/serializer/ValueTypeSerialize.h"

namespace Orvane::Framework::CommonSerializer {
namespace {

using namespace Core;

/// Every item takes at least one byte.
int CheckedCount(int nCount, const BinaryReader& rReader) {
    // Tested before memory is taken for the items. With 5 bytes left, a count of 5 passes and 6
    // throws.
    if (nCount < 0 || nCount > std::ssize(rReader.Rest()))
        throw FormatError("The data cannot hold the {0} items that it announces.", nCount);
    return nCount;
}

} // namespace

void Serialize(BinaryWriter& rWriter, const std::optional<ABVersionEntry::Names>& rNames) {
    rWriter.Write(rNames.has_value());
    if (!rNames)
        return;
    rWriter.Write(static_cast<int>(rNames->size()));
    for (const std::string& name : *rNames)
        ValueTypeSerialize::Serialize(rWriter, name);
}

void Serialize(BinaryWriter& rWriter, const std::optional<ABVersion::Table>& rTable) {
    rWriter.Write(rTable.has_value());
    if (!rTable)
        return;
    rWriter.Write(rTable->Count());
    for (const auto& [name, entry] : *rTable) {
        ValueTypeSerialize::Serialize(rWriter, name);
        SerializerBinarySerialize::Serialize(rWriter, entry);
    }
}

void Deserialize(BinaryReader& rReader, std::optional<ABVersionEntry::Names>& rNames) {
    rNames.reset();
    if (!rReader.Read<bool>())
        return;
    // emplace makes that many empty strings, and the loop fills them in place.
    for (std::string& name : rNames.emplace(CheckedCount(rReader.Read<int>(), rReader)))
        name = ValueTypeDeserialize::Deserialize<std::string>(rReader);
}

void Deserialize(BinaryReader& rReader, std::optional<ABVersion::Table>& rTable) {
    rTable.reset();
    if (!rReader.Read<bool>())
        return;
    rTable.emplace();
    // A count of -1 becomes 0 before the check, so the table is then present without items rather
    // than absent.
    for (int left = CheckedCount(std::max(rReader.Read<int>(), 0), rReader); left > 0; --left) {
        // Read into a variable first, since the order in which a call's arguments are evaluated is
        // not fixed and the name must leave the stream before the entry.
        std::string name = ValueTypeDeserialize::Deserialize<std::string>(rReader);
        rTable->Add(std::move(name), SerializerBinaryDeserialize::Deserialize<ABVersionEntry>(rReader));
    }
}

} // namespace Orvane::Framework::CommonSerializer
