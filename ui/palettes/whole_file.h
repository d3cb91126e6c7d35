#pragma once
// Small files of the user-data folder, read and replaced whole.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The file's bytes; nothing when it cannot be opened.
std::optional<std::string> read_whole_file(const std::filesystem::path& file);
// Writes the bytes into a temporary file beside `file` and renames it over the
// file, so the file on disk is always either the old or the new text. False on
// failure (the old file then stays as it was).
bool replace_whole_file(const std::filesystem::path& file, std::string_view bytes);
