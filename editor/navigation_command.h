#pragma once
// The one shape every caret-moving command shares: collapse a block
// selection (unless Shift extends it) or move, then refresh the caret.
class ceqn_action;
class ceqn_editor;

using navigation_move = bool (*)(ceqn_editor& editor);

// Runs once, in state new; always true after it ran. `remember_x` is off for
// Down so that a run of Down presses keeps its starting column.
bool run_navigation(ceqn_action& action, navigation_move move, bool collapse_to_end,
                    bool remember_x = true);
