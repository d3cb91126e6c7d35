/*
 * Stores colour records in a flat array and finds them by id, by name or by a mask of field tests,
 * using linear scans in which the first match wins. The two add functions keep ids unique:
 * add_entry picks a free id starting at next_id, and add_entry_with_id refuses one that is taken.
 * set_entry and update_entry overwrite a record in place. The built-in records are constant and
 * shared, while the palette's default colour is one process-wide slot that ensure_default reads at
 * the moment of the call.
 */
#include "core/model/ceqn_color_table.h"

#include <cstring>
#include <iterator>

namespace {

// clang-format off
// id, name, screen COLORREF, model, flag, components; tint 1.0, extra 1.
constexpr color_unit_t k_builtins[] = {
    {0, "Normal Text",  0x000000, 3, 0, {0, 0, 0, 0},         1.0f, 1},
    {1, "White",        0xFFFFFF, 3, 0, {65535, 0, 0, 0},     1.0f, 1},
    {2, "RGB-Red",      0x0000FF, 1, 1, {65535, 0, 0, 0},     1.0f, 1},
    {3, "RGB-Green",    0x00FF00, 1, 1, {0, 65535, 0, 0},     1.0f, 1},
    {4, "RGB-Blue",     0xFF0000, 1, 1, {0, 0, 65535, 0},     1.0f, 1},
    {5, "CMYK-Cyan",    0xFFFF00, 2, 1, {65535, 0, 0, 0},     1.0f, 1},
    {6, "CMYK-Magenta", 0xFF00FF, 2, 1, {0, 65535, 0, 0},     1.0f, 1},
    {7, "CMYK-Yellow",  0x00FFFF, 2, 1, {0, 0, 65535, 0},     1.0f, 1},
    {8, "Gray=50",      0x7F7F7F, 3, 0, {32767, 0, 0, 0},     1.0f, 1},
};
// clang-format on

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares at most the size of the name field, so a name that fills it without a terminator still
// ends the loop. Only A to Z are folded; other bytes must be identical. "white" equals "White".
bool names_equal_nocase(const char* a, const char* b) {
  for (size_t i = 0; i < sizeof(color_unit_t::name); ++i) {
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    // The bytes have already compared equal, so a zero in a means that b ends here too.
    if (a[i] == 0) return true;
  }
  return true;
}

// Stricter than names_equal_nocase, as case counts. add_entry and has_name use this form, so
// "white" can be added beside "White", although find_match with match_name treats the two as the
// same name.
bool same_name_bytes(const char* a, const char* b) {
  return std::strncmp(a, b, sizeof(color_unit_t::name)) == 0;
}

// Applies each test whose bits are set in mask, and all of them must hold; a mask of 0 accepts the
// first entry. A component test rejects only when both records have its model, so under match_rgb
// alone a grey entry passes whatever its components are.
bool passes(const color_unit_t& e, const color_unit_t& q, uint32_t mask) {
  if ((mask & ceqn_color_table::match_name) && !names_equal_nocase(e.name, q.name)) return false;
  // Looks for a second entry that uses the query's name. The entry with the query's own id is
  // rejected, so a record does not clash with itself.
  if ((mask & ceqn_color_table::match_name_other_id) &&
      (!names_equal_nocase(e.name, q.name) || e.id == q.id)) {
    return false;
  }
  // RGB uses three components, so the fourth is left out of the comparison; the CMYK test below
  // compares all four.
  if ((mask & ceqn_color_table::match_rgb) && is_rgb_model(e.model) && is_rgb_model(q.model) &&
      std::memcmp(e.component, q.component, 3 * sizeof(uint16_t)) != 0) {
    return false;
  }
  if ((mask & ceqn_color_table::match_cmyk) && e.model == color_unit_t::model_cmyk &&
      q.model == color_unit_t::model_cmyk &&
      std::memcmp(e.component, q.component, 4 * sizeof(uint16_t)) != 0) {
    return false;
  }
  if ((mask & ceqn_color_table::match_grey) && e.model == color_unit_t::model_grey &&
      q.model == color_unit_t::model_grey && e.component[0] != q.component[0]) {
    return false;
  }
  // Bits above the low 16 are ignored: 0x10001 and 1 count as equal.
  if ((mask & ceqn_color_table::match_extra) && (e.extra & 0xFFFF) != (q.extra & 0xFFFF)) {
    return false;
  }
  return true;
}

// The slot is created on the first call and lives until the process ends. Callers get a reference,
// so what they write is seen by later readers.
color_unit_t& palette_slot() {
  static color_unit_t slot{};
  return slot;
}

}  // namespace

// The array has static lifetime and belongs to this file, so the caller must not free it. count
// may be null.
const color_unit_t* builtin_colors(uint32_t* count) {
  if (count) *count = static_cast<uint32_t>(std::size(k_builtins));
  return k_builtins;
}

color_unit_t make_color(int32_t id, const char* name) {
  color_unit_t c{};
  c.id = id;
  // Copying one byte less than the field leaves the last byte at its initial zero, so a long name
  // is cut but still terminated. With a null name the field stays empty.
  if (name) std::strncpy(c.name, name, sizeof(c.name) - 1);
  return c;
}

color_unit_t& palette_default_color() { return palette_slot(); }
// Assigns into the slot instead of replacing it, so references obtained earlier stay valid and see
// the empty name.
void reset_palette_default_color() { palette_slot() = color_unit_t{}; }

