#pragma once
// The style-set files of the StyleSet dialog: "<name>.vqs" in the style-set folder,
// each holding a document's information and setting blocks; "DefaultSetting7.5.vqd"
// is a byte copy of the set made the default. And the snapshot of a document's
// typographic settings that Cancel writes back.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/dialogs/style/style_sheet_settings.h"
#include "core/model/ceqn.h"

inline constexpr std::int32_t k_msg_enter_style_set_name = 57654;
inline constexpr std::int32_t k_msg_select_item = 57655;
inline constexpr std::int32_t k_msg_style_set_exists = 57656;
inline constexpr std::int32_t k_msg_delete_item = 57658;

std::filesystem::path style_set_file(const std::filesystem::path& folder, std::string_view name);
// The names of the "*.vqs" files, sorted.
std::vector<std::string> list_style_sets(const std::filesystem::path& folder);
// The message a name gets (empty, or equal to another entry; in rename mode the
// selected entry is skipped), or nothing when it may be used.
std::optional<std::int32_t> check_style_set_name(const std::vector<std::string>& names, std::string_view name,
                                                 bool rename, std::int32_t selected);
// Writes the document's information and setting blocks as the set's file (created or
// truncated). False when it cannot be written.
bool write_style_set(const std::filesystem::path& folder, std::string_view name, ceqn& doc);
// False when the old file cannot be renamed or the new name is taken by a file.
bool rename_style_set(const std::filesystem::path& folder, std::string_view from, std::string_view to);
bool delete_style_set(const std::filesystem::path& folder, std::string_view name);
// "DefaultSetting7.5.vqd" becomes a byte copy of the set's file.
bool make_default_style_set(const std::filesystem::path& folder, std::string_view name);

class CVelmorantDoc;
// After the settings were replaced: the document is changed, laid out again and its
// views refreshed.
void style_settings_changed(CVelmorantDoc& doc);

// Spacings, styles, sizes, font names, sum and integral shapes, arrowheads and the gap
// table of a document (and the space-bar codes, which it leaves as they were).
class document_style_snapshot {
 public:
  explicit document_style_snapshot(const ceqn& doc) { settings_.take_from(doc); }
  // Writes the values back and marks the document changed; the caller lays it out.
  void restore(ceqn& doc) const { settings_.restore_to(doc); }

 private:
  style_sheet_settings settings_;
};
