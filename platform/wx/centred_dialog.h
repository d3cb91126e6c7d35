#pragma once
// A dialog that stands over the middle of its parent window. Placing it before it is
// shown is not enough: the desktop's window manager may place a new window where it
// likes (a corner of the screen), so the dialog centres itself again once it is up.
class wxDialog;

namespace vq::platform {

void centre_on_parent_when_shown(wxDialog& dialog);

}  // namespace vq::platform
