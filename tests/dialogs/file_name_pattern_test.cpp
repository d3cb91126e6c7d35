/*
 * Checks how a file name is built from a pattern, a document name, a counter and a date, and how
 * the counter moves on afterwards. The date is passed in, so results don't depend on the clock. A
 * proposal is either the bare document name or the expanded pattern, and the chosen name is then
 * compared with it.
 */
#include "app/core/dialogs/file_name_pattern.h"

#include <gtest/gtest.h>

namespace {

// std::tm counts years from 1900 and months from 0, so March 2009 is stored as 109 and 2. The
// weekday and day of the year stay 0, as no mktime call fills them in.
std::tm day(int year, int month, int mday, int hour = 0, int minute = 0, int second = 0) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = mday;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

struct expansion_case {
  const char* pattern;
  const char* document;
  int next;
  const char* expected;
};

TEST(FileNamePattern, ExpandsEveryMacro) {
  // Single-digit parts make the plain and the padded macros differ: {M} gives 3 and {M2} gives 03.
  // Case matters too, since {M} is the month and {m} the minute.
  const std::tm when = day(2009, 3, 5, 7, 4, 9);
  const expansion_case cases[] = {
      {"{DOCNAME}-{#3}", "Paper", 7, "Paper-007"},
      {"{Y2}{M2}{D2}", "x", 1, "090305"},
      {"{Y}-{M}-{D} {H}:{m}:{S}", "x", 1, "2009-3-5 7:4:9"},
      {"{H2}{m2}{S2}", "x", 1, "070409"},
      {"{#}-{#2}", "x", 5, "5-05"},
      {"plain name", "x", 5, "plain name"},
      {"100% {DOCNAME}", "a%d", 1, "100% a%d"},
      // The name is inserted once: its own macros other than the name stay for later stages.
      {"{DOCNAME}", "{DOCNAME}{Y}", 1, "{DOCNAME}2009"},
      // The first "{#" that is not a counter ends the expansion.
      {"{#}{#12}{#}", "x", 3, "3{#12}{#}"},
      {"{#5}", "x", 123456, "123456"},
  };
  // A counter width is a minimum: {#3} pads 7 to 007, while {#5} leaves 123456 whole. Percent
  // signs in the pattern or the name come through as plain text.
  for (const auto& c : cases) {
    EXPECT_EQ(expand_file_name_pattern(c.pattern, c.document, c.next, when), c.expected) << c.pattern;
  }
}

TEST(FileNamePattern, TwoDigitYearIsZeroBefore2000) {
  EXPECT_EQ(expand_file_name_pattern("{Y2}", "x", 1, day(1999, 12, 31)), "00");
  EXPECT_EQ(expand_file_name_pattern("{Y2}", "x", 1, day(2023, 1, 1)), "23");
}

TEST(FileNamePattern, LongInputsAreCut) {
  const std::string name(300, 'n');
  // 255 is the limit for the inserted document name, not for the result, which the next case lets
  // grow to 1023.
  EXPECT_EQ(expand_file_name_pattern("{DOCNAME}", name, 1, day(2009, 1, 1)).size(), 255u);
  const std::string pattern(2000, 'p');
  EXPECT_EQ(expand_file_name_pattern(pattern, "x", 1, day(2009, 1, 1)).size(), 1023u);
}

TEST(FileNamePattern, DocumentNameDropsTheLastExtensionOnly) {
  EXPECT_EQ(document_name_of("Report.final.vqf"), "Report.final");
  EXPECT_EQ(document_name_of("Paper.vqf"), "Paper");
  EXPECT_EQ(document_name_of("Untitled-1"), "Untitled-1");
}

TEST(FileNamePattern, NextValueAfterOk) {
  EXPECT_EQ(next_counter_value(true, "{DOCNAME}-{#3}", 7), 8);
  EXPECT_EQ(next_counter_value(true, "{#}-{#2}", 5), 6);  // raised by one only
  // The counter wraps after 29999, and a value already above that goes to 1 even when the pattern
  // has no counter or the name did not use it.
  EXPECT_EQ(next_counter_value(true, "X{#}", 29999), 1);
  EXPECT_EQ(next_counter_value(true, "X{#}", 29998), 29999);
  EXPECT_EQ(next_counter_value(true, "no counter", 40000), 1);
  EXPECT_EQ(next_counter_value(true, "no counter", 12), 12);
  EXPECT_EQ(next_counter_value(false, "X{#}", 12), 12);
  // At the largest int the range has to be tested before adding one, as signed overflow is
  // undefined.
  EXPECT_EQ(next_counter_value(true, "X{#}", 2147483647), 1);
  EXPECT_EQ(next_counter_value(true, "{#12}", 4), 4);  // not a counter macro
  // A name the counter did not go into leaves it where it was.
  EXPECT_EQ(next_counter_value(true, "{DOCNAME}-{#3}", 7, false), 7);
  EXPECT_EQ(next_counter_value(true, "X{#}", 40000, false), 1);
}

TEST(FileNamePattern, ProposalAndTheNameChosen) {
  const std::tm when = day(2009, 3, 5);
  EXPECT_EQ(proposed_file_name({true, "{DOCNAME}-{#3}", 7}, "Paper", when), "Paper");
  EXPECT_EQ(proposed_file_name({false, "{DOCNAME}-{#3}", 7}, "Paper", when), "Paper-007");
  // The chosen name may carry one extension more than the proposal. Report.final.vqf therefore
  // matches Report.final, but Report.vqf does not, and a longer number such as 0071 is a different
  // name.
  const struct {
    const char* chosen;
    const char* proposal;
    bool same;
  } cases[] = {{"Paper-007", "Paper-007", true},      {"Paper-007.vqf", "Paper-007", true},
               {"Report.final.vqf", "Report.final", true}, {"Paper-0071", "Paper-007", false},
               {"Report.vqf", "Report.final", false},      {"Mine.vqf", "Paper-007", false}};
  for (const auto& c : cases) EXPECT_EQ(is_proposed_file_name(c.chosen, c.proposal), c.same) << c.chosen;
}

}  // namespace
