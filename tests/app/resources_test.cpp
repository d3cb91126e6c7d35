/*
 * Checks the menus, accelerator tables and strings that the application loads by number, and the
 * parsers for their text forms. The loaders are asked for known ids and, for menus and strings,
 * one that does not exist; the parsers get small broken texts beside a few good ones. Captions and
 * key bindings are written out in full, so a changed label, id or shortcut has to be changed here
 * too.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/accelerator_resource.h"
#include "app/command_ids.h"
#include "app/menu_resource.h"
#include "app/string_table.h"

namespace {

// Letters and digits are given as their character codes, letters in upper case: keys('K', true,
// true) is Ctrl+Shift+K.
key_press keys(std::int32_t key, bool ctrl, bool shift = false, bool alt = false) {
  key_press k;
  k.key = key;
  k.ctrl = ctrl;
  k.shift = shift;
  k.alt = alt;
  return k;
}

TEST(Resources, EveryMenuParses) {
  for (const std::int32_t id : {128, 130, 1449, 1451, 1452}) {
    SCOPED_TRACE(id);
    const auto menu = load_menu(id);
    ASSERT_TRUE(menu.has_value());
    EXPECT_FALSE(menu->empty());
  }
  // An unknown id gives an empty optional, which is distinct from a menu without entries.
  EXPECT_FALSE(load_menu(4711).has_value());
}

TEST(Resources, MenuCaptionsAreTheCommandsOwn) {
  const auto menu = load_menu(128);
  ASSERT_TRUE(menu);
  struct row {
    std::int32_t id;
    const char* caption;
  };
  // Captions are compared character for character: the & before the mnemonic, the tab before the
  // key text and stray blanks, as after "Left" or before "&This", all count.
  const row rows[] = {
      {cmd::file_new, "&New\tCtrl+N"},
      {cmd::convert, "Convert...\tCtrl+Shift+K"},
      {cmd::edit_redo, "&Redo\tCtrl+Shift+Z"},
      {cmd::zoom_minus_100, "- 1&00%\tCtrl+Shift+1"},
      {cmd::nudge_left, "Nudge &Left \tCtrl+Alt+Left arrow"},
      {cmd::line_above_this_box, "   &This Box Wide"},
      {cmd::hide_detached_palettes, "Hide all Detached &Palettes"},
      {cmd::check_for_update, "Check for Update..."},
  };
  for (const row& r : rows) {
    const menu_entry* e = find_menu_command(*menu, r.id);
    ASSERT_NE(e, nullptr) << r.id;
    EXPECT_EQ(e->caption, r.caption);
  }
  const auto clip_menu = load_menu(1449);
  ASSERT_TRUE(clip_menu);
  // Must hold before entry 0 is read. A popup menu is a single top-level entry with its commands
  // inside.
  ASSERT_EQ(clip_menu->size(), 1u);
  EXPECT_EQ((*clip_menu)[0].caption, "Clip Popup Menu");
  EXPECT_EQ((*clip_menu)[0].items.size(), 8u);  // six commands, two separators
}

// Each text breaks one rule: a POPUP left open, an END with nothing to close, an id that is not a
// number, a caption without quotes, an unknown keyword. The whole text is refused, even where
// earlier lines were good.
TEST(Resources, MalformedMenusAreRefused) {
  EXPECT_FALSE(parse_menu("POPUP \"a\"\n ITEM 1 \"x\"\n"));  // unclosed
  EXPECT_FALSE(parse_menu("END\n"));
  EXPECT_FALSE(parse_menu("ITEM x \"x\"\n"));
  EXPECT_FALSE(parse_menu("ITEM 1 x\n"));
  EXPECT_FALSE(parse_menu("BUTTON 1 \"x\"\n"));
  // The doubled backslashes leave escapes for the parser: it receives \" and \t as two characters
  // each and must turn them into a quote and a tab. The # line and the indentation add no entries.
  const auto ok = parse_menu("# c\nPOPUP \"a\\\"b\"\n  ITEM 7 \"x\\ty\"\n  SEPARATOR\nEND\n");
  ASSERT_TRUE(ok);
  EXPECT_EQ((*ok)[0].caption, "a\"b");
  EXPECT_EQ((*ok)[0].items[0].caption, "x\ty");
}

TEST(Resources, AcceleratorTablesDifferAsTheFramesNeed) {
  const auto normal = load_accelerators(128);
  const auto embedded = load_accelerators(5);
  const auto in_place = load_accelerators(4);
  ASSERT_TRUE(normal && embedded && in_place);
  // A 0 in a column means that the table does not bind the key. Ctrl+S is such a case in the
  // normal table but runs file_update in the embedded one.
  struct row {
    key_press key;
    std::int32_t in_normal, in_embedded;
  };
  const row rows[] = {
      {keys('K', true, true), cmd::convert, 0},
      {keys('S', true, true), cmd::file_save_as, 0},
      {keys('W', true), cmd::close_document, 0},
      {keys('S', true), 0, cmd::file_update},
      {keys('Z', true, true), cmd::edit_redo, cmd::edit_redo},
      {keys('Z', true), 0, 0},  // Ctrl+Z is the view's
      {keys('Y', true), cmd::show_controls, cmd::show_controls},
      {keys('1', true), cmd::zoom_100, cmd::zoom_100},
      {keys('1', true, true), cmd::zoom_minus_100, cmd::zoom_minus_100},
      {keys(vk::oem_1, true), cmd::preferences, cmd::preferences},
      {keys(vk::oem_period, true, true), cmd::size_plus_01, cmd::size_plus_01},
      {keys('T', true, true, true), cmd::speak, cmd::speak},
      {keys(0x70, false), cmd::shortcut_keys_page, cmd::shortcut_keys_page},  // F1: the Help menu's key list
      {keys(0x74, false), cmd::refresh, cmd::refresh},  // F5
      {keys(0x75, false, true), cmd::previous_pane, cmd::previous_pane},
      {keys('6', true, true, true), cmd::decrease_fence_height, cmd::decrease_fence_height},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.key.key);
    EXPECT_EQ(find_accelerator(*normal, r.key), r.in_normal);
    EXPECT_EQ(find_accelerator(*embedded, r.key), r.in_embedded);
  }
  // Agrees with the rows above: three keys are bound only in the normal table (Ctrl+Shift+K,
  // Ctrl+Shift+S, Ctrl+W) and one only in the embedded table (Ctrl+S), and 3 - 1 = 2.
  EXPECT_EQ(normal->size(), embedded->size() + 2);
  ASSERT_EQ(in_place->size(), 3u);
  EXPECT_EQ(find_accelerator(*in_place, keys(vk::escape, false)), cmd::cancel_edit_server);
  // No key is bound twice.
  for (const auto* table : {&*normal, &*embedded}) {
    // Made anew for each table, since the same key may stand in both. The modifiers are part of
    // the entry, so Ctrl+1 and Ctrl+Shift+1 do not clash; a failure prints the command of the
    // later binding.
    std::set<std::tuple<int, bool, bool, bool>> seen;
    for (const accelerator& a : *table) {
      EXPECT_TRUE(seen.insert({a.key.key, a.key.ctrl, a.key.shift, a.key.alt}).second) << a.command;
    }
  }
  // An unknown key name and a command that is not a number are both refused.
  EXPECT_FALSE(parse_accelerators("Ctrl+Foo 1\n"));
  EXPECT_FALSE(parse_accelerators("Ctrl+A x\n"));
}

TEST(Resources, StringTable) {
  EXPECT_EQ(load_string(57500), "OLE initialization failed.  Make sure that the OLE libraries are the correct version.");
  EXPECT_EQ(load_string(59510), "Failed to create folder.\nPlease enter a valid folder name.\n");
  EXPECT_EQ(load_string(57508), " is available.");  // the leading blank is part of the text
  // A missing id gives an empty string, so a caller cannot tell it from an empty text.
  EXPECT_EQ(load_string(1), "");
  std::int32_t id = 0;
  std::string text;
  EXPECT_FALSE(parse_string_line("# comment", id, text));
  EXPECT_FALSE(parse_string_line("12", id, text));
  EXPECT_FALSE(parse_string_line("x 12", id, text));
  EXPECT_TRUE(parse_string_line("12 a\\tb\\\\c\r", id, text));
  EXPECT_EQ(id, 12);
  EXPECT_EQ(text, "a\tb\\c");
}

}  // namespace
