// The Wolfram Alpha address of an equation: the query text percent-encoded
// after the service's query address.
#include <gtest/gtest.h>

#include "convert/tree/entry/conversion_entry_points.h"
#include "tests/convert/native_fixture.h"
#include "tests/convert/tree_fixture.h"

namespace {

using namespace convert_test;

const std::string k_address = "https://www.wolframalpha.com/input/?i=";

TEST_F(ConvertTest, QueryAddressEndsWithTheEncodedQuery) {
  const struct {
    const char* content;
    std::string url;
  } rows[] = {
      // The blanks inside the parentheses are dropped, the one after the function
      // name is "+", the parentheses are encoded.
      {"\\B{\\C[,,,1](sin)\\T(0){\\B{\\C(x)}\\V(3)\\V(4)}}", k_address + "sin+%28x%29"},
      {"\\B{\\C(x)\\S(378)\\C(1)}", k_address + "x+%2B+1"},
      // Every punctuation character is encoded, also those a URL could carry as they are.
      {"\\B{\\C(x)\\S(291)\\C(1.5)}", k_address + "x+%2D+1%2E5"},
  };
  for (const auto& r : rows) {
    std::string url = "untouched";
    ASSERT_TRUE(build_query_url(native_of(r.content), url, AsciiMathExportSettings{})) << r.content;
    EXPECT_EQ(url, r.url) << r.content;
  }
}

TEST_F(ConvertTest, QueryOfBlanksOnlyLeavesTheAddressAlone) {
  const std::string blank = native_of("\\B{\\SP(5)}");
  std::string query;
  ASSERT_TRUE(convert_vqf_to_query_text(blank, query, AsciiMathExportSettings{}));
  ASSERT_FALSE(query.empty());
  ASSERT_EQ(query.find_first_not_of(' '), std::string::npos) << "[" << query << "]";
  std::string url = "untouched";
  EXPECT_TRUE(build_query_url(blank, url, AsciiMathExportSettings{}));
  EXPECT_EQ(url, "untouched");
}

}  // namespace
