#pragma once
// Drags of whole equations and palette items between the program's windows.
// An equation drag puts the equation on the clipboard first (its native format:
// the object formats of other systems do not exist here) and runs the drag on
// its native text; the drop targets read the dragged data.
#include <cstdint>
#include <string>

class wxWindow;

// Raised while a drag out of the view or the clip palette runs.
bool& equation_drag_active();

// Nothing for an empty text. The equation goes on the clipboard; when that
// fails, "Could not register Velmorant equation to the Clipboard." is shown and
// the result is false. Otherwise the drag runs (its result is not used) and the
// result is true.
bool start_equation_drag(wxWindow* source, const std::string& native_text);
