#pragma once
// A desktop of its own for the tests that look at where windows go: a private X
// server (Xvfb on a free display) with a window manager (openbox), so that windows
// are placed, decorated and stacked as on a user's desktop. DISPLAY names it while
// the session lives; both processes end with it.
#include <sys/types.h>

#include <string>

namespace vq::test {

class desktop_session {
 public:
  desktop_session(int width, int height);
  ~desktop_session();
  desktop_session(const desktop_session&) = delete;
  desktop_session& operator=(const desktop_session&) = delete;

  // True once the server answers and the window manager runs on it.
  bool ready() const { return ready_; }
  const std::string& display() const { return display_; }

 private:
  bool start(int width, int height);
  void end();

  pid_t server_ = -1;
  pid_t manager_ = -1;
  std::string display_;
  bool ready_ = false;
};

}  // namespace vq::test
