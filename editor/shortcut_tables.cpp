/*
 * Maps keys to palette items through constant tables and keeps no state of its own. shortcut_item
 * picks the table by prefix state, look_up finds the key's row and the cell for Shift and Caps
 * Lock, and to_item turns that cell into an item or nothing. The Apps-key functions work by
 * arithmetic instead: palette_key_code numbers the keys and palette_key_item splits those numbers
 * into groups and items. prefix_keys and ctrl_shortcut_keys read the same tables as the lookups,
 * so a list built from them agrees with what the keys do.
 */
#include "editor/shortcut_tables.h"

#include <iterator>

#include "editor/virtual_keys.h"

namespace {

// One cell: kind 0 = no item.
struct cell {
  // Holds the numeric value of a palette_kind, which to_item casts directly; the 1 in t and the 2
  // in s must stay equal to template_item and symbol_item.
  int32_t kind;
  int32_t group;
  int32_t item;
};
constexpr cell none{0, 0, 0};
constexpr cell t(int32_t g, int32_t i) { return {1, g, i}; }
constexpr cell s(int32_t g, int32_t i) { return {2, g, i}; }

// A key's items without and with Shift, each also with Caps Lock on. With
// Shift held the Shift cells count; Caps Lock then picks between its pair.
struct row {
  // A key should have one row per table, since look_up stops at the first match.
  int32_t key;
  cell plain;
  cell plain_caps;
  cell shifted;
  cell shifted_caps;
};

// Short constexpr forms of the key codes, so that the tables are built at compile time and their
// columns stay narrow.
constexpr int32_t L(char c) { return vk::letter(c); }
constexpr int32_t D(int32_t d) { return vk::digit(d); }

// clang-format off
// Ctrl held, no prefix.
constexpr row k_ctrl[] = {
    {D(0),              t(0, 0),  t(0, 0),   t(0, 3),   t(0, 3)},
    {D(9),              t(0, 0),  t(0, 0),   t(0, 3),   t(0, 3)},
    {L('B'),            t(14, 0), t(14, 0),  t(14, 0),  t(14, 0)},
    {L('F'),            t(1, 0),  t(1, 4),   t(1, 1),   t(1, 1)},
    {L('H'),            t(2, 0),  t(2, 0),   t(2, 0),   t(2, 0)},
    {L('I'),            t(6, 4),  t(6, 0),   t(6, 4),   t(6, 4)},
    {L('J'),            t(2, 2),  t(2, 2),   t(2, 2),   t(2, 2)},
    {L('L'),            t(2, 1),  t(2, 1),   t(2, 1),   t(2, 1)},
    {L('M'),            none,     t(13, 2),  t(13, 5),  t(13, 5)},
    {L('R'),            t(5, 0),  t(5, 0),   t(5, 1),   t(5, 1)},
    {vk::minus,         t(10, 0), t(4, 4),   t(10, 1),  t(10, 1)},
    {vk::slash,         t(4, 2),  t(4, 0),   t(4, 3),   t(4, 3)},
    {vk::grave,         t(3, 3),  t(3, 4),   t(3, 19),  t(3, 19)},
    {vk::open_bracket,  t(0, 1),  t(0, 1),   t(0, 2),   t(0, 2)},
    {vk::close_bracket, t(0, 1),  t(0, 1),   t(0, 2),   t(0, 2)},
    {vk::backslash,     t(0, 4),  t(0, 4),   t(0, 5),   t(0, 5)},
    {vk::extra_backslash, t(0, 4), t(0, 4),  t(0, 5),   t(0, 5)},
    {vk::apostrophe,    t(3, 6),  t(3, 8),   t(3, 7),   t(3, 7)},
};

// After Ctrl+T: templates.
constexpr row k_templates[] = {
    {D(0),              t(0, 0),  t(0, 0),   t(0, 3),   t(0, 3)},
    {D(9),              t(0, 0),  t(0, 0),   t(0, 3),   t(0, 3)},
    {L('A'),            t(11, 0), t(11, 0),  t(11, 1),  t(11, 1)},
    {L('B'),            t(14, 0), t(14, 0),  t(14, 9),  t(14, 9)},
    {L('D'),            t(1, 6),  t(1, 6),   t(1, 7),   t(1, 7)},
    {L('F'),            t(1, 0),  t(1, 8),   t(1, 1),   t(1, 1)},
    {L('H'),            t(2, 0),  t(2, 0),   none,      none},
    {L('I'),            t(6, 4),  t(6, 0),   t(6, 2),   t(6, 2)},
    {L('J'),            t(2, 2),  t(2, 2),   none,      none},
    {L('L'),            t(2, 1),  t(2, 1),   none,      none},
    {L('M'),            t(13, 11), t(13, 2), t(13, 5),  t(13, 5)},
    {L('N'),            t(8, 7),  t(8, 5),   t(8, 6),   t(8, 6)},
    {L('P'),            t(8, 2),  t(8, 0),   t(8, 1),   t(8, 1)},
    {L('R'),            t(5, 0),  t(5, 0),   t(5, 1),   t(5, 1)},
    {L('S'),            t(7, 2),  t(7, 0),   t(7, 1),   t(7, 1)},
    {L('U'),            t(9, 1),  t(9, 1),   t(9, 0),   t(9, 0)},
    {vk::minus,         t(10, 0), t(4, 4),   t(10, 1),  t(10, 1)},
    {vk::period,        t(3, 9),  t(3, 11),  t(3, 10),  t(3, 11)},
    {vk::slash,         t(4, 2),  t(4, 0),   t(4, 3),   t(4, 3)},
    {vk::grave,         t(3, 3),  t(3, 3),   t(3, 5),   t(3, 5)},
    {vk::open_bracket,  t(0, 1),  t(0, 1),   t(0, 2),   t(0, 2)},
    {vk::close_bracket, t(0, 1),  t(0, 1),   t(0, 2),   t(0, 2)},
    {vk::backslash,     t(0, 4),  t(0, 4),   t(0, 5),   t(0, 5)},
    {vk::apostrophe,    t(3, 6),  t(3, 8),   t(3, 7),   t(3, 7)},
};

// After Ctrl+K: spaces (digits, no Shift) and symbols.
constexpr row k_symbols[] = {
    {D(0), t(15, 14), t(15, 14), none, none},
    {D(1), t(15, 16), t(15, 16), none, none},
    {D(2), t(15, 17), t(15, 17), none, none},
    {D(3), t(15, 18), t(15, 18), none, none},
    {D(4), t(15, 19), t(15, 19), none, none},
    {D(5), t(15, 15), t(15, 15), none, none},
    {D(6), t(15, 4),  t(15, 4),  none, none},
    {D(7), t(15, 5),  t(15, 5),  none, none},
    {D(8), t(15, 6),  t(15, 6),  none, none},
    {D(9), t(15, 13), t(15, 13), none, none},
    {L('A'),            s(2, 1),   s(2, 1),   s(2, 0),   s(2, 0)},
    {L('B'),            s(11, 16), s(11, 16), s(11, 12), s(11, 12)},
    {L('C'),            s(3, 0),   s(3, 0),   s(3, 1),   s(3, 1)},
    {L('D'),            s(13, 0),  s(13, 0),  s(13, 16), s(13, 16)},
    {L('E'),            s(3, 12),  s(3, 12),  s(3, 13),  s(3, 13)},
    {L('I'),            s(13, 2),  s(13, 2),  s(13, 33), s(13, 33)},
    {L('O'),            s(10, 16), s(10, 16), s(10, 17), s(10, 17)},
    {L('P'),            s(13, 40), s(13, 40), s(13, 3),  s(13, 3)},
    {L('S'),            s(8, 0),   s(8, 0),   s(8, 1),   s(8, 1)},
    {L('T'),            s(10, 6),  s(10, 6),  s(10, 7),  s(10, 7)},
    {L('U'),            s(3, 3),   s(3, 3),   s(3, 2),   s(3, 2)},
    {L('V'),            s(11, 20), s(11, 20), s(11, 21), s(11, 21)},
    {vk::semicolon,     s(8, 3),   s(8, 3),   s(8, 4),   s(8, 4)},
    {vk::equals,        s(9, 24),  s(9, 24),  s(9, 7),   s(9, 7)},
    {vk::comma,         s(5, 4),   s(5, 4),   s(5, 6),   s(5, 6)},
    {vk::minus,         s(10, 4),  s(10, 4),  s(10, 5),  s(10, 5)},
    {vk::period,        s(5, 5),   s(5, 5),   s(5, 7),   s(5, 7)},
    {vk::open_bracket,  s(8, 18),  s(8, 18),  s(8, 21),  s(8, 21)},
    {vk::close_bracket, s(8, 20),  s(8, 20),  s(8, 23),  s(8, 23)},
    {vk::apostrophe,    s(8, 19),  s(8, 19),  s(8, 22),  s(8, 22)},
};

// After Ctrl+G: the Greek letter of each key, lower case from symbol group 1,
// capitals (Shift) from group 0; J and V stay in group 1.
struct greek_row {
  // Kept as a character and turned into a key code at lookup, unlike the key of a row.
  char letter;
  int32_t item;
};
// One item number serves both cases, because a letter has the same position in groups 0 and 1: G
// is item 2 of group 1, and with Shift item 2 of group 0.
constexpr greek_row k_greek[] = {
    {'A', 0},  {'B', 1},  {'C', 21}, {'D', 3},  {'E', 4},  {'F', 20}, {'G', 2},  {'H', 6},
    {'I', 8},  {'K', 9},  {'L', 10}, {'M', 11}, {'N', 12}, {'O', 14}, {'P', 15}, {'Q', 7},
    {'R', 16}, {'S', 17}, {'T', 18}, {'U', 19}, {'W', 23}, {'X', 13}, {'Y', 22}, {'Z', 5},
};
// These two need full rows because Shift changes the item number and not the group: J goes from 24
// to 28, V from 27 to 26.
constexpr row k_greek_extra[] = {
    {L('J'), s(1, 24), s(1, 24), s(1, 28), s(1, 28)},
    {L('V'), s(1, 27), s(1, 27), s(1, 26), s(1, 26)},
};
// clang-format on

std::optional<palette_item> to_item(const cell& c) {
  // A known key can still give nothing: Ctrl+M with neither Shift nor Caps Lock finds its row, but
  // the cell there is none.
  if (c.kind == 0) return std::nullopt;
  return palette_item{static_cast<palette_kind>(c.kind), c.group, c.item};
}

// N is deduced from the array, so tables of different lengths share this search and no length has
// to be passed.
template <size_t N>
std::optional<palette_item> look_up(const row (&table)[N], int32_t key, bool shift, bool caps) {
  for (const row& r : table) {
    if (r.key != key) continue;
    // Shift is tested first and Caps Lock then chooses within the pair. Ctrl+F gives template
    // group 1 item 0, with Caps Lock item 4, and with Shift item 1 whatever Caps Lock says.
    if (shift) return to_item(caps ? r.shifted_caps : r.shifted);
    return to_item(caps ? r.plain_caps : r.plain);
  }
  return std::nullopt;
}

}  // namespace

