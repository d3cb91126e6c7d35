#include "core/native/keyword_index.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct row {
  std::string_view keyword;
  int id;
};

// Rows that share a length, a second or a third byte, so that only the whole
// compare tells them apart.
constexpr row k_rows[] = {
    {"\\B", 1},   {"\\M", 2},    {"\\MS", 3},   {"\\MSA", 4},  {"\\MSD", 5},       {"\\VS", 6},
    {"\\sp", 7},  {"\\st", 8},   {"\\sz", 9},   {"\\SPACING", 10}, {"\\ARROWRIGHT", 11},
    {"\\ARROWLEFTX", 12}, {"\\AVERYLONGKEYWORD", 13},  // past the lengths counted one by one
};
constexpr keyword_index k_index(k_rows);

TEST(KeywordIndex, FindsEveryRowByItsKeyword) {
  for (const row& r : k_rows) {
    const row* found = k_index.find(r.keyword);
    ASSERT_NE(found, nullptr) << r.keyword;
    EXPECT_EQ(found->id, r.id) << r.keyword;
  }
}

TEST(KeywordIndex, RefusesKeywordsThatAreNoRow) {
  const std::string_view misses[] = {
      "",         "\\",          "B",        "\\b",        "\\BB",   "\\MSB",       "\\MSAA",
      "\\sq",     "\\s",         "/sp",      "\\SPACINg",  "\\SPACINGS", "\\ARROWRIGHX", "\\ARROWLEFTY",
      "\\ARROWRIGHTX", "\\AVERYLONGKEYWORDS", "\\AVERYLONGKEYWORE",
  };
  for (std::string_view k : misses) EXPECT_EQ(k_index.find(k), nullptr) << k;
  // Bytes past ASCII and NULs never match a row.
  EXPECT_EQ(k_index.find(std::string_view("\\M\0", 3)), nullptr);
  EXPECT_EQ(k_index.find(std::string("\\\xcdS")), nullptr);
  EXPECT_EQ(k_index.find(std::string("\\M\xc1")), nullptr);
}

}  // namespace
