#include "platform/wx/single_instance_channel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Runs tasks at once (the tests have no UI thread).
bool run_now(std::function<void()> task) {
  task();
  return true;
}

TEST(SingleInstance, SecondStartHandsItsMessageToTheFirst) {
  std::vector<std::string> received;
  single_instance_channel first("test-a");
  ASSERT_TRUE(first.acquire(run_now, [&](const std::string& m) { received.push_back(m); }));
  EXPECT_TRUE(first.holds_lock());

  single_instance_channel second("test-a");
  EXPECT_FALSE(second.acquire(run_now, [](const std::string&) {}));  // the lock is taken
  EXPECT_TRUE(second.send("PORT 10030\n", 3s));
  EXPECT_TRUE(second.send("OPEN\n/tmp/a.vqf\n", 3s));
  EXPECT_EQ(received, (std::vector<std::string>{"PORT 10030\n", "OPEN\n/tmp/a.vqf\n"}));

  // Another channel name is another instance.
  single_instance_channel other("test-b");
  EXPECT_TRUE(other.acquire(run_now, [](const std::string&) {}));
}

TEST(SingleInstance, TheLockIsFreeAgainWhenTheFirstEnds) {
  {
    single_instance_channel first("test-c");
    ASSERT_TRUE(first.acquire(run_now, [](const std::string&) {}));
  }
  single_instance_channel next("test-c");
  EXPECT_TRUE(next.acquire(run_now, [](const std::string&) {}));
}

TEST(SingleInstance, NobodyListeningOrNoAnswerIsAFailedSend) {
  single_instance_channel lonely("test-d");
  EXPECT_FALSE(lonely.send("PORT 1\n", 500ms));  // no instance at all
  // An instance whose UI never runs the task: the sender gives up after its time-out.
  single_instance_channel stuck("test-e");
  ASSERT_TRUE(stuck.acquire([](std::function<void()>) { return false; }, [](const std::string&) {}));
  single_instance_channel sender("test-e");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(sender.send("PORT 1\n", 500ms));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  // A message beyond the limit is refused before it is sent.
  EXPECT_FALSE(sender.send(std::string(single_instance_channel::k_max_message + 1, 'x'), 500ms));
}

}  // namespace

namespace {

// The editor's runner queues the handover on the UI thread and waits for it. A
// UI busy past the wait must not leave the late call writing to a returned frame.
TEST(SingleInstance, AHandoverThatRunsAfterTheWaitGaveUpStillRunsSafely) {
  std::vector<std::function<void()>> queued;
  const auto runner = single_instance_channel::waiting_runner(
      [&](std::function<void()> call) { queued.push_back(std::move(call)); }, 50ms);
  int ran = 0;
  EXPECT_FALSE(runner([&] { ++ran; }));  // nobody ran it within the wait
  ASSERT_EQ(queued.size(), 1u);
  queued.front()();  // the UI gets to it late
  EXPECT_EQ(ran, 1);

  // A UI that runs the call while the channel waits answers true.
  std::thread ui;
  const auto prompt = single_instance_channel::waiting_runner(
      [&](std::function<void()> call) { ui = std::thread(std::move(call)); }, 5s);
  std::atomic<int> prompt_ran = 0;
  EXPECT_TRUE(prompt([&] { ++prompt_ran; }));
  ui.join();
  EXPECT_EQ(prompt_ran.load(), 1);
}

}  // namespace