// Does not check that Ctrl is down: for state 0 the caller has to do so, as shortcut_key_press
// does.
std::optional<palette_item> shortcut_item(int32_t state, int32_t key, bool shift, bool caps) {
  switch (state) {
    case k_prefix_none: return look_up(k_ctrl, key, shift, caps);
    case k_prefix_template: return look_up(k_templates, key, shift, caps);
    case k_prefix_symbol: return look_up(k_symbols, key, shift, caps);
    case k_prefix_greek:
      for (const greek_row& g : k_greek) {
        // Caps Lock plays no part for these letters; only Shift selects the group of capitals.
        if (vk::letter(g.letter) == key) return palette_item{palette_kind::symbol_item, shift ? 0 : 1, g.item};
      }
      // Reached by J, V and keys that are not Greek letters; the latter find no row and give
      // nothing.
      return look_up(k_greek_extra, key, shift, caps);
    default: return std::nullopt;
  }
}

namespace {

// A key listed here must not also have a row in k_ctrl: shortcut_key_press asks prefix_of first,
// so that row would never be reached.
constexpr prefix_key k_prefix_keys[] = {
    {vk::letter('T'), k_prefix_template}, {vk::letter('K'), k_prefix_symbol}, {vk::letter('G'), k_prefix_greek}};

}  // namespace

