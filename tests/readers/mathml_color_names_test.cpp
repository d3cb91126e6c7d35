// The sixteen colour names of HTML 4 (those of MathML 2) and the colours they stand for.
#include <gtest/gtest.h>

#include "convert/readers/mathml/CMlMathML.h"

namespace {

TEST(MathMLColourNames, EachNameGivesItsColour) {
  const struct {
    const char* name;
    uint32_t value;
  } rows[] = {
      {"aqua", 0x00FFFF},    {"black", 0x000000}, {"blue", 0x0000FF},   {"fuchsia", 0xFF00FF},
      {"gray", 0x808080},    {"green", 0x008000}, {"lime", 0x00FF00},   {"maroon", 0x800000},
      {"navy", 0x000080},    {"olive", 0x808000}, {"purple", 0x800080}, {"red", 0xFF0000},
      {"silver", 0xC0C0C0},  {"teal", 0x008080},  {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
  };
  for (const auto& r : rows) EXPECT_EQ(CMlMathML::ParseColor(r.name), r.value) << r.name;
  // Only the whole name counts.
  for (const char* other : {"gray1", "aqua marine", "bla", "", "re d"}) {
    EXPECT_EQ(CMlMathML::ParseColor(other), 0u) << other;
  }
}

}  // namespace
