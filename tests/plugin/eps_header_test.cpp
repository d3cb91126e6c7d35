// The EPS header reader: lines, the recognised comment lines, the data block
// and the baseline-guide rewrite.
#include <gtest/gtest.h>

#include <string>

#include "plugin/eps_header.h"
#include "plugin/eps_show_baseline.h"

namespace vq::test {
namespace {

// Feeds small EPS texts to the functions that read the header, extract the data block, recognise
// an equation's EPS and switch the baseline guide. scan() starts from this struct, whose -7 values
// appear in no tested line, so a result shows whether the reader set a field or left the caller's
// value alone. Line ends, the limit of 100 lines and the line buffer are tested first, since the
// later lookups keep to the same limits.
struct header {
  PMRect box{-7, -7, -7, -7};
  float baseline = -7;
  bool flag = false;
};

header scan(const std::string& eps) {
  header h;
  scan_eps_header(eps, h.box, h.baseline, h.flag);
  return h;
}

TEST(EpsHeader, LinesEndAtEveryCrAndLfAndCountingStopsAfter100) {
  // CR and LF each count, so a CR LF pair makes two line ends and an empty line between them: 1 +
  // 1 + 2 = 4.
  EXPECT_EQ(count_eps_lines("a\rb\nc\r\nd"), 4);
  std::string crlf;
  for (int i = 0; i < 60; ++i) crlf += "line\r\n";
  // The text has 120 line ends; counting gives up at the first one past 100.
  EXPECT_EQ(count_eps_lines(crlf), 101);  // 50 text lines make 100 line ends
  EXPECT_EQ(get_eps_line("a\r\nb", 1), "");
  EXPECT_EQ(get_eps_line("a\r\nb", 2), "b");
  // The line buffer of 1,024 bytes keeps one for the terminating zero.
  EXPECT_EQ(get_eps_line(std::string(2000, 'x'), 0).size(), 1023u);
}

TEST(EpsHeader, RecognisedLinesAndTheirValues) {
  struct row {
    std::string line;
    // The second number of the box goes to top and the fourth to bottom. A box line without
    // readable numbers still counts as found and gives four zeros.
    double left, top, right, bottom, baseline;
    // The flag is off for 0 and on for the other values tried, even for x.
    bool flag;
  };
  // The box keeps left/right of the caller until found; top, bottom and the baseline start at 0.
  const row table[] = {
      {"%%BoundingBox: 0 0 72.5 20", 0, 0, 72.5, 20, 0, false},
      {"%%BoundingBox: -1.000 -1.000 6.688 16.594", -1, -1, 6.688, 16.594, 0, false},
      {"%%BoundingBox: (atend)", 0, 0, 0, 0, 0, false},
      {"%%BoundingBox:", 0, 0, 0, 0, 0, false},
      {"%%Baseline: 11.375", -7, 0, -7, 0, 11.375, false},
      {"%%Baseline: 11.375 extra", -7, 0, -7, 0, 11.375, false},
      {"%%Baseline:", -7, 0, -7, 0, 0, false},
      {"%%Baseline: twelve", -7, 0, -7, 0, 0, false},
      {"/SHOWBSLINE 0 def", -7, 0, -7, 0, 0, false},
      {"/SHOWBSLINE 1 def", -7, 0, -7, 0, 0, true},
      {"/SHOWBSLINE x def", -7, 0, -7, 0, 0, true},
  };
  for (const row& r : table) {
    const header h = scan("%!PS\r" + r.line + "\r");
    EXPECT_DOUBLE_EQ(h.box.left, r.left) << r.line;
    EXPECT_DOUBLE_EQ(h.box.top, r.top) << r.line;
    EXPECT_DOUBLE_EQ(h.box.right, r.right) << r.line;
    EXPECT_DOUBLE_EQ(h.box.bottom, r.bottom) << r.line;
    EXPECT_FLOAT_EQ(h.baseline, static_cast<float>(r.baseline)) << r.line;
    EXPECT_EQ(h.flag, r.flag) << r.line;
  }
}

TEST(EpsHeader, TheFirstOfEachLineWinsAndOnlyTheFirstLinesCount) {
  const header h = scan("%%Baseline: 1\r%%Baseline: 2\r%%BoundingBox: 1 2 3 4\r%%BoundingBox: 5 6 7 8\r");
  EXPECT_FLOAT_EQ(h.baseline, 1);
  EXPECT_DOUBLE_EQ(h.box.right, 3);
  // Behind 101 line ends the box lies beyond the lines that are read and right stays -7; behind 99
  // it is still found.
  std::string late(101, '\r');
  EXPECT_DOUBLE_EQ(scan(late + "%%BoundingBox: 1 2 3 4\r").box.right, -7);
  std::string in_time(99, '\r');
  EXPECT_DOUBLE_EQ(scan(in_time + "%%BoundingBox: 1 2 3 4\r").box.right, 3);
}

TEST(EpsHeader, DataBlock) {
  struct row {
    const char* name;
    std::string eps;
    bool found;
    std::string text;
  };
  // Three characters are cut from the front of each data line, so a line of three or fewer adds
  // nothing. A missing end line is accepted, a missing or unfinished begin line is not.
  const row table[] = {
      {"lines joined", "x\r%%VQFDataBegin\r%% abc\r%% def\r%%VQFDataEnd\r%% no\r", true, "abcdef"},
      {"CR LF", "%%VQFDataBegin\r\n%% abc\r\n%% def\r\n%%VQFDataEnd\r\n", true, "abcdef"},
      {"short lines add nothing", "%%VQFDataBegin\r%%\r%% \r%% a\r%%VQFDataEnd\r", true, "a"},
      {"no end line: the rest", "%%VQFDataBegin\r%% abc\r%% def\r", true, "abcdef"},
      {"no end line and no last line end", "%%VQFDataBegin\r%% abc\r%% def", true, "abcdef"},
      {"no begin line", "%% abc\r%%VQFDataEnd\r", false, ""},
      {"begin line without a line end", "%%VQFDataBegin", false, ""},
      {"begin line too late", std::string(101, '\n') + "%%VQFDataBegin\r%% abc\r", false, ""},
  };
  for (const row& r : table) {
    std::string text = "untouched";
    EXPECT_EQ(read_eps_data_block(r.eps, text), r.found) << r.name;
    if (r.found) EXPECT_EQ(text, r.text) << r.name;
  }
  // A piece is what a line buffer of 1,024 bytes holds after "%% ".
  std::string text;
  ASSERT_TRUE(read_eps_data_block("%%VQFDataBegin\r%% " + std::string(2000, 'z') + "\r", text));
  // 1,023 characters fit in the buffer, and the three of the prefix come off.
  EXPECT_EQ(text.size(), 1020u);
}

// A DOS EPS: the 30-byte header names where its PostScript lies.
std::string dos_eps(const std::string& ps, std::uint32_t offset = 30) {
  std::string out = "\xC5\xD0\xD3\xC6";
  // Offset and length follow the four signature bytes, lowest byte first. The length is that of
  // the PostScript whatever the offset, so an offset of 4000 points outside the data.
  for (const std::uint32_t v : {offset, static_cast<std::uint32_t>(ps.size())}) {
    for (int k = 0; k < 4; ++k) out += static_cast<char>(v >> (8 * k));
  }
  out.resize(30, '\0');
  return out + ps;
}

TEST(EpsHeader, OnlyAnEquationsEpsIsOne) {
  const std::string eps = "%!PS-Adobe-3.0 EPSF-3.0\r%%BoundingBox: 0 0 10 12\r%%VQFDataBegin\r%% 7h0o\r%%VQFDataEnd\r";
  struct row {
    const char* name;
    // A std::string, because the binary rows contain zero bytes; such a literal needs an explicit
    // length or it would end at the first zero.
    std::string bytes;
    bool equation;
  };
  const row table[] = {
      {"the editor's EPS", eps, true},
      {"its DOS EPS form", dos_eps(eps), true},
      {"random bytes", std::string("\x13\x9f\x00garbage\r%%BoundingBox: 0 0 1 1\r%%VQFDataBegin\r", 40), false},
      {"empty", "", false},
      {"PostScript without a data block", "%!PS-Adobe-3.0 EPSF-3.0\r%%BoundingBox: 0 0 10 12\r", false},
      {"PostScript without a bounding box", "%!PS-Adobe-3.0\r%%VQFDataBegin\r%% 7h0o\r", false},
      {"a DOS header pointing past the end", dos_eps(eps, 4000), false},
      {"a DOS header alone", dos_eps("").substr(0, 20), false},
  };
  for (const row& r : table) EXPECT_EQ(is_equation_eps(r.bytes), r.equation) << r.name;
}

// Overwrites one character, so the text keeps its length. Just the first flag line is changed, and
// a flag that already has the wanted value still counts as success.
TEST(EpsHeader, TheGuideFlagIsSetInPlace) {
  std::string eps = "%!PS\r\n/SHOWBSLINE 0 def\r\n/SHOWBSLINE 0 def\r\n";
  ASSERT_TRUE(set_show_baseline_flag(eps, true));
  EXPECT_EQ(eps, "%!PS\r\n/SHOWBSLINE 1 def\r\n/SHOWBSLINE 0 def\r\n");
  ASSERT_TRUE(set_show_baseline_flag(eps, true));  // already on: the same text
  EXPECT_EQ(eps, "%!PS\r\n/SHOWBSLINE 1 def\r\n/SHOWBSLINE 0 def\r\n");
  std::string none = "%!PS\r/OTHER 0 def\r";
  EXPECT_FALSE(set_show_baseline_flag(none, true));
  EXPECT_EQ(none, "%!PS\r/OTHER 0 def\r");
  // The keyword is there but no value follows it, so there is nothing to overwrite.
  std::string stub = "/SHOWBSLINE";
  EXPECT_FALSE(set_show_baseline_flag(stub, true));
  EXPECT_EQ(stub, "/SHOWBSLINE");
}

}  // namespace
}  // namespace vq::test
