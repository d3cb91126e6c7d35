/*
 * Gives the time elapsed on a steady clock plus an offset, and a calendar time that is either a
 * fixed value or the system's time moved by the same offset.
 */
#include "plugin/host/memory/MemoryClock.h"

#include <chrono>
#include <ctime>

std::int64_t MemoryClock::NowMs() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(since).count() + offset_ms_;
}

GlobalTime MemoryClock::LocalTime() {
  {
    std::lock_guard lock(m_);
    if (fixed_) return *fixed_;
  }
  // Only whole seconds of the offset count: 1500 ms moves this by 1.
  const std::time_t now = std::time(nullptr) + static_cast<std::time_t>(offset_ms_ / 1000);
  std::tm tm{};
  localtime_r(&now, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void MemoryClock::SetLocalTime(const GlobalTime& t) {
  std::lock_guard lock(m_);
  fixed_ = t;
}

void MemoryClock::ClearLocalTime() {
  std::lock_guard lock(m_);
  fixed_.reset();
}
