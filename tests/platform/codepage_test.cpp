#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace vq::platform {
namespace {

struct code_pair {
  std::uint16_t in;
  std::uint16_t out;
};

TEST(Cp1252, ToUnicodeByTable) {
  const code_pair cases[] = {
      {0x41, 0x41},     {0x7F, 0x7F},   {0x80, 0x20AC}, {0x81, 0},      {0x8A, 0x0160},
      {0x8D, 0},        {0x8F, 0},      {0x90, 0},      {0x91, 0x2018}, {0x99, 0x2122},
      {0x9D, 0},        {0x9F, 0x0178}, {0xA0, 0xA0},   {0xE9, 0xE9},   {0xFF, 0xFF},
      {0x100, 0x100},   {0x20AC, 0x20AC},
  };
  for (const auto& c : cases) EXPECT_EQ(cp1252_to_unicode(c.in), c.out) << std::hex << c.in;
}

TEST(Cp1252, FromUnicodeByTable) {
  const code_pair cases[] = {
      {0x20AC, 0x80}, {0x2122, 0x99}, {0x0178, 0x9F}, {0x0152, 0x8C}, {0x41, 0x41},
      {0xE9, 0xE9},   {0x81, 0x81},   {0x80, 0x80},   {0x4E00, 0x4E00}, {0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(unicode_to_cp1252(c.in), c.out) << std::hex << c.in;
}

TEST(Cp1252, DefinedHighPositionsRoundTrip) {
  int undefined = 0;
  for (std::uint16_t code = 128; code < 160; ++code) {
    const std::uint16_t cp = cp1252_to_unicode(code);
    if (cp == 0) {
      ++undefined;
      continue;
    }
    EXPECT_GE(cp, 0x100) << code;
    EXPECT_EQ(unicode_to_cp1252(cp), code);
  }
  EXPECT_EQ(undefined, 5);
}

TEST(Cp1252, Utf8Texts) {
  EXPECT_EQ(cp1252_to_utf8("a\x80\xE9"), "a\xE2\x82\xAC\xC3\xA9");
  EXPECT_EQ(cp1252_to_utf8(std::string_view("\x81\0", 2)), std::string("\xEF\xBF\xBD\0", 4));
  // Runs of ASCII before, between and after the characters that change.
  EXPECT_EQ(cp1252_to_utf8("<svg>\x93x\x94 \x9D</svg>"), "<svg>\xE2\x80\x9Cx\xE2\x80\x9D \xEF\xBF\xBD</svg>");
  EXPECT_EQ(cp1252_to_utf8(""), "");
  EXPECT_EQ(utf8_to_cp1252("a\xE2\x82\xAC\xC3\xA9"), "a\x80\xE9");
  // No Windows-1252 byte: CJK, a C1 control, a malformed byte.
  EXPECT_EQ(utf8_to_cp1252("\xE4\xB8\xAD|\xC2\x85|\xFF"), "?|?|?");
}

TEST(Utf, RoundTripAcrossPlanes) {
  const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E";  // a é € U+1D11E
  const std::u16string wide = utf8_to_utf16(text);
  EXPECT_EQ(wide, (std::u16string{u'a', 0xE9, 0x20AC, 0xD834, 0xDD1E}));
  EXPECT_EQ(utf16_to_utf8(wide), text);
}

TEST(Utf, MalformedUtf8BecomesReplacementPerBadByte) {
  struct {
    const char* in;
    std::u16string out;
  } const cases[] = {
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                 // overlong '/'
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},       // encoded surrogate
      {"x\xE2\x82", u"x\uFFFD\uFFFD"},               // truncated at the end
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\x80z", u"\uFFFDz"},                         // stray continuation byte
  };
  for (const auto& c : cases) EXPECT_EQ(utf8_to_utf16(c.in), c.out) << c.in;
}

TEST(Utf, WellFormedUtf8) {
  struct {
    const char* in;
    bool well_formed;
  } const cases[] = {
      {"", true},
      {"x + \xCE\xB1", true},                     // Greek alpha
      {"\xF0\xA0\x80\x80", true},                 // U+20000
      {"\xEF\xBF\xBD", true},                     // an encoded U+FFFD is a character
      {"\xC0\xAF", false},                        // overlong '/'
      {"\xED\xA0\x80", false},                    // encoded surrogate
      {"x\xE2\x82", false},                       // truncated at the end
      {"\xF4\x90\x80\x80", false},                // beyond U+10FFFF
      {"\x80z", false},                            // stray continuation byte
  };
  for (const auto& c : cases) EXPECT_EQ(is_well_formed_utf8(c.in), c.well_formed) << c.in;
}

TEST(Utf, LoneSurrogatesBecomeReplacement) {
  EXPECT_EQ(utf16_to_utf8(std::u16string{0xD800, u'a'}), "\xEF\xBF\xBD" "a");
  EXPECT_EQ(utf16_to_utf8(std::u16string{u'a', 0xDC00}), "a\xEF\xBF\xBD");
}

TEST(Utf, PrefixNeverSplitsACharacter) {
  const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x9B\xBC";  // a, e acute, euro, math alpha
  const struct {
    std::size_t limit;
    std::size_t kept;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 3}, {6, 6}, {9, 6}, {10, 10}, {99, 10}};
  for (const auto& c : cases) EXPECT_EQ(utf8_prefix(text, c.limit), text.substr(0, c.kept)) << c.limit;
}

TEST(Dbcs, LeadBytes) {
  const std::pair<std::uint8_t, bool> cases[] = {
      {0x41, false}, {0x80, false}, {0x81, true},  {0x9F, true},  {0xA0, false},
      {0xDF, false}, {0xE0, true},  {0xFC, true},  {0xFD, false},
  };
  for (const auto& [b, lead] : cases) EXPECT_EQ(is_dbcs_lead_byte(b), lead) << int(b);
}

TEST(Dbcs, DecodesWindowsCodes) {
  const std::pair<std::uint16_t, char16_t> cases[] = {
      {0x82A0, 0x3042},  // hiragana a
      {0x889F, 0x4E9C},
      {0x8140, 0x3000},  // ideographic space
      {0x815F, 0xFF3C},  // full-width reverse solidus
      {0x8740, 0x2460},  // NEC special row: circled one
      // Trail bytes that are ASCII [ \ ] { } in a single-byte text.
      {0x835B, 0x30BC}, {0x835C, 0x30BD}, {0x835D, 0x30BE}, {0x837B, 0x30DC}, {0x837D, 0x30DE},
      {0x41, u'A'},      {0x5C, 0x5C},    {0xB1, 0xFF71},  // single bytes
      // Not characters: bad trail bytes, a lone lead byte, a non-lead first byte.
      {0x8100, 0},       {0x817F, 0},     {0x81FD, 0},     {0x81, 0},       {0x4142, 0},
  };
  for (const auto& [code, ch] : cases) EXPECT_EQ(dbcs_to_unicode(code), ch) << std::hex << code;
}

TEST(Dbcs, EncodesAsWindowsDoes) {
  const std::pair<char16_t, std::uint16_t> cases[] = {
      {0x3042, 0x82A0}, {u'A', 0x41},   {0xFF71, 0xB1},
      {0x2160, 0x8754},  // Roman numeral one: the NEC code, not the IBM one
      {0x7E8A, 0xFA5C},  // IBM extension, not its NEC-selected duplicate
      {0xE9, 0},         {0x20AC, 0},   {0, 0},
  };
  for (const auto& [ch, code] : cases) EXPECT_EQ(unicode_to_dbcs(ch), code) << std::hex << int(ch);
}

TEST(Dbcs, EveryDecodedCodeEncodesToTheSameCharacter) {
  int characters = 0;
  for (std::uint32_t code = 1; code < 0x10000; ++code) {
    const char16_t ch = dbcs_to_unicode(std::uint16_t(code));
    if (ch == 0) continue;
    ++characters;
    const std::uint16_t back = unicode_to_dbcs(ch);
    ASSERT_NE(back, 0) << std::hex << code;
    EXPECT_EQ(dbcs_to_unicode(back), ch) << std::hex << code;
  }
  EXPECT_GT(characters, 7000);  // CP932 holds about 7,900 characters
}

}  // namespace
}  // namespace vq::platform
