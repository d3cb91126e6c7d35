// The writer: information block, attribute blocks, numbers, escaped names,
// font dictionary and the partial writers.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/base/vq_error.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn.h"
#include "core/native/ceqn_document_settings.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/native_document_io.h"
#include "core/native/native_escape.h"
#include "core/native/native_font_dictionary.h"
#include "core/native/native_lexer.h"
#include "core/services/style_set_name.h"
#include "core/services/user_settings.h"
#include "core/native/native_write.h"
#include "elements/celem_box.h"
#include "elements/celem_char.h"
#include "platform/fixed_clock_source.h"
#include "tests/native/native_fixture.h"

namespace {

std::string str(const mystring& m) { return std::string(m.data() ? m.data() : "", m.length()); }

std::string attributes_of(ceq* node, uint32_t mask) {
  ceqn doc;
  mystring out;
  ceqn_export_mgr::write_attributes(doc, out, node, mask);
  return str(out);
}

// The argument of the first line starting with `keyword`.
std::string line_of(const std::string& text, const std::string& keyword) {
  size_t at = text.find("\r" + keyword);
  if (at == std::string::npos) return "";
  size_t end = text.find('\r', at + 1);
  return text.substr(at + 1, end - at - 1);
}

class NativeWriter : public NativeTest {};

TEST_F(NativeWriter, TitleIsEscapedAndCleaned) {
  struct Case {
    std::string title, written;
  };
  const Case cases[] = {
      {"", "\\TITLE(Velmorant Document)"},
      {"a,b (c)", "\\TITLE(a\\,b \\(c\\))"},
      {"x\ty{z}\x85", "\\TITLE(x y\\{z\\} )"},
  };
  for (const Case& c : cases) {
    ceqn doc;
    doc.set_title(c.title.c_str());
    mystring out;
    ceqn_export_mgr::write_information(doc, out);
    EXPECT_EQ(line_of(str(out), "\\TITLE"), c.written) << c.title;
  }
}

TEST_F(NativeWriter, InformationBlockIsExact) {
  ceqn doc;
  doc.set_title("T");
  mystring out;
  ceqn_export_mgr::write_information(doc, out);
  EXPECT_EQ(str(out),
            "\\INFORMATION\r{\r\\CREATOR(Velmorant Pro Win v8.42)\r\\TITLE(T)\r\\VERSION(5, 7, 0)\r"
            "\\DATE(12, 12, 2026, 04:05:06)\r\\EXPLAIN()\r}\r\r");
  // A block written a second later carries its own date.
  vq::platform::set_clock(std::make_unique<vq::platform::fixed_clock_source>(
      vq::platform::local_time{2026, 12, 12, 4, 5, 7}));
  out.clear();
  ceqn_export_mgr::write_information(doc, out);
  EXPECT_EQ(line_of(str(out), "\\DATE"), "\\DATE(12, 12, 2026, 04:05:07)");
}

TEST_F(NativeWriter, AttributeBlocks) {
  ceq_ptr plain(ceq::create(ceq_kind_char, 0, 'x'));
  EXPECT_EQ(attributes_of(plain.get(), 0x1087E), "");
  plain->color = 3;
  EXPECT_EQ(attributes_of(plain.get(), 0x1087E), "[,,,,,,,,3,]");

  ceq_ptr box(ceq::create(ceq_kind_box, 0, 0));
  box->flags |= ceq_flag_frame_line_1;
  EXPECT_EQ(attributes_of(box.get(), 0x7C0802), "[,,,,,,,,,1,]");
  box->flags |= ceq_flag_frame_8 | ceq_flag_level;
  box->level = 2;
  box->nudge = mypoint(-5, 7);
  EXPECT_EQ(attributes_of(box.get(), 0x7C0802), "[-5,7,2,,,,,,,9,]");

  // A frame colour alone is not dropped.
  ceq_ptr row(ceq::create(ceq_kind_rowbox, 0, 0));
  row->frame_color = 5;
  EXPECT_EQ(attributes_of(row.get(), 0x400862), "[,,,,,,,,,,5]");
}

// The size field takes the text's own three-digit form wherever that reads
// back exactly, and the shortest exact form where it would round or need an
// exponent (which the reader refuses).
TEST_F(NativeWriter, SizesAndFacesNeverUseExponents) {
  struct Case {
    float size;
    const char* written;
  };
  const Case cases[] = {{12, "012"},         {7, "007"},        {10.5f, "10.5"},      {100, "100"},
                        {10.75f, "10.75"},   {12.25f, "12.25"}, {1000, "1000"},       {0.0001f, "0.0001"},
                        {0.125f, "0.125"}};
  for (const Case& c : cases) {
    ceq_ptr node(ceq::create(ceq_kind_char, 0, 'x'));
    node->flags |= ceq_flag_size | ceq_flag_face_flags;
    node->font.size = c.size;
    node->font.face_flags = myfont::face_italic;
    EXPECT_EQ(attributes_of(node.get(), 0x1087E), std::string("[,,,,,,") + c.written + ",4,,]");
    EXPECT_EQ(parse_float(c.written), c.size) << c.written;
  }
}

// Sizes, spacings and line spacings far from 1 keep their value without an
// exponent, which the reader would refuse.
TEST_F(NativeWriter, SettingValuesNeverUseExponents) {
  const float values[] = {1234567.0f, 0.00001f, 999.75f};
  for (float v : values) {
    ceqn doc;
    doc.sizes[0] = cunit(cunit::points, v);
    doc.spacings[7] = cunit(cunit::points, v);
    ASSERT_TRUE(read_native_document(doc, native_text("\\B{\\LS(1,2,0.00002)\\LS(2,2,3000000)}")));
    doc.sizes[0] = cunit(cunit::points, v);
    doc.spacings[7] = cunit(cunit::points, v);
    std::string text = write_native_document(doc);
    EXPECT_EQ(line_of(text, "\\SIZE(0,").find('e'), std::string::npos) << line_of(text, "\\SIZE(0,");
    EXPECT_EQ(line_of(text, "\\SPACING(7,").find('e'), std::string::npos) << v;
    EXPECT_EQ(text.find("e-"), std::string::npos) << v;
    EXPECT_EQ(text.find("e+"), std::string::npos) << v;
    ceqn back;
    ASSERT_TRUE(read_native_document(back, text)) << v;
    EXPECT_FLOAT_EQ(back.sizes[0].value, v);
    // A spacing reads back held to 10,000 pt.
    EXPECT_FLOAT_EQ(back.spacings[7].value, std::min(v, 10000.0f));
    if (v <= 10000.0f) {
      EXPECT_EQ(write_native_document(back), text) << v;
    }
  }
}

TEST_F(NativeWriter, FacesGetIndicesInOrderOfUse) {
  native_font_dictionary d;
  EXPECT_EQ(d.intern("VQTimes"), 0);
  EXPECT_EQ(d.intern("Arial"), 1);
  EXPECT_EQ(d.intern("VQTimes"), 0);
  auto lines = d.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].second, lines[1].second);
}

