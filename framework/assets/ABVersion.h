#pragma once

#include "core/collections/Dict.h"
#include "engine/task/Task.h"
#include "framework/assets/ABVersionEntry.h"

namespace Orvane::Framework {

/// The version table: every bundle of a platform, with its version, digest, size and dependencies.
class ABVersion : public Core::SerializerBinary {
public:
    using Table = Core::Dict<std::string, Ptr<ABVersionEntry>>;

    struct LoaderRequest {
        Ptr<ABVersion> Version;
        std::string Url;
    };

    static constexpr const char* ABVersion_File_Bin = "ABVersion.Bin";
    static constexpr const char* ABVersion_File_MD5 = "ABVersion_MD5.Bin";
    static constexpr const char* ABVersion_File_Json = "ABVersion.Json";

    static void Describe(TypeBuilder<ABVersion>& rType);

    /// Both give nothing for a missing or empty file, and fault on a damaged one.
    static Task<std::optional<LoaderRequest>> Load(std::string rURL);
    static Task<std::optional<LoaderRequest>> Download(std::string rURL);

    /// Creates missing folders, and replaces the file in one step.
    void Save(const std::string& rPath) const;
    /// Null when there is none of that name.
    Ptr<ABVersionEntry> GetEntry(const std::string& rABName) const { return Entries ? (*Entries)[rABName] : nullptr; }

    void Serialize(BinaryWriter& rWriter) const override;
    void Deserialize(BinaryReader& rReader) override;

    /// By bundle name.
    std::optional<Table> Entries;
};

} // namespace Orvane::Framework
