/*
 * Checks the embedded resource table from both ends: lookups by path that must hit or miss, then a
 * walk over the rows themselves, each of which lookup must find again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/resources/embedded_resources.h"

namespace {

using vq::platform::all_resources;
using vq::platform::find_resource;
using vq::platform::find_text_resource;

TEST(EmbeddedResources, FindsAFileByItsPathWithExactBytes) {
  const auto text = find_text_resource("test/probe.txt");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, "Velmorant resource check\n");
  // Text resources can also be read as C strings.
  EXPECT_EQ(text->data()[text->size()], '\0');
}

TEST(EmbeddedResources, UnknownAndPartialPathsAreNotFound) {
  // Each path but the first and README.md is a near miss of "test/probe.txt": cut short, one
  // character longer or led by a slash, so a prefix match would show.
  for (const char* path : {"", "test", "test/", "test/probe", "test/probe.txt2", "README.md", "/test/probe.txt"})
    EXPECT_FALSE(find_resource(path).has_value()) << path;
}

TEST(EmbeddedResources, TableIsSortedSoLookupCanSearchIt) {
  const auto rows = all_resources();
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return std::string(a.path) < std::string(b.path);
  }));
  for (const auto& row : rows) EXPECT_TRUE(find_resource(row.path).has_value()) << row.path;
}

}  // namespace
