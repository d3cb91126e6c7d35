// Hostile MTEF: data cut at every offset, single bytes changed everywhere,
// lengths and counts beyond the data, nesting deeper than a tree may go and
// unknown records. The reader never reads outside its bytes, never hangs, and
// a failure always leaves a clear error; what it writes, the editor loads.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "core/base/input_refusal.h"
#include "tests/readers/mathtype_fixture.h"

namespace {

using namespace readers_test;

bytes seed(const char* name) {
  std::ifstream in(std::string(VQ_TEST_DATA_DIR) + "/readers/mathtype/" + name, std::ios::binary);
  return bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Converts; a failure must carry an error code, a success must load in the editor.
void expect_clear_outcome(const bytes& data, const std::string& label) {
  clear_conversion_reports();
  const std::vector<uint8_t> exact(data);
  std::string native;
  if (convert_mtef_to_vqf(exact.data(), static_cast<int32_t>(exact.size()), native, windows())) {
    EXPECT_TRUE(editor_reads(native)) << label;
  } else {
    EXPECT_NE(CMlError::GetInstance().GetCode(), 0) << label;
    EXPECT_TRUE(native.empty()) << label;
  }
}

TEST_F(ReaderTest, MathTypeDataCutAtEveryOffset) {
  for (const char* name : {"v5_equation.bin", "v3_equation.bin", "picture.pict", "metafile.wmf", "text_form.eps"}) {
    const bytes whole = seed(name);
    ASSERT_FALSE(whole.empty()) << name;
    for (size_t length = 0; length < whole.size(); ++length) {
      expect_clear_outcome(bytes(whole.begin(), whole.begin() + static_cast<long>(length)),
                           std::string(name) + " cut at " + std::to_string(length));
    }
  }
}

TEST_F(ReaderTest, MathTypeEveryByteChanged) {
  for (const char* name : {"v5_equation.bin", "v3_equation.bin"}) {
    const bytes whole = seed(name);
    for (size_t at = 0; at < whole.size(); ++at) {
      for (uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
        bytes changed = whole;
        changed[at] = value;
        expect_clear_outcome(changed, std::string(name) + " byte " + std::to_string(at) + " = " +
                                          std::to_string(value));
      }
    }
  }
}

TEST_F(ReaderTest, MathTypeLengthsAndCountsBeyondTheData) {
  const bytes x = cat({v5::header(), v5::line({v5::ch(3, 'x')})});
  // A PICT length that is negative or runs past the file.
  bytes negative = pict_with(x, 0);
  negative[604 + 2] = 0x80;
  EXPECT_EQ(mtef(negative), "error 14 at CMlMathType::ReadPICT");
  bytes tag_at_end(600, 0x11);
  for (char c : std::string("MATH")) tag_at_end.push_back(static_cast<uint8_t>(c));
  tag_at_end[512] = static_cast<uint8_t>((tag_at_end.size() - 512) >> 8);
  tag_at_end[513] = static_cast<uint8_t>((tag_at_end.size() - 512) & 0xFF);
  EXPECT_EQ(mtef(tag_at_end), "error 14 at CMlMathType::ReadPICT");
  // A metafile record of four billion words.
  bytes huge_record = metafile_with(x, false);
  for (size_t i = 18; i < 22; ++i) huge_record[i] = 0xFF;
  EXPECT_EQ(mtef(huge_record), "error 14 at CMlMathType::ReadWMF");

  // Future records, rulers, names and nibble-coded dimensions that run past the end.
  for (const bytes& records : {cat({v5::line({v5::ch(3, 'x'), bytes{100, 255, 0xFF, 0xFF}})}),
                               cat({v5::line({bytes{7, 127}, v5::ch(3, 'x')})}), bytes{17, 1, 'T', 'i', 'm', 'e', 's'},
                               bytes{18, 0, 127, 0x21}, bytes{18, 0, 1, 0x21, 0x11, 0x11}}) {
    EXPECT_EQ(mtef5({records}), "error 15 at CMlMathType::Read_v5_attribute") << ::testing::PrintToString(records);
  }
  EXPECT_EQ(mtef(bytes{5, 1, 0, 6, 0, 'K', 'e', 'y'}), "error 15 at CMlMathType::Read_v5_attribute");

  // A matrix of 127 x 127 cells is parsed in a dropped slot, and refused where it would be built.
  bytes cells;
  for (int i = 0; i < 127 * 127; ++i) cells.insert(cells.end(), {0x01, 0x01});
  const bytes big_matrix = cat({bytes{0x05, 0x00, 0, 1, 0, 127, 127}, bytes(64, 0), cells, v5::end});
  EXPECT_EQ(mtef5({v5::line({v5::tmpl(10, 0, {v5::line({v5::ch(3, 'x')}), v5::line({big_matrix})})})}),
            R"(\B{\T(11, 0){\B{\C[,,,,,,,4,0,](x)}\V(0)}})");
  EXPECT_EQ(mtef5({v5::line({big_matrix})}), "error 15 at CMlMathType::Read_v5_matrix");
  // Matrix counts that are negative are damaged data, also where nothing is built.
  EXPECT_EQ(mtef5({v5::line({bytes{0x05, 0x00, 0, 1, 0, 0x80, 0xFF, 0, 0}, v5::end, v5::ch(3, 'x')})}),
            "error 15 at CMlMathType::Read_v5_matrix");
  EXPECT_EQ(mtef5({v5::line({v5::tmpl(10, 0, {v5::line({v5::ch(3, 'x')}),
                                              v5::line({bytes{0x05, 0x00, 0, 1, 0, 2, 0xFF, 0, 0}, v5::end})})})}),
            "error 15 at CMlMathType::Read_v5_matrix");
}

// `levels` fractions, each in the numerator of the one around it.
bytes nested_fractions(int levels) {
  bytes inner = v5::line({v5::ch(3, 'x')});
  for (int i = 0; i < levels; ++i) inner = v5::line({v5::tmpl(11, 0, {inner, v5::line({v5::ch(8, '2')})})});
  return inner;
}

TEST_F(ReaderTest, MathTypeDeepNesting) {
  // Deep enough for a real equation: read and loaded.
  const std::string twenty = mtef5({nested_fractions(20)});
  EXPECT_EQ(twenty.rfind("\\B{\\T(6){", 0), 0u) << twenty;
  // Deeper than the editor's trees: refused at the nesting limit, when building and
  // when only parsing, and the refusal noted for the command that says so.
  bytes lines3 = v3::line({v3::ch16(3, 'x')});
  for (int i = 0; i < 300; ++i) lines3 = v3::line({lines3});
  // A character with more embellishments than a tree may nest.
  bytes many = {0x02, 0x01, 3 + 128, 'x', 0};
  for (int i = 0; i < 1000; ++i) many.insert(many.end(), {0x06, 0x00, 0x05});
  many.push_back(0x00);
  const struct {
    std::string read;
    const char* location;
  } deep[] = {
      {mtef5({nested_fractions(110)}), "CMlMathType::Read_mt"},
      {mtef5({nested_fractions(150)}), "CMlMathType::Read_v5_line"},
      {mtef5({v5::line({v5::tmpl(10, 0, {v5::line({v5::ch(3, 'x')}), nested_fractions(150)})})}),
       "CMlMathType::Read_v5_line"},
      {mtef3({lines3}), "CMlMathType::Read_v3_line"},
      {mtef5({v5::line({many})}), "CMlMathType::Read_v5_EmbellFromCharOption"},
  };
  for (const auto& d : deep) EXPECT_EQ(d.read, std::string("error 21 at ") + d.location);
  take_input_refusal();
  mtef5({nested_fractions(150)});
  EXPECT_EQ(CMlError::GetInstance().GetMessageText(),
            "The equation is nested too deeply: Velmorant keeps at most 256 levels of nesting.");
  EXPECT_EQ(take_input_refusal(), input_refusal::too_deep);
}

TEST_F(ReaderTest, MathTypeUnknownRecordsAndTemplates) {
  for (uint8_t tag : {20, 50, 99, 128, 200, 255}) {
    EXPECT_EQ(mtef5({v5::line({v5::ch(3, 'x'), bytes{tag, 0, 0, 0}})}), "error 15 at CMlMathType::Read_v5_element")
        << int(tag);
  }
  // Inside a template's own characters the location says so.
  EXPECT_EQ(mtef5({v5::line({v5::tmpl(1, 3, {v5::line({v5::ch(3, 'x')}), bytes{50}, bytes{50}})})}),
            "error 15 at CMlMathType::Read_v5_attributeOfElement");
  EXPECT_EQ(mtef3({v3::line({bytes{0x03, 0, 0, 0}, v3::line({v3::ch16(3, 'x')}), bytes{0x0F}, bytes{0x0F}})}),
            "error 15 at CMlMathType::Read_v3_attributeOfElement");
  // A template whose list ends before its elements, while parsed.
  EXPECT_EQ(mtef5({v5::line({v5::tmpl(10, 0, {v5::line({v5::ch(3, 'x')}), v5::line({v5::tmpl(11, 0, {})})})})}),
            "error 15 at CMlMathType::Skip_v5_elements");
  EXPECT_EQ(mtef5({bytes{0x03, 0x00, 0x80, 0x00, 0x00}}), "error 15 at CMlMathType::Read_v5_tmpl");
  EXPECT_EQ(mtef3({bytes{0x03, 0x80, 0x00, 0x00}}), "error 15 at CMlMathType::Read_v3_tmpl");
}

}  // namespace
