/*
 * Reads and writes the version table as a binary file. Load and Download differ only in how the
 * bytes arrive; ReadTable turns them into an ABVersion through Deserialize. Save goes the other
 * way through Serialize, so the two must keep one order: the base class's part, then Entries.
 */
#include "framework/assets/ABVersion.h"

#include "core/async/WebRequestAssist.h"
#include "engine/platform/BinaryReader.h"
#include "engine/platform/BinaryWriter.h"
#include "engine/platform/Files.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/assets/CommonSerializer.h"

namespace Orvane::Framework {
namespace {

using namespace Core;

Task<std::optional<ABVersion::LoaderRequest>> ReadTable(Task<Ptr<WWWAssist::LoaderRequest>> rFile) {
    const Ptr<WWWAssist::LoaderRequest> file = co_await rFile;
    std::optional<ABVersion::LoaderRequest> request;
    // Without bytes the request stays empty, and the caller decides whether that is an error, as
    // Require does.
    if (!file->Bytes.empty()) {
        request = {std::make_shared<ABVersion>(), file->Url};
        BinaryReader reader(file->Bytes);
        try {
            request->Version->Deserialize(reader);
        } catch (const Error& rError) {
            // Where reading stopped: with 100 bytes and 40 left, byte 60. The reader stands
            // outside the try so that it can still be asked here.
            const std::size_t position = file->Bytes.size() - reader.Rest().size();
            throw FormatError("The version table {0} cannot be read at byte {1}. {2}", file->Url, position,
                              rError.what());
        }
    }
    co_return request;
}

} // namespace

void ABVersion::Describe(TypeBuilder<ABVersion>& rType) {
    rType.Field("Entries", &ABVersion::Entries);
}

Task<std::optional<ABVersion::LoaderRequest>> ABVersion::Load(std::string rURL) {
    return ReadTable(WWWAssist::LoadFile(std::move(rURL)));
}

Task<std::optional<ABVersion::LoaderRequest>> ABVersion::Download(std::string rURL) {
    return ReadTable(WebRequestAssist::DownloadFile(std::move(rURL)));
}

void ABVersion::Save(const std::string& rPath) const {
    BinaryWriter writer;
    // The bytes are made in memory first, so a throw in here leaves the old file as it was.
    Serialize(writer);
    Files::WriteBytes(rPath, writer.Written());
}

void ABVersion::Serialize(BinaryWriter& rWriter) const {
    SerializerBinary::Serialize(rWriter);
    CommonSerializer::Serialize(rWriter, Entries);
}

void ABVersion::Deserialize(BinaryReader& rReader) {
    SerializerBinary::Deserialize(rReader);
    CommonSerializer::Deserialize(rReader, Entries);
}

} // namespace Orvane::Framework
