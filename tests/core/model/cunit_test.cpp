/*
 * Checks lengths with units: conversion between units, percentages of a base size, and the short
 * labels. Conversion goes through points, and percent is the one unit whose result depends on the
 * base. The units are 0 plain number, 1 percent, 2 points, 3 Q, 4 millimetres, 5 inches and 6
 * picas; others convert to 0.
 */
#include "core/model/cunit.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct convert_case {
  int32_t unit;
  float value;
  int32_t target;
  float base;
  float expected;
};

class CunitConvert : public ::testing::TestWithParam<convert_case> {};

TEST_P(CunitConvert, ConvertsThroughPoints) {
  const convert_case& c = GetParam();
  // The tolerance allows for float rounding, as factors such as 72 / 25.4 have no exact value.
  EXPECT_NEAR(cunit(c.unit, c.value).convert(c.target, c.base), c.expected, 1e-4f);
}

// An inch is 72 pt, so 10 mm is 10 * 72 / 25.4 = 28.3465 pt; a Q is a quarter of a millimetre and
// a pica 12 pt. For percent, a base below 1 pt is replaced by 12 pt: 50 percent at base 0.5 gives
// 6 pt, not 0.25.
INSTANTIATE_TEST_SUITE_P(
    Table, CunitConvert,
    ::testing::Values(convert_case{1, 50.0f, 2, 0.0f, 6.0f},        // percent, base 0 -> 12 pt base
                      convert_case{1, 50.0f, 2, 0.5f, 6.0f},        // base below 1 pt -> 12 pt
                      convert_case{1, 50.0f, 2, 20.0f, 10.0f},      // percent of 20 pt
                      convert_case{2, 6.0f, 1, 0.0f, 50.0f},        // points to percent of 12
                      convert_case{4, 10.0f, 2, 12.0f, 28.3465f},   // mm
                      convert_case{5, 1.0f, 6, 12.0f, 6.0f},        // inch = 6 picas
                      convert_case{3, 1.0f, 2, 12.0f, 0.708661f},   // Q
                      convert_case{2, 72.0f, 5, 12.0f, 1.0f},       // points to inches
                      convert_case{7, 5.0f, 2, 12.0f, 0.0f},        // unknown unit
                      convert_case{0, 5.0f, 2, 12.0f, 0.0f},        // plain number has no points
                      convert_case{2, 5.0f, 9, 12.0f, 0.0f}));      // unknown target

TEST(Cunit, DefaultIsZeroPoints) {
  cunit u;
  EXPECT_EQ(u.unit, 2);
  EXPECT_EQ(u.value, 0.0f);
}

TEST(Cunit, ToPointsAtKeepsSmallBase) {
  // to_points_at takes the base as it is, so half of 0 stays 0, while the static to_points puts 12
  // pt in its place and gives 6.
  EXPECT_EQ(cunit(1, 50.0f).to_points_at(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(cunit(1, 50.0f).to_points_at(10.0f), 5.0f);
  EXPECT_FLOAT_EQ(cunit(6, 2.0f).to_points_at(0.0f), 24.0f);
  EXPECT_EQ(cunit(9, 2.0f).to_points_at(10.0f), 0.0f);
  EXPECT_FLOAT_EQ(cunit::to_points(cunit(1, 50.0f), 0.0f), 6.0f);
}

TEST(Cunit, SetUnitConvertsExceptPlainNumbers) {
  cunit u(2, 12.0f);
  // Changing the unit keeps the length: 12 pt is 50 percent of 24 pt, and from there one pica. The
  // same base has to be passed both times, or the percentage would stand for another length.
  u.set_unit(1, 24.0f);
  EXPECT_EQ(u.unit, 1);
  EXPECT_FLOAT_EQ(u.value, 50.0f);
  u.set_unit(6, 24.0f);
  EXPECT_EQ(u.unit, 6);
  EXPECT_FLOAT_EQ(u.value, 1.0f);

  cunit plain(0, 3.0f);
  // A plain number has no length to convert, so neither its unit nor its value changes.
  plain.set_unit(2, 12.0f);
  EXPECT_EQ(plain.unit, 0);
  EXPECT_EQ(plain.value, 3.0f);
}

TEST(Cunit, UnitLabels) {
  const struct {
    int32_t unit;
    const char* label;
  } cases[] = {{1, "%"}, {2, "pt"}, {3, "q"}, {4, "mm"}, {5, "in"}, {6, "pc"}, {0, " "}, {7, " "}, {-1, " "}};
  for (const auto& c : cases) {
    // The buffer is filled with 'x' to expose a missing terminator. Three characters are enough
    // for the longest label, two letters and the zero.
    char buf[3] = {'x', 'x', 'x'};
    cunit(c.unit, 1.0f).get_unit_label(buf);
    EXPECT_STREQ(buf, c.label) << c.unit;
  }
  cunit(2, 1.0f).get_unit_label(nullptr);  // ignored, no crash
}

}  // namespace
