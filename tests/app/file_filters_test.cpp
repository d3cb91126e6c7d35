/*
 * Pins the file type lists for Open, Save and Convert by row position as well as text. The first
 * two come as one string with '|' between descriptions and patterns, which pairs() splits into
 * rows; the Convert list already comes as rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/file_filters.h"

namespace {

// The "description|patterns" pairs of a list.
std::vector<std::pair<std::string, std::string>> pairs(const std::string& list) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : list) {
    if (c == '|') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  // No '|' follows the last part, so it is added here. A part without a partner is then dropped:
  // "a|b|" gives the single pair a, b.
  parts.push_back(part);
  std::vector<std::pair<std::string, std::string>> out;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) out.emplace_back(parts[i], parts[i + 1]);
  return out;
}

TEST(FileFilters, OpenListHasFourteenEntriesInTheCoresOrder) {
  const auto rows = pairs(open_filter_list());
  // This must stop the test on a wrong count, since the lines below index rows directly.
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[0].second, "*.vqf;*.vqc");
  EXPECT_EQ(rows[5].second, "*.jpg;*.jpeg");
  EXPECT_EQ(rows[10].first, "TeX file (*.tex, *.lat, *.latex, *.txt)");
  EXPECT_EQ(rows[12].second, "*.mathtxt");
  EXPECT_EQ(rows[13].second, "*");
}

TEST(FileFilters, SaveListEntryNIsSaveTypeN) {
  const auto rows = pairs(save_filter_list());
  ASSERT_EQ(rows.size(), 16u);
  EXPECT_EQ(rows[0].second, "*.vqf;*.vqc");
  EXPECT_EQ(rows[2].second, "*.eps");
  EXPECT_EQ(rows[15].second, "*.mathtxt");
}

}  // namespace

namespace {

TEST(FileFilters, ConvertListEndsWithTheWordEntry) {
  const auto rows = convert_filter_rows();
  ASSERT_EQ(rows.size(), 15u);
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(rows[0].first.rfind("All Readable (", 0), 0u);
  EXPECT_NE(rows[0].second.find("*.docx"), std::string::npos);
  EXPECT_EQ(rows[1].second, "*.vqf;*.vqc");
  EXPECT_EQ(rows[10].first.rfind("MathML file", 0), 0u);  // the Open list's entries 1 to 10
  EXPECT_EQ(rows[11].second, "*.tex;*.lat;*.latex;*.txt");
  EXPECT_EQ(rows[13].second, "*.txt;*.mathtxt");
  EXPECT_EQ(rows.back(), (std::pair<std::string, std::string>{"Microsoft Word file (*.doc, *.docx)", "*.doc;*.docx"}));
}

}  // namespace
