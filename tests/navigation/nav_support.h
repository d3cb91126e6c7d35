#pragma once
// Caret positions written as text for table tests: the child indices from
// the root down to the box, then ':' and the number of items before the
// caret. "1.0:2" is the first box of the root's second child, after two items.
#include <string>

class ceq;
class ceqn_editor;

std::string position_of(const ceq* root, const ceq* box, const ceq* item);
// The box named by a path ("" is the root); null when there is none.
ceq* box_at(ceq* root, const std::string& path);
// Puts the caret at "path:count"; false when the position does not exist.
bool place_caret(ceqn_editor& ed, const std::string& position);
std::string caret_of(const ceqn_editor& ed);

// What the view does for Shift with a navigation key: extending and
// step-over-items on, the anchor at the caret when nothing is selected, the
// move, then the selection extended to the caret.
using nav_entry = bool (ceqn_editor::*)();
void shift_press(ceqn_editor& ed, nav_entry go);
// The selection as "start - end" positions, or "none".
std::string selection_of(const ceqn_editor& ed);
