#pragma once

#include "core/serializer/SerializerBinary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Framework {

/// One bundle in the version table.
class ABVersionEntry : public Core::SerializerBinary {
public:
    using Names = std::vector<std::string>;

    static void Describe(TypeBuilder<ABVersionEntry>& rType);

    /// A relative path such as "game/sound.ab".
    const std::string& Name() const { return N; }
    /// A higher number is newer.
    int Version() const { return V; }
    const std::string& MD5() const { return M; }
    std::int64_t Size() const { return S; }
    /// Throws NullError when the table gave no list.
    const Names& Dependencies() const { return Deref(D); }

    void Serialize(BinaryWriter& rWriter) const override;
    void Deserialize(BinaryReader& rReader) override;

    std::string N;
    int V = 0;
    std::string M;
    std::int64_t S = 0;
    std::optional<Names> D;
};

} // namespace Orvane::Framework
