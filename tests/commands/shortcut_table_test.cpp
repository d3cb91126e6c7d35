// The shortcut tables, row by row as the key reference lists them: every
// (prefix state, key, Shift, Caps Lock) combination, and the Apps-key
// palette addressing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/shortcut_tables.h"
#include "editor/virtual_keys.h"

namespace {

// A reference cell: a (group, item) pair, or none (-1).
struct ref {
  // check() looks at the group alone to tell whether a cell is none, so a real cell needs a group
  // of 0 or more.
  int32_t group = -1;
  int32_t item = -1;
};
constexpr ref no{};

// One line of a reference table. `caps` is the Caps Lock cell without
// Shift; `same` marks "as without Caps Lock". `shift_caps` is set only
// where the reference gives a Shift+Caps Lock cell of its own.
struct line {
  // Keys that share the row; each one is checked against the same cells.
  std::vector<int32_t> keys;
  ref plain;
  ref shifted;
  ref caps;
  bool same = false;
  ref shift_caps = no;
};

// Turns each row into four lookups per key and compares them with shortcut_item(). For F in the
// Ctrl table, {1, 0}, {1, 1}, {1, 4}, the plain key must give (1, 0), Shift (1, 1) and Caps Lock
// (1, 4). Both together must give (1, 1) again, taken from the Shift cell. All items of one table
// are of the one `kind`.
void check(int32_t state, palette_kind kind, const std::vector<line>& table) {
  for (const line& l : table) {
    for (int32_t key : l.keys) {
      SCOPED_TRACE("state " + std::to_string(state) + " key " + std::to_string(key));
      // `same` is looked at first, so the `no` that such rows have in the caps place is only a
      // filler. Without `same`, a `no` there would demand that Caps Lock gives no item.
      const ref caps = l.same ? l.plain : l.caps;
      // With no cell of its own, Shift+Caps Lock falls back to the Shift cell. A row therefore
      // cannot ask for "no item" in this corner while its Shift cell names one.
      const ref shift_caps = l.shift_caps.group >= 0 ? l.shift_caps : l.shifted;
      const struct {
        bool shift;
        bool caps;
        ref want;
      } combos[] = {{false, false, l.plain}, {true, false, l.shifted}, {false, true, caps}, {true, true, shift_caps}};
      for (const auto& c : combos) {
        SCOPED_TRACE(std::string(c.shift ? "Shift " : "") + (c.caps ? "CapsLock" : ""));
        const std::optional<palette_item> got = shortcut_item(state, key, c.shift, c.caps);
        if (c.want.group < 0) {
          EXPECT_FALSE(got.has_value());
        } else {
          // Must be an ASSERT, since the next line dereferences the result. On failure it leaves
          // check(), so the later rows are not tried.
          ASSERT_TRUE(got.has_value());
          EXPECT_EQ(*got, (palette_item{kind, c.want.group, c.want.item}));
        }
      }
    }
  }
}

constexpr int32_t K(char c) { return vk::letter(c); }

// Keys pressed with Ctrl while no prefix is pending. M is the one row whose plain cell is none: it
// needs Shift for (13, 5) or Caps Lock for (13, 2), and with both held the Shift cell holds.
TEST(ShortcutTable, CtrlKeys) {
  check(k_prefix_none, palette_kind::template_item,
        {
            {{vk::digit(0), vk::digit(9)}, {0, 0}, {0, 3}, no, true},
            {{K('B')}, {14, 0}, {14, 0}, {14, 0}},
            {{K('F')}, {1, 0}, {1, 1}, {1, 4}},
            {{K('H')}, {2, 0}, {2, 0}, {2, 0}},
            {{K('I')}, {6, 4}, {6, 4}, {6, 0}},
            {{K('J')}, {2, 2}, {2, 2}, {2, 2}},
            {{K('L')}, {2, 1}, {2, 1}, {2, 1}},
            {{K('M')}, no, {13, 5}, {13, 2}},
            {{K('R')}, {5, 0}, {5, 1}, no, true},
            {{vk::minus}, {10, 0}, {10, 1}, {4, 4}},
            {{vk::slash}, {4, 2}, {4, 3}, {4, 0}},
            {{vk::grave}, {3, 3}, {3, 19}, {3, 4}},
            {{vk::open_bracket, vk::close_bracket}, {0, 1}, {0, 2}, no, true},
            {{vk::backslash, vk::extra_backslash}, {0, 4}, {0, 5}, no, true},
            {{vk::apostrophe}, {3, 6}, {3, 7}, {3, 8}},
        });
  EXPECT_FALSE(shortcut_item(k_prefix_none, K('Q'), false, false).has_value());
}

// The rows are not a copy of the Ctrl ones even where the key is the same: Shift+B gives (14, 9)
// here but (14, 0) there, and F with Caps Lock (1, 8) rather than (1, 4). The period row is the
// only one to fill `shift_caps`: both keys give (3, 11), where the fallback would expect the Shift
// cell (3, 10).
TEST(ShortcutTable, TemplatePrefix) {
  check(k_prefix_template, palette_kind::template_item,
        {
            {{vk::digit(0), vk::digit(9)}, {0, 0}, {0, 3}, no, true},
            {{K('A')}, {11, 0}, {11, 1}, no, true},
            {{K('B')}, {14, 0}, {14, 9}, no, true},
            {{K('D')}, {1, 6}, {1, 7}, no, true},
            {{K('F')}, {1, 0}, {1, 1}, {1, 8}},
            {{K('H')}, {2, 0}, no, no, true},
            {{K('I')}, {6, 4}, {6, 2}, {6, 0}},
            {{K('J')}, {2, 2}, no, no, true},
            {{K('L')}, {2, 1}, no, no, true},
            {{K('M')}, {13, 11}, {13, 5}, {13, 2}},
            {{K('N')}, {8, 7}, {8, 6}, {8, 5}},
            {{K('P')}, {8, 2}, {8, 1}, {8, 0}},
            {{K('R')}, {5, 0}, {5, 1}, no, true},
            {{K('S')}, {7, 2}, {7, 1}, {7, 0}},
            {{K('U')}, {9, 1}, {9, 0}, no, true},
            {{vk::minus}, {10, 0}, {10, 1}, {4, 4}},
            {{vk::period}, {3, 9}, {3, 10}, {3, 11}, false, {3, 11}},
            {{vk::slash}, {4, 2}, {4, 3}, {4, 0}},
            {{vk::grave}, {3, 3}, {3, 5}, no, true},
            {{vk::open_bracket, vk::close_bracket}, {0, 1}, {0, 2}, no, true},
            {{vk::backslash}, {0, 4}, {0, 5}, no, true},
            {{vk::apostrophe}, {3, 6}, {3, 7}, {3, 8}},
        });
}

TEST(ShortcutTable, SymbolPrefix) {
  // Indexed by the digit: 0 gives item 14 and 1 gives item 16, all in template group 15. Digits
  // give template items while the letters of this prefix give symbol items, so they cannot go
  // through check(), which takes a single kind.
  const int32_t space_items[10] = {14, 16, 17, 18, 19, 15, 4, 5, 6, 13};
  for (int32_t d = 0; d <= 9; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(shortcut_item(k_prefix_symbol, vk::digit(d), false, false),
              (palette_item{palette_kind::template_item, 15, space_items[d]}));
    EXPECT_FALSE(shortcut_item(k_prefix_symbol, vk::digit(d), true, false).has_value());
  }
  // Each row sets `same`, so Caps Lock alone changes nothing after this prefix.
  check(k_prefix_symbol, palette_kind::symbol_item,
        {
            {{K('A')}, {2, 1}, {2, 0}, no, true},
            {{K('B')}, {11, 16}, {11, 12}, no, true},
            {{K('C')}, {3, 0}, {3, 1}, no, true},
            {{K('D')}, {13, 0}, {13, 16}, no, true},
            {{K('E')}, {3, 12}, {3, 13}, no, true},
            {{K('I')}, {13, 2}, {13, 33}, no, true},
            {{K('O')}, {10, 16}, {10, 17}, no, true},
            {{K('P')}, {13, 40}, {13, 3}, no, true},
            {{K('S')}, {8, 0}, {8, 1}, no, true},
            {{K('T')}, {10, 6}, {10, 7}, no, true},
            {{K('U')}, {3, 3}, {3, 2}, no, true},
            {{K('V')}, {11, 20}, {11, 21}, no, true},
            {{vk::semicolon}, {8, 3}, {8, 4}, no, true},
            {{vk::equals}, {9, 24}, {9, 7}, no, true},
            {{vk::comma}, {5, 4}, {5, 6}, no, true},
            {{vk::minus}, {10, 4}, {10, 5}, no, true},
            {{vk::period}, {5, 5}, {5, 7}, no, true},
            {{vk::open_bracket}, {8, 18}, {8, 21}, no, true},
            {{vk::close_bracket}, {8, 20}, {8, 23}, no, true},
            {{vk::apostrophe}, {8, 19}, {8, 22}, no, true},
        });
}

// For most letters one item number serves both cases, and Shift only moves the lookup from symbol
// group 1 to group 0: F gives item 20 in either.
TEST(ShortcutTable, GreekPrefix) {
  const struct {
    char key;
    int32_t item;
  } letters[] = {{'A', 0},  {'B', 1},  {'C', 21}, {'D', 3},  {'E', 4},  {'F', 20}, {'G', 2},  {'H', 6},
                 {'I', 8},  {'K', 9},  {'L', 10}, {'M', 11}, {'N', 12}, {'O', 14}, {'P', 15}, {'Q', 7},
                 {'R', 16}, {'S', 17}, {'T', 18}, {'U', 19}, {'W', 23}, {'X', 13}, {'Y', 22}, {'Z', 5}};
  for (const auto& l : letters) {
    SCOPED_TRACE(l.key);
    EXPECT_EQ(shortcut_item(k_prefix_greek, K(l.key), false, false),
              (palette_item{palette_kind::symbol_item, 1, l.item}));
    EXPECT_EQ(shortcut_item(k_prefix_greek, K(l.key), true, false),
              (palette_item{palette_kind::symbol_item, 0, l.item}));
  }
  // J and V are kept out of the loop because Shift changes their item and not their group: J gives
  // 24 or 28, V gives 27 or 26, all in group 1.
  EXPECT_EQ(shortcut_item(k_prefix_greek, K('J'), false, false), (palette_item{palette_kind::symbol_item, 1, 24}));
  EXPECT_EQ(shortcut_item(k_prefix_greek, K('J'), true, false), (palette_item{palette_kind::symbol_item, 1, 28}));
  EXPECT_EQ(shortcut_item(k_prefix_greek, K('V'), false, false), (palette_item{palette_kind::symbol_item, 1, 27}));
  EXPECT_EQ(shortcut_item(k_prefix_greek, K('V'), true, false), (palette_item{palette_kind::symbol_item, 1, 26}));
  EXPECT_FALSE(shortcut_item(k_prefix_greek, vk::digit(1), false, false).has_value());
}

// prefix_of() sees only the key, so it is for the caller to check that Ctrl is held. A key that
// starts no prefix, such as F, gives k_prefix_none.
TEST(ShortcutTable, PrefixKeys) {
  EXPECT_EQ(prefix_of(K('T')), k_prefix_template);
  EXPECT_EQ(prefix_of(K('K')), k_prefix_symbol);
  EXPECT_EQ(prefix_of(K('G')), k_prefix_greek);
  EXPECT_EQ(prefix_of(K('F')), k_prefix_none);
}

// Codes run from 1 to 36: the digits 1 to 9, then 0 as 10, then A to Z as 11 to 36; a code of 0
// means that the key addresses nothing. As a first key, 1 to 18 name template groups and 19 to 36
// symbol groups. The second key's item is its code less one, so A gives 11 - 1 = 10.
TEST(ShortcutTable, AppsKeyAddressing) {
  EXPECT_EQ(palette_key_code(vk::digit(1)), 1);
  EXPECT_EQ(palette_key_code(vk::digit(9)), 9);
  EXPECT_EQ(palette_key_code(vk::digit(0)), 10);
  EXPECT_EQ(palette_key_code(K('A')), 11);
  EXPECT_EQ(palette_key_code(K('Z')), 36);
  EXPECT_EQ(palette_key_code(vk::minus), 0);
  // First key 3: template group 2; second key 0: item 9.
  EXPECT_EQ(palette_key_item(3, vk::digit(0)), (palette_item{palette_kind::template_item, 2, 9}));
  // First key B (code 12): template group 11; second key Z: item 35.
  EXPECT_EQ(palette_key_item(12, K('Z')), (palette_item{palette_kind::template_item, 11, 35}));
  // First key H (code 18): template group 17; I (19) symbol group 0; Z (36) symbol group 17.
  EXPECT_EQ(palette_key_item(18, vk::digit(1)), (palette_item{palette_kind::template_item, 17, 0}));
  EXPECT_EQ(palette_key_item(19, vk::digit(1)), (palette_item{palette_kind::symbol_item, 0, 0}));
  EXPECT_EQ(palette_key_item(36, K('A')), (palette_item{palette_kind::symbol_item, 17, 10}));
  // The code 0 of minus would work out as item -1, so the result has to be empty.
  EXPECT_FALSE(palette_key_item(5, vk::minus).has_value());
}

}  // namespace
