#pragma once

#include "engine/reflect/Object.h"

namespace Orvane {
class BinaryReader;
class BinaryWriter;
} // namespace Orvane

namespace Orvane::Core {

/// Base of a record that writes its members one after the other, and reads them back in the same order. A stream has
/// no header, names or tags. An override calls its base's first.
class SerializerBinary : public Object {
public:
    static void Describe(TypeBuilder<SerializerBinary>& rType);

    virtual void Serialize(BinaryWriter& /*rWriter*/) const {}
    virtual void Deserialize(BinaryReader& /*rReader*/) {}
};

} // namespace Orvane::Core
