// The shortcut keys through the editor: the item a key gives goes in with
// undo, and macro fragments insert with their own styles.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "editor/virtual_keys.h"
#include "platform/key_state.h"
#include "platform/scripted_key_state.h"
#include "tests/commands/command_fixture.h"

namespace {

// Sends key codes, palette keys and macro text straight to the editor while a scripted key state
// stands in for the real keyboard, so a test decides which modifiers read as held. SetUp gives the
// key state away and keeps a raw pointer to it; hold() works through that pointer, so it may be
// used only until TearDown resets the key state. The tests then read the tree, the undo count and
// the prefix fields to see what each key did.
class ShortcutEntry : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    auto k = std::make_unique<vq::platform::scripted_key_state>();
    keys = k.get();
    vq::platform::set_key_state(std::move(k));
  }
  void TearDown() override {
    vq::platform::reset_key_state();
    CommandTest::TearDown();
  }
  void hold(vq::platform::modifier_key key, bool down) { keys->set_down(key, down); }
  vq::platform::scripted_key_state* keys = nullptr;
};

using vq::platform::modifier_key;

TEST_F(ShortcutEntry, CtrlFInsertsAFractionAsOneStep) {
  load("\\B{\\C(a)}");
  ed->set_caret(ed->root, ed->root->child);
  hold(modifier_key::control, true);
  ASSERT_TRUE(ed->handle_shortcut_key(vk::letter('F'), 0));
  ceq* t = nth_child(ed->root, 1);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->kind, ceq_kind_template);
  EXPECT_EQ(ed->actions().undo_count(), 1);
  EXPECT_EQ(ed->swallow_next_char, 0);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), "\\B{\\C(a)}");
}

TEST_F(ShortcutEntry, CtrlGThenShiftJTypesTheGreekSymbolAndSwallowsTheCharacter) {
  hold(modifier_key::control, true);
  ASSERT_TRUE(ed->handle_shortcut_key(vk::letter('G'), 0));
  // The prefix must outlive the release of Ctrl, because J is looked up with Shift alone held.
  hold(modifier_key::control, false);
  hold(modifier_key::shift, true);
  EXPECT_FALSE(ed->handle_shortcut_key(16, 0));  // Shift itself
  ASSERT_TRUE(ed->handle_shortcut_key(vk::letter('J'), 0));
  EXPECT_EQ(ed->swallow_next_char, 1);
  EXPECT_EQ(ed->key_prefix_state, 0);
  ceq* sym = ed->root->child;
  ASSERT_NE(sym, nullptr);
  EXPECT_EQ(sym->kind, ceq_kind_char);
  EXPECT_EQ(sym->subtype, 2);  // a symbol, from the lower-case Greek group
}

TEST_F(ShortcutEntry, AppsKeyAddressesAPaletteItem) {
  hold(modifier_key::apps, true);
  ASSERT_TRUE(ed->handle_palette_key(vk::digit(2), 0));  // template group 1
  hold(modifier_key::apps, false);
  ASSERT_TRUE(ed->handle_palette_key(vk::digit(1), 0));  // its item 0
  EXPECT_EQ(ed->palette_key_state, 0);
  ASSERT_NE(ed->root->child, nullptr);
  EXPECT_EQ(ed->root->child->kind, ceq_kind_template);
}

TEST_F(ShortcutEntry, MacroInsertsAFragmentAndUndoes) {
  load("\\B{\\C(ab)}");
  // The caret stands after the item it names, here `a`, so the macro lands between `a` and `b`.
  ed->set_caret(ed->root, ed->root->child);
  // The macro is the document's own text with only the characters \C(ab) swapped for \C(xy), so
  // whatever else text() writes stays in the fragment.
  std::string fragment = text();
  const size_t at = fragment.find("\\C(ab)");
  ASSERT_NE(at, std::string::npos);
  fragment.replace(at, 6, "\\C(xy)");
  ASSERT_TRUE(ed->insert_macro(mystring(fragment.c_str())));
  EXPECT_EQ(content(), "\\B{\\C(axyb)}");
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), "\\B{\\C(ab)}");
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(content(), "\\B{\\C(axyb)}");
  EXPECT_FALSE(ed->insert_macro(mystring("not an equation")));
  // Still the one step of the macro that was undone and redone: the refused text must not add one.
  EXPECT_EQ(ed->actions().undo_count(), 1);
}

}  // namespace
