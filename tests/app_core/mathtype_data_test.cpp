// EPS files of MathType: its MathML (with the blanks the comment lines lost) and
// its MTEF text form are read when the file has no data block of ours; the MTEF
// goes through the converter first, then through the direct reader.
#include <fstream>

#include "app/core/io/markup_formats.h"
#include "app/core/io/mathtype_data.h"
#include "app/core/io/native_formats.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "core/services/import_export_options.h"
#include "import/mtef/mtef_import.h"
#include "import/tex/tex_import.h"
#include "tests/app_core/app_fixture.h"

namespace {

using vq::test::AppCoreTest;
using MathTypeData = AppCoreTest;

void write_text(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// MathType's MathML as its comment lines carry it: cut anywhere, even inside names.
const std::string k_mathml_lines =
    "%MathType@Translator@5@5@MathML2\r\n%<mathdisplay='block'>\r\n%<mi>x</mi><mostretchy='false'>+</mo><mi>y\r\n"
    "%</mi></math>\r\n";

// A version-3 MTEF equation "x" in MathType's text form: three bytes to four
// characters, low bits first, and "!" at the end.
std::string mtef_text(const std::vector<std::uint8_t>& raw = {3, 0, 0, 0, 0, 0x01, 0x02, 128 + 3, 'x', 0x00, 0x00}) {
  const char* alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-";
  std::string text;
  for (std::size_t i = 0; i < raw.size(); i += 3) {
    const std::uint32_t group = raw[i] | (i + 1 < raw.size() ? raw[i + 1] : 0) << 8 |
                                (i + 2 < raw.size() ? raw[i + 2] : 0) << 16;
    for (int k = 0; k < 4; ++k) text += alphabet[group >> (6 * k) & 63];
  }
  return text + "!";
}

// The MTEF text form in "%" lines of 60 characters after MathType's marker line.
std::string mtef_lines(const std::string& text) {
  std::string out = "%MathType!MTEF!2!1!+-\r\n";
  for (std::size_t i = 0; i < text.size(); i += 60) out += "%" + text.substr(i, 60) + "\r\n";
  return out;
}

std::string eps_with(const std::string& comments) {
  return "%!PS-Adobe-3.0 EPSF-3.0\r\n%%BoundingBox: 0 0 20 10\r\n" + comments + "newpath\r\nshowpage\r\n%%EOF\r\n";
}

TEST(MathTypeMathML, JoinedCommentLinesAreMended) {
  std::string mathml;
  ASSERT_TRUE(extract_mathtype_mathml(k_mathml_lines, mathml));
  EXPECT_EQ(mathml, "<math display='block' ><mi>x</mi><mo stretchy='false'>+</mo><mi>y</mi></math>");

  // Only the first of each joined form is mended; NUL bytes are dropped as well.
  const std::string twice = std::string("MathType@Translator@5@5@MathML2") + '\0' +
                            "<math><mimathvariant='bold'>a</mi><mimathvariant='bold'>b</mi></math>";
  ASSERT_TRUE(extract_mathtype_mathml(twice, mathml));
  EXPECT_EQ(mathml, "<math><mi mathvariant='bold'>a</mi><mimathvariant='bold'>b</mi></math>");
}

TEST(MathTypeMathML, MissingPiecesGiveNothing) {
  const char* cases[] = {
      "<math><mi>x</mi></math>",                                   // no marker
      "<math><mi>x</mi></math>MathType@Translator@5@5@MathML2",    // the element before the marker
      "MathType@Translator@5@5@MathML2<math><mi>x</mi>",           // not closed
  };
  for (const char* bytes : cases) {
    std::string mathml = "kept";
    EXPECT_FALSE(extract_mathtype_mathml(bytes, mathml)) << bytes;
    EXPECT_EQ(mathml, "kept");
  }
}

// The converter's native text for the bytes of a file with the settings the
// EPS reader gives it; empty when the converter refuses them.
std::string converted(const std::string& bytes) {
  std::string out;
  if (!convert_mtef_to_vqf(reinterpret_cast<const std::uint8_t*>(bytes.data()), std::int32_t(bytes.size()), out,
                           markup_import_settings(1, false))) {
    return "";
  }
  return out;
}

TEST_F(MathTypeData, EpsWithoutOurDataReadsTheMtefTextFormThroughTheConverter) {
  const std::string eps = eps_with(mtef_lines(mtef_text()));
  const std::string expected = converted(eps);
  ASSERT_NE(expected.find("\\CONTENT\n{\n\\B{\\C[,,,,,,,4,0,](x)}\n}"), std::string::npos) << expected;

  write_text(file("mt.eps"), eps);
  std::string native;
  ASSERT_TRUE(read_eps_native_data(file("mt.eps"), 1, native).succeeded());
  EXPECT_EQ(native, expected);
  ceqn doc;
  EXPECT_TRUE(read_native_document(doc, native));
}

TEST_F(MathTypeData, MtefTheConverterRefusesGoesToTheDirectReader) {
  // Without MathType's marker the converter finds no carrier; the direct
  // reader still takes the "%" lines after a line with "MTEF!".
  const std::string text = mtef_text();
  std::string lines = "%Equation MTEF!2\r\n";
  for (std::size_t i = 0; i < text.size(); i += 60) lines += "%" + text.substr(i, 60) + "\r\n";
  const std::string eps = eps_with(lines);
  ASSERT_EQ(converted(eps), "");
  std::string expected;
  ASSERT_TRUE(import_mtef(reinterpret_cast<const std::uint8_t*>(text.data()), std::int64_t(text.size()), 1,
                          expected));

  write_text(file("direct.eps"), eps);
  std::string native;
  ASSERT_TRUE(read_eps_native_data(file("direct.eps"), 1, native).succeeded());
  EXPECT_EQ(native, expected);
}

TEST_F(MathTypeData, TheOptionPutsMathTypesMathMLFirst) {
  std::string mathml;
  ASSERT_TRUE(extract_mathtype_mathml(k_mathml_lines, mathml));
  std::string from_mathml;
  ASSERT_TRUE(convert_mathml_to_vqf(mathml, from_mathml, markup_import_settings(1, true)));
  const std::string text = mtef_text();
  const std::string from_mtef = converted(eps_with(k_mathml_lines + mtef_lines(text)));
  ASSERT_FALSE(from_mtef.empty());
  ASSERT_NE(from_mathml, from_mtef);

  write_text(file("both.eps"), eps_with(k_mathml_lines + mtef_lines(text)));
  struct row {
    std::int32_t option;
    const std::string& expected;
  };
  for (const row& r : {row{1, from_mathml}, row{0, from_mtef}}) {
    get_import_export_options().MathTypeImpMathML = r.option;
    std::string native;
    ASSERT_TRUE(read_eps_native_data(file("both.eps"), 1, native).succeeded()) << r.option;
    EXPECT_EQ(native, r.expected) << r.option;
  }

  // MathML that does not convert gives way to the MTEF.
  get_import_export_options().MathTypeImpMathML = 1;
  write_text(file("broken.eps"),
             eps_with("%MathType@Translator@5@5@MathML2\r\n%<math><mi>x</mo></math>\r\n" + mtef_lines(text)));
  std::string native;
  ASSERT_TRUE(read_eps_native_data(file("broken.eps"), 1, native).succeeded());
  EXPECT_EQ(native, from_mtef);
}

TEST_F(MathTypeData, EpsWithNeitherFormFailsAndLeavesTheTextAlone) {
  get_import_export_options().MathTypeImpMathML = 1;
  write_text(file("plain.eps"), eps_with("%MathType!MTEF!2!1!+-\r\nnot a comment\r\n"));
  std::string native = "kept";
  EXPECT_FALSE(read_eps_native_data(file("plain.eps"), 1, native).succeeded());
  EXPECT_EQ(native, "kept");
}

TEST_F(MathTypeData, MtefNeitherReaderTakesSaysWhy) {
  // A version-3 line holding a record of type 15, which no version-3 record is.
  write_text(file("bad.eps"), eps_with(mtef_lines(mtef_text({3, 0, 0, 0, 0, 0x01, 0x0F, 0x00}))));
  std::string native = "kept";
  const io_result r = read_eps_native_data(file("bad.eps"), 1, native);
  EXPECT_FALSE(r.succeeded());
  EXPECT_NE(r.message.find("record type 15"), std::string::npos) << r.message;
  EXPECT_EQ(native, "kept");
}

TEST_F(MathTypeData, DisplayMathOfAFileIsReadAsDisplayMath) {
  // Every "$$" pair of a file is display math: the LaTeX reader reads it as
  // between "\\[" and "\\]", limits of a sum below and above its sign.
  write_text(file("d.tex"), "$$a$$ and $$\\sum_{i=1}^n i$$");
  std::string native;
  ASSERT_TRUE(read_latex_file(file("d.tex"), 2, native).succeeded());
  std::string display;
  std::uint8_t direct = 0;
  std::string tex;
  ASSERT_TRUE(convert_latex_to_vqf("\\[\\sum_{i=1}^n i\\]", display, markup_import_settings(1, false), direct, tex));
  EXPECT_EQ(native, display);
  EXPECT_NE(native.find("\\T(39)"), std::string::npos) << native;  // the sum with limits below and above
  ASSERT_TRUE(read_latex_file(file("d.tex"), 1, native).succeeded());
  EXPECT_NE(native.find("\\C(a)"), std::string::npos) << native;
}

}  // namespace
