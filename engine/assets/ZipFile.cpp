/*
 * Wraps libzip to build archives in memory and to read entries from an archive on disk. Compress
 * adds the entries, closes the archive so that libzip writes it into a memory source, and then
 * copies the bytes out. Failures while writing throw an IoError; those while reading go through
 * Fail, which names the archive.
 */
#include "engine/assets/ZipFile.h"

#include "engine/assets/DataNode.h"

#include <fmt/format.h>
#include <zip.h>

namespace Orvane {
namespace {

/// Four times the largest picture page; an entry that claims more is damaged.
constexpr zip_uint64_t LargestEntry = 256 * 1024 * 1024;
// A low deflate level, which favours speed over size.
constexpr zip_uint32_t QuickDeflate = 3;
// Replaces the current time, which would make archives of equal entries differ.
constexpr std::time_t FixedDate = 1'000'000'000;

std::string ErrorText(int nCode) {
    zip_error_t error;
    zip_error_init_with_code(&error, nCode);
    // Copied before zip_error_fini, because the returned text belongs to the error.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

void RequireWritten(bool bWritten) {
    if (!bWritten)
        throw IoError("Cannot make a ZIP archive in memory");
}

void AddEntry(zip_t* rArchive, const ZipFile::Entry& rEntry) {
    // The final 0 leaves ownership of the data with the caller. libzip reads it only in zip_close,
    // so the entries must live until then.
    zip_source_t* source = zip_source_buffer(rArchive, rEntry.Content.data(), rEntry.Content.size(), 0);
    const zip_int64_t added = source ? zip_file_add(rArchive, rEntry.Name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    // Only a successful add hands the source to the archive; after a failed one it is still ours
    // to free.
    if (added < 0)
        zip_source_free(source);
    RequireWritten(added >= 0);
    const auto index = static_cast<zip_uint64_t>(added);
    zip_set_file_compression(rArchive, index, ZIP_CM_DEFLATE, QuickDeflate);
    zip_file_set_mtime(rArchive, index, FixedDate, 0);
}

// Needs an archive that has been closed, as nothing is in the source before that.
Bytes ContentOf(zip_source_t* rSource) {
    zip_stat_t status;
    RequireWritten(zip_source_stat(rSource, &status) == 0 && zip_source_open(rSource) == 0);
    Bytes bytes(status.size);
    const zip_int64_t count = zip_source_read(rSource, bytes.data(), bytes.size());
    // Closed before the check below, which may throw.
    zip_source_close(rSource);
    RequireWritten(count == std::ssize(bytes));
    return bytes;
}

} // namespace

Bytes ZipFile::Compress(const std::vector<Entry>& rEntries) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
    // If opening fails, the source still belongs to the pointer above. Declared second, the
    // archive is also discarded first when an entry throws.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                           &zip_discard);
    RequireWritten(archive != nullptr);
    zip_source_keep(memory.get()); // The archive has taken over the first reference.
    for (const Entry& entry : rEntries)
        AddEntry(archive.get(), entry);
    // A failed close leaves the archive allocated, so the pointer keeps it until this check has
    // passed.
    RequireWritten(zip_close(archive.get()) == 0);
    std::ignore = archive.release(); // Closing has freed it.
    return ContentOf(memory.get());
}

// The path is stored first because Fail puts it in the message. Discarding suits the deleter,
// since a read-only archive has nothing to write back.
ZipFile::ZipFile(std::filesystem::path rPath) : mPath(std::move(rPath)), mArchive(nullptr, &zip_discard) {
    int code = ZIP_ER_OK;
    mArchive.reset(zip_open(mPath.c_str(), ZIP_RDONLY, &code));
    if (!mArchive)
        Fail(ErrorText(code));
}

std::vector<std::string> ZipFile::Names() const {
    std::vector<std::string> names;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(mArchive.get(), 0));
    // An entry whose name cannot be read is skipped, so the result may be shorter than the count.
    for (zip_uint64_t index = 0; index < count; ++index)
        if (const char* name = zip_get_name(mArchive.get(), index, 0))
            names.emplace_back(name);
    return names;
}

Bytes ZipFile::Read(const std::string& rName) const {
    zip_stat_t status;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(mArchive.get(), rName.c_str(), 0),
                                                                  &zip_fclose);
    if (!file || zip_stat(mArchive.get(), rName.c_str(), 0, &status) != 0)
        Fail(fmt::format("{0}: {1}", rName, zip_strerror(mArchive.get())));
    // Checked before the buffer is allocated, so a damaged size cannot demand huge memory; exactly
    // 256 MiB still passes.
    if (status.size > LargestEntry)
        Fail(fmt::format("{0} is damaged", rName));

    // The checksum is verified only by a read that meets the end, hence the attempt at one byte more.
    Bytes bytes(status.size);
    std::uint8_t beyond = 0;
    // The first read must deliver the full stated size. The second returns 0 at a proper end, 1 if
    // the entry runs longer and -1 on an error such as a wrong checksum.
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        Fail(fmt::format("{0} is damaged", rName));
    return bytes;
}

// Line stays 0, as the error concerns the archive as a whole.
void ZipFile::Fail(std::string_view rReason) const {
    throw ContentError({mPath.string()}, rReason);
}

} // namespace Orvane