// A face name with special bytes travels through the font dictionary and
// comes back on the character that uses it.
TEST_F(NativeWriter, FaceNamesWithSpecialBytesRoundTrip) {
  ceqn doc;
  ASSERT_TRUE(read_native_document(
      doc, native_text("\\B{\\C[,,,,,3,,,,](x)}", "\\FONT(3,A\\)\\,B\\{\\\\)\r")));
  ASSERT_NE(doc.root->child, nullptr);
  EXPECT_EQ(str(doc.root->child->font.face), "A),B{\\");
  std::string text = write_native_document(doc);
  EXPECT_NE(text.find("\\FONT(0,A\\)\\,B\\{\\\\)"), std::string::npos);
  ceqn back;
  ASSERT_TRUE(read_native_document(back, text));
  EXPECT_EQ(str(back.root->child->font.face), "A),B{\\");
  EXPECT_EQ(write_native_document(back), text);
}

TEST_F(NativeWriter, CompactFormatUsesShortKeywords) {
  ceqn doc;
  mystring full, compact;
  ceqn_export_mgr::write_header_and_settings(doc, full);
  ceqn_export_mgr::set_compact_format(true);
  ceqn_export_mgr::write_header_and_settings(doc, compact);
  for (const char* k : {"\\st(", "\\sz(", "\\sp(", "\\mf("}) {
    EXPECT_NE(str(compact).find(std::string("\r") + k), std::string::npos) << k;
    EXPECT_EQ(str(full).find(std::string("\r") + k), std::string::npos) << k;
  }
  EXPECT_NE(str(compact).find("\r\\al("), std::string::npos);
  EXPECT_NE(str(compact).find("\r\\ar("), std::string::npos);
}

