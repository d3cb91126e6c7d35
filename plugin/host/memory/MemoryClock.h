#pragma once
// The in-memory host's clock: a steady clock that tests may move forward, and a
// local date and time that tests may fix.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>

#include "plugin/host/IHostServices.h"

class MemoryClock : public IClock {
 public:
  GlobalTime LocalTime() override;
  std::int64_t Seconds() override { return NowMs() / 1000; }
  std::int64_t NowMs();
  void Advance(std::int64_t ms) { offset_ms_ += ms; }
  void SetLocalTime(const GlobalTime& t);
  void ClearLocalTime();

 private:
  std::atomic<std::int64_t> offset_ms_{0};
  std::mutex m_;
  std::optional<GlobalTime> fixed_;
};
