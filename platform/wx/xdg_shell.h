#pragma once
// The shell of the desktop: "xdg-open <address>", started without a shell in
// between (the address is one argument, never parsed as a command line).
#include "app/shell_service.h"

class xdg_shell : public shell_service {
 public:
  bool open(std::string_view address) override;
};
