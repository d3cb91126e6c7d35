// MTEF data made to break the readers: truncated records, unknown tags, huge
// counts, deep nesting. Each is refused or read; nothing reads past the data.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "import/mtef/mtef_import.h"
#include "import/mtef/mtef_reader_state.h"
#include "core/base/input_refusal.h"
#include "tests/import/mtef_fixture.h"
#include "tests/support/test_env.h"

namespace {

class MtefHostile : public MtefTest {};

// Every prefix of a good fixture: no read beyond its end (the sanitizer
// would see it: the import works on an exact copy), and an answer.
void every_prefix(const bytes& good) {
  for (size_t n = 0; n < good.size(); ++n) {
    std::string out;
    const std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<ptrdiff_t>(n));
    import_mtef(cut.data(), static_cast<int64_t>(cut.size()), 0, out);
  }
}

TEST_F(MtefHostile, TruncatedRecordsAreRefused) {
  using namespace v3;
  const bytes good3 = cat({header(), {0x08, 3, 0, 'T', 0}, {0x09, 100, 1, 2, 3},
                           line({ch(3, 'x', 2), {0x06, 2}, end, tmpl(14, 0, 0, {line({ch(3, 'a')}), line({})}),
                                 cat({{0x05, 0, 0, 0, 1, 2, 0, 0}, line({}), line({}), end}), {0x04, 1, 1}, line({}), end}),
                           end});
  ASSERT_NE(content(good3), "<fails>");
  every_prefix(good3);
  EXPECT_EQ(content(bytes(good3.begin(), good3.end() - 1)), "<fails>");

  const bytes good5 = cat({v5::header(), {17, 1, 'F', 0}, {18, 0, 0x01, 0x2F, 0x00, 0},
                           v5::line({v5::ch(3, 'x', -1, 0x01), v5::embell(12), v5::end,
                                     v5::tmpl(15, 0x31, {v5::line({}), v5::line({}), v5::line({}), v5::ch(6, 0xF2, 0xF2)}),
                                     {0x05, 0x08, 1, 2, 0, 0, 0, 1, 1, 0, 0}, v5::line({}), v5::end}),
                           v5::end});
  ASSERT_NE(content(good5), "<fails>");
  every_prefix(good5);
  EXPECT_EQ(content(bytes(good5.begin(), good5.end() - 1)), "<fails>");
}

TEST_F(MtefHostile, UnknownTagsAndSelectors) {
  EXPECT_EQ(content(cat({v3::header(), {0x0F}})), "<fails>");
  EXPECT_EQ(content(cat({v3::header(), v3::line({{0x03, 0xFF, 0, 0}}), v3::end})), "<fails>");
  EXPECT_EQ(content(cat({v5::header(), {0x20}})), "<fails>");
  EXPECT_EQ(content(cat({v5::header(), v5::line({v5::tmpl(200, 0, {})}), v5::end})), "<fails>");
}

TEST_F(MtefHostile, HugeCountsAreRefused) {
  // Matrix grids beyond 32, or not positive.
  for (int8_t rows : {int8_t{33}, int8_t{127}, int8_t{0}, int8_t{-1}}) {
    EXPECT_EQ(content(cat({v3::header(), v3::line({{0x05, 0, 0, 0, static_cast<uint8_t>(rows), 1}}), v3::end})),
              "<fails>");
  }
  // Rulers and style lists that claim more than the data holds.
  EXPECT_EQ(content(cat({v3::header(), {0x07, 100}, v3::line({}), v3::end})), "<fails>");
  EXPECT_EQ(content(cat({v5::header(), {18, 0, 0xFF, 0x21}})), "<fails>");
  // A name without its terminating zero.
  EXPECT_EQ(content(cat({v5::header(), {17, 1, 'a', 'b', 'c'}})), "<fails>");
  // A FONT name longer than 250 bytes: the rest is read as records.
  bytes font = {0x08, 3, 0};
  font.insert(font.end(), 300, 'a');
  font.push_back(0);
  EXPECT_EQ(content(cat({v3::header(), font, v3::line({}), v3::end})), "<fails>");
}

