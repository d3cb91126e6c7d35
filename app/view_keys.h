#pragma once
// The view's keyboard handling: which editor entry point a key or character
// runs, and what the view does around it. The window side (repaint, bars,
// commands to the frames) is reached through view_key_host, the editor through
// editor_port, so that the whole table can be checked without a window.
#include <cstdint>
#include <vector>

#include "app/editor_port.h"
#include "app/virtual_keys.h"

class ceqn_editor;

class view_key_host {
 public:
  virtual ~view_key_host() = default;
  virtual bool ole_launch() const = 0;
  virtual bool host_mode() const = 0;
  virtual bool has_main_frame() const = 0;
  // The switch "Use Velmor Application key".
  virtual bool application_key_switch() const = 0;
  virtual void close_palette_popups() = 0;
  virtual void show_palette_key_letters() = 0;
  virtual void hide_palette_key_letters() = 0;
  // Opens the popup of a cell of the docked template (symbol) strip by keyboard.
  virtual void open_palette_cell(bool symbol_strip, std::int32_t cell) = 0;
  // Hide the caret, lay out, copy the image, show the caret, the document's
  // modified flag from the editor's, and the main frame's format bars.
  virtual void key_repaint() = 0;
  // Hide the caret, lay out, copy the image, show the caret (nothing more).
  virtual void layout_repaint() = 0;
  virtual void update_format_bars() = 0;
  // Colour lists, size and nudge bars after a paste.
  virtual void refresh_bars_after_paste() = 0;
  // A command to the view's parent frame, or to the main frame.
  virtual void send_command(std::int32_t id) = 0;
  virtual void send_command_to_main_frame(std::int32_t id) = 0;
  virtual void zoom_step(bool up) = 0;
  // The process-wide paste state: everything back to rest, or "paste as TeX".
  virtual void clear_paste_state() = 0;
  virtual void set_paste_as_tex(bool on) = 0;
  virtual void show_message(const char* text) = 0;
};

class view_key_dispatcher {
 public:
  view_key_dispatcher(editor_port& port, view_key_host& host) : port_(port), host_(host) {}

  void on_key_down(const key_press& key);
  // A typed character (a Unicode code point) with the modifiers held.
  void on_char(std::int32_t ch, const key_press& mods);
  void on_key_up(const key_press& key);

  // Shift+Enter and "Convert TeX to equation": selects the TeX run before the
  // caret when nothing is selected (false when there is none), then converts.
  bool convert_inline_tex();
  // Whether a TeX run can be converted (the command's enabling rule).
  static bool can_convert_inline_tex(const ceqn_editor& ed);
  // Keys pressed with Alt but not Ctrl go on to the window, where the menu bar takes
  // its letters (Alt+F opens File); the view keeps only Alt+Backspace and Alt+arrows.
  static bool leaves_to_menu_bar(const key_press& key);

 private:
  ceqn_editor* editor() { return port_.editor(); }
  void caret_bookkeeping(std::int32_t key);
  void after_consumed(std::int32_t key);
  bool application_key_down(const key_press& key);
  // Ctrl row; false when the row stops without a repaint.
  bool ctrl_key(const key_press& key);
  // Plain row; false for keys the view leaves to the character handler.
  bool plain_key(const key_press& key);

  editor_port& port_;
  view_key_host& host_;
};

// The keys the view takes itself (Ctrl and Alt rows) that stand for a menu command,
// with that command; after the frame's accelerators and the editor's shortcuts,
// which come first.
struct view_command_key {
  key_press key;
  std::int32_t command = 0;
};
std::vector<view_command_key> view_command_keys();

// Copy command messages shared with the menus.
inline constexpr const char* k_clipboard_failed = "Could not register Velmorant equation to the Clipboard.";
