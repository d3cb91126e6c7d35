// Entry points of paste, cut, copy, the Copy As commands and MathML insertion.
#include <memory>

#include "editor/caction_copy.h"
#include "editor/caction_copyAsAsciiMath.h"
#include "editor/caction_copyAsLaTeX.h"
#include "editor/caction_copyAsMathML.h"
#include "editor/caction_copyAsMathSpeech.h"
#include "editor/caction_copyAsTeX.h"
#include "editor/caction_copyAsWolframAlpha.h"
#include "editor/caction_cut.h"
#include "editor/caction_insert_mathml.h"
#include "editor/caction_paste.h"
#include "editor/ceqn_editor.h"
#include "editor/make_action.h"

// Wraps each clipboard command in an action and picks how it runs. Paste, cut and MathML insertion
// edit the tree, so they go through run_undoable, which puts a successful action on the undo
// history and leaves merging off. The copies made through run_plain push nothing there. If the
// action cannot be made, run_undoable clears the history, while run_plain just returns false.
bool ceqn_editor::paste_clipboard() { return run_undoable(make_action<caction_paste>(this), false); }

bool ceqn_editor::cut_selection() { return run_undoable(make_action<caction_cut>(this), false); }

bool ceqn_editor::insert_mathml(std::string_view text) {
  return run_undoable(make_action<caction_insert_mathml>(this, text), false);
}

// Copying leaves the merge flag alone.
bool ceqn_editor::copy_to_clipboard() { return run_plain(make_action<caction_copy>(this), false); }

// The flavour is an argument of do_action, so this action is a temporary called directly, without
// run_plain and its execute().
bool ceqn_editor::copy_as_tex(int32_t flavour) { return caction_copyAsTeX(this).do_action(flavour); }

bool ceqn_editor::copy_as_latex(int32_t flavour) { return caction_copyAsLaTeX(this).do_action(flavour); }

bool ceqn_editor::copy_as_mathml() { return run_plain(make_action<caction_copyAsMathML>(this), false); }

bool ceqn_editor::copy_as_asciimath() { return run_plain(make_action<caction_copyAsAsciiMath>(this), false); }

bool ceqn_editor::copy_as_wolfram_alpha() {
  return run_plain(make_action<caction_copyAsWolframAlpha>(this), false);
}

bool ceqn_editor::copy_as_speech() { return run_plain(make_action<caction_copyAsMathSpeech>(this), false); }
