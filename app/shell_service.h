#pragma once
// Opening a web page or a document with the user's own programs (the shell's
// "open" verb), behind one process-wide accessor that tests replace.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class shell_service {
 public:
  virtual ~shell_service() = default;
  // Starts the opening and returns: false when it could not be started.
  // `not_opened` runs later, on the UI thread, when no program opened it.
  virtual bool open(std::string_view address, std::function<void()> not_opened = {}) = 0;
};

// A shell that only remembers what it was asked to open; with `opens` false no
// program opens anything.
class recording_shell : public shell_service {
 public:
  bool open(std::string_view address, std::function<void()> not_opened = {}) override {
    opened.emplace_back(address);
    if (!opens && not_opened) not_opened();
    return true;
  }
  std::vector<std::string> opened;
  bool opens = true;
};

shell_service& get_shell();
shell_service& set_shell(std::unique_ptr<shell_service> shell);
// Back to xdg-open.
void reset_shell();

// Opens a web address with the shell; when it cannot be started or no
// program opens it, a message says so. False when it could not be started.
bool open_web_address(const std::string& address);
// What that message says.
std::string not_opened_text(const std::string& address);
