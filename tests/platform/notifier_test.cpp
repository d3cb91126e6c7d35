/*
 * Checks the services that the program reaches through process-wide accessors: messages, modifier
 * keys and the clock. Notifiers are first driven directly, one writing to a temporary stream and
 * one recording calls and answering from a script. The accessor test then installs a replacement
 * for each service, looks at it through the getter and resets it, so that later tests find the
 * defaults again. The last tests compare the system clock's conversion with the C library's.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "platform/clock_source.h"
#include "platform/fixed_clock_source.h"
#include "platform/key_state.h"
#include "platform/notifier.h"
#include "platform/recording_notifier.h"
#include "platform/scripted_key_state.h"
#include "platform/stderr_notifier.h"
#include "platform/system_clock_source.h"

namespace vq::platform {
namespace {

// What a stderr_notifier writes, captured through a temporary FILE.
class captured_output {
 public:
  captured_output() : file_(std::tmpfile()) {}
  ~captured_output() { std::fclose(file_); }
  std::FILE* file() { return file_; }
  // Reads back everything written so far. The flush and the rewind are both needed: the stream was
  // last written to, and C requires a repositioning or flush before it may be read.
  std::string text() {
    std::fflush(file_);
    std::rewind(file_);
    std::string out;
    char buf[256];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0) out.append(buf, n);
    return out;
  }

 private:
  std::FILE* file_;
};

TEST(StderrNotifier, PrintsAndAnswersTheDefault) {
  // Declared before the notifier, which borrows the stream, so the stream is closed only after the
  // notifier is gone.
  captured_output out;
  stderr_notifier n(out.file());
  n.show_ok("Invalid File Format!", message_style::error);
  EXPECT_TRUE(n.ask_yes_no("Open anyway?", message_style::question));
  n.beep();
  // The question answers itself with Yes and says so in the text. The beep is the bare "\a" at the
  // end, with no line break after it.
  EXPECT_EQ(out.text(),
            "Velmorant: error: Invalid File Format!\n"
            "Velmorant: question: Open anyway? [answered Yes]\n\a");
}

TEST(RecordingNotifier, RecordsAndAnswersFromScript) {
  recording_notifier n;
  // Answers are used up in order: q1 takes false and q2 takes true. From q3 on, the default answer
  // applies.
  n.script_answers({false, true});
  n.show_ok("one", message_style::information);
  EXPECT_FALSE(n.ask_yes_no("q1", message_style::question));
  EXPECT_TRUE(n.ask_yes_no("q2", message_style::warning));
  n.set_default_answer(false);
  EXPECT_FALSE(n.ask_yes_no("q3", message_style::question));  // script spent
  n.beep();
  // One message, three questions and one beep make five entries in call order, so index 2 is q2,
  // the warning.
  ASSERT_EQ(n.entries().size(), 5u);
  EXPECT_EQ(n.entries()[0].text, "one");
  EXPECT_EQ(n.entries()[2].style, message_style::warning);
  EXPECT_EQ(n.count(recording_notifier::kind::yes_no), 3u);
  EXPECT_EQ(n.count(recording_notifier::kind::beep), 1u);
}

TEST(ServiceAccessors, InstallAndResetToDefaults) {
  EXPECT_NE(dynamic_cast<stderr_notifier*>(&get_notifier()), nullptr);
  auto& rec = set_notifier(std::make_unique<recording_notifier>());
  get_notifier().show_ok("x", message_style::information);
  // The static_cast is valid because the object installed two lines above is a recording_notifier.
  // The count of 1 shows that the call through the accessor reached it.
  EXPECT_EQ(static_cast<recording_notifier&>(rec).entries().size(), 1u);
  reset_notifier();
  EXPECT_NE(dynamic_cast<stderr_notifier*>(&get_notifier()), nullptr);

  EXPECT_FALSE(get_key_state().is_down(modifier_key::shift));
  auto& keys = static_cast<scripted_key_state&>(set_key_state(std::make_unique<scripted_key_state>()));
  keys.set_down(modifier_key::control, true);
  EXPECT_TRUE(get_key_state().is_down(modifier_key::control));
  EXPECT_FALSE(get_key_state().is_down(modifier_key::alt));
  reset_key_state();
  EXPECT_FALSE(get_key_state().is_down(modifier_key::control));

  // A leap day, one second before the minute that ends it: the fixed clock must hand back day 29
  // as given.
  const local_time fixed{2024, 2, 29, 23, 59, 58};
  set_clock(std::make_unique<fixed_clock_source>(fixed));
  EXPECT_EQ(get_clock().now_local().day, 29);
  reset_clock();
  EXPECT_NE(dynamic_cast<const system_clock_source*>(&get_clock()), nullptr);
}

TEST(SystemClock, LocalTimeIsPlausible) {
  const local_time t = system_clock_source().now_local();
  EXPECT_GE(t.year, 2024);
  EXPECT_GE(t.month, 1);
  EXPECT_LE(t.month, 12);
  EXPECT_GE(t.day, 1);
  EXPECT_LE(t.day, 31);
  EXPECT_LE(t.hour, 23);
  // C allows tm_sec to reach 60 for a leap second.
  EXPECT_LE(t.second, 60);
}

// Each moment gets its own local time, a moment asked again included, whatever
// was asked between.
TEST(SystemClock, EachMomentGetsItsOwnLocalTime) {
  // The expected value, straight from the C library. tm counts years from 1900 and months from 0,
  // hence the two additions.
  const auto by_rules = [](std::time_t moment) {
    std::tm tm{};
    EXPECT_NE(::localtime_r(&moment, &tm), nullptr);
    return local_time{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  };
  const std::time_t now = std::time(nullptr);
  // Repeats, a neighbouring second and far jumps are mixed so that a result kept from an earlier
  // call would show. 180 days ahead can fall under the other daylight saving offset, and 0 is the
  // epoch.
  for (const std::time_t moment : {now, now, now + 1, now, now + 86400 * 180, std::time_t{0}, now}) {
    EXPECT_EQ(local_time_at(moment), by_rules(moment)) << moment;
  }
}

}  // namespace
}  // namespace vq::platform