bool ceqn_color_table::get_entry(uint32_t index, color_unit_t& out) const {
  return entries.get(index, &out);
}

// Replaces a record by position and returns false for a null entry or an index past the end. The
// id is not compared with the other entries here, so keeping ids unique is up to the caller.
bool ceqn_color_table::set_entry(uint32_t index, const color_unit_t* entry) {
  if (!entry || index >= entries.count()) return false;
  return entries.set(index, entry);
}

// When the id is not found, out and index keep their old values, so they may be read only after a
// true result. index may be null.
bool ceqn_color_table::find_entry(int32_t id, color_unit_t& out, uint32_t* index) const {
  for (uint32_t i = 0; i < entries.count(); ++i) {
    if (entries[i].id == id) {
      out = entries[i];
      if (index) *index = i;
      return true;
    }
  }
  return false;
}

// Returns false only if the id was found and the array refused the write, so a true result does
// not prove that the entry exists.
bool ceqn_color_table::update_entry(const color_unit_t& entry) {
  for (uint32_t i = 0; i < entries.count(); ++i) {
    if (entries[i].id == entry.id) return entries.set(i, &entry);
  }
  return true;
}

bool ceqn_color_table::remove_at(uint32_t index) {
  if (index >= entries.count()) return false;
  return entries.remove(index, 1);
}

// Turns the id into a position and removes that one entry. next_id is not changed, and since
// add_entry leaves it on the id just given, removing entry 128 straight after adding it lets the
// next add hand out 128 again.
bool ceqn_color_table::remove_entry(int32_t id) {
  color_unit_t found;
  uint32_t index = 0;
  if (!find_entry(id, found, &index)) return false;
  return remove_at(index);
}

// Returns the id of the first entry that passes, so table order decides between several matches. A
// null out_id makes this a plain presence test, and without a match *out_id is left unchanged.
bool ceqn_color_table::find_match(const color_unit_t& query, int32_t* out_id,
                                  uint32_t mask) const {
  for (uint32_t i = 0; i < entries.count(); ++i) {
    if (passes(entries[i], query, mask)) {
      if (out_id) *out_id = entries[i].id;
      return true;
    }
  }
  return false;
}

bool ceqn_color_table::has_name(const char* name) const {
  for (uint32_t i = 0; i < entries.count(); ++i) {
    if (same_name_bytes(entries[i].name, name)) return true;
  }
  return false;
}

// Works on its own copy of the record, so the caller learns the new id only through out_id. On a
// false result out_id is not written.
bool ceqn_color_table::add_entry(color_unit_t entry, int32_t* out_id) {
  // Terminates the name before it is compared or stored, so an overlong name from the caller
  // cannot run past its field later.
  entry.name[sizeof(entry.name) - 1] = 0;
  for (uint32_t i = 0; i < entries.count(); ++i) {
    const color_unit_t& e = entries[i];
    if (std::memcmp(e.component, entry.component, 3 * sizeof(uint16_t)) == 0 &&
        same_name_bytes(e.name, entry.name)) {
      return false;
    }
  }
  // Restart the scan whenever next_id is taken; stop after a clean pass.
  for (uint32_t i = 0; i < entries.count();) {
    if (entries[i].id == next_id) {
      ++next_id;
      // Ids are not sorted, so an entry already passed may hold the new candidate. With ids 129,
      // 128 and next_id 128, the second entry moves next_id to 129, the restart finds 129 in the
      // first entry and moves it to 130, and the next pass is free of clashes.
      i = 0;
    } else {
      ++i;
    }
  }
  // next_id stays on the id given out here; the scan of the next add steps past it.
  entry.id = next_id;
  if (!entries.append(&entry, 1)) return false;
  if (out_id) *out_id = next_id;
  return true;
}

// Leaves next_id alone even if the id is in the range it counts through, because add_entry skips
// taken ids: after 128 is added here, a next_id of 128 becomes 129 there.
bool ceqn_color_table::add_entry_with_id(color_unit_t entry) {
  color_unit_t existing;
  if (find_entry(entry.id, existing, nullptr)) return false;
  entry.name[sizeof(entry.name) - 1] = 0;
  return entries.append(&entry, 1);
}

// On a table that already has entries, a built-in whose id is taken is skipped and the rest are
// still tried. If id 0 exists, the other eight can go in, but the result is false.
bool ceqn_color_table::install_defaults() {
  // Every new document's table is empty: the built-ins go in whole, their
  // ids being free, instead of one by one each after a search.
  if (entries.count() == 0) return entries.append(k_builtins, static_cast<uint32_t>(std::size(k_builtins)));
  entries.grow(static_cast<uint32_t>(std::size(k_builtins)));  // one allocation for every document's dozen
  bool all = true;
  // The call stands before "&& all" so that it runs for each built-in; the other way round, the
  // first refusal would stop all later ones from being added.
  for (const color_unit_t& c : k_builtins) all = add_entry_with_id(c) && all;
  return all;
}

// The palette colour is passed over when its name is empty or its id is already taken, and the
// built-in with id 0 is tried next. If that id is taken as well, the result is false and the table
// is unchanged.
bool ceqn_color_table::ensure_default() {
  const color_unit_t& palette = palette_default_color();
  if (palette.name[0] != 0 && add_entry_with_id(palette)) return true;
  return add_entry_with_id(k_builtins[0]);
}

void ceqn_color_table::clear() {
  entries.clear();
}