// The settings lines of one write serve the next while the values they are
// made from are the same: a change to any of them is written, and the
// unchanged document writes its own lines again.
TEST_F(NativeWriter, SettingLinesFollowEveryValueTheyAreWrittenFrom) {
  const struct {
    const char* keyword;
    void (*change)(ceqn&);
    const char* line;
    bool reads_back = true;  // a colour's screen value is made anew from its components
  } cases[] = {
      {"\\STYLE(2,",
       [](ceqn& d) {
         d.styles[style_table_index_of_file_index(2)].name = "Arial";
         d.styles[style_table_index_of_file_index(2)].face = 3;
       },
       "\\STYLE(2,Arial, 3)"},
      {"\\STYLE(3,", [](ceqn& d) { ++d.styles[style_table_index_of_file_index(3)].face; }, nullptr},
      {"\\SIZE(0,", [](ceqn& d) { d.sizes[0] = cunit(cunit::points, 13.5f); }, "\\SIZE(0,2,13.5)"},
      {"\\SIZE(4,", [](ceqn& d) { d.sizes[4].unit = cunit::millimetres; }, nullptr},
      {"\\SPACING(3,", [](ceqn& d) { d.spacings[3] = cunit(cunit::percent, 77.0f); }, "\\SPACING(3,1,77)"},
      {"\\GAP(0,", [](ceqn& d) { d.gap_table[0][0] = 4321; }, nullptr},
      {"\\VQFONTS(1,", [](ceqn& d) { d.font_names[1] = "Foo"; }, "\\VQFONTS(1,Foo)"},
      {"\\al(", [](ceqn& d) { ++d.left_arrowhead.scale; }, nullptr},
      {"\\ar(", [](ceqn& d) { ++d.right_arrowhead.points.at(0).x; }, nullptr},
      {"\\CLR(1,",
       [](ceqn& d) {
         color_unit_t c;
         ASSERT_TRUE(d.colors.get_entry(1, c));
         c.component[0] = 1234;
         c.tint = 0.5f;
         d.colors.set_entry(1, &c);
       },
       nullptr, false},
      {"\\COLOR(1,",
       [](ceqn& d) {
         color_unit_t c;
         ASSERT_TRUE(d.colors.get_entry(1, c));
         c.screen ^= 0xFF;
         d.colors.set_entry(1, &c);
       },
       nullptr, false},
      {"\\CLR(0,",
       [](ceqn& d) {
         color_unit_t c;
         ASSERT_TRUE(d.colors.get_entry(0, c));
         std::strcpy(c.name, "Ink");
         d.colors.set_entry(0, &c);
       },
       "\\CLR(0,Ink,3,0,0,0,0,0,1.0,1)"},
      {"\\CLR(128,",
       [](ceqn& d) {
         color_unit_t c;
         ASSERT_TRUE(d.colors.get_entry(0, c));
         c.id = 128;
         d.colors.entries.append(&c, 1);
       },
       nullptr},
      {"\\al(", [](ceqn& d) { --d.left_arrowhead.point_count; }, nullptr, false},
      {"\\ar(", [](ceqn& d) { ++d.right_arrowhead.height; }, nullptr},
      {"\\SHOWBASE(", [](ceqn&) { get_user_settings().SInsBaseLine = 1; }, "\\SHOWBASE(1)"},
      {"\\BKCLR(", [](ceqn& d) { d.background_color = 5; }, "\\BKCLR(5)"},
      {"\\SUM(", [](ceqn& d) { d.sum_variant = 4; }, "\\SUM(4)"},
      {"\\INT(", [](ceqn& d) { d.integral_variant = 3; }, "\\INT(3)"},
  };
  const auto settings_of = [](ceqn& d) {
    mystring out;
    ceqn_export_mgr::write_header_and_settings(d, out);
    return str(out);
  };
  ceqn plain;
  const std::string before = settings_of(plain);
  for (const auto& c : cases) {
    ceqn doc;
    c.change(doc);
    const std::string after = settings_of(doc);
    EXPECT_NE(line_of(after, c.keyword), line_of(before, c.keyword)) << c.keyword;
    if (c.line) EXPECT_EQ(line_of(after, c.keyword), c.line);
    if (c.reads_back) {
      ceqn back;
      ASSERT_TRUE(read_native_document(back, after + "\\CONTENT\r{\r\\B{}\r}\r")) << c.keyword;
      EXPECT_EQ(settings_of(back), after) << c.keyword << ": what was written reads back to the same";
    }
    reset_user_settings();
    EXPECT_EQ(settings_of(plain), before) << c.keyword;
  }
}

