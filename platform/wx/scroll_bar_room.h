#pragma once
// GTK cannot draw a scroll bar shorter than its parts (trough and smallest thumb)
// and complains when a window too small for them is laid out. A window that may be
// squeezed that small (the view, in a small main window) shows its scroll bars only
// while they fit; the keys and the wheel scroll it all the same.
class wxWindow;

namespace vq::platform {

// Shows the window's scroll bars as they are needed while both fit in it, none when not.
void show_scroll_bars_that_fit(wxWindow& window);

}  // namespace vq::platform
