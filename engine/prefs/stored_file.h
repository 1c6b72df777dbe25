#pragma once
// Reading and writing the files the program keeps: only regular files are read or replaced
// (a named pipe would hang the read, a device node would be turned into our file), and a write
// goes aside, is synced, then renamed over the old file, optionally keeping that old file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class FileRead { Read, Missing, NotRegular, Failed };

// Reads the whole file when it is a regular one; `error` says why not otherwise.
FileRead ReadRegularFile(const std::filesystem::path& file, std::string& text, std::string& error);

// True when `file` is absent or a regular file (not a link, pipe, device or folder).
bool IsReplaceable(const std::filesystem::path& file, std::string& error);

// Writes `data` aside (<file>.tmp), syncs, renames over `file` and syncs the folder. With
// `keepPrevious`, the file replaced stays readable under that name (the previous good copy).
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view data, std::string& error,
                         const std::optional<std::filesystem::path>& keepPrevious = std::nullopt);

// The aside name used by WriteFileAtomically.
std::filesystem::path AsideName(const std::filesystem::path& file);

// A stored value as it may appear in a log line: at most `limit` bytes, cut on a character
// boundary, with the full size noted when cut.
inline constexpr size_t LOG_VALUE_LIMIT = 300;
std::string LogExcerpt(std::string_view value, size_t limit = LOG_VALUE_LIMIT);

}  // namespace engine