TEST_F(NativeWriter, HeaderAndSettingsHaveNoFontsAndNoContent) {
  ceqn doc;
  mystring out;
  ASSERT_TRUE(ceqn_export_mgr::write_header_and_settings(doc, out));
  EXPECT_EQ(str(out).find("\\FONT("), std::string::npos);
  EXPECT_EQ(str(out).find("\\CONTENT"), std::string::npos);
  EXPECT_EQ(str(out).substr(str(out).size() - 2), "}\r");
}

TEST_F(NativeWriter, StyleSetNameComesFromTheSourceInPlace) {
  ceqn doc;
  auto ssname = [&doc] {
    mystring out;
    ceqn_export_mgr::write_header_and_settings(doc, out);
    return line_of(str(out), "\\SSNAME");
  };
  EXPECT_EQ(ssname(), "\\SSNAME()");  // no main frame
  {
    style_set_name_source frame([] { return std::string("User Setting"); });
    EXPECT_EQ(ssname(), "\\SSNAME(User Setting)");
    {
      // A set named after its file may hold any of the escaped bytes.
      style_set_name_source later([] { return std::string("Copy (2), {old}"); });
      EXPECT_EQ(ssname(), "\\SSNAME(Copy \\(2\\)\\, \\{old\\})");
      mystring whole;
      ASSERT_TRUE(ceqn_export_mgr::write_document(doc, whole));
      EXPECT_TRUE(read_native_document(doc, str(whole))) << "the text still reads";
    }
    EXPECT_EQ(ssname(), "\\SSNAME()") << "the later source took the place and left it empty";
  }
  style_set_name_source frame([] { return std::string("Default Setting"); });
  EXPECT_EQ(ssname(), "\\SSNAME(Default Setting)");
  reset_style_set_name_source();
  EXPECT_EQ(ssname(), "\\SSNAME()");
}

TEST_F(NativeWriter, ColorListHoldsOnlyColourLines) {
  ceqn doc;
  mystring out;
  ASSERT_TRUE(ceqn_export_mgr::write_color_list(doc, out));
  std::string text = str(out);
  std::string setting = text.substr(text.find("\\SETTING"));
  for (size_t at = setting.find("\r\\"); at != std::string::npos; at = setting.find("\r\\", at + 1)) {
    std::string kw = setting.substr(at + 1, setting.find('(', at) - at - 1);
    EXPECT_TRUE(kw == "\\CLR" || kw == "\\COLOR" || kw == "\\BKCLR") << kw;
  }
  EXPECT_EQ(text.substr(text.size() - 3), "}\r\r");
}

// Names carrying the special bytes survive a write and a read.
TEST_F(NativeWriter, NamesWithSpecialBytesRoundTrip) {
  ceqn doc;
  const char* odd = "A,(B)[c]{d}\\e";
  doc.styles[5].name.assign_text(odd);
  doc.font_names[7].assign_text(odd);
  color_unit_t c = make_color(140, odd);
  c.model = color_unit_t::model_rgb;
  c.tint = 1;
  ASSERT_TRUE(doc.colors.add_entry_with_id(c));
  delete_node_tree(doc.root);
  doc.set_root(celem_box::make_node(0, 0));
  doc.set_title(odd);
  std::string text = write_native_document(doc);

  ceqn back;
  ASSERT_TRUE(read_native_document(back, text));
  EXPECT_EQ(str(back.styles[5].name), odd);
  EXPECT_EQ(str(back.font_names[7]), odd);
  color_unit_t got;
  ASSERT_TRUE(back.colors.find_entry(140, got, nullptr));
  EXPECT_STREQ(got.name, odd);
  std::string again = write_native_document(back);  // the title is not read back
  EXPECT_EQ(again.substr(again.find("\\SETTING")), text.substr(text.find("\\SETTING")));
}

