// The list of keys the F1 window shows is the window's own: every key of the
// frame's accelerator table and of the view is in it, with its command's menu path,
// and every key it shows does, pressed in the window, what the list says.
#include "app/help_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/accelerator_resource.h"
#include "app/command_ids.h"
#include "app/format_commands.h"
#include "app/view_keys.h"
#include "tests/app/recording_editor.h"
#include "tests/support/fake_services.h"

namespace {

struct recording_host : view_key_host {
  std::vector<std::int32_t> commands;
  bool ole_launch() const override { return false; }
  bool host_mode() const override { return false; }
  bool has_main_frame() const override { return true; }
  bool application_key_switch() const override { return false; }
  void close_palette_popups() override {}
  void show_palette_key_letters() override {}
  void hide_palette_key_letters() override {}
  void open_palette_cell(bool, std::int32_t) override {}
  void key_repaint() override {}
  void layout_repaint() override {}
  void update_format_bars() override {}
  void refresh_bars_after_paste() override {}
  void send_command(std::int32_t id) override { commands.push_back(id); }
  void send_command_to_main_frame(std::int32_t id) override { commands.push_back(id); }
  void zoom_step(bool) override {}
  void clear_paste_state() override {}
  void set_paste_as_tex(bool) override {}
  void show_message(const char*) override {}
};

// What a key does in the main window: a command, a palette item or a key prefix.
struct key_effect {
  std::int32_t command = 0;
  std::optional<palette_item> item;
};

// The editor operations that run menu commands when the view runs them.
std::int32_t command_of_operation(const std::string& op) {
  const std::pair<const char*, std::int32_t> ops[] = {
      {"undo", cmd::edit_undo},           {"redo", cmd::edit_redo},          {"select_all", cmd::edit_select_all},
      {"copy_to_clipboard", cmd::edit_copy}, {"cut_selection", cmd::edit_cut}, {"paste_clipboard", cmd::edit_paste},
      {"nudge_left", cmd::nudge_left},    {"nudge_right", cmd::nudge_right}, {"nudge_up", cmd::nudge_up},
      {"nudge_down", cmd::nudge_down}};
  for (const auto& [name, id] : ops) {
    if (op == name) return id;
  }
  return 0;
}

// The road of a key press in the window (the view's key handler): the frame's
// accelerators, the editor's shortcuts (their prefixes start the mode of a menu
// command), then the view's own rows.
key_effect press_in_window(const key_press& key) {
  const auto table = load_accelerators(128);
  if (table) {
    if (const std::int32_t command = find_accelerator(*table, key)) return {command, std::nullopt};
  }
  std::int32_t state = k_prefix_none;
  std::uint8_t swallow = 0;
  std::optional<palette_item> inserted;
  const auto insert = [](void* context, const palette_item& item) {
    *static_cast<std::optional<palette_item>*>(context) = item;
    return true;
  };
  key_modifiers mods;
  mods.shift = key.shift;
  mods.control = key.ctrl;
  if (shortcut_key_press(state, swallow, key.key, mods, insert, &inserted)) {
    if (inserted) return {0, inserted};
    for (const key_input_mode& m : key_input_modes()) {
      if (m.prefix_state == state) return {m.command, std::nullopt};
    }
    return {};
  }
  vq::test::recording_editor ed;
  ed.editor()->block_sel = 1;  // copy and cut need something to take
  recording_host host;
  view_key_dispatcher(ed, host).on_key_down(key);
  if (!host.commands.empty()) return {host.commands.front(), std::nullopt};
  for (const std::string& call : ed.calls) {
    if (const std::int32_t command = command_of_operation(call)) return {command, std::nullopt};
  }
  return {};
}

// A key as the list writes it, read as the accelerator tables read keys.
std::optional<key_press> key_of_name(const std::string& name) {
  const auto parsed = parse_accelerators(name + " 1");
  if (!parsed || parsed->size() != 1) return std::nullopt;
  return parsed->front().key;
}

const shortcut_row* row_with_key(const std::vector<shortcut_row>& rows, const std::string& name) {
  for (const shortcut_row& r : rows) {
    if (std::find(r.keys.begin(), r.keys.end(), name) != r.keys.end()) return &r;
  }
  return nullptr;
}

class HelpKeys : public ::testing::Test {
 protected:
  void SetUp() override { vq::test::install_fake_services(); }
  void TearDown() override { vq::test::reset_fake_services(); }
};

TEST_F(HelpKeys, EveryAcceleratorOfTheWindowIsListedWithItsCommand) {
  const shortcut_list list = shortcut_rows();
  const auto table = load_accelerators(128);
  ASSERT_TRUE(table);
  for (const accelerator& a : *table) {
    const shortcut_row* row = row_with_key(list.commands, a.name);
    ASSERT_NE(row, nullptr) << a.name << " is not listed";
    EXPECT_EQ(row->command, a.command) << a.name;
    EXPECT_FALSE(row->what.starts_with("Command ")) << a.name << " runs a command the list cannot name";
  }
}

// The keys a newcomer needs first: the view's own Ctrl keys and the editor's
// building keys, which the accelerator table does not hold.
TEST_F(HelpKeys, TheFirstKeysANewcomerNeedsAreListed) {
  const shortcut_list list = shortcut_rows();
  const std::pair<const char*, const char*> commands[] = {
      {"Ctrl+N", "File > New"},   {"Ctrl+S", "File > Save"},        {"Ctrl+P", "File > Print..."},
      {"Ctrl+Z", "Edit > Undo"},  {"Ctrl+X", "Edit > Cut"},         {"Ctrl+C", "Edit > Copy"},
      {"Ctrl+V", "Edit > Paste"}, {"Ctrl+A", "Edit > Select All"},
      {"Ctrl+T", "Edit > Template Input follows"}, {"Ctrl+K", "Edit > Symbol Input follows"},
      {"Ctrl+G", "Edit > Greek Input follows"}};
  for (const auto& [key, what] : commands) {
    const shortcut_row* row = row_with_key(list.commands, key);
    ASSERT_NE(row, nullptr) << key;
    EXPECT_EQ(row->what, what) << key;
  }
  const std::pair<const char*, const char*> building[] = {
      {"Ctrl+F", "Fraction"}, {"Ctrl+H", "Superscript"}, {"Ctrl+L", "Subscript"}, {"Ctrl+R", "Square root"}};
  for (const auto& [key, what] : building) {
    const shortcut_row* row = row_with_key(list.building, key);
    ASSERT_NE(row, nullptr) << key;
    EXPECT_EQ(row->what, what) << key;
  }
  // Refresh is Ctrl+D, as the Edit menu says, and F5 as well.
  const shortcut_row* refresh = row_with_key(list.commands, "F5");
  ASSERT_NE(refresh, nullptr);
  EXPECT_EQ(refresh->what, "Edit > Refresh");
  EXPECT_EQ(refresh->keys, (std::vector<std::string>{"Ctrl+D", "F5"}));
  // A key the accelerator table takes is listed with the table's command alone.
  const shortcut_row* controls = row_with_key(list.commands, "Ctrl+Y");
  ASSERT_NE(controls, nullptr);
  EXPECT_EQ(controls->what, "View > Show Controls");
  EXPECT_EQ(row_with_key(list.building, "Ctrl+B"), nullptr);
  EXPECT_NE(row_with_key(list.building, "Ctrl+Shift+B"), nullptr);
}

TEST_F(HelpKeys, EachListedKeyDoesInTheWindowWhatTheListSays) {
  const shortcut_list list = shortcut_rows();
  std::size_t keys = 0;
  for (const auto* rows : {&list.commands, &list.building}) {
    for (const shortcut_row& row : *rows) {
      for (const std::string& name : row.keys) {
        SCOPED_TRACE(name + ": " + row.what);
        const std::optional<key_press> key = key_of_name(name);
        ASSERT_TRUE(key) << "not a key";
        const key_effect effect = press_in_window(*key);
        EXPECT_EQ(effect.command, row.command);
        EXPECT_EQ(effect.item, row.item);
        ++keys;
      }
    }
  }
  EXPECT_GT(keys, 80u);
}

TEST_F(HelpKeys, EveryItemAKeyInsertsIsNamed) {
  for (const shortcut_row& row : shortcut_rows().building) {
    EXPECT_FALSE(row.what.starts_with("Template ") || row.what.starts_with("Symbol ")) << row.keys.front();
  }
}

TEST_F(HelpKeys, ThePageShowsEachRow) {
  const std::string page = shortcut_keys_page();
  EXPECT_NE(page.find("<tr><td><b>Ctrl+D, F5</b></td><td>Edit &gt; Refresh</td></tr>"), std::string::npos);
  EXPECT_NE(page.find("<tr><td><b>Ctrl+F</b></td><td>Fraction</td></tr>"), std::string::npos);
  EXPECT_NE(page.find("<tr><td><b>Ctrl+0, Ctrl+9</b></td><td>Parentheses ( ) around the selection</td></tr>"),
            std::string::npos);
}

}  // namespace
