/*
 * Checks that numbers are written and read the same way whatever the C locale is. A table of
 * expected texts is run once as it is and once under a comma-decimal locale, and a wide sweep of
 * doubles is compared with snprintf. The shortest forms must read back to the value they came
 * from. Parsing is tested in two modes: the whole-text functions refuse anything left over, while
 * the prefix functions report how many characters they used.
 */
#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vq::platform {
namespace {

// Switches the whole process to a comma-decimal locale for one test.
class comma_locale {
 public:
  // setlocale with a null pointer only asks for the current name. That name is copied because a
  // later setlocale call may overwrite the returned string.
  comma_locale() {
    const char* old = std::setlocale(LC_ALL, nullptr);
    old_ = old != nullptr ? old : "C";
    // When the locale is missing, setlocale returns null and changes nothing, so the test must
    // look at ok() before relying on the comma.
    ok_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  ~comma_locale() { std::setlocale(LC_ALL, old_.c_str()); }
  bool ok() const { return ok_; }

 private:
  std::string old_;
  bool ok_ = false;
};

// Holds a function and not a finished text, so each pass over the table formats again under the
// locale in force at that moment.
struct formatted {
  std::string (*format)();
  const char* expected;
};

// The forms of the native text, with the text printf gives in the "C" locale.
const formatted k_forms[] = {
    {[] { return format_int(-42); }, "-42"},
    {[] { return format_int(std::numeric_limits<std::int64_t>::min()); }, "-9223372036854775808"},
    {[] { return format_uint(4294967295u); }, "4294967295"},
    {[] { return format_g(12.5); }, "12.5"},
    {[] { return format_g(1234567.0); }, "1.23457e+06"},
    {[] { return format_g(0.0001); }, "0.0001"},
    {[] { return format_g(2.0 / 3.0, 4); }, "0.6667"},
    {[] { return format_g(12345.0, 4); }, "1.234e+04"},
    {[] { return format_fixed(1.5); }, "1.500000"},
    {[] { return format_fixed(-0.25); }, "-0.250000"},
    {[] { return format_fixed(2.25, 1, 2); }, "2.2"},  // round half to even, as printf
    {[] { return format_fixed(3.0, 1, 4); }, " 3.0"},
    {[] { return format_printf("%d/%u/%.4g/%2.1f/%s", -3, 7u, 1.0 / 3.0, 9.96, "x"); },
     "-3/7/0.3333/10.0/x"},
};

void expect_forms() {
  for (const auto& f : k_forms) EXPECT_EQ(f.format(), f.expected);
}

TEST(NumberFormat, PrintfForms) { expect_forms(); }

// The fixed and general forms agree with printf in the "C" locale wherever
// they are used: exact ties, colour channels, and values of every magnitude.
TEST(NumberFormat, FixedAndGeneralMatchPrintf) {
  // Edge values: negative zero must keep its sign, 5e-324 is the smallest positive double, and
  // max() has 309 digits before the point.
  std::vector<double> values = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 1e-300, 1e300, 5e-324,
                                std::numeric_limits<double>::max(), 123456789.0, 0.1, 2.0 / 3.0};
  for (int k = 0; k <= 255; ++k) values.push_back(k / 255.0);
  // Sixteenths are exact in binary, so they give true ties: k = 12 is 0.75, which becomes "0.8"
  // with one decimal. When k is not a multiple of 3, a tiny amount is added that moves the value
  // just off the tie.
  for (int k = -64; k <= 64; ++k) values.push_back(k / 16.0 + k * 1e-9 * (k % 3));
  // The fixed start makes the sequence the same in every run, so a failure can be repeated.
  std::uint64_t bits = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 2000; ++i) {
    bits = bits * 6364136223846793005ull + 1442695040888963407ull;
    // The top 53 bits divided by 2^53 give a fraction from 0 up to but not including 1, which is
    // then scaled by a power of two from -40 to 39.
    const double v = std::ldexp(static_cast<double>(bits >> 11) / 9007199254740992.0, int(bits % 80) - 40);
    values.push_back(i % 2 ? v : -v);
  }
  // The longest text is max() with ten decimals: 309 digits, a point and 10 more, well within the
  // buffer.
  char expected[600];
  for (const double v : values) {
    for (int precision : {0, 1, 2, 3, 6, 10}) {
      for (int width : {0, 2, 8}) {
        std::snprintf(expected, sizeof expected, "%*.*f", width, precision, v);
        ASSERT_EQ(format_fixed(v, precision, width), expected) << v << " " << precision << " " << width;
      }
    }
    for (int precision : {1, 3, 4, 6, 17}) {
      std::snprintf(expected, sizeof expected, "%.*g", precision, v);
      ASSERT_EQ(format_g(v, precision), expected) << v << " " << precision;
    }
  }
}

TEST(NumberFormat, SameUnderCommaDecimalLocale) {
  comma_locale de;
  ASSERT_TRUE(de.ok()) << "locale de_DE.UTF-8 is not installed (tools/install-deps installs every locale)";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  ASSERT_STREQ(probe, "1,5");  // the locale is really in force
  expect_forms();
  EXPECT_EQ(format_shortest(0.1f), "0.1");
  EXPECT_EQ(parse_double("2.5"), 2.5);
  // The comma is refused although the locale would accept it; the prefix form below stops in front
  // of it, after the 4 characters of "7.25".
  EXPECT_EQ(parse_double("2,5"), std::nullopt);
  double v = 0;
  EXPECT_EQ(parse_double_prefix("7.25,1", v), 4u);
  EXPECT_EQ(v, 7.25);
}

