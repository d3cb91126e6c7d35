// The MTEF readers' output helpers, the framing of every import, the text
// form and its search in EPS comment lines.
#include <gtest/gtest.h>

#include <string>

#include "core/base/mybufferinputstream.h"
#include "import/mtef/mtef_import.h"
#include "import/mtef/mtef_output.h"
#include "import/mtef/mtef_reader_state.h"
#include "import/mtef/mtef_text.h"
#include "tests/import/mtef_fixture.h"

namespace {

// The block has nine places between eight commas, and an unset attribute leaves its place empty:
// level is third, style fourth. With nothing set there is no block at all, not even brackets.
TEST(MtefOutput, AttributeBlocks) {
  mtef_attributes a;
  std::string out;
  write_mtef_attributes(out, a);
  EXPECT_EQ(out, "");
  a.level = 0;
  write_mtef_attributes(out, a);
  EXPECT_EQ(out, "[,,0,,,,,,]");
  out.clear();
  a.level = 1;
  a.style = 7;
  write_mtef_attributes(out, a);
  EXPECT_EQ(out, "[,,1,7,,,,,]");
  out.clear();
  mtef_attributes b;
  b.nudge_x = -3;
  b.font_index = 2;
  b.size = 12;
  b.face_bits = 4;
  // Larger than a signed 32-bit number can hold, so the colour must be written as unsigned.
  b.color = 4000000000u;
  write_mtef_attributes(out, b);
  EXPECT_EQ(out, "[-3,,,,,2,12,4,4000000000]");
}

// Each failure must also empty the block: the second call starts with the block found by the
// first, and a leftover would pass for attributes of "\V(3)". The third input opens a bracket but
// has no closing one.
TEST(MtefOutput, AttributeBlockExtraction) {
  std::string block;
  EXPECT_TRUE(extract_attribute_block("\\S[,,0,,,,,,](57)", block));
  EXPECT_EQ(block, "[,,0,,,,,,]");
  EXPECT_FALSE(extract_attribute_block("\\V(3)", block));
  EXPECT_EQ(block, "");
  EXPECT_FALSE(extract_attribute_block("\\C[,,0(x)", block));
  EXPECT_EQ(block, "");
}

// Counts of one to three signs are accepted and become the last number written; 0 and 4 are
// refused and leave the output alone. On success the old text is replaced, the sign's symbol
// number is dropped and its attribute block, if it has one, is carried over. The flags choose the
// first number: none gives 0, the second alone 1, both 2 with \V in place of \I.
TEST(MtefOutput, IntegralSigns) {
  std::string out = "kept";
  EXPECT_FALSE(write_integral_sign("\\S[,,0,,,,,,](423)", 4, false, false, out));
  EXPECT_EQ(out, "kept");
  EXPECT_FALSE(write_integral_sign("", 0, false, false, out));
  EXPECT_TRUE(write_integral_sign("\\S[,,0,,,,,,](423)", 2, true, true, out));
  EXPECT_EQ(out, "\\V[,,0,,,,,,](2,2)");
  EXPECT_TRUE(write_integral_sign("\\S(423)", 1, false, false, out));
  EXPECT_EQ(out, "\\I(0,1)");
  EXPECT_TRUE(write_integral_sign("", 3, false, true, out));
  EXPECT_EQ(out, "\\I(1,3)");
}

// A slot that is already a box or a pile stays as it is; anything else, even nothing, is wrapped
// in \B{}.
TEST(MtefOutput, SlotsAreBoxes) {
  EXPECT_EQ(mtef_slot_box(""), "\\B{}");
  EXPECT_EQ(mtef_slot_box("\\B[,,0,,,,,,]{\\C(x)}"), "\\B[,,0,,,,,,]{\\C(x)}");
  EXPECT_EQ(mtef_slot_box("\\M(0,0){\\B{}}"), "\\M(0,0){\\B{}}");
  EXPECT_EQ(mtef_slot_box("\\S(450)"), "\\B{\\S(450)}");
  const std::string records[] = {"\\B{a}", "\\S[,,0,,,,,,](1)"};
  // Records are numbered from 1. In the pattern, $1 puts in record 1 as a slot box, #2 puts in
  // record 2 unchanged, @2 only its attribute block, and $2 wraps it because it is a bare symbol.
  // The last $ has no digit after it and is copied.
  EXPECT_EQ(mtef_expand("\\T(9){$1#2@2$2}$", records, 2), "\\T(9){\\B{a}\\S[,,0,,,,,,](1)[,,0,,,,,,]\\B{\\S[,,0,,,,,,](1)}}$");
}

TEST(MtefOutput, EscapesTheNativeSpecials) {
  for (char c : std::string("(),[\\]{}")) EXPECT_TRUE(needs_mtef_escape(c)) << c;
  for (char c : std::string("<>x$")) EXPECT_FALSE(needs_mtef_escape(c)) << c;
}

class MtefFraming : public MtefTest {};

TEST_F(MtefFraming, HeaderBlocksAndEmptyContent) {
  const std::string text = whole(cat({v3::header(), v3::null_line, v3::end}));
  EXPECT_TRUE(text.starts_with(
            "\\INFORMATION\r\n{\r\n\\TITLE(Velmorant Document)\r\n\\VERSION(2, 0, 0)\r\n\\DATE(11, 21, 2002)\r\n"
            "\\EXPLAIN()\r\n}\r\n\\SETTING\r\n{\r\n"))
      << text.substr(0, 120);
  EXPECT_NE(text.find("\r\n\\STYLE(7,Times New Roman, 0)\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n\\SIZE(0,2, 12)\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n\\SIZE(3,1,145)\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n\\SPACING(19,2,0.35)\r\n"), std::string::npos);
  // The root line closes the settings, and the content must follow at once.
  EXPECT_NE(text.find("\r\n\\ROOT(0.05,0.6,0.15,0.23,0.085)\r\n}\r\n\\CONTENT{\\B{}}"), std::string::npos);
  EXPECT_TRUE(text.ends_with("}\r\n\\CONTENT{\\B{}}"));
  EXPECT_EQ(content(cat({v3::header(), v3::null_line, v3::end})), "\\B{}");
}

// The first byte is the version. Versions the import does not know, and empty data, count as
// success without text, which is not the same as a failure. Versions 1 and 101 have no header
// beyond that byte, so the records start right after it.
TEST_F(MtefFraming, VersionsAndEmptyData) {
  EXPECT_EQ(content({6, 1, 2, 3}), "<none>");
  EXPECT_EQ(content({0}), "<none>");
  EXPECT_EQ(content({}), "<none>");
  EXPECT_EQ(content(cat({{101}, v3::null_line, v3::end})), "\\B{}");
  EXPECT_EQ(content(cat({{1}, v3::null_line, v3::end})), "\\B{}");
  EXPECT_EQ(content(cat({v5::header(), v5::end})), "\\B{}");
  // A failed import clears what the caller had put in the text.
  std::string out = "before";
  // A version 3 header followed by the unknown tag 0x0F, so the failure comes while records are
  // being read.
  const bytes bad = {3, 0, 0, 0, 0, 0x0F};
  EXPECT_FALSE(import_mtef(bad.data(), static_cast<int64_t>(bad.size()), 0, out));
  EXPECT_EQ(out, "");
  out = "before";
  // An unknown version succeeds but writes nothing, so the caller's text survives.
  const bytes unknown = {9};
  EXPECT_TRUE(import_mtef(unknown.data(), 1, 0, out));
  EXPECT_EQ(out, "before");
}

// Four characters carry six bits each, lowest first, and give three bytes. In "feaa", f is 5 and e
// is 4, so the group is 5 + 4 * 64 = 0x105, stored as 05 01 00. The result is longer than the
// decoded bytes: six here, the rest zero.
TEST(MtefText, Decoding) {
  std::vector<uint8_t> data;
  EXPECT_EQ(decode_mtef_text("feaa", 4, data), 1);
  EXPECT_EQ(data, (std::vector<uint8_t>{0x05, 0x01, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(decode_mtef_text("x", 0, data), -1);
  EXPECT_EQ(decode_mtef_text("x", -3, data), -1);
  // "+" 62 and "-" 63; translation stops at "!" and the raw bytes follow.
  EXPECT_EQ(decode_mtef_text("+-A9!", 5, data), 1);
  ASSERT_EQ(data.size(), 6u);
  // With "A" as 26 and "9" as 61, the three bytes come to 0xFE, 0xAF and 0xF5.
  EXPECT_EQ(data[0], static_cast<uint8_t>((62 | 63 << 6) & 255));
  EXPECT_EQ(data[1], static_cast<uint8_t>((63 >> 2 | 26 << 4) & 255));
  EXPECT_EQ(data[2], static_cast<uint8_t>((26 >> 4 | 61 << 2) & 255));
  EXPECT_EQ(data[3], static_cast<uint8_t>('!'));
}

TEST_F(MtefFraming, TextFormImports) {
  // "faaaaaaeaaaaaa" decodes to 5, 0, ..., 0x01 ... : build it from the bytes instead.
  const bytes raw = cat({v3::header(), v3::line({v3::ch(3, 'x')}), v3::end});
  // Encode: three bytes -> four characters, low bits first.
  const char* alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-";
  std::string text;
  for (size_t i = 0; i < raw.size(); i += 3) {
    // A last group that is short is filled up with zero bytes.
    const uint32_t b0 = raw[i], b1 = i + 1 < raw.size() ? raw[i + 1] : 0, b2 = i + 2 < raw.size() ? raw[i + 2] : 0;
    const uint32_t group = b0 | b1 << 8 | b2 << 16;
    // The shift binds tighter than the mask, so each step takes the next six bits: bytes 5, 1, 0
    // give 5, 4, 0, 0, or "feaa".
    for (int k = 0; k < 4; ++k) text += alphabet[group >> (6 * k) & 63];
  }
  text += "!";
  std::string out;
  ASSERT_TRUE(import_mtef(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int64_t>(text.size()), 1, out));
  EXPECT_EQ(out.substr(out.find("\\CONTENT")), "\\CONTENT{\\B[,,0,,,,,,]{\\C[,,0,2,,,,,](x)}}");
  std::string untouched = "kept";
  // Empty text is a failure that leaves the caller's string alone, whereas a failed binary import
  // clears it and empty binary data succeeds.
  EXPECT_FALSE(import_mtef(reinterpret_cast<const uint8_t*>(""), 0, 1, untouched));
  EXPECT_EQ(untouched, "kept");
}

// The search adds to the string it is given, so the "x" stays in front. Comment lines before the
// marker line are passed over; those after it are joined without their percent signs, up to and
// including the "!".
TEST(MtefText, FoundInCommentLines) {
  const std::string eps =
      "%!PS-Adobe-3.0 EPSF\r\n%%abc\r\n%MathType!MTEF!2!1!+-\r\n%abc\r\n%de!\r\n%after\r\nshowpage\r\n";
  mybufferinputstream stream(reinterpret_cast<const uint8_t*>(eps.data()), static_cast<int32_t>(eps.size()));
  std::string out = "x";
  EXPECT_TRUE(find_mtef_text(stream, out));
  EXPECT_EQ(out, "xabcde!");

  // Without the "!" after MTEF the line is no marker, so the comment after it is not collected.
  const std::string none = "%!PS\r\n%MTEF\r\n%abc\r\n";
  mybufferinputstream empty(reinterpret_cast<const uint8_t*>(none.data()), static_cast<int32_t>(none.size()));
  out.clear();
  EXPECT_FALSE(find_mtef_text(empty, out));
  EXPECT_EQ(out, "");

  // The text stops at a line that is not a comment, or at the end.
  const std::string cut = "%MTEF!\n%abc\nx\n%def!\n";
  mybufferinputstream s3(reinterpret_cast<const uint8_t*>(cut.data()), static_cast<int32_t>(cut.size()));
  // Text cut off before its "!" still counts as found, and the later "%def!" is not joined on.
  EXPECT_TRUE(find_mtef_text(s3, out));
  EXPECT_EQ(out, "abc");
}

// Blank lines are skipped and a lone carriage return ends a line. The byte 0xC8 ends one too, but
// stays in it.
TEST(MtefText, Lines) {
  const std::string text = "\r\n\r\nab\rc\xC8z";
  mybufferinputstream s(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int32_t>(text.size()));
  std::string line = "old";
  read_text_line(s, line);
  EXPECT_EQ(line, "ab");
  read_text_line(s, line);
  EXPECT_EQ(line, "c\xC8");
  read_text_line(s, line);
  EXPECT_EQ(line, "z");
  // At the end of the data the string keeps the previous line, so a caller cannot tell the end
  // from the string alone.
  read_text_line(s, line);
  EXPECT_EQ(line, "z");
}

}  // namespace
