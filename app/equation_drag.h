#pragma once
// Drags of whole equations and palette items between the program's windows.
// An equation drag puts the equation on the clipboard first (the object
// formats and the native format) and drags what the clipboard then holds, so
// that a drop target may read either.
#include <cstdint>
#include <memory>
#include <string>

class wxDataObjectComposite;
class wxWindow;

// The flag word of equation drags and of the clip palette's copy.
inline constexpr std::uint32_t k_equation_drag_flags = 0x000000FF;

// Raised while a drag out of the view or the clip palette runs.
bool& equation_drag_active();

// The equation put on the clipboard and the drag's data made from it; null
// for an empty text or when the clipboard could not take it.
std::unique_ptr<wxDataObjectComposite> equation_drag_data(const std::string& native_text);

// Nothing for an empty text. The equation goes on the clipboard; when that
// fails, "Could not register Velmorant equation to the Clipboard." is shown and
// the result is false. Otherwise the drag runs (its result is not used) and the
// result is true.
bool start_equation_drag(wxWindow* source, const std::string& native_text);