TEST_F(MtefHostile, DeepNestingIsRefused) {
  bytes deep3 = v3::header();
  for (int i = 0; i < 5000; ++i) deep3.push_back(0x01);
  EXPECT_EQ(content(deep3), "<fails>");
  bytes closed3 = v3::header();
  for (int i = 0; i < 5000; ++i) closed3.push_back(0x01);
  closed3.insert(closed3.end(), 5001, 0x00);
  EXPECT_EQ(content(closed3), "<fails>");
  // Characters whose embellishment lists hold characters, and so on.
  bytes chars5 = cat({v5::header(), {0x01, 0x00}});
  const bytes embellished = v5::ch(3, 'x', -1, 0x01);
  for (int i = 0; i < 5000; ++i) chars5.insert(chars5.end(), embellished.begin(), embellished.end());
  EXPECT_EQ(content(chars5), "<fails>");
  // Within the limit, nesting reads.
  bytes nested = v3::header();
  for (int i = 0; i < 50; ++i) nested.push_back(0x01);
  nested.insert(nested.end(), 51, 0x00);
  EXPECT_NE(content(nested), "<fails>");
  EXPECT_EQ(get_mtef_reader().nesting, 0);
}

// An embellishment record outside a character's list has nothing to embellish:
// it is passed over, where it was written out as an accent without its argument.
TEST_F(MtefHostile, StrayEmbellishmentsAreDropped) {
  struct stray_case {
    const char* what;
    bytes with, without;
  };
  const stray_case cases[] = {
      {"3: prime in a line", cat({v3::header(), v3::line({v3::ch(3, 'x'), {0x06, 5}}), v3::end}),
       cat({v3::header(), v3::line({v3::ch(3, 'x')}), v3::end})},
      {"3: dot first", cat({v3::header(), v3::line({{0x06, 2}, v3::ch(3, 'x')}), v3::end}),
       cat({v3::header(), v3::line({v3::ch(3, 'x')}), v3::end})},
      {"5: prime in a line", cat({v5::header(), v5::line({v5::ch(3, 'x'), v5::embell(5)}), v5::end}),
       cat({v5::header(), v5::line({v5::ch(3, 'x')}), v5::end})},
      {"5: arrow in a line", cat({v5::header(), v5::line({v5::embell(12), v5::ch(3, 'x')}), v5::end}),
       cat({v5::header(), v5::line({v5::ch(3, 'x')}), v5::end})},
  };
  for (const stray_case& c : cases) {
    const std::string expected = content(c.without);
    ASSERT_EQ(expected.find('<'), std::string::npos) << c.what << ": " << expected;
    EXPECT_EQ(content(c.with), expected) << c.what;
  }
  // A character in another's embellishment list is no accent of it (its own accents
  // made it look like one).
  const stray_case nested[] = {
      {"3: embellished character in a list",
       cat({v3::header(), v3::line({v3::ch(3, 'x', 2), v3::ch(3, 'y', 2), {0x06, 5}, v3::end, v3::end}), v3::end}),
       cat({v3::header(), v3::line({v3::ch(3, 'x')}), v3::end})},
      {"5: embellished character in a list",
       cat({v5::header(),
            v5::line({v5::ch(3, 'x', -1, 0x01), v5::ch(3, 'y', -1, 0x01), v5::embell(5), v5::end, v5::end}),
            v5::end}),
       cat({v5::header(), v5::line({v5::ch(3, 'x')}), v5::end})},
  };
  for (const stray_case& c : nested) EXPECT_EQ(content(c.with), content(c.without)) << c.what;
  // In a character's list the accent stays.
  EXPECT_NE(content(cat({v3::header(), v3::line({v3::ch(3, 'x', 2), {0x06, 5}, v3::end}), v3::end})).find("\\A(1,5)"),
            std::string::npos);
}

