#pragma once
// A scroll bar that is set only when what it shows changes. Setting a scroll bar,
// even to the values it has, makes the toolkit lay its window out and paint it
// again: a window that sets its scroll bar as it paints would paint without end,
// and an event loop asked to handle all that is pending would never return.
#include <array>

#include <wx/window.h>

namespace vq::platform {

class kept_scroll_bar {
 public:
  explicit kept_scroll_bar(int orientation) : orientation_(orientation) {}

  void set(wxWindow& window, int position, int thumb, int range) {
    const std::array<int, 3> wanted{position, thumb, range};
    if (applied_ && wanted == last_) return;
    window.SetScrollbar(orientation_, position, thumb, range);
    last_ = wanted;
    applied_ = true;
  }

 private:
  int orientation_;
  bool applied_ = false;
  std::array<int, 3> last_{};
};

}  // namespace vq::platform
