// How many workers a run that chooses its own has, from what it measured: no
// test here waits on a clock.
#include <unistd.h>

#include <gtest/gtest.h>

#include "batch/convert/batch_worker_choice.h"
#include "platform/core_load.h"

namespace {

using vq::platform::core_times;

TEST(batch_worker_choice, WorkersAreStartedOnlyWhileTheFilesLeftPayForThem) {
  const struct {
    const char* why;
    batch_run_pace pace;
    size_t workers;
  } cases[] = {
      // files_left, running, waiting, file_ms, start_ms, free_cores
      {"nothing measured: one worker, timed", {1000, 0, 0, 0, 0, 8}, 1},
      {"no file", {0, 0, 0, 0, 0, 8}, 0},
      {"a few quick files", {3, 1, 0, 1, 100, 8}, 1},
      // 300 files of 1 ms against starts of 100 ms: the two finish at
      // (300 + 100) / 2 = 200 ms, and the new one converts for 100 ms of them.
      {"a new worker that converts as long as its start", {300, 1, 0, 1, 100, 8}, 2},
      {"one file fewer", {299, 1, 0, 1, 100, 8}, 1},
      {"many slow files", {400, 1, 0, 1, 100, 8}, 3},
      {"many slow files, every core free", {1000, 1, 0, 2, 100, 8}, 8},
      {"many slow files on a busy machine", {1000, 1, 0, 2, 100, 3}, 3},
      {"a start that costs more on a busy machine", {1000, 1, 0, 2, 500, 8}, 3},
      {"a start not measured yet", {1000, 1, 0, 2, 0, 8}, 1},
      {"no core free counts as one", {1000, 0, 0, 0, 0, 0}, 1},
      {"running workers are never stopped", {1000, 4, 0, 2, 100, 2}, 4},
      {"slow files, but no more workers than files", {3, 1, 0, 1000, 10, 8}, 4},
      {"waiting workers cost nothing", {100, 0, 5, 0, 0, 8}, 5},
      {"no more waiting workers than files", {2, 0, 5, 0, 0, 8}, 2},
      {"no more waiting workers than free cores", {100, 0, 5, 0, 0, 3}, 3},
      {"more workers while two run", {1000, 2, 0, 2, 100, 8}, 8},
      {"waiting workers count against the new ones' pay", {300, 1, 1, 1, 100, 8}, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(batch_workers_wanted(c.pace), c.workers) << c.why;
}

// Ticks of four cores: busy, idle each.
core_times ticks(std::initializer_list<std::pair<uint64_t, uint64_t>> cores) {
  core_times t;
  for (const auto& [busy, idle] : cores) t.cores.push_back({busy, idle});
  return t;
}

TEST(batch_worker_choice, FreeCoresAreThoseOtherProgramsLeftIdle) {
  const core_times before = ticks({{0, 0}, {0, 0}, {0, 0}, {0, 0}});
  // Cores 0 and 3 busy throughout, core 1 for 40 %, core 2 idle.
  const core_times after = ticks({{100, 0}, {40, 60}, {0, 100}, {100, 0}});
  const std::vector<int> all = {0, 1, 2, 3};
  std::vector<int> idlest;
  EXPECT_EQ(free_cores(before, after, all, 0, &idlest), 2u);  // 2.4 cores busy
  EXPECT_EQ(idlest, (std::vector<int>{2, 1, 0, 3}));
  // One of the busy cores was our own worker's.
  EXPECT_EQ(free_cores(before, after, all, 1), 3u);
  EXPECT_EQ(free_cores(before, after, all, 9), 4u);  // never more than all
  // Only the cores this process may use count.
  EXPECT_EQ(free_cores(before, after, {0, 3}, 0), 1u);  // none free: still one
  EXPECT_EQ(free_cores(before, after, {1, 2}, 0), 2u);  // under half a core busy counts as free
  EXPECT_EQ(free_cores(before, ticks({{100, 0}, {60, 40}, {0, 100}, {100, 0}}), {1, 2}, 0), 1u);
  EXPECT_EQ(free_cores(before, after, all, 0.6), 2u);  // our worker for part of the time: 1.8 cores of others
  // Too few ticks to tell (under 5 a core), or readings missing: 0.
  EXPECT_EQ(free_cores(before, ticks({{4, 0}, {4, 0}, {4, 0}, {4, 0}}), all, 0), 0u);
  EXPECT_EQ(free_cores(before, ticks({{5, 0}, {5, 0}, {5, 0}, {5, 0}}), all, 0), 1u);
  EXPECT_EQ(free_cores(core_times(), after, all, 0), 0u);
}

TEST(core_load, TheCoresTicksAreReadFromTheSystemsText) {
  // user nice system idle iowait irq softirq steal guest guest_nice
  const core_times t = vq::platform::parse_core_times(
      "cpu  90 0 30 100 10 0 0 0 0 0\n"
      "cpu0 10 1 2 30 4 5 6 7 8 9\n"
      "cpu2 1 1 1 1 1\n"
      "cpu3 1 1 1\n"            // too short: passed over
      "cpux 1 1 1 1 1\n"
      "intr 1 2 3\n"
      "cpu1 100 0 0 0 0 0 0 0\n");
  ASSERT_EQ(t.cores.size(), 3u);
  EXPECT_EQ(t.cores[0].busy, 10u + 1 + 2 + 5 + 6 + 7);
  EXPECT_EQ(t.cores[0].idle, 30u + 4);
  EXPECT_EQ(t.cores[1].busy, 100u);
  EXPECT_EQ(t.cores[1].idle, 0u);
  EXPECT_EQ(t.cores[2].busy, 3u);
  EXPECT_EQ(t.cores[2].idle, 2u);
  // A core whose count went back (taken off line and back) tells nothing.
  EXPECT_EQ(vq::platform::core_busy_share(t, ticks({{0, 0}, {200, 0}, {3, 2}}), 0), -1);
  EXPECT_EQ(vq::platform::core_busy_share(t, ticks({{0, 0}, {200, 0}, {3, 2}}), 1), 1.0);
  EXPECT_EQ(vq::platform::core_busy_share(t, ticks({{0, 0}, {200, 0}, {3, 2}}), 2), -1);  // no tick passed
  EXPECT_EQ(vq::platform::core_busy_share(t, t, 7), -1);
  EXPECT_FALSE(vq::platform::read_core_times().cores.empty());
}

TEST(core_load, AProcesssTicksAreItsUserAndSystemTime) {
  // pid (name) state ppid pgrp session tty tpgid flags minflt cminflt majflt cmajflt utime stime cutime ...
  const std::pair<const char*, uint64_t> cases[] = {
      {"42 (worker) S 1 1 1 0 -1 0 10 0 0 0 250 31 7 7 20 0 1", 281},
      {"42 (a) (b c) R 1 1 1 0 -1 0 10 0 0 0 5 6 7 7 20", 11},  // a name with spaces and parentheses
      {"42 (worker) S 1 1 1 0 -1 0 10 0 0 0 250", 0},           // cut short
      {"42 worker S 1 1 1 0 -1 0 10 0 0 0 250 31", 0},          // no name
      {"", 0},
  };
  for (const auto& [text, ticks] : cases) EXPECT_EQ(vq::platform::parse_process_ticks(text), ticks) << text;
  // This process has run for a while by now; one that does not exist has not.
  EXPECT_GT(vq::platform::read_process_ticks(::getpid()), 0u);
  EXPECT_EQ(vq::platform::read_process_ticks(-5), 0u);
}

}  // namespace
