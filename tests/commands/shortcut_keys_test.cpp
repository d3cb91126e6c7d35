// The shortcut state machines: prefixes live for one key, modifiers alone
// leave them alone, recognised keys after a prefix swallow their character.
#include <gtest/gtest.h>

#include <vector>

#include "editor/shortcut_tables.h"
#include "editor/virtual_keys.h"

namespace {

// Runs the two key state machines without an editor: the fixture owns the prefix state, the
// palette state and the swallow flag, and passes them to each key press. When a key names an item,
// the machine calls the recorder, which stores the item and returns a preset answer. The states
// carry over from one press to the next, so the order of presses within a test matters.
struct recorder {
  std::vector<palette_item> items;
  bool answer = true;
  static bool insert(void* context, const palette_item& item) {
    // The context is the address of `rec` that press() and apps_press() hand over; a static
    // function has no object of its own to record into.
    auto* r = static_cast<recorder*>(context);
    r->items.push_back(item);
    return r->answer;
  }
};

struct ShortcutKeys : ::testing::Test {
  bool press(int32_t key, key_modifiers mods = {}) {
    return shortcut_key_press(state, swallow, key, mods, &recorder::insert, &rec);
  }
  bool apps_press(int32_t key, key_modifiers mods = {}) {
    return palette_key_press(palette_state, swallow, key, mods, &recorder::insert, &rec);
  }
  int32_t state = 0;
  int32_t palette_state = 0;
  uint8_t swallow = 0;
  recorder rec;
};

// Judging by these three, the first place is Shift, the second Ctrl and the fourth Apps.
constexpr key_modifiers ctrl{false, true, false, false};
constexpr key_modifiers shift{true, false, false, false};
constexpr key_modifiers apps{false, false, false, true};

TEST_F(ShortcutKeys, CtrlKeyInsertsWithoutSwallowing) {
  EXPECT_TRUE(press(vk::letter('F'), ctrl));
  ASSERT_EQ(rec.items.size(), 1u);
  EXPECT_EQ(rec.items[0], (palette_item{palette_kind::template_item, 1, 0}));
  EXPECT_EQ(swallow, 0);
  EXPECT_FALSE(press(vk::letter('F')));  // without Ctrl nothing
  EXPECT_EQ(rec.items.size(), 1u);
}

TEST_F(ShortcutKeys, CtrlGThenShiftJGivesItem28OfTheSmallGreek) {
  EXPECT_TRUE(press(vk::letter('G'), ctrl));
  EXPECT_EQ(state, k_prefix_greek);
  EXPECT_FALSE(press(16, shift));  // Shift going down alone keeps the prefix
  EXPECT_FALSE(press(vk::control, shift));
  EXPECT_EQ(state, k_prefix_greek);
  EXPECT_TRUE(press(vk::letter('J'), shift));
  ASSERT_EQ(rec.items.size(), 1u);
  EXPECT_EQ(rec.items[0], (palette_item{palette_kind::symbol_item, 1, 28}));
  EXPECT_EQ(swallow, 1);
  EXPECT_EQ(state, k_prefix_none);
}

TEST_F(ShortcutKeys, UnknownKeyAfterAPrefixEndsItAndPassesTheCharacter) {
  EXPECT_TRUE(press(vk::letter('T'), ctrl));
  // Q names nothing after the template prefix. The press returns false and leaves `swallow` at 0,
  // so its character still goes through, and the prefix is used up all the same.
  EXPECT_FALSE(press(vk::letter('Q')));
  EXPECT_EQ(state, k_prefix_none);
  EXPECT_EQ(swallow, 0);
  EXPECT_TRUE(rec.items.empty());
}

TEST_F(ShortcutKeys, FailedInsertionIsTheKeysResult) {
  rec.answer = false;
  // Ctrl+K only sets a prefix and never reaches the recorder, so it succeeds despite the false
  // answer. The digit does reach it, which is why the item is recorded although the press returns
  // false.
  EXPECT_TRUE(press(vk::letter('K'), ctrl));
  EXPECT_FALSE(press(vk::digit(1)));
  EXPECT_EQ(rec.items.size(), 1u);
  EXPECT_EQ(rec.items[0], (palette_item{palette_kind::template_item, 15, 16}));
}

TEST_F(ShortcutKeys, AppsKeyAddressesGroupThenItem) {
  EXPECT_FALSE(apps_press(vk::digit(2)));  // Apps not held
  EXPECT_EQ(palette_state, 0);
  EXPECT_TRUE(apps_press(vk::letter('I'), apps));  // symbol group 0
  EXPECT_EQ(palette_state, 19);
  EXPECT_TRUE(apps_press(vk::letter('C')));
  ASSERT_EQ(rec.items.size(), 1u);
  EXPECT_EQ(rec.items[0], (palette_item{palette_kind::symbol_item, 0, 12}));
  EXPECT_EQ(swallow, 1);
  EXPECT_EQ(palette_state, 0);
  // A second key that names no item ends the addressing.
  EXPECT_TRUE(apps_press(vk::digit(1), apps));
  // Minus has no palette code, so the recorder is not called and the item count stays at 1.
  EXPECT_FALSE(apps_press(vk::minus));
  EXPECT_EQ(palette_state, 0);
  EXPECT_EQ(rec.items.size(), 1u);
}

}  // namespace
