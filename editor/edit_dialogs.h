#pragma once
// The format dialogs that palette items and structure commands open: fence
// types, horizontal bars and fences, frame types and corners, the matrix, and
// the Define Shape page of the preferences sheet. The window installs the
// real dialogs; headless, every dialog is cancelled. Tests install a
// scripted_edit_dialogs.
#include <cstdint>
#include <memory>
#include <optional>

#include "elements/templates/matrix_dialog_settings.h"

class ceqn_editor;

// "Fence Types": the chosen glyph subtypes (-1 = no fence on that side), the
// height level and the state of "Change the current Fence".
struct fence_type_choice {
  int16_t left_glyph = -1;
  int16_t right_glyph = -1;
  int32_t height_level = 0;
  bool change_current = false;
};

// "Horizontal Bars and Fences": the chosen upper and lower bars and the
// state of "Change the current Fence".
struct horizontal_fence_choice {
  int32_t upper = 0;
  int32_t lower = 0;
  bool change_current = false;
};

// "Frame Types and Corner Options": the chosen box style and the state of
// "Change the current Frame".
struct frame_type_choice {
  int32_t box_style = 0;
  bool change_current = false;
};

class edit_dialogs {
 public:
  virtual ~edit_dialogs() = default;
  // Each runs its dialog modally; nothing (nullopt, false) on Cancel.
  // `change_mode`: opened to change the fence at the caret.
  virtual std::optional<fence_type_choice> fence_types(ceqn_editor& editor, bool change_mode) = 0;
  virtual std::optional<horizontal_fence_choice> horizontal_fences(ceqn_editor& editor,
                                                                   bool change_mode) = 0;
  // A style above 36 is shown as 0; "Change the current Frame" is disabled
  // when no frame is at the caret.
  virtual std::optional<frame_type_choice> frame_types(ceqn_editor& editor, int32_t box_style,
                                                       bool current_frame_exists) = 0;
  // Preset to columns x rows.
  virtual std::optional<matrix_dialog_settings> matrix(ceqn_editor& editor, int32_t columns,
                                                       int32_t rows) = 0;
  // "Equation Preferences" on its "Define Shape" page; true on OK.
  virtual bool define_shape_page(ceqn_editor& editor) = 0;
};

// The dialogs of the process (headless: every dialog cancelled).
edit_dialogs& get_edit_dialogs();
// Installs dialogs (the window at start-up, tests a scripted_edit_dialogs) and returns them.
edit_dialogs& set_edit_dialogs(std::unique_ptr<edit_dialogs> dialogs);
// Back to the cancelling default.
void reset_edit_dialogs();

// Dialogs installed for a scope; the ones installed before come back after it.
class scoped_edit_dialogs {
 public:
  explicit scoped_edit_dialogs(std::unique_ptr<edit_dialogs> dialogs);
  ~scoped_edit_dialogs();
  scoped_edit_dialogs(const scoped_edit_dialogs&) = delete;
  scoped_edit_dialogs& operator=(const scoped_edit_dialogs&) = delete;
  edit_dialogs& get() { return get_edit_dialogs(); }

 private:
  std::unique_ptr<edit_dialogs> previous_;
};