// The document has one root: objects beside or instead of the one line go into a
// line of their own, where they made a content the editor could not read.
TEST_F(MtefHostile, TopLevelObjectsShareOneLine) {
  struct root_case {
    const char* what;
    bytes data;
  };
  const root_case cases[] = {
      {"3: a character alone", cat({v3::header(), v3::ch(3, 'x'), v3::end})},
      {"3: two lines", cat({v3::header(), v3::line({v3::ch(3, 'x')}), v3::line({v3::ch(3, 'y')}), v3::end})},
      {"3: a template after the line",
       cat({v3::header(), v3::line({v3::ch(3, 'x')}), v3::tmpl(14, 0, 0, {v3::line({v3::ch(3, 'a')}), v3::line({})}),
            v3::end})},
      {"5: a character after the line", cat({v5::header(), v5::line({v5::ch(3, 'x')}), v5::ch(3, 'y'), v5::end})},
      // A fence variation without a form leaves its slot's items: a box and a character.
      {"3: a template leaving a box and more",
       cat({v3::header(), v3::tmpl(0, 3, 0, {v3::line({v3::line({v3::ch(3, 'x')}), v3::ch(3, 'y')})}), v3::end})},
  };
  for (const root_case& c : cases) {
    const std::string text = content(c.data);
    EXPECT_EQ(text.find('<'), std::string::npos) << c.what << ": " << text;
    EXPECT_TRUE(text.starts_with("\\B{")) << c.what << ": " << text;
  }
  // The same items in a template's slot go into one box.
  const bytes leaving = v3::tmpl(0, 3, 0, {v3::line({v3::line({v3::ch(3, 'x')}), v3::ch(3, 'y')})});
  const std::string fraction =
      content(cat({v3::header(), v3::line({v3::tmpl(14, 0, 0, {leaving, v3::line({})})}), v3::end}));
  EXPECT_EQ(fraction.find('<'), std::string::npos) << fraction;
}

// The sides of a fence, a brace's brace, an arrow's arrow are the records the
// template takes as its glyphs: anything but an expanding character there is refused.
TEST_F(MtefHostile, TemplateGlyphsThatAreNoGlyphsAreRefused) {
  using namespace v3;
  const bytes lx = line({ch(3, 'x')});
  const bytes cases[] = {
      tmpl(1, 0, 0, {lx, ch(22, '('), line({})}),    // a line as the right parenthesis
      tmpl(1, 0, 0, {lx, ch(6, 0xF2), ch(22, ')')}),  // a symbol as the left one
      tmpl(27, 0, 0, {lx, lx, ch(3, 'a')}),          // a letter as the brace
  };
  for (const bytes& t : cases) EXPECT_EQ(content(cat({header(), line({t}), end})), "<fails>");
  EXPECT_NE(content(cat({header(), line({tmpl(1, 0, 0, {lx, ch(22, '('), ch(22, ')')})}), end})), "<fails>");
}

TEST_F(MtefHostile, LongEmbellishmentListsReadInLinearTime) {
  bytes data = cat({v5::header(), {0x01, 0x00}, v5::ch(3, 'x', -1, 0x01)});
  const bytes dot = v5::embell(2);
  for (int i = 0; i < 20000; ++i) data.insert(data.end(), dot.begin(), dot.end());
  data = cat({data, v5::end, v5::end, v5::end});
  // Every record is read; the character keeps the accents the editor can read.
  const std::string text = content(data);
  size_t dots = 0;
  for (size_t at = text.find("\\A(2,8)"); at != std::string::npos; at = text.find("\\A(2,8)", at + 1)) ++dots;
  EXPECT_EQ(dots, mtef_max_accents) << text.substr(0, 200);
}

// Data nested past the limit is refused with the limit in words, and the
// refusal is noted for the command that tells the user.
TEST_F(MtefHostile, NestingPastTheLimitIsRefusedByName) {
  bytes deep = cat({v5::header(), {0x01, 0x00}});
  for (int i = 0; i < 20000; ++i) deep.insert(deep.end(), {0x01, 0x00});
  take_input_refusal();
  EXPECT_EQ(content(deep), "<fails>");
  EXPECT_EQ(mtef_refusal_text(), "The equation is nested too deeply: Velmorant keeps at most 256 levels of nesting.");
  EXPECT_EQ(take_input_refusal(), input_refusal::too_deep);
  // Other faults keep their own words.
  EXPECT_EQ(content(cat({v5::header(), {0x20}})), "<fails>");
  EXPECT_EQ(mtef_refusal_text().rfind("Unreadable MathType data: ", 0), 0u) << mtef_refusal_text();
  EXPECT_EQ(take_input_refusal(), input_refusal::none);
}

// Nine bytes found by fuzzing (a choosing byte, then a header and three records)
// that took half a second to read.
TEST_F(MtefHostile, TheNineBytesAreReadAsAnEmptyEquation) {
  std::ifstream in(vq::test::data_dir() / "mtef" / "mtef-importer-9-bytes-slow.bin", std::ios::binary);
  const bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(file.size(), 9u);
  EXPECT_EQ(content(bytes(file.begin() + 1, file.end())), "\\B{}");
}

}  // namespace