TEST_F(NativeWriter, ColourTintsKeepTheirDigits) {
  ceqn doc;
  for (auto [id, tint] : {std::pair{140, 0.55f}, std::pair{141, 1.0f}, std::pair{142, 0.125f}}) {
    color_unit_t c = make_color(id, "T");
    c.model = color_unit_t::model_rgb;
    c.tint = tint;
    ASSERT_TRUE(doc.colors.add_entry_with_id(c));
  }
  std::string text = write_native_document(doc);
  EXPECT_NE(text.find("\\CLR(141,T,1,0,0,0,0,0,1.0,0)"), std::string::npos);
  ceqn back;
  ASSERT_TRUE(read_native_document(back, text));
  for (auto [id, tint] : {std::pair{140, 0.55f}, std::pair{142, 0.125f}}) {
    color_unit_t got;
    ASSERT_TRUE(back.colors.find_entry(id, got, nullptr));
    EXPECT_EQ(got.tint, tint) << id;
  }
}

TEST_F(NativeWriter, DocumentRoundTripIsStable) {
  ceqn doc;
  ASSERT_TRUE(read_native_document(doc, native_text("\\B{\\C(ab)#&\\C[,,,,,,14.5,2,](c)}")));
  std::string once = write_native_document(doc);
  ceqn again;
  ASSERT_TRUE(read_native_document(again, once));
  EXPECT_EQ(write_native_document(again), once);
  EXPECT_NE(once.find("#&"), std::string::npos);
}

// A long row of separately written elements (the reader appends each in
// constant time, the writer's buffer grows by doubling) reads and writes
// back exactly, element for element.
TEST_F(NativeWriter, LongRowOfSeparateElementsRoundTripsExactly) {
  static const char* const k_elements[] = {"\\C(x)", "\\S(57)", "#", "\\C(\\()", "&", "\\S(291)"};
  constexpr int k_count = 6000;
  std::string content = "\\B{";
  for (int i = 0; i < k_count; ++i) content += k_elements[i % 6];
  content += "}";
  ceqn doc;
  ASSERT_TRUE(read_native_document(doc, native_text(content)));
  int nodes = 0;
  for (const ceq* n = doc.root->child; n; n = n->next) {
    ASSERT_EQ(n->parent, doc.root);
    ASSERT_EQ(n->next == nullptr || n->next->prev == n, true);
    ++nodes;
  }
  EXPECT_EQ(nodes, k_count);
  const std::string written = write_native_document(doc);
  EXPECT_NE(written.find("\r{\r" + content + "\r}\r"), std::string::npos);
  ceqn again;
  ASSERT_TRUE(read_native_document(again, written));
  EXPECT_EQ(write_native_document(again), written);
}

