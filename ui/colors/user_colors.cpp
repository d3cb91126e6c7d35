/*
 * Keeps the user's colour list in a file and supplies the checks and texts that colour lists need.
 * Loading refills the table from the file, or with the defaults when no colour can be taken from
 * it, and then sets the palette's default colour from entry 0. Saving writes the same file through
 * a scratch equation. The naming functions work within the fixed byte size of an entry's name,
 * which always keeps room for a closing zero.
 */
#include "ui/colors/user_colors.h"

#include <cstdio>
#include <cstring>

#include "core/base/mystring.h"
#include "core/model/ceqn.h"
#include "core/native/ceqn_document_settings.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/services/color_use.h"
#include "core/services/layout_numbers.h"
#include "core/services/text_helpers.h"
#include "platform/codepage.h"
#include "ui/palettes/whole_file.h"

namespace {

constexpr std::size_t k_name_bytes = sizeof(color_unit_t::name) - 1;

std::string name_of(const color_unit_t& c) { return std::string(c.name, strnlen(c.name, sizeof c.name)); }

// The field is cleared first, so a shorter name leaves no tail of the old one. Longer names are
// cut to k_name_bytes.
void set_name(color_unit_t& c, std::string_view name) {
  std::memset(c.name, 0, sizeof c.name);
  std::memcpy(c.name, name.data(), std::min(name.size(), k_name_bytes));
}

void set_default_color(const ceqn_color_table& table) {
  color_unit_t zero{};
  // The entry is blanked again on failure, so the palette gets a fully zeroed colour whatever the
  // lookup left in it.
  if (!table.find_entry(0, zero, nullptr)) zero = color_unit_t{};
  palette_default_color() = zero;
}

}  // namespace

void load_user_colors(const std::filesystem::path& folder, ceqn_color_table& table) {
  table.clear();
  const auto text = folder.empty() ? std::nullopt : read_whole_file(folder / k_user_colors_file);
  bool loaded = false;
  if (text) {
    ceqn_import_mgr reader;
    // Without a setting block the reader would hand back its own starting colours.
    const bool read_ok = reader.read_settings(*text) && text->find("\\SETTING") != std::string::npos;
    const ceqn_color_table& read = reader.settings().colors;
    for (std::uint32_t i = 0; read_ok && i < read.get_count(); ++i) {
      color_unit_t c{};
      // Ids are kept as read, because documents and the default colour refer to colours by id. One
      // added entry is enough to count as loaded.
      if (read.get_entry(i, c) && table.add_entry_with_id(c)) loaded = true;
    }
  }
  if (!loaded) {
    // Reached when the folder is empty, the file can't be read or has no usable colour; the table
    // thus ends up with the defaults instead of empty.
    table.clear();
    table.install_defaults();
  }
  set_default_color(table);
}

bool save_user_colors(const std::filesystem::path& folder, const ceqn_color_table& table) {
  if (folder.empty()) return false;
  ceqn scratch;
  // The exporter takes its colours from an equation, so an otherwise unused one carries the table.
  scratch.replace_color_table(&table);
  mystring out;
  if (!ceqn_export_mgr::write_color_list(scratch, out)) return false;
  return replace_whole_file(folder / k_user_colors_file, std::string_view(out.data() ? out.data() : "", out.length()));
}

// Adds the entry under a name the table doesn't have yet. Each try starts from the original name,
// so with "Red" and "Red - 2" taken the result is "Red - 3", not "Red - 2 - 3". The base is
// shortened to make room for the suffix; otherwise set_name would cut off the number and the loop
// would keep trying the same name.
bool add_unique_color(ceqn_color_table& table, color_unit_t entry, std::int32_t& id) {
  const std::string base = name_of(entry);
  std::int32_t ignored = 0;
  for (std::int32_t n = 2; table.find_match(entry, &ignored, ceqn_color_table::match_name); ++n) {
    const std::string suffix = " - " + std::to_string(n);
    set_name(entry, std::string(vq::platform::utf8_prefix(base, k_name_bytes - suffix.size())) + suffix);
  }
  return table.add_entry(entry, &id);
}

std::string check_color_name(const ceqn_color_table& table, std::string_view name, std::int32_t own_id) {
  // Checked first, because set_name would cut the name and the search would then compare only its
  // beginning. The limit counts bytes, so accented letters in UTF-8 take more than one.
  if (name.size() > k_name_bytes) return std::string(k_color_name_too_long);
  color_unit_t query{};
  set_name(query, name);
  query.id = own_id;
  std::int32_t found = 0;
  // A colour being renamed may keep its own name, so its id is left out of the search; a negative
  // own_id means a new colour, compared with all entries.
  const std::uint32_t mask = own_id >= 0 ? ceqn_color_table::match_name_other_id : ceqn_color_table::match_name;
  if (!name.empty() && table.find_match(query, &found, mask)) return std::string(k_color_name_exists);
  if (has_list_separator_chars(name)) return std::string(k_color_name_wrong_char);
  if (name.empty()) return std::string(k_color_name_empty);
  return {};
}

bool color_used_by(const ceqn& doc, std::int32_t id) {
  // A background of 0 doesn't count as a use, but the tree is searched for id 0 like any other.
  return (id != 0 && doc.background_color == id) || is_color_used_in_tree(id, doc.root);
}

std::string color_value_text(const color_unit_t& c) {
  const auto to255 = [&](int i) { return round_to_int(c.component[i] / 65535.0 * 255.0); };
  const auto to100 = [&](int i) { return round_to_int(c.component[i] / 65535.0 * 100.0); };
  char value[96];
  switch (c.model) {
    case color_unit_t::model_rgb:
      std::snprintf(value, sizeof value, "RGB :  %d,  %d,  %d", to255(0), to255(1), to255(2));
      break;
    case color_unit_t::model_cmyk:
      std::snprintf(value, sizeof value, "CMYK :  %d%%,  %d%%,  %d%%,  %d%%", to100(0), to100(1), to100(2), to100(3));
      break;
    case color_unit_t::model_grey:
      std::snprintf(value, sizeof value, "Gray :  %d%%", 100 - to100(0));
      // Grey is stored as lightness but shown as black: component 13107 is 20 %, so the text reads
      // 80%.
      break;
    case color_unit_t::model_rgb2:
      std::snprintf(value, sizeof value, " Web RGB :  #%02X %02X %02X", to255(0), to255(1), to255(2));
      break;
    default:
      std::snprintf(value, sizeof value, "Unknown Color format :  %d, %d, %d", to255(0), to255(1), to255(2));
      break;
  }
  // Other flags, such as the 0 written for grey, add no separation text.
  const char* separation = c.flag == 1 ? "(Process)" : c.flag == 2 ? "(Spot)" : nullptr;
  if (!separation) return value;
  return std::string(value) + "  " + separation;
}
