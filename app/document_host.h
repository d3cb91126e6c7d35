#pragma once
// What a document's commands ask of the window around it: its first view, the
// main frame's bars, messages, and the dialogs the commands open.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

class ceq;

// The dialogs of the format and template commands; each answers nothing on Cancel.
class document_dialogs {
 public:
  virtual ~document_dialogs() = default;
  // "Other Size": a size in points.
  virtual std::optional<float> other_size() = 0;
  // "Change Size Unit": the chosen unit code (2..6), from the current one.
  virtual std::optional<std::int32_t> size_unit(std::int32_t current) = 0;
  // The "Equation Preferences" sheet at a page (0 spacing, 1 style, 2 size, 3 shape).
  virtual void define_style_sheet(std::int32_t page) = 0;
  // "Fence Alignment" (0..5), "Vertical Alignment for Templates" (0..2).
  virtual std::optional<std::int32_t> fence_alignment(std::int32_t current) = 0;
  virtual std::optional<std::int32_t> template_alignment(std::int32_t current) = 0;
  // "Large Operator Alignment" (0 or 1): the value, also after Cancel (then unchanged).
  virtual std::int32_t largeop_alignment(std::int32_t current) = 0;
  // "Sub/Superscript box alignment": (alignment 0..5, second value).
  virtual std::optional<std::pair<std::int32_t, std::int32_t>> script_alignment(std::int32_t size_class,
                                                                              std::int32_t alignment,
                                                                              std::int32_t second) = 0;
  // "Adjust Fence Height": previews and applies through the document itself.
  virtual void adjust_fence_height(std::int32_t level, ceq* fence) = 0;
  // "Fence Types" in change mode: (left code, right code) when the fence is to change.
  virtual std::optional<std::pair<std::int32_t, std::int32_t>> fence_types() = 0;
  // "Matrix", filled from a matrix: a new matrix (owned by the caller), or null.
  virtual ceq* matrix(ceq* old_matrix) = 0;
  // "Adjust Line Spacing for the current Line": applies itself.
  virtual void line_spacing() = 0;
};

// The drawing aids that belong to one document's editor.
enum class document_switch { controls, empty_slots, max_width_margin };

class document_host {
 public:
  virtual ~document_host() = default;
  virtual bool has_first_view() const = 0;
  virtual bool has_main_window() const = 0;
  virtual void hide_caret() = 0;
  // The document's full refresh (relayout, scroll to the caret, render, repaint, bars).
  virtual void refresh() = 0;
  // Relayout, scroll to the caret, render, repaint, scroll sizes without margin.
  virtual void local_refresh() = 0;
  // After the zoom changed: scroll to the caret, render, repaint, scroll bars.
  virtual void zoom_refresh() = 0;
  virtual void set_zoom_combo(std::int32_t percent) = 0;
  virtual void update_format_bars() = 0;
  virtual void message(const std::string& text) = 0;
  virtual void beep() = 0;
  virtual document_dialogs& dialogs() = 0;

  // Clipboard and paste.
  virtual bool clipboard_has_text() = 0;
  // Equation data the paste reads: the native format, an embedded object, PNG.
  virtual bool clipboard_has_equation() = 0;
  // The process-wide paste state for the next paste (dropped text cleared).
  virtual void set_paste_mode(bool as_text, bool as_tex) = 0;
  // Writes native text to the clipboard in the formats of the flag word.
  virtual bool write_clipboard(const std::string& native_text, std::uint32_t flags) = 0;

  // Frames.
  virtual void make_clip(const std::string& native_text) = 0;
  virtual bool host_mode() const = 0;
  // Close the document window (in host mode through the host link's close).
  virtual void close_document() = 0;
  virtual void host_update() = 0;
  // Selects the TeX run before the caret and converts it (the view's Shift+Enter).
  virtual bool convert_inline_tex() = 0;

  // The document's own drawing aids: turned over and drawn again; whether one is on,
  // with `enabled` false while it cannot be shown (then it is off).
  virtual void toggle_switch(document_switch which) = 0;
  virtual bool switch_on(document_switch which, bool& enabled) = 0;

  // Outside the program.
  virtual bool open_address(const std::string& address) = 0;
};
