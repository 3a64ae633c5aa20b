/*
 * Reads and writes whole files through C streams and POSIX descriptors, and turns each failure
 * into an IoError with the system's reason. Writing goes to a new file beside the target, which a
 * rename then puts in place. Damaged files are moved out of the way under a numbered name. Since
 * errno holds only the latest failure, it is fetched before any clean-up call can change it.
 */
#include "engine/platform/Files.h"

#include "engine/base/Errors.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fmt/format.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane::Files {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

constexpr std::size_t ChunkSize = 64 * 1024;

[[noreturn]] void Fail(std::string_view rAction, const fs::path& rPath, std::error_code rReason) {
    throw IoError("Cannot {0} {1}: {2}", rAction, rPath.string(), rReason.message());
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Writes straight to the path, so a failure can leave part of the content there; WriteBytes
// therefore gives it a temporary name.
std::error_code WriteInPlace(const fs::path& rPath, ByteView rBytes) {
    const File file(std::fopen(rPath.c_str(), "wb"), &std::fclose);
    // The content is written as one item, so 1 means all of it; an empty one would return 0 and is
    // let through beforehand. The flush brings out late errors such as a full disk, which the
    // closing of the stream would drop.
    const bool written = file && (rBytes.empty() || std::fwrite(rBytes.data(), rBytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0;
    return written ? std::error_code() : LastError();
}

} // namespace

Bytes ReadBytes(const fs::path& rPath) {
    // Without blocking, a pipe that nobody writes to would hold the reader for ever.
    const int descriptor = open(rPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        Fail("read", rPath, LastError());
    // From here the stream owns the descriptor and closes it on every way out; only when fdopen
    // fails must it be closed by hand.
    const File file(fdopen(descriptor, "rb"), &std::fclose);
    if (!file) {
        // Fetched first, as close may overwrite errno.
        const std::error_code reason = LastError();
        close(descriptor);
        Fail("read", rPath, reason);
    }
    // A folder reads as nothing, and a device such as /dev/zero never ends.
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        Fail("read", rPath, LastError());
    if (S_ISDIR(status.st_mode))
        Fail("read", rPath, std::make_error_code(std::errc::is_a_directory));
    if (!S_ISREG(status.st_mode))
        throw IoError("Cannot read {0}: it is no ordinary file", rPath.string());
    Bytes bytes;
    std::array<std::uint8_t, ChunkSize> chunk;
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get()))
        bytes.insert(bytes.end(), chunk.data(), chunk.data() + count);
    // fread returns 0 both at the end and on an error, so the loop's end alone does not prove that
    // the file was read whole.
    if (std::ferror(file.get()))
        Fail("read", rPath, LastError());
    return bytes;
}

std::string ReadText(const fs::path& rPath) {
    return std::string(AsText(ReadBytes(rPath)));
}

void WriteBytes(const fs::path& rPath, ByteView rBytes) {
    if (rPath.has_parent_path())
        CreateFolder(rPath.parent_path());
    // It lies in the same folder because a rename cannot cross file systems, and the process
    // number keeps two running programs from writing to the same new file.
    const fs::path aside = fmt::format("{0}.new-{1}", rPath.string(), getpid());
    std::error_code error = WriteInPlace(aside, rBytes);
    if (!error)
        fs::rename(aside, rPath, error);
    if (error) {
        // A separate code, so that a failed removal does not replace the reason that is reported.
        std::error_code ignored;
        fs::remove(aside, ignored);
        Fail("write", rPath, error);
    }
}

void WriteText(const fs::path& rPath, std::string_view rText) {
    WriteBytes(rPath, AsBytes(rText));
}

void CreateFolder(const fs::path& rFolder) {
    std::error_code error;
    fs::create_directories(rFolder, error);
    if (error)
        Fail("create the folder", rFolder, error);
}

std::optional<std::string> WhyNotReadWritable(const fs::path& rPath) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(rPath, error);
    // Asked before the error, which may be set for a missing file too.
    if (status.type() == fs::file_type::not_found)
        return std::nullopt;
    if (error)
        return fmt::format("cannot be looked at: {0}", error.message());
    // A link's target may be anything, even nothing: what is written through it would go wherever it points.
    if (fs::is_symlink(status))
        return "is a link";
    if (fs::is_directory(status))
        return "is a folder";
    if (!fs::is_regular_file(status))
        return "is no ordinary file";
    // Really opening it asks the system itself about permission. Neither O_CREAT nor O_TRUNC is
    // given, so the file stays as it is, and O_NOFOLLOW refuses a link that has taken the name
    // since the look above.
    const int descriptor = open(rPath.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return fmt::format("cannot be opened to read and write it: {0}", LastError().message());
    close(descriptor);
    return std::nullopt;
}

fs::path SetAside(const fs::path& rPath) {
    const fs::path aside = UnusedName(rPath, "damaged");
    std::error_code error;
    // A rename moves a link itself, not what it points to.
    fs::rename(rPath, aside, error);
    if (error)
        Fail("set aside", rPath, error);
    return aside;
}

fs::path UnusedName(const fs::path& rPath, std::string_view rLabel) {
    // Counts up from 1 until a name is unused: "device-id", with no extension, becomes
    // "device-id-damaged-1", then "device-id-damaged-2".
    for (int number = 1;; ++number) {
        fs::path candidate = rPath;
        candidate.replace_filename(
            fmt::format("{0}-{1}-{2}{3}", rPath.stem().string(), rLabel, number, rPath.extension().string()));
        // A link that leads nowhere takes the name all the same.
        if (!fs::exists(fs::symlink_status(candidate)))
            return candidate;
    }
}

} // namespace Orvane::Files
