// A process-wide service asked for first by several threads at once is made once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/service_slot.h"

namespace {

std::atomic<int> g_made{0};

struct slow_service {
  slow_service() {
    ++g_made;
    // Long enough that every thread asks before the first one has it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
};

TEST(service_slot, ThreadsAskingAtOnceGetOneServiceMadeOnce) {
  g_made = 0;
  vq::platform::service_slot<slow_service> slot([] { return std::make_unique<slow_service>(); });
  constexpr int k_threads = 8;
  std::vector<slow_service*> got(k_threads, nullptr);
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < k_threads; ++i) {
    threads.emplace_back([&, i] {
      ++ready;
      while (ready.load() < k_threads) std::this_thread::yield();
      got[i] = &slot.get();
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(g_made.load(), 1);
  for (slow_service* s : got) EXPECT_EQ(s, got[0]);
  // A reset makes the next use make it again; set installs the given one.
  slot.reset();
  EXPECT_EQ(&slot.get(), &slot.get());
  EXPECT_EQ(g_made.load(), 2);
  auto own = std::make_unique<slow_service>();
  slow_service* const installed = own.get();
  EXPECT_EQ(&slot.set(std::move(own)), installed);
  EXPECT_EQ(slot.release().get(), installed);
}

}  // namespace
