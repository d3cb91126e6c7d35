// Entry points of the formatting commands: each runs one command and keeps
// it for undo when it succeeded; each ends a run of merged typing.
#include <memory>

#include "editor/caction_align.h"
#include "editor/caction_backcolor.h"
#include "editor/caction_color.h"
#include "editor/caction_defaultstyle.h"
#include "editor/caction_definestylesheet.h"
#include "editor/caction_eqsize.h"
#include "editor/caction_eqstyle.h"
#include "editor/caction_face.h"
#include "editor/caction_fontdlg.h"
#include "editor/caction_line_spacing.h"
#include "editor/caction_nudge_set.h"
#include "editor/caction_nudge_step.h"
#include "editor/ceqn_editor.h"
#include "editor/make_action.h"

namespace {

// Builds the command, runs `act` on it and hands it to the undo list.
template <class Action, class Run>
bool run_command(ceqn_editor& ed, Run act) {
  // The command object must exist before it can run, and a failed creation still goes through
  // finish_undoable, with no action and a false result, so both outcomes leave by the same path.
  auto action = make_action<Action>(&ed);
  if (!action) return ed.finish_undoable(nullptr, false, false);
  // The result is taken before the action is moved away, since the pointer is given up in the next
  // call.
  const bool ok = act(*action);
  return ed.finish_undoable(std::move(action), ok, false);
}

}  // namespace

// The arguments travel inside the lambda because do_action has a different signature in each
// command; run_command itself needs to know only the action's type.
bool ceqn_editor::apply_face(int32_t bits, bool set) {
  return run_command<caction_face>(*this, [=](caction_face& a) { return a.do_action(bits, set); });
}

bool ceqn_editor::apply_size(int32_t level) {
  return run_command<caction_eqsize>(*this, [=](caction_eqsize& a) { return a.do_action(level); });
}

bool ceqn_editor::apply_style(int32_t style) {
  return run_command<caction_eqstyle>(*this, [=](caction_eqstyle& a) { return a.do_action(style); });
}

bool ceqn_editor::apply_font(const mystring& name, bool apply_name, int32_t face, bool apply_face_bits,
                             float size, bool apply_size_points, bool face_set, bool size_relative) {
  // Capturing by reference is enough here, as the lambda runs before run_command returns and so
  // never outlives the parameters. The name is therefore not copied at this level.
  return run_command<caction_fontdlg>(*this, [&](caction_fontdlg& a) {
    return a.do_action(name, apply_name, face, apply_face_bits, size, apply_size_points, face_set, size_relative);
  });
}

// A command without arguments needs no lambda and goes straight to run_undoable.
bool ceqn_editor::apply_default_style() { return run_undoable(make_action<caction_defaultstyle>(this), false); }

bool ceqn_editor::set_colour(int32_t colour_id) {
  return run_command<caction_color>(*this, [=](caction_color& a) { return a.do_action(colour_id); });
}

// The box is handed on unchecked, so a null box reaches the command as null.
bool ceqn_editor::set_background_colour(int32_t colour_id, ceq* box) {
  return run_command<caction_backcolor>(*this, [=](caction_backcolor& a) { return a.do_action(colour_id, box); });
}

bool ceqn_editor::apply_align(int32_t which, int32_t value_a, int32_t value_b) {
  return run_command<caction_align>(*this, [=](caction_align& a) { return a.do_action(which, value_a, value_b); });
}

bool ceqn_editor::apply_line_spacing(int32_t unit_1, float value_1, int32_t unit_2, float value_2) {
  return run_command<caction_line_spacing>(
      *this, [=](caction_line_spacing& a) { return a.do_action(unit_1, value_1, unit_2, value_2); });
}

// The sheet is captured by reference, which avoids a copy in the lambda; it has to stay alive just
// for the duration of this call.
bool ceqn_editor::define_style_sheet(const ceqn_style_sheet& sheet) {
  return run_command<caction_definestylesheet>(*this,
                                               [&](caction_definestylesheet& a) { return a.do_action(sheet); });
}

// The direction is carried by the action class and not by an argument, so each of the four nudges
// creates its own type.
bool ceqn_editor::nudge_left() { return run_undoable(make_action<caction_nudgeleft>(this), false); }
bool ceqn_editor::nudge_right() { return run_undoable(make_action<caction_nudgeright>(this), false); }
bool ceqn_editor::nudge_up() { return run_undoable(make_action<caction_nudgeup>(this), false); }
bool ceqn_editor::nudge_down() { return run_undoable(make_action<caction_nudgedown>(this), false); }

// Unlike the four single steps, this command takes two values, hence the route through
// run_command.
bool ceqn_editor::set_nudge(int32_t x, int32_t y) {
  return run_command<caction_nudge_set>(*this, [=](caction_nudge_set& a) { return a.do_action(x, y); });
}
