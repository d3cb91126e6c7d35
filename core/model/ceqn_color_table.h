#pragma once
// A document's table of named colours. Nodes refer to entries by id; the
// nine built-ins keep ids 0..8 and colours added later get ids from 128 up.

#include <cstdint>

#include "core/base/myarray.h"
#include "core/model/color_unit_t.h"

class ceqn_color_table {
 public:
  // find_match test masks; each applies to the stored entry considered.
  static constexpr uint32_t match_name = 0xF;              // same name (ASCII case-insensitive)
  static constexpr uint32_t match_name_other_id = 0xF0;    // same name, different id
  static constexpr uint32_t match_rgb = 0xF00;             // both RGB: same r, g, b
  static constexpr uint32_t match_cmyk = 0xF000;           // both CMYK: same c, m, y, k
  static constexpr uint32_t match_grey = 0xF0000;          // both grey: same lightness
  static constexpr uint32_t match_extra = 0xF000000;       // same low 16 bits of `extra`
  static constexpr int32_t first_added_id = 128;

  ceqn_color_table() = default;
  ceqn_color_table(const ceqn_color_table&) = delete;
  ceqn_color_table& operator=(const ceqn_color_table&) = delete;
  virtual ~ceqn_color_table() = default;

  uint32_t get_count() const { return entries.count(); }
  bool get_entry(uint32_t index, color_unit_t& out) const;
  bool set_entry(uint32_t index, const color_unit_t* entry);
  bool find_entry(int32_t id, color_unit_t& out, uint32_t* index) const;
  // Overwrites the first entry with the record's id; true also when none has it.
  bool update_entry(const color_unit_t& entry);
  bool remove_at(uint32_t index);
  bool remove_entry(int32_t id);
  bool find_match(const color_unit_t& query, int32_t* out_id, uint32_t mask) const;
  // Appends a copy under the first free id from `next_id` on; refuses an entry
  // with exactly the same name and the same first three components.
  bool add_entry(color_unit_t entry, int32_t* out_id);
  // Appends under the entry's own id; false when that id is taken.
  bool add_entry_with_id(color_unit_t entry);
  // Adds the nine built-ins; true only when all nine were added.
  bool install_defaults();
  // Adds the palette's default colour, else the built-in "Normal Text".
  bool ensure_default();
  // Removes every entry (the id counter is kept).
  void clear();

  // True when an entry has that name, byte for byte.
  bool has_name(const char* name) const;

  int32_t next_id = first_added_id;
  myarray<color_unit_t> entries;
};

// The nine built-in colours (ids 0..8).
const color_unit_t* builtin_colors(uint32_t* count);
// A zeroed record with the name copied (cut to 63 bytes).
color_unit_t make_color(int32_t id, const char* name);

// The colour palette's current default colour (process-wide; the palette
// fills it, tests reset it). An empty name means "none".
color_unit_t& palette_default_color();
void reset_palette_default_color();
