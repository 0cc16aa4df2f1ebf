#pragma once
// The file side of a box: reading it whole, writing it atomically with a backup, and
// finding fresh names beside it for files kept aside.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brunt::engine::boxfile {

// "<file>.bak": the previous version, kept by every save.
std::filesystem::path backupOf(const std::filesystem::path& file);
// "<file>.tmp": where a save writes before the rename.
std::filesystem::path tempOf(const std::filesystem::path& file);
// "<file>.<tag>-<n>" with the smallest n >= 1 that names no file yet.
std::filesystem::path freshSibling(const std::filesystem::path& file, std::string_view tag);

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> readAll(const std::filesystem::path& file);

// Writes text to "<file>.tmp", flushes it to the disk, copies the current file (if any) to
// "<file>.bak", then renames the temporary file over the file. On failure the file is as
// it was, the temporary file is removed, and `error` says what went wrong.
bool writeAtomically(const std::filesystem::path& file, std::string_view text, std::string& error);

}  // namespace brunt::engine::boxfile
