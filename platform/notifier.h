#pragma once
// Modal messages and the beep. The GUI installs its own notifier; until then the
// process notifier is a stderr_notifier, which prints and answers the default.
#include <memory>
#include <string_view>

namespace vq::platform {

enum class message_style { information, warning, error, question };

class notifier {
 public:
  virtual ~notifier() = default;
  // A box with one OK button. Text is UTF-8.
  virtual void show_ok(std::string_view text, message_style style) = 0;
  // The same under a caption of its own (the others carry the application's name).
  virtual void show_ok_titled(std::string_view text, std::string_view caption, message_style style) {
    (void)caption;
    show_ok(text, style);
  }
  // A box with Yes and No; true for Yes.
  virtual bool ask_yes_no(std::string_view text, message_style style) = 0;
  virtual void beep() = 0;
};

notifier& get_notifier();
// Installs a notifier (tests: a recording_notifier) and returns it.
notifier& set_notifier(std::unique_ptr<notifier> n);
// Back to the default stderr_notifier.
void reset_notifier();

// While it lives, a notifier that keeps quiet (no box, no beep; questions answered No)
// stands in for the installed one: for work on the side that the user does not see,
// such as drawing a palette item by inserting it into a scratch equation.
class scoped_quiet_notifier {
 public:
  scoped_quiet_notifier();
  ~scoped_quiet_notifier();
  scoped_quiet_notifier(const scoped_quiet_notifier&) = delete;
  scoped_quiet_notifier& operator=(const scoped_quiet_notifier&) = delete;

 private:
  std::unique_ptr<notifier> previous_;
};

}  // namespace vq::platform
