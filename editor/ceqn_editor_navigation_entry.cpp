// Entry points of the navigation commands: each runs one command that is
// never undone and clears the merge flag.
#include <memory>

#include "editor/caction_backtab.h"
#include "editor/caction_bottom.h"
#include "editor/caction_down.h"
#include "editor/caction_end.h"
#include "editor/caction_home.h"
#include "editor/caction_left.h"
#include "editor/caction_right.h"
#include "editor/caction_tab.h"
#include "editor/caction_top.h"
#include "editor/caction_up.h"
#include "editor/ceqn_editor.h"
#include "editor/make_action.h"

// Wraps the ten navigation commands in one uniform shape: build a command object bound to this
// editor, pass it straight to run_plain, and return the bool that comes back. The methods differ
// only in the action class they name, so the movement logic belongs to those classes and the
// shared handling to run_plain. The command is a temporary here: no method keeps a pointer to it
// or touches the editor's fields itself.
bool ceqn_editor::go_left() { return run_plain(make_action<caction_left>(this), true); }
bool ceqn_editor::go_right() { return run_plain(make_action<caction_right>(this), true); }
bool ceqn_editor::go_up() { return run_plain(make_action<caction_up>(this), true); }
bool ceqn_editor::go_down() { return run_plain(make_action<caction_down>(this), true); }
bool ceqn_editor::go_home() { return run_plain(make_action<caction_home>(this), true); }
bool ceqn_editor::go_end() { return run_plain(make_action<caction_end>(this), true); }
bool ceqn_editor::go_top() { return run_plain(make_action<caction_top>(this), true); }
bool ceqn_editor::go_bottom() { return run_plain(make_action<caction_bottom>(this), true); }
bool ceqn_editor::go_tab() { return run_plain(make_action<caction_tab>(this), true); }
bool ceqn_editor::go_backtab() { return run_plain(make_action<caction_backtab>(this), true); }
