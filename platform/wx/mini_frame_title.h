#pragma once
// Double clicks on the title a small floating window (the toolkit's mini frame)
// draws itself. The mini frame takes every press on that title to move the window
// and gives the program no event for it; a hook on the toolkit's button-press
// signal sees the double click before the mini frame takes it.
#include <functional>

class wxMiniFrame;

namespace vq::platform {

class mini_frame_title_watch {
 public:
  // `handler` runs from the event loop, after the press, with the mini frame whose
  // title was double clicked.
  explicit mini_frame_title_watch(std::function<void(wxMiniFrame&)> handler);
  ~mini_frame_title_watch();
  mini_frame_title_watch(const mini_frame_title_watch&) = delete;
  mini_frame_title_watch& operator=(const mini_frame_title_watch&) = delete;

  // A double click at `y` (pixels from the window's top) of the frame: the handler
  // runs when it fell on the title. The hook's road, open to tests.
  void title_double_clicked(wxMiniFrame& frame, double y);

 private:
  std::function<void(wxMiniFrame&)> handler_;
  unsigned signal_ = 0;
  unsigned long hook_ = 0;
};

}  // namespace vq::platform
