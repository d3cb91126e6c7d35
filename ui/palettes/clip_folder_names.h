#pragma once
// The named clip folders below the clips folder: creating (with an empty
// order file), renaming and deleting them. Each answers the message to show,
// empty on success.
#include <filesystem>
#include <string>
#include <string_view>

inline constexpr std::string_view k_folder_name_missing = "Please enter a folder name";
inline constexpr std::string_view k_folder_exists = "Folder already exists";
inline constexpr std::string_view k_folder_create_failed = "Failed to create folder.\nPlease enter a valid folder name.\n";
inline constexpr std::string_view k_folder_rename_failed = "Failed to change folder name";
inline constexpr std::string_view k_folder_delete_failed = "Failed to delete folder";

// `clips` is the clips folder. An empty `old_name` creates the folder
// `new_name`, otherwise the folder `old_name` is renamed to it.
std::string name_clip_folder(const std::filesystem::path& clips, std::string_view old_name,
                             std::string_view new_name);
// Deletes the folder's files, then the folder; a sub-folder or a file that
// cannot be deleted stops it.
std::string delete_clip_folder(const std::filesystem::path& clips, std::string_view name);
