#pragma once
// Opening a web page or a document with the user's own programs (the shell's
// "open" verb), behind one process-wide accessor that tests replace.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class shell_service {
 public:
  virtual ~shell_service() = default;
  // Starts the opening and returns; false when it could not be started.
  virtual bool open(std::string_view address) = 0;
};

// A shell that only remembers what it was asked to open.
class recording_shell : public shell_service {
 public:
  bool open(std::string_view address) override {
    opened.emplace_back(address);
    return true;
  }
  std::vector<std::string> opened;
};

shell_service& get_shell();
shell_service& set_shell(std::unique_ptr<shell_service> shell);
// Back to xdg-open.
void reset_shell();