TEST(NumberFormat, LongOutputIsNotCut) {
  const std::string long_arg(5000, 'a');
  const std::string text = format_printf("<%s>%f", long_arg.c_str(), 1e300);
  // The 5000 letters, the two brackets, the 301 digits of 1e300, then the point and six decimals.
  EXPECT_EQ(text.size(), 5000u + 2u + 301u + 7u);
  EXPECT_EQ(text.substr(0, 3), "<aa");
}

TEST(NumberFormat, ShortestNeverUsesExponentAndReadsBack) {
  const std::pair<float, const char*> cases[] = {
      {1000.0f, "1000"},      {0.1f, "0.1"},  {1e-7f, "0.0000001"}, {-2.5f, "-2.5"},
      {0.0f, "0"},    {16777216.0f, "16777216"},
      // Whole numbers are written with all their digits, which is also exact.
      {3.4028235e38f, "340282346638528859811704183484516925440"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(format_shortest(v), text);
  // Every float of a wide sweep reads back exactly.
  for (float v = 1e-6f; v < 1e9f; v *= 1.37f) {
    // Reading back through parse_float, not parse_double, is what the shortest text promises: just
    // enough digits to single out this float.
    const std::string text = format_shortest(v);
    EXPECT_EQ(text.find('e'), std::string::npos) << text;
    EXPECT_EQ(parse_float(text), v) << text;
  }
  EXPECT_EQ(format_shortest(0.1), "0.1");
  EXPECT_EQ(parse_double(format_shortest(1.0 / 3.0)), 1.0 / 3.0);
}

TEST(NumberFormat, NonFiniteTextsReadBack) {
  EXPECT_EQ(format_shortest(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(format_shortest(-std::numeric_limits<float>::infinity()), "-inf");
  // The sign of a NaN is dropped, unlike that of infinity.
  EXPECT_EQ(format_shortest(-std::numeric_limits<float>::quiet_NaN()), "nan");
  EXPECT_TRUE(std::isinf(*parse_float("-inf")));
  EXPECT_TRUE(std::isnan(*parse_float("nan")));
}

TEST(NumberParse, WholeText) {
  EXPECT_EQ(parse_int32("123"), 123);
  EXPECT_EQ(parse_int32("+7"), 7);
  EXPECT_EQ(parse_int32("-2147483648"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(parse_double("-1.5e3"), -1500.0);
  EXPECT_EQ(parse_double(".5"), 0.5);
  // No blanks, no second sign and no trailing characters are accepted. "2147483648" is one above
  // the largest 32-bit value and is refused, not clamped.
  const char* refused[] = {"", "+", "-", " 1", "1 ", "1x", "+-1", "2147483648", "0x10", "1,5"};
  for (const char* text : refused) {
    EXPECT_EQ(parse_int32(text), std::nullopt) << text;
  }
  // Whole-text parsing treats overflow as failure, whereas parse_double_prefix below accepts the
  // same digits and gives infinity.
  EXPECT_EQ(parse_double("1e999"), std::nullopt);
  EXPECT_EQ(parse_double("1.5."), std::nullopt);
  EXPECT_EQ(parse_int64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
}

TEST(NumberParse, Prefix) {
  // "1e" uses one character because an exponent without digits is not part of the number. Zero
  // used means that no number starts there; a leading blank is not skipped.
  struct {
    const char* text;
    std::size_t used;
    double value;
  } const cases[] = {
      {"12.5pt", 4, 12.5}, {"-3}", 2, -3.0}, {"+.25 ", 4, 0.25}, {"1e2x", 3, 100.0},
      {"1e", 1, 1.0},      {"x1", 0, 0.0},   {" 1", 0, 0.0},   {"", 0, 0.0},
  };
  for (const auto& c : cases) {
    double v = 0;
    EXPECT_EQ(parse_double_prefix(c.text, v), c.used) << c.text;
    if (c.used != 0) EXPECT_EQ(v, c.value) << c.text;
  }
  // A number longer than any buffer is still read whole.
  const std::string long_number = "1" + std::string(600, '0') + "e-600 rest";
  // The digit 1, 600 zeros and "e-600" make 606 characters. The value is 1 only if the exponent is
  // applied to all the digits.
  double one = 0;
  EXPECT_EQ(parse_double_prefix(long_number, one), 606u);
  EXPECT_EQ(one, 1.0);
  double huge = 0;
  EXPECT_EQ(parse_double_prefix("1e999;", huge), 5u);
  EXPECT_TRUE(std::isinf(huge));
  std::int64_t i = 0;
  EXPECT_EQ(parse_int64_prefix("-42,", i), 3u);
  EXPECT_EQ(i, -42);
  EXPECT_EQ(parse_int64_prefix("+9", i), 2u);
  EXPECT_EQ(i, 9);
  // All 20 digits are used up and the value is clamped to the largest 64-bit integer, so the
  // caller can go on at the bracket.
  EXPECT_EQ(parse_int64_prefix("99999999999999999999)", i), 20u);
  EXPECT_EQ(i, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(parse_int64_prefix("-x", i), 0u);
}

}  // namespace
}  // namespace vq::platform
