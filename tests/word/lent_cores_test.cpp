// Cores lent by name: each lent core is taken once, borrowed work runs on the
// core it took, and the core comes back when the work is done.
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <vector>

#include "import/word/lent_cores.h"

namespace {

// The cores this process may run on.
std::vector<int> own_cores() {
  cpu_set_t own;
  CPU_ZERO(&own);
  std::vector<int> out;
  if (::sched_getaffinity(0, sizeof own, &own) == 0)
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
      if (CPU_ISSET(cpu, &own)) out.push_back(cpu);
  return out;
}

// Runs `work` on a spare core of `cores` and waits for it to be done; false
// when nothing was lent.
template <typename Work>
bool run_and_wait(lent_cores& cores, Work work) {
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  const bool lent = cores.run_on_spare_core(work, [&] {
    std::lock_guard<std::mutex> lock(m);
    done = true;
    cv.notify_all();
  });
  std::unique_lock<std::mutex> lock(m);
  cv.wait(lock, [&] { return done || !lent; });
  return lent;
}

TEST(SpareCoreSet, EachLentCoreIsTakenOnce) {
  spare_core_set spare;
  EXPECT_EQ(spare.take(), -1);
  // The last core a set can name, and one past it.
  for (const auto& [cpu, lent] :
       std::vector<std::pair<int, bool>>{{-1, false}, {0, true}, {63, true}, {64, true}, {CPU_SETSIZE - 1, true},
                                         {CPU_SETSIZE, false}, {64, true}})
    EXPECT_EQ(spare.lend(cpu), lent) << cpu;
  EXPECT_EQ(spare.count(), 4u);  // 64 twice is one core
  std::set<int> taken;
  for (int cpu; (cpu = spare.take()) >= 0;) EXPECT_TRUE(taken.insert(cpu).second) << cpu;
  EXPECT_EQ(taken, (std::set<int>{0, 63, 64, CPU_SETSIZE - 1}));
  EXPECT_EQ(spare.count(), 0u);
  spare.lend(5);
  spare.clear();
  EXPECT_EQ(spare.take(), -1);
}

TEST(LentCores, BorrowedWorkRunsOnTheCoreItTookAndGivesItBack) {
  const std::vector<int> cores_here = own_cores();
  if (cores_here.size() < 2) GTEST_SKIP() << "needs two cores";
  // The helper threads start on the first core; the lent core is the second.
  cpu_set_t first;
  CPU_ZERO(&first);
  CPU_SET(cores_here[0], &first);
  spare_core_set spare;
  spare.lend(cores_here[1]);
  lent_cores cores(spare, &first);
  for (int round = 0; round < 3; ++round) {
    std::atomic<int> ran_on{-1};
    ASSERT_TRUE(run_and_wait(cores, [&] { ran_on = ::sched_getcpu(); }));
    EXPECT_EQ(ran_on.load(), cores_here[1]);
    EXPECT_EQ(spare.count(), 1u);  // back before the borrower heard
  }
  EXPECT_EQ(cores.works_lent(), 3u);
}

TEST(LentCores, ACoreThisProcessMayNotUseStillRunsTheWork) {
  spare_core_set spare;
  spare.lend(CPU_SETSIZE - 1);  // no machine here has it
  lent_cores cores(spare);
  bool ran = false;
  ASSERT_TRUE(run_and_wait(cores, [&] { ran = true; }));
  EXPECT_TRUE(ran);
  EXPECT_EQ(spare.take(), CPU_SETSIZE - 1);
}

TEST(LentCores, NothingRunsWhenNoCoreIsLent) {
  spare_core_set spare;
  lent_cores cores(spare);
  bool ran = false;
  EXPECT_FALSE(run_and_wait(cores, [&] { ran = true; }));
  EXPECT_FALSE(ran);
  EXPECT_EQ(cores.works_lent(), 0u);
}

}  // namespace