// Characters whose code bytes are special survive a write and a read: each
// byte is escaped on its own, a high byte of 0 is kept, and the one-byte
// variant is written as plain text so that it reads back with its code.
TEST_F(NativeWriter, CharacterCodesSurviveAWriteAndARead) {
  struct Case {
    int32_t variant, code;
    int32_t read_variant;
  };
  const Case cases[] = {
      {celem_char::plain, 0x015B, celem_char::plain},  // low byte '['
      {celem_char::plain, 0x047D, celem_char::plain},  // low byte '}'
      {celem_char::plain, '\\', celem_char::plain},
      {celem_char::wide, 0x5B5C, celem_char::wide},    // both bytes special
      {celem_char::wide, 0x8129, celem_char::wide},    // trail byte ')'
      {celem_char::wide, 0x0041, celem_char::wide},    // high byte 0
      {celem_char::single_byte, 'A', celem_char::plain},
      {celem_char::single_byte, 0xE9, celem_char::plain},
      {celem_char::single_byte, '{', celem_char::plain},
  };
  for (const Case& c : cases) {
    ceqn doc;
    ceq* box = celem_box::make_node(0, 0);
    ceq* ch = celem_char::make_node(c.variant, c.code);
    ceq* after = celem_char::make_node(celem_char::plain, 'z');
    box->child = ch;
    ch->parent = after->parent = box;
    ch->next = after;
    after->prev = ch;
    delete_node_tree(doc.root);
    doc.set_root(box);
    std::string text = write_native_document(doc);

    ceqn back;
    ASSERT_TRUE(read_native_document(back, text)) << c.code;
    const ceq* got = back.root->child;
    ASSERT_NE(got, nullptr) << c.code;
    EXPECT_EQ(got->subtype, c.read_variant) << c.code;
    EXPECT_EQ(got->value, c.code) << c.code;
    ASSERT_NE(got->next, nullptr) << c.code;  // the run was not closed early
    EXPECT_EQ(got->next->value, 'z') << c.code;
    EXPECT_EQ(got->next->next, nullptr) << c.code;
  }
}

// The attribute block is written in one stretch: every field at its widest
// (negative extremes, a size that needs the long exact form) comes out whole.
TEST_F(NativeWriter, WidestAttributeBlockIsWholeAndInOrder) {
  constexpr int32_t lo = std::numeric_limits<int32_t>::min();
  ceq_ptr node(ceq::create(ceq_kind_box, 0, 0));
  node->nudge = mypoint(lo, lo + 1);
  node->flags |= ceq_flag_style | ceq_flag_spacing_class | ceq_flag_size | ceq_flag_frame_line_2;
  node->style = lo + 2;
  node->spacing_class = lo + 3;
  node->font.size = -std::numeric_limits<float>::denorm_min();
  node->color = lo + 4;
  node->frame_color = std::numeric_limits<int32_t>::max();
  const std::string size = "-0." + std::string(44, '0') + "1";
  EXPECT_EQ(attributes_of(node.get(), 0x7FFFFF),
            "[-2147483648,-2147483647,,-2147483646,-2147483645,," + size + ",,-2147483644,2,2147483647]");
}

// Writing in place keeps the string whole: the hash follows the new bytes,
// the room past the text stays zero, and an escaped text longer than one
// slice of room is escaped byte for byte across the slices.
TEST(NativeWriteRoom, InPlaceWritingKeepsTheStringWhole) {
  mystring out;
  native_put(out, "ab");
  const int32_t before = out.hash();
  native_put(out, 'c');
  EXPECT_EQ(out.hash(), mystring("abc").hash());
  native_put(out, std::string_view());
  EXPECT_EQ(str(out), "abc");

  std::string text;
  for (int i = 0; i < 10000; ++i) text += "x(,\\y}"[i % 6];
  std::string expected = "abc";
  for (char c : text) append_native_byte(expected, static_cast<uint8_t>(c));
  native_put_escaped(out, text);
  ASSERT_EQ(str(out), expected);
  for (uint32_t i = out.length(); i <= out.capacity(); ++i) ASSERT_EQ(out.data()[i], 0) << i;
  EXPECT_NE(before, out.hash());

  mystring empty;
  native_put_escaped(empty, "");
  EXPECT_EQ(empty.length(), 0u);
}

// The document as a std::string is the whole text, whatever the string held
// before: the face the content uses is in the head.
TEST_F(NativeWriter, DocumentAsStdStringIsTheWholeText) {
  ceqn doc;
  ASSERT_TRUE(read_native_document(doc, native_text("\\B{\\C[,,,,,2,012,,,](x)}", "\\FONT(2,Some Face)\r")));
  mystring whole;
  ceqn_export_mgr::write_document(doc, whole);
  std::string text = "stale";
  ceqn_export_mgr::write_document(doc, text);
  EXPECT_EQ(text, str(whole));
  EXPECT_LT(text.find("\\FONT(0,Some Face)\r\\CLR("), text.find("\\CONTENT")) << text;
  EXPECT_EQ(write_native_document(doc), str(whole));
}