int32_t prefix_of(int32_t key) {
  for (const prefix_key& p : k_prefix_keys) {
    if (p.key == key) return p.state;
  }
  return k_prefix_none;
}

// The span points at a constant array that lives as long as the program, so callers may keep it.
std::span<const prefix_key> prefix_keys() { return k_prefix_keys; }

std::vector<int32_t> ctrl_shortcut_keys() {
  std::vector<int32_t> keys;
  // A key is listed even if some of its cells are empty, as with M.
  for (const row& r : k_ctrl) keys.push_back(r.key);
  return keys;
}

// Relies on the key codes of digits and of letters each being consecutive. Digit 5 gives 5 and C
// gives 11 + 2 = 13.
int32_t palette_key_code(int32_t key) {
  if (key >= vk::digit(1) && key <= vk::digit(9)) return key - vk::digit(0);
  // Zero cannot use its own value, since code 0 means that the key addresses nothing.
  if (key == vk::digit(0)) return 10;
  if (key >= vk::letter('A') && key <= vk::letter('Z')) return 11 + (key - vk::letter('A'));
  return 0;
}

std::optional<palette_item> palette_key_item(int32_t state, int32_t key) {
  const int32_t code = palette_key_code(key);
  // Rejects a second key without a code and a state outside the 36 codes a first key can give, so
  // the group below is 0 to 17.
  if (code == 0 || state < 1 || state > 36) return std::nullopt;
  // Ranges from 0 to 35 and is not compared with the size of the group here.
  const int32_t item = code - 1;
  // A then 3 is state 11 and code 3: template group 10, item 2.
  if (state <= 18) return palette_item{palette_kind::template_item, state - 1, item};
  // T then 1 is state 30 and code 1: symbol group 11, item 0.
  return palette_item{palette_kind::symbol_item, state - 19, item};
}
