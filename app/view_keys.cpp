/*
 * Maps key presses and typed characters to editor operations and frame commands. on_key_down tries
 * the palette keys, the editor's shortcuts, the Alt rows and then the Ctrl or plain rows, and the
 * first that takes the key ends the search, apart from the palette keys. Keys it leaves alone
 * arrive as characters in on_char. The two share state in the editor: swallow_next_char passes
 * from a key press to the character that follows it, while extending and the anchor carry a Shift
 * selection. The row tables also supply the list of keys that stand for menu commands.
 */
#include "app/view_keys.h"

#include <array>
#include <span>
#include <utility>

#include "app/command_ids.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"

namespace {

bool is_navigation(std::int32_t key) {
  return key == vk::prior || key == vk::next || key == vk::end || key == vk::home || key == vk::left ||
         key == vk::up || key == vk::right || key == vk::down;
}

bool is_modifier_alone(std::int32_t key) {
  return key == vk::shift || key == vk::control || key == vk::alt || key == vk::lwin || key == vk::rwin ||
         key == vk::apps;
}

// The palette cell a key opens while the Apps key is held: "1".."9" cells 0..8,
// "0" cell 9, "A".."H" cells 10..17 of the template strip, "I".."Z" cells 0..17
// of the symbol strip. False for other keys.
bool palette_cell_of(std::int32_t key, bool& symbol_strip, std::int32_t& cell) {
  symbol_strip = false;
  if (key >= '1' && key <= '9') {
    cell = key - '1';
  } else if (key == '0') {
    cell = 9;
  } else if (key >= 'A' && key <= 'H') {
    cell = 10 + key - 'A';
  } else if (key >= 'I' && key <= 'Z') {
    symbol_strip = true;
    cell = key - 'I';
  } else {
    return false;
  }
  return true;
}

// What a Ctrl or Alt key of the view does: run one editor operation, send a
// command to the frame and stop, or a case of its own (copy, cut and paste, the
// file commands). `command` is the menu command the key stands for (0 for keys
// that move the caret): the help's list of keys is made from these rows.
enum class key_action { run_op, send_command, own_case };
// The op field counts only in run_op rows. The other two kinds fill it with undo, so a reader of a
// row has to look at the action first.
struct command_key_row {
  std::int32_t key;
  std::int32_t command;
  key_action action;
  editor_op op;
};
// A command of 0 keeps the row out of view_command_keys.
constexpr command_key_row op_row(std::int32_t key, editor_op op, std::int32_t command = 0) {
  return {key, command, key_action::run_op, op};
}
constexpr command_key_row command_row(std::int32_t key, std::int32_t command) {
  return {key, command, key_action::send_command, editor_op::undo};
}
constexpr command_key_row own_row(std::int32_t key, std::int32_t command) {
  return {key, command, key_action::own_case, editor_op::undo};
}

// clang-format off
constexpr std::array<command_key_row, 22> k_ctrl_rows{{
    op_row(vk::prior, editor_op::go_top), op_row(vk::home, editor_op::go_top), op_row(vk::up, editor_op::go_top),
    op_row(vk::next, editor_op::go_bottom), op_row(vk::end, editor_op::go_bottom),
    op_row(vk::down, editor_op::go_bottom), op_row(vk::left, editor_op::go_home),
    op_row(vk::right, editor_op::go_end), op_row(vk::del, editor_op::delete_forward),
    op_row('A', editor_op::select_all, cmd::edit_select_all), op_row('Y', editor_op::redo, cmd::edit_redo),
    op_row('Z', editor_op::undo, cmd::edit_undo),
    command_row('D', cmd::refresh), command_row('M', cmd::make_clip), command_row('O', cmd::file_open),
    command_row('P', cmd::file_print),
    own_row('C', cmd::edit_copy), own_row('X', cmd::edit_cut), own_row('V', cmd::edit_paste),
    own_row('N', cmd::file_new), own_row('S', cmd::file_save), own_row('W', cmd::close_document),
}};
// With Alt held (and Ctrl or not): undo and the nudges.
constexpr std::array<command_key_row, 5> k_alt_rows{{
    op_row(vk::back, editor_op::undo, cmd::edit_undo), op_row(vk::left, editor_op::nudge_left, cmd::nudge_left),
    op_row(vk::up, editor_op::nudge_up, cmd::nudge_up), op_row(vk::right, editor_op::nudge_right, cmd::nudge_right),
    op_row(vk::down, editor_op::nudge_down, cmd::nudge_down),
}};
// Keys without Ctrl or Alt (Shift+Tab, Shift+Enter, Shift+PageUp/Down and Shift+Delete are special).
constexpr std::array<std::pair<std::int32_t, editor_op>, 11> k_plain_ops{{
    {vk::back, editor_op::delete_backward}, {vk::tab, editor_op::go_tab}, {vk::enter, editor_op::insert_return},
    {vk::prior, editor_op::go_top}, {vk::next, editor_op::go_bottom}, {vk::end, editor_op::go_end},
    {vk::home, editor_op::go_home}, {vk::left, editor_op::go_left}, {vk::up, editor_op::go_up},
    {vk::right, editor_op::go_right}, {vk::down, editor_op::go_down},
}};
// clang-format on

template <class Table>
const auto* find_row(const Table& table, std::int32_t key) {
  for (const auto& row : table) {
    if (row.first == key) return &row;
  }
  // The cast gives both returns the same pointer type; a bare nullptr would not let the return
  // type be deduced.
  return static_cast<const typename Table::value_type*>(nullptr);
}

template <std::size_t N>
const command_key_row* find_command_row(const std::array<command_key_row, N>& table, std::int32_t key) {
  for (const command_key_row& row : table) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

// Null gives false, so loops along a list of items can use this as their end test too.
bool is_char_or_space(const ceq* n) { return n && (n->kind == ceq_kind_char || n->kind == ceq_kind_space); }

bool is_char(const ceq* n, char c) { return n && n->kind == ceq_kind_char && n->value == c; }

}  // namespace

// The keys named here are those of k_alt_rows, and a new Alt row needs its key added here as well.
// Alt+F gives true, while Ctrl+Alt+F and Alt+Left give false.
bool view_key_dispatcher::leaves_to_menu_bar(const key_press& key) {
  if (!key.alt || key.ctrl || is_modifier_alone(key.key)) return false;
  return key.key != vk::back && key.key != vk::left && key.key != vk::up && key.key != vk::right &&
         key.key != vk::down;
}

void view_key_dispatcher::caret_bookkeeping(std::int32_t key) {
  ceqn_editor* ed = editor();
  if (!ed) return;
  ed->update_current_attributes();
  ed->update_caret_rects();
  // Up and Down keep the remembered x, so that a run of them holds its column even when it passes
  // through shorter lines.
  if (key != vk::up && key != vk::down) ed->remember_caret_x();
}

// Common end of a key the view has handled. The selection flags are dropped here too, because a
// shortcut returns before on_key_down clears them itself.
void view_key_dispatcher::after_consumed(std::int32_t key) {
  caret_bookkeeping(key);
  if (ceqn_editor* ed = editor()) ed->extending = ed->step_over_items = 0;
  host_.key_repaint();
}

// The key letters are shown before the key is looked up, so they appear even when the key opens no
// cell.
bool view_key_dispatcher::application_key_down(const key_press& key) {
  if (ceqn_editor* ed = editor()) ed->palette_key_state = 0;
  host_.close_palette_popups();
  host_.show_palette_key_letters();
  bool symbol_strip = false;
  std::int32_t cell = 0;
  if (!palette_cell_of(key.key, symbol_strip, cell)) return false;
  host_.open_palette_cell(symbol_strip, cell);
  // The key that opened the cell also produces a character, which on_char would otherwise type
  // into the equation.
  if (ceqn_editor* ed = editor()) ed->swallow_next_char = 1;
  return true;
}

void view_key_dispatcher::on_key_down(const key_press& key) {
  if (!host_.ole_launch()) {
    if (!host_.has_main_frame()) return;
    host_.close_palette_popups();
    if (host_.application_key_switch() && key.apps) application_key_down(key);
  }
  // A modifier pressed alone must not reach the code below, which would move on to bookkeeping and
  // a repaint.
  if (is_modifier_alone(key.key)) return;
  ceqn_editor* ed = editor();
  // Shortcuts come before the built-in rows and so can override them. Palette keys are asked only
  // when the application key switch is on.
  if (port_.handle_shortcut_key(key.key, 0) ||
      (host_.application_key_switch() && port_.handle_palette_key(key.key, 0))) {
    after_consumed(key.key);
    return;
  }
  if (key.shift && is_navigation(key.key) && ed) {
    ed->extending = ed->step_over_items = 1;
    // The anchor is set before the key moves the caret, and only when nothing is selected. With
    // Shift+Right pressed twice, the first press fixes the anchor and the second extends from that
    // same place.
    if (!ed->block_sel) {
      ed->anchor_box = ed->cur_box;
      ed->anchor_item = ed->cur_item;
    }
  }
  // Tested before Ctrl, so Ctrl+Alt+Left nudges instead of going to the start of the line.
  if (key.alt) {
    // Runs the operation without looking at the action, so k_alt_rows may hold op_row entries
    // only.
    if (const command_key_row* row = find_command_row(k_alt_rows, key.key)) port_.run(row->op);
    host_.key_repaint();
    return;
  }
  // False means that a command went to a frame or that the key is left to on_char. Returning at
  // once also avoids using the editor pointer fetched before the command ran.
  if (key.ctrl ? !ctrl_key(key) : !plain_key(key)) return;
  if (ed) {
    // Tab leaves last_nav_key alone, so its value lasts over a run of Tab presses.
    if (key.key != vk::tab) ed->last_nav_key = 0;
    // The caret has moved by now, so the selection can be stretched from the anchor to its new
    // place.
    if (ed->extending) {
      port_.run(editor_op::extend_selection_to_caret);
    }
    ed->extending = 0;
  }
  after_consumed(key.key);
}

bool view_key_dispatcher::ctrl_key(const key_press& key) {
  ceqn_editor* ed = editor();
  const bool block = ed && ed->block_sel;
  const command_key_row* row = find_command_row(k_ctrl_rows, key.key);
  // An unknown Ctrl key still counts as handled and gets the bookkeeping and the repaint.
  if (row == nullptr) return true;
  if (row->action == key_action::run_op) {
    port_.run(row->op);
    return true;
  }
  if (row->action == key_action::send_command) {
    host_.send_command(row->command);
    return false;
  }
  switch (key.key) {
    case 'C':
      // Without a selection Ctrl+C does nothing and shows no message; the message is for a copy
      // that was tried and failed.
      if (block && !port_.run(editor_op::copy_to_clipboard)) host_.show_message(k_clipboard_failed);
      return true;
    case 'X':
      if (block) port_.run(editor_op::cut_selection);
      return true;
    case 'V':
      // Cleared before the paste, so that a leftover setting such as paste as TeX does not change
      // what Ctrl+V does.
      host_.clear_paste_state();
      port_.run(editor_op::paste_clipboard);
      host_.refresh_bars_after_paste();
      return true;
    case 'N':
      // When launched through OLE the key is dropped: no command is sent, and false still ends the
      // handling.
      if (!host_.ole_launch()) host_.send_command(row->command);
      return false;
    case 'S':
      // In host mode Ctrl+S updates the host instead of saving a file, and the command goes to the
      // main frame, not to the view's parent.
      if (host_.host_mode()) {
        host_.send_command_to_main_frame(cmd::host_update);
      } else {
        host_.send_command(row->command);
      }
      return false;
    case 'W':
      host_.send_command(row->command);
      return false;
    default:
      return true;
  }
}

bool view_key_dispatcher::plain_key(const key_press& key) {
  ceqn_editor* ed = editor();
  // These cases come before the table, which ignores Shift: Shift+PageUp would otherwise match the
  // PageUp row and go to the top instead of zooming.
  if (key.shift) {
    switch (key.key) {
      case vk::tab: port_.run(editor_op::go_backtab); return true;
      case vk::enter: convert_inline_tex(); return true;
      case vk::prior: host_.zoom_step(true); return true;
      case vk::next: host_.zoom_step(false); return true;
      default: break;
    }
  }
  if (key.key == vk::insert) {
    port_.run(editor_op::paste_clipboard);
    host_.refresh_bars_after_paste();
    return true;
  }
  if (key.key == vk::del) {
    // Shift+Delete cuts only when something is selected; otherwise it deletes forward like Delete
    // alone.
    port_.run(key.shift && ed && ed->block_sel ? editor_op::cut_selection : editor_op::delete_forward);
    return true;
  }
  if (const auto* row = find_row(k_plain_ops, key.key)) {
    port_.run(row->second);
    return true;
  }
  return false;
}

void view_key_dispatcher::on_char(std::int32_t ch, const key_press& mods) {
  ceqn_editor* ed = editor();
  // Works once: the flag is cleared with the character it suppresses, so the next one is typed
  // normally.
  if (ed && ed->swallow_next_char) {
    ed->swallow_next_char = 0;
    return;
  }
  if (mods.ctrl || mods.alt) return;
  // A script template needs an item before the caret to attach to. Without one, the ^ or _ goes on
  // and is typed as an ordinary character.
  if (mods.shift && (ch == '^' || ch == '_') && ed && ed->cur_item) {
    port_.insert_template(2, ch == '^' ? 0 : 1);
    host_.layout_repaint();
    return;
  }
  // on_key_down has already run the operations for these keys, so typing them here would act
  // twice.
  if (ch == vk::back || ch == vk::tab || ch == '\r' || ch == '\n') return;
  port_.type_character(ch, 0);
  host_.key_repaint();
}

void view_key_dispatcher::on_key_up(const key_press& key) {
  host_.update_format_bars();
  if (!host_.ole_launch() && key.key == vk::apps) host_.hide_palette_key_letters();
}

bool view_key_dispatcher::can_convert_inline_tex(const ceqn_editor& ed) {
  const auto is_marker = [](const ceq* n) {
    return is_char(n, '$') || is_char(n, '\\') || is_char(n, '{') || is_char(n, '^') || is_char(n, '_');
  };
  if (!ed.block_sel) {
    // Walks back from the caret through characters and spaces only. For x^2 it passes the 2 and
    // stops with true at ^; a fraction or other structure met first gives false.
    for (const ceq* n = ed.cur_item; n; n = n->prev) {
      if (!is_char_or_space(n)) return false;
      if (is_marker(n)) return true;
    }
    return false;
  }
  ceq *first_box = nullptr, *last_box = nullptr, *before = nullptr, *last = nullptr;
  if (!ed.get_ordered_selection(first_box, last_box, before, last) || !first_box) return false;
  // The item before the selection is null when the selection starts at the front of its box, and
  // then the box's first child is the first selected item.
  const ceq* first = before ? before->next : first_box->child;
  if (is_char(first, '$') || is_char(first, '\\') || is_char(first, '{')) return true;
  for (const ceq* n = before ? before : first_box->child; n; n = n->next) {
    if (!is_char_or_space(n)) return false;
    if (is_marker(n)) return true;
  }
  return false;
}

// With a selection the text is converted as selected. Without one the start of the TeX run is
// searched for first, and false is returned with nothing changed when no marker turns up.
bool view_key_dispatcher::convert_inline_tex() {
  ceqn_editor* ed = editor();
  if (!ed) return false;
  if (!ed->block_sel) {
    // Back from the item before the caret to the nearest character or space.
    ceq* found = ed->cur_item;
    while (found && !is_char_or_space(found)) found = found->prev;
    if (!found) return false;
    ceq* marker = nullptr;
    // The loop does not stop at the first marker but goes on to the start of the run, so the
    // leftmost one wins. In $x^2$ the marker moves from the closing $ to the x and ends at the
    // opening $, which selects the whole formula.
    for (ceq* n = found; n && is_char_or_space(n); n = n->prev) {
      if (is_char(n, '$') || is_char(n, '\\') || is_char(n, '{')) {
        marker = n;
      } else if (is_char(n, '^') || is_char(n, '_')) {
        // A script sign needs its base, so the run starts one item earlier: a+x^2 selects x^2 and
        // leaves a+ alone. With no item before it, the sign itself is the start.
        marker = n->prev ? n->prev : n;
      }
    }
    if (!marker) return false;
    // The range start is given as the item before the marker, which is null when the marker comes
    // first in its box.
    ed->select_range(ed->cur_box, marker->prev, ed->cur_box, found);
  }
  // The order matters: clearing resets the whole paste state, so the TeX flag has to be set after
  // it. The flag is switched off after the paste so that the next ordinary paste is not read as
  // TeX.
  host_.clear_paste_state();
  host_.set_paste_as_tex(true);
  port_.run(editor_op::paste_clipboard);
  host_.set_paste_as_tex(false);
  return true;
}

// Ctrl rows come first, then Alt rows, each in table order. Caret and delete rows without a
// command are skipped, so 13 of the 22 Ctrl rows and all 5 Alt rows give 18 entries.
std::vector<view_command_key> view_command_keys() {
  std::vector<view_command_key> keys;
  for (const auto& [table, alt] : {std::pair<std::span<const command_key_row>, bool>{k_ctrl_rows, false},
                                   std::pair<std::span<const command_key_row>, bool>{k_alt_rows, true}}) {
    for (const command_key_row& row : table) {
      if (row.command == 0) continue;
      key_press press;
      press.key = row.key;
      press.ctrl = !alt;
      press.alt = alt;
      keys.push_back({press, row.command});
    }
  }
  return keys;
}