// A run under many accents: every header before the run, every
// closing brace after it, and the text reads back to itself.
TEST_F(NativeWriter, ManyAccentsOnOneCharacterCloseEveryBrace) {
  constexpr int k_accents = 12;
  std::string content = "\\B{";
  for (int i = 0; i < k_accents; ++i) content += "\\A(2,2){";
  content += "\\C(yz)" + std::string(k_accents, '}') + "}";
  ceqn doc;
  ASSERT_TRUE(read_native_document(doc, native_text(content)));
  const std::string once = write_native_document(doc);
  EXPECT_NE(once.find("\r{\r" + content + "\r}"), std::string::npos) << once;
  ceqn again;
  ASSERT_TRUE(read_native_document(again, once));
  EXPECT_EQ(write_native_document(again), once);
}

TEST_F(NativeWriter, FailedReadLeavesTheDocumentAlone) {
  ceqn doc;
  ASSERT_TRUE(read_native_document(doc, native_text("\\B{\\C(a)}")));
  std::string before = write_native_document(doc);
  EXPECT_FALSE(read_native_document(doc, native_text("\\B{\\C(a)", "\\SIZE(0,2,30)\r")));
  EXPECT_EQ(write_native_document(doc), before);
}

}  // namespace

// Numbers the writer puts with its shortcuts (whole floats, plain digits
// read in one pass) give exactly what the general formatting and reading
// give: every whole float up to 70000 and a spread beyond, both signs.
TEST(NativeNumbers, ShortcutsMatchTheGeneralForms) {
  const auto general = [](float v) {
    char buf[128];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
  };
  const auto written = [](float v) {
    mystring out;
    native_put_float(out, v);
    return std::string(out.data() ? out.data() : "", out.length());
  };
  std::vector<float> values = {0.0f, -0.0f, 0.5f, -0.35f, 5.8f, 16777215.0f, 16777216.0f, 16777217.0f,
                               -16777215.0f, 1e10f, 3.4e38f, 1e-7f, 0.1f};
  for (int i = -70000; i <= 70000; ++i) values.push_back(static_cast<float>(i));
  for (int i = 0; i < 2000; ++i) values.push_back(static_cast<float>((i * 7919) % 16777216));
  for (float v : values) {
    ASSERT_EQ(written(v), general(v)) << v;
    const std::string text = general(v);
    // Reading the text back as a double: the one-pass form against the
    // general one (from_chars) and against the float itself.
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    ASSERT_EQ(parse_double(text), expected) << text;
    ASSERT_EQ(parse_float(text), v) << text;
  }
  for (const char* text : {"12", "-12", "3.5", ".5", "5.", "007", "-0", "2147483647", "-2147483648",
                           "123456789012345", "0.000000000000001", "1.25"}) {
    double expected = 0;
    std::from_chars(text, text + std::strlen(text), expected);
    EXPECT_EQ(parse_double(text), expected) << text;
  }
  EXPECT_EQ(parse_int("2147483647"), 2147483647);
  EXPECT_EQ(parse_int("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(parse_int("12.99"), 12);
  EXPECT_EQ(parse_int("-0.5"), 0);
  EXPECT_THROW(parse_int("2147483648"), vq_error);
}

// Integers: the one-digit shortcut against the general form, around its edges.
TEST(NativeNumbers, IntegerShortcutsMatchTheGeneralForm) {
  const auto general = [](auto v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
  };
  const auto text_of = [](const mystring& out) { return std::string(out.data() ? out.data() : "", out.length()); };
  for (int64_t v : {int64_t{-10}, int64_t{-9}, int64_t{-1}, int64_t{0}, int64_t{1}, int64_t{9}, int64_t{10},
                    int64_t{99}, int64_t{100}, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
    mystring out;
    native_put_int(out, v);
    EXPECT_EQ(text_of(out), general(v)) << v;
  }
  for (uint64_t v : {uint64_t{0}, uint64_t{9}, uint64_t{10}, std::numeric_limits<uint64_t>::max()}) {
    mystring out;
    native_put_uint(out, v);
    EXPECT_EQ(text_of(out), general(v)) << v;
  }
}
