#pragma once

#include "engine/platform/Bytes.h"

#include <filesystem>
#include <optional>
#include <string>

/// Whole-file reading and writing. A failure throws an `IoError` that names the file and the reason.
namespace Orvane::Files {

Bytes ReadBytes(const std::filesystem::path& rPath);
std::string ReadText(const std::filesystem::path& rPath);

/// Writes beside the file and renames, so a reader or a crash meets the old content or the new, never a mix.
/// Missing folders are created.
void WriteBytes(const std::filesystem::path& rPath, ByteView rBytes);
void WriteText(const std::filesystem::path& rPath, std::string_view rText);

/// Creates the folder with its parents; nothing when it exists.
void CreateFolder(const std::filesystem::path& rFolder);

/// What stops this program from reading and writing the file in place, as in "is a folder"; none when nothing does, or
/// when there is no file.
std::optional<std::string> WhyNotReadWritable(const std::filesystem::path& rPath);

/// Renames a file that cannot serve, whatever it is, to the first unused "<name>-damaged-N<extension>", and returns
/// that name. Throws when it cannot be moved.
std::filesystem::path SetAside(const std::filesystem::path& rPath);

/// For "save.db", the first of "save-<label>-1.db", "save-<label>-2.db", ... that does not exist.
std::filesystem::path UnusedName(const std::filesystem::path& rPath, std::string_view rLabel);

} // namespace Orvane::Files
