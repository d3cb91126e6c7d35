#pragma once
// Tests that drive the real window run its event loop by hand: for a while
// (timers, posted calls, repaints), or until a condition holds.
#include <chrono>

#include <wx/app.h>
#include <wx/utils.h>

namespace vq::test {

inline void pump(std::chrono::milliseconds time = std::chrono::milliseconds(50)) {
  const auto end = std::chrono::steady_clock::now() + time;
  do {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    wxMilliSleep(2);
  } while (std::chrono::steady_clock::now() < end);
}

// Runs the event loop until the condition holds; its result. The limit is only
// there so that a broken test cannot hang: far beyond what a loaded machine takes.
template <class F>
bool pump_until(F&& condition, std::chrono::milliseconds limit = std::chrono::minutes(1)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    pump(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace vq::test
