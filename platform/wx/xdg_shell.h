#pragma once
// The shell of the desktop: "xdg-open <address>", started without a shell in
// between (the address is one argument, never parsed as a command line). How
// it ended comes back through a pipe that the event loop watches: an opening
// that failed (no program for the address, no xdg-open) is reported then.
#include "app/shell_service.h"

class xdg_shell : public shell_service {
 public:
  bool open(std::string_view address, std::function<void()> not_opened = {}) override;
  // Openings started whose end has not been heard of yet.
  static int openings_in_flight();
};
