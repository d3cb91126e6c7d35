/*
 * Creates, renames and deletes single folders below a clips folder, turning each outcome into
 * message text. Names are checked before they are joined to the path, and filesystem calls take an
 * error_code so that their failures come back as messages.
 */
#include "ui/palettes/clip_folder_names.h"

#include <system_error>
#include <vector>

#include "ui/palettes/clip_folder.h"
#include "ui/palettes/clip_names.h"
#include "ui/palettes/whole_file.h"

std::string name_clip_folder(const std::filesystem::path& clips, std::string_view old_name,
                             std::string_view new_name) {
  if (new_name.empty()) return std::string(k_folder_name_missing);
  const bool creating = old_name.empty();
  // A name that is no single folder name below the clips folder is refused.
  if (!is_valid_clip_name(new_name) || (!creating && !is_valid_clip_name(old_name))) {
    return std::string(creating ? k_folder_create_failed : k_folder_rename_failed);
  }
  const std::filesystem::path target = clips / std::string(new_name);
  std::error_code ec;
  // symlink_status does not follow links, so a link whose target is gone still counts as an
  // existing name.
  if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) return std::string(k_folder_exists);
  if (!creating) {
    std::filesystem::rename(clips / std::string(old_name), target, ec);
    return ec ? std::string(k_folder_rename_failed) : std::string();
  }
  if (!std::filesystem::create_directory(target, ec) || ec) return std::string(k_folder_create_failed);
  if (!replace_whole_file(target / k_clip_order_file, {})) return std::string(k_folder_create_failed);
  return {};
}

std::string delete_clip_folder(const std::filesystem::path& clips, std::string_view name) {
  if (!is_valid_clip_name(name)) return std::string(k_folder_delete_failed);
  const std::filesystem::path folder = clips / std::string(name);
  std::error_code ec;
  std::vector<std::filesystem::path> entries;
  // Entries are collected first, so a sub-folder is noticed before any file is deleted. A link to
  // a folder is collected like a file, and remove takes away the link itself.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec) && !it->is_symlink(ec)) return std::string(k_folder_delete_failed);
    entries.push_back(it->path());
  }
  if (ec) return std::string(k_folder_delete_failed);
  for (const auto& entry : entries) {
    // An entry that has vanished since the listing makes remove answer false without an error,
    // which counts as a failure here too.
    if (!std::filesystem::remove(entry, ec) || ec) return std::string(k_folder_delete_failed);
  }
  if (!std::filesystem::remove(folder, ec) || ec) return std::string(k_folder_delete_failed);
  return {};
}
