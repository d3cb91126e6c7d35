/*
 * Feeds key presses and characters to the view's key dispatcher and compares what it asks of a
 * recording editor and a recording host. A key press goes first to the shortcut hook, then to the
 * palette hook while the application key switch is on, and only then to the dispatcher's own
 * table. Characters arrive separately through on_char, and swallow_next_char links the two paths
 * by dropping the character of a key already used. Neither recorder carries out what it logs, so
 * the editor fields keep the values that the tests and the dispatcher give them.
 */
#include "app/view_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_ids.h"
#include "core/model/ceq.h"
#include "tests/app/recording_editor.h"
#include "tests/support/fake_services.h"

namespace {

// The flags are the answers the dispatcher gets about its surroundings; the defaults describe a
// normal window with a main frame and the application key switched on. Calls are logged in order,
// except that closing palette popups leaves no entry, so the expected lists never mention it.
struct recording_host : view_key_host {
  bool ole = false, host = false, frame = true, apps_switch = true;
  std::vector<std::string> calls;
  bool ole_launch() const override { return ole; }
  bool host_mode() const override { return host; }
  bool has_main_frame() const override { return frame; }
  bool application_key_switch() const override { return apps_switch; }
  void close_palette_popups() override {}
  void show_palette_key_letters() override { calls.push_back("letters"); }
  void hide_palette_key_letters() override { calls.push_back("no letters"); }
  void open_palette_cell(bool symbol, std::int32_t cell) override {
    calls.push_back(std::string(symbol ? "symbol" : "template") + " cell " + std::to_string(cell));
  }
  void key_repaint() override { calls.push_back("repaint"); }
  void layout_repaint() override { calls.push_back("layout"); }
  void update_format_bars() override { calls.push_back("bars"); }
  void refresh_bars_after_paste() override { calls.push_back("paste bars"); }
  void send_command(std::int32_t id) override { calls.push_back("command " + std::to_string(id)); }
  void send_command_to_main_frame(std::int32_t id) override { calls.push_back("main " + std::to_string(id)); }
  void zoom_step(bool up) override { calls.push_back(up ? "zoom up" : "zoom down"); }
  void clear_paste_state() override { calls.push_back("paste rest"); }
  void set_paste_as_tex(bool on) override { calls.push_back(on ? "tex on" : "tex off"); }
  // Logs the message text itself, so a test can compare it with the constant that the dispatcher
  // shows.
  void show_message(const char* text) override { calls.push_back(text); }
};

using strings = std::vector<std::string>;

// The fixture holds no editor: the tests create their own in the test body, which runs after
// SetUp, when the fake services are already installed.
class ViewKeys : public ::testing::Test {
 protected:
  void SetUp() override { vq::test::install_fake_services(); }
  void TearDown() override { vq::test::reset_fake_services(); }
};

// Builds a key press from letters in any order: S for Shift, C for Ctrl and A for Alt. The Apps
// key is P, as A is taken.
key_press key(std::int32_t k, const std::string& mods = "") {
  key_press p;
  p.key = k;
  p.shift = mods.find('S') != std::string::npos;
  p.ctrl = mods.find('C') != std::string::npos;
  p.alt = mods.find('A') != std::string::npos;
  p.apps = mods.find('P') != std::string::npos;
  return p;
}

// Editor and host calls are kept in two lists, so a row fixes the order within each list but not
// between them.
struct key_row {
  key_press press;
  bool block;  // a block selection exists
  strings editor;
  strings host;
};

// Covers the dispatcher's own table, with the hooks declining each key.
TEST_F(ViewKeys, KeyDownTable) {
  const strings repaint{"repaint"};
  const std::string ext = "extend_selection_to_caret";
  // With Shift a move is followed by extending the selection, but Shift with page up or down zooms
  // and extends without moving. Copy needs a block; without one, Ctrl+C and Ctrl+X only repaint
  // and Shift+Del deletes forward. Ctrl+V resets the paste state before pasting, which Insert does
  // not. Keys that send a command leave the repaint to it, while an unknown Ctrl letter still
  // repaints and a plain letter does nothing here.
  const key_row rows[] = {
      // No Ctrl or Alt.
      {key(vk::back), false, {"delete_backward"}, repaint},
      {key(vk::tab), false, {"go_tab"}, repaint},
      {key(vk::tab, "S"), false, {"go_backtab"}, repaint},
      {key(vk::enter), false, {"insert_return"}, repaint},
      {key(vk::prior), false, {"go_top"}, repaint},
      {key(vk::prior, "S"), false, {ext}, {"zoom up", "repaint"}},
      {key(vk::next), false, {"go_bottom"}, repaint},
      {key(vk::next, "S"), false, {ext}, {"zoom down", "repaint"}},
      {key(vk::end), false, {"go_end"}, repaint},
      {key(vk::home), false, {"go_home"}, repaint},
      {key(vk::left), false, {"go_left"}, repaint},
      {key(vk::up), false, {"go_up"}, repaint},
      {key(vk::right), false, {"go_right"}, repaint},
      {key(vk::down), false, {"go_down"}, repaint},
      {key(vk::left, "S"), false, {"go_left", ext}, repaint},
      {key(vk::end, "S"), true, {"go_end", ext}, repaint},
      {key(vk::insert), false, {"paste_clipboard"}, {"paste bars", "repaint"}},
      {key(vk::del), false, {"delete_forward"}, repaint},
      {key(vk::del, "S"), true, {"cut_selection"}, repaint},
      {key(vk::del, "S"), false, {"delete_forward"}, repaint},
      {key('A'), false, {}, {}},  // characters come through on_char
      {key(vk::escape), false, {}, {}},
      // Ctrl.
      {key(vk::prior, "C"), false, {"go_top"}, repaint},
      {key(vk::home, "C"), false, {"go_top"}, repaint},
      {key(vk::up, "C"), false, {"go_top"}, repaint},
      {key(vk::next, "C"), false, {"go_bottom"}, repaint},
      {key(vk::end, "C"), false, {"go_bottom"}, repaint},
      {key(vk::down, "C"), false, {"go_bottom"}, repaint},
      {key(vk::left, "C"), false, {"go_home"}, repaint},
      {key(vk::right, "C"), false, {"go_end"}, repaint},
      {key(vk::right, "CS"), false, {"go_end", ext}, repaint},
      {key(vk::del, "C"), false, {"delete_forward"}, repaint},
      {key('A', "C"), false, {"select_all"}, repaint},
      {key('C', "C"), true, {"copy_to_clipboard"}, repaint},
      {key('C', "C"), false, {}, repaint},
      {key('X', "C"), true, {"cut_selection"}, repaint},
      {key('X', "C"), false, {}, repaint},
      {key('V', "C"), false, {"paste_clipboard"}, {"paste rest", "paste bars", "repaint"}},
      {key('Y', "C"), false, {"redo"}, repaint},
      {key('Z', "C"), false, {"undo"}, repaint},
      {key('D', "C"), false, {}, {"command 32775"}},
      {key('M', "C"), false, {}, {"command 32819"}},
      {key('N', "C"), false, {}, {"command 57600"}},
      {key('O', "C"), false, {}, {"command 57601"}},
      {key('P', "C"), false, {}, {"command 57607"}},
      {key('S', "C"), false, {}, {"command 57603"}},
      {key('W', "C"), false, {}, {"command 32901"}},
      {key('Q', "C"), false, {}, repaint},
      // Alt (with Ctrl, as such keys arrive).
      {key(vk::back, "CA"), false, {"undo"}, repaint},
      {key(vk::left, "CA"), true, {"nudge_left"}, repaint},
      {key(vk::up, "CA"), true, {"nudge_up"}, repaint},
      {key(vk::right, "CA"), true, {"nudge_right"}, repaint},
      {key(vk::down, "CA"), true, {"nudge_down"}, repaint},
      {key('Q', "CA"), false, {}, repaint},
      // Modifiers alone.
      {key(vk::shift, "S"), false, {}, {}},
      {key(vk::control, "C"), false, {}, {}},
      {key(vk::apps), false, {}, {}},
  };
  // A new editor and host for each row keep one key's effects out of the next.
  for (const key_row& r : rows) {
    vq::test::recording_editor ed;
    recording_host host;
    // Only the flag is set; the selection's end points are not needed, as the recorder copies and
    // cuts nothing.
    ed.editor()->block_sel = r.block ? 1 : 0;
    view_key_dispatcher keys(ed, host);
    keys.on_key_down(r.press);
    SCOPED_TRACE("key " + std::to_string(r.press.key) + (r.press.shift ? " shift" : "") +
                 (r.press.ctrl ? " ctrl" : "") + (r.press.alt ? " alt" : "") + (r.block ? " block" : ""));
    EXPECT_EQ(ed.calls, r.editor);
    EXPECT_EQ(host.calls, r.host);
    // The extending state must be off again after each key, or a later plain move would go on
    // selecting.
    EXPECT_EQ(ed.editor()->extending, 0);
  }
}

// With Alt alone a key belongs to the menu bar (its letters), except the view's own
// undo and nudge keys; with Ctrl+Alt it stays the view's.
TEST_F(ViewKeys, AltKeysGoToTheMenuBar) {
  // The second value says whether the menu bar gets the key. Shift makes no difference next to
  // Alt, and digits go to the menu as letters do. The Alt key by itself stays with the view.
  const std::pair<key_press, bool> rows[] = {
      {key('F', "A"), true},        {key('E', "AS"), true},      {key('7', "A"), true},
      {key(0x70, "A"), true},       {key(vk::back, "A"), false}, {key(vk::left, "A"), false},
      {key(vk::down, "A"), false},  {key('F', "CA"), false},     {key('F'), false},
      {key(vk::alt, "A"), false},   {key('F', "C"), false},
  };
  for (const auto& [press, to_menu] : rows) {
    SCOPED_TRACE(std::to_string(press.key) + (press.ctrl ? " ctrl" : "") + (press.alt ? " alt" : ""));
    // The decision depends on the key press alone, so it needs neither an editor nor a host.
    EXPECT_EQ(view_key_dispatcher::leaves_to_menu_bar(press), to_menu);
  }
}

TEST_F(ViewKeys, ModeDependentRows) {
  {
    vq::test::recording_editor ed;
    recording_host host;
    // In host mode Ctrl+S goes to the main frame under a different id, not to the view as the save
    // command 57603 of the table above.
    host.host = true;
    view_key_dispatcher(ed, host).on_key_down(key('S', "C"));
    EXPECT_EQ(host.calls, (strings{"main 32880"}));  // the host update
  }
  {
    vq::test::recording_editor ed;
    recording_host host;
    // The key is dropped entirely, without even the repaint that an unknown Ctrl letter gets.
    host.ole = true;
    view_key_dispatcher(ed, host).on_key_down(key('N', "C"));
    EXPECT_TRUE(host.calls.empty());  // no File New in an OLE launch
  }
  {
    vq::test::recording_editor ed;
    recording_host host;
    host.frame = false;  // normal mode without a main frame: nothing at all
    view_key_dispatcher(ed, host).on_key_down(key(vk::left));
    EXPECT_TRUE(ed.calls.empty());
    EXPECT_TRUE(host.calls.empty());
  }
  {
    vq::test::recording_editor ed;
    recording_host host;
    // Makes the recorder report failure from its operations. The block flag is needed as well,
    // because without a block no copy is tried and nothing could fail. The message comes before
    // the repaint.
    ed.result = false;  // a failed copy is reported
    ed.editor()->block_sel = 1;
    view_key_dispatcher(ed, host).on_key_down(key('C', "C"));
    EXPECT_EQ(host.calls, (strings{k_clipboard_failed, "repaint"}));
  }
}

TEST_F(ViewKeys, ShortcutHooksComeFirst) {
  vq::test::recording_editor ed;
  recording_host host;
  // A hook that answers true has used the key: the table is not consulted, yet the view is still
  // repainted. 72 is the code of 'H'.
  ed.shortcut_answer = true;
  view_key_dispatcher keys(ed, host);
  keys.on_key_down(key('H', "C"));
  EXPECT_EQ(ed.hook_calls, (strings{"handle_shortcut_key(72)"}));
  EXPECT_TRUE(ed.calls.empty());
  EXPECT_EQ(host.calls, (strings{"repaint"}));
  // Declined by the first hook: the palette hook is asked while the switch is on.
  ed.shortcut_answer = false;
  // The second hook takes the left arrow, so the caret does not move. Hook calls have their own
  // log, which is why calls stays empty.
  ed.palette_answer = true;
  ed.hook_calls.clear();
  keys.on_key_down(key(vk::left));
  EXPECT_EQ(ed.hook_calls, (strings{"handle_shortcut_key(37)", "handle_palette_key(37)"}));
  EXPECT_TRUE(ed.calls.empty());
  // palette_answer is still true, but with the switch off that hook is not asked, and the arrow
  // reaches the table and moves the caret.
  host.apps_switch = false;
  ed.hook_calls.clear();
  keys.on_key_down(key(vk::left));
  EXPECT_EQ(ed.hook_calls, (strings{"handle_shortcut_key(37)"}));
  EXPECT_EQ(ed.calls, (strings{"go_left"}));
}

TEST_F(ViewKeys, ApplicationKeyOpensPaletteCells) {
  struct row {
    std::int32_t key;
    std::string opened;
  };
  // Digits come first, with 0 after 9, then letters: 1 to 9 open template cells 0 to 8, 0 opens
  // cell 9 and A to H cells 10 to 17. The symbol cells start again at 0 with I, so Z, 17 letters
  // further on, opens cell 17.
  const row rows[] = {{'1', "template cell 0"}, {'9', "template cell 8"}, {'0', "template cell 9"},
                      {'A', "template cell 10"}, {'H', "template cell 17"}, {'I', "symbol cell 0"},
                      {'Z', "symbol cell 17"}};
  for (const row& r : rows) {
    vq::test::recording_editor ed;
    recording_host host;
    ed.palette_answer = true;
    // Starts at a value other than zero, so that the zero below proves it was cleared.
    ed.editor()->palette_key_state = 7;
    view_key_dispatcher(ed, host).on_key_down(key(r.key, "P"));
    EXPECT_EQ(host.calls, (strings{"letters", r.opened, "repaint"}));
    // The same key press also produces a character; this flag makes on_char drop it, so opening a
    // cell does not type a letter as well.
    EXPECT_EQ(ed.editor()->swallow_next_char, 1);
    EXPECT_EQ(ed.editor()->palette_key_state, 0);  // cleared before the hook ran
  }
  // Switch off: the Apps key does nothing of its own.
  vq::test::recording_editor ed;
  recording_host host;
  host.apps_switch = false;
  view_key_dispatcher(ed, host).on_key_down(key('5', "P"));
  // With the switch off the flag must stay clear, or the next typed character would be lost.
  EXPECT_EQ(ed.editor()->swallow_next_char, 0);
  // Releasing the Apps key takes the letters away.
  view_key_dispatcher(ed, host).on_key_up(key(vk::apps));
  // Hiding the letters does not depend on the switch: it is still off here.
  EXPECT_EQ(host.calls.back(), "no letters");
}

TEST_F(ViewKeys, Characters) {
  vq::test::recording_editor ed;
  recording_host host;
  view_key_dispatcher keys(ed, host);
  // An empty key_press means that no modifier is held.
  keys.on_char('x', {});
  keys.on_char(0xE9, {});  // typed as a code point, never as bytes
  keys.on_char(0x3B1, {});
  // This and the next four calls must leave no trace. Tab, Return and Backspace were already
  // handled as key presses, so acting on their characters too would do the work twice.
  keys.on_char('x', key(0, "C"));
  keys.on_char('x', key(0, "A"));
  keys.on_char('\t', {});
  keys.on_char('\r', {});
  keys.on_char(vk::back, {});
  keys.on_char('^', key(0, "S"));  // no item before the caret: the character itself
  // Four of the nine calls type something: 120 is 'x', 233 is 0xE9, 945 is 0x3B1 and 94 is '^'.
  EXPECT_EQ(ed.calls, (strings{"type_character(120,0)", "type_character(233,0)", "type_character(945,0)",
                               "type_character(94,0)"}));
  // After an item, Shift+^ and Shift+_ insert the script templates.
  ceqn_editor& e = *ed.editor();
  // One item with the caret right after it gives the script something to attach to.
  ceq* x = ceq::create(ceq_kind_char, 0, 'x');
  e.root->child = x;
  x->parent = e.root;
  e.cur_box = e.root;
  e.cur_item = x;
  ed.calls.clear();
  keys.on_char('^', key(0, "S"));
  // The recorder inserts nothing, so the caret is still after x. The second argument tells the two
  // scripts apart, 0 for ^ and 1 for _.
  keys.on_char('_', key(0, "S"));
  EXPECT_EQ(ed.calls, (strings{"insert_template(2,0)", "insert_template(2,1)"}));
  // A swallowed character is dropped once.
  e.swallow_next_char = 1;
  // The flag covers a single character: 'a' is dropped and clears it, then 'b' is typed as 98.
  ed.calls.clear();
  keys.on_char('a', {});
  keys.on_char('b', {});
  EXPECT_EQ(ed.calls, (strings{"type_character(98,0)"}));
}

// Builds the root box's items from text: '$' etc. as characters, ' ' as a space.
void fill_root(ceqn_editor& e, const std::string& text) {
  // Meant for an editor whose root is still empty, as the first item replaces the root's child
  // pointer. While prev is null the new item becomes that child; after that each item is linked
  // behind the one before.
  ceq* prev = nullptr;
  for (const char c : text) {
    ceq* n = c == ' ' ? ceq::create(ceq_kind_space, 0, 0) : ceq::create(ceq_kind_char, 0, c);
    n->parent = e.root;
    n->prev = prev;
    (prev ? prev->next : e.root->child) = n;
    prev = n;
  }
  e.cur_box = e.root;
  // The caret ends after the last item, where a user who has just typed the text would be. For an
  // empty text it is null, the start of the box.
  e.cur_item = prev;
}

// Searching back from the caret meets the closing $, then ^, then the opening $. The farthest one
// decides, so the whole formula is selected and not just its end.
TEST_F(ViewKeys, InlineTexSelectsFromTheFarthestMarker) {
  vq::test::recording_editor ed;
  recording_host host;
  ceqn_editor& e = *ed.editor();
  fill_root(e, "a$x^2$");
  // Only asks whether there is something to convert; the selection is made by the key press that
  // follows.
  EXPECT_TRUE(view_key_dispatcher::can_convert_inline_tex(e));
  view_key_dispatcher(ed, host).on_key_down(key(vk::enter, "S"));
  ASSERT_EQ(e.block_sel, 1);
  EXPECT_EQ(e.sel_start_item, e.root->child);  // after "a", so the first "$" starts it
  EXPECT_EQ(e.sel_end_item, e.cur_item);
  // The selected text is replaced by way of a paste. TeX mode is switched on for it and off again,
  // so that later pastes are not read as TeX. Since the recorder replaces nothing, the selection
  // is still there to check.
  EXPECT_EQ(ed.calls, (strings{"paste_clipboard"}));
  EXPECT_EQ(host.calls, (strings{"paste rest", "tex on", "tex off", "repaint"}));
}

TEST_F(ViewKeys, InlineTexMarkers) {
  struct row {
    std::string text;
    bool found;
    int start;  // index of the item the selection starts after, -1 for the box start
  };
  // A script marker takes the item before it along as its base: in "ab^2" the base is b, so the
  // selection starts after a, index 0; in "x^2" the base is the first item, so it starts at the
  // box start. "^2" has no base and starts there too. A backslash or brace starts the selection
  // itself, and the space in "{x} y" does not stop the search. The start of the "abc" row is not
  // used.
  const row rows[] = {{"abc", false, 0},   {"x^2", true, -1}, {"ab^2", true, 0},
                      {"a\\alpha", true, 0}, {"{x} y", true, -1}, {"^2", true, -1}};
  for (const row& r : rows) {
    vq::test::recording_editor ed;
    recording_host host;
    ceqn_editor& e = *ed.editor();
    fill_root(e, r.text);
    SCOPED_TRACE(r.text);
    EXPECT_EQ(view_key_dispatcher::can_convert_inline_tex(e), r.found);
    // Called directly here, without the key press, and its result must agree with the query above.
    EXPECT_EQ(view_key_dispatcher(ed, host).convert_inline_tex(), r.found);
    // Without a marker nothing may change: no selection is left behind and nothing is pasted over
    // the text.
    if (!r.found) {
      EXPECT_EQ(e.block_sel, 0);
      EXPECT_TRUE(ed.calls.empty());
      continue;
    }
    // Null stands for the start of the box, where no item comes before the selection.
    ceq* expected = nullptr;
    if (r.start >= 0) {
      expected = e.root->child;
      for (int i = 0; i < r.start; ++i) expected = expected->next;
    }
    EXPECT_EQ(e.sel_start_item, expected);
  }
}

}  // namespace
