#pragma once
// A main window that the toolkit holds back until the desktop has told it the size
// of its decorations. Meanwhile the window exists off screen at a placeholder size
// (2 x 1 pixels), and a desktop that measures it (openbox does, to answer) sends a
// notice of that size. The toolkit would take the notice for the window's real size
// and lay its menu bar and boxes out in 2 x 1 pixels when it shows the window, which
// GTK refuses with a critical warning. Until the window is on screen such notices
// are dropped here: the window takes the size it asked for when it is shown.
class wxTopLevelWindow;

namespace vq::platform {

void ignore_size_notices_until_shown(wxTopLevelWindow& window);

}  // namespace vq::platform
