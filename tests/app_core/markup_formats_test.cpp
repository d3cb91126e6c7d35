// The markup kinds are in the table exactly when the converter has their direction.
#include <fstream>

#include "app/core/io/document_formats.h"
#include "app/core/io/markup_formats.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "core/armour/armoured_text.h"
#include "core/base/input_refusal.h"
#include "core/native/native_document_io.h"
#include "core/services/import_export_options.h"
#include "editor/ceqn_editor.h"
#include "tests/app_core/app_fixture.h"
#include "platform/file_bytes.h"
#include "tests/support/mtef_bytes.h"
#include "tests/support/wide_text.h"

namespace {

using vq::test::AppCoreTest;
using MarkupFormats = AppCoreTest;

TEST_F(MarkupFormats, ListedOnlyWhenTheConverterCanDoThem) {
  using d = conversion_direction;
  const document_formats& formats = get_document_formats();
  const std::pair<save_type, d> writers[] = {
      {save_type::mathml, d::vqf_to_mathml},       {save_type::latex, d::vqf_to_latex},
      {save_type::ams_latex, d::vqf_to_latex},     {save_type::mediawiki, d::vqf_to_latex},
      {save_type::asciimath, d::vqf_to_asciimath}, {save_type::speech, d::vqf_to_speech},
  };
  for (const auto& [type, direction] : writers) {
    EXPECT_EQ(formats.writer(type) != nullptr, conversion_available(direction))
        << static_cast<int>(type);
  }
  const std::pair<import_kind, d> readers[] = {
      {import_kind::mathml, d::mathml_to_vqf},       {import_kind::latex, d::latex_to_vqf},
      {import_kind::asciimath, d::asciimath_to_vqf}, {import_kind::speech, d::speech_to_vqf},
  };
  for (const auto& [kind, direction] : readers) {
    EXPECT_EQ(formats.reader(kind) != nullptr, conversion_available(direction))
        << static_cast<int>(kind);
  }
  EXPECT_EQ(formats.counter(import_kind::mathml) != nullptr,
            conversion_available(d::mathml_to_vqf));
  ASSERT_NE(formats.latex_test(), nullptr);
}

TEST_F(MarkupFormats, SpeechFilesAreReadAsTheyStand) {
  // Unlike pasted text, a file need not look like speech: "+" is a character.
  spit(file("eq.mathtxt"), "x + y squared\n");
  std::string native;
  ASSERT_TRUE(get_document_formats().read(import_kind::speech, file("eq.mathtxt"), 1, native).succeeded());
  EXPECT_NE(native.find("\\C(x)\\C(+)\\C(y)\\T(17)"), std::string::npos) << native;
  CVelmorantDoc& doc = new_document();
  EXPECT_EQ(doc.LoadFromNativeText(native), 1);

  spit(file("bold.mathtxt"), "bold");
  const io_result r = get_document_formats().read(import_kind::speech, file("bold.mathtxt"), 1, native);
  EXPECT_FALSE(r.succeeded());
  EXPECT_EQ(r.message, "Error while Importing Speech!!\nNot a math speech data.");
}

TEST_F(MarkupFormats, LatexFilesFindTheirMathAsPasteDoes) {
  // "$" inside the text of a formula is math in that text, "\$" a dollar
  // sign: one equation, read as a paste reads it.
  const struct {
    const char* text;
    const char* content;
  } cases[] = {
      {"\\text{if $x$} = y", "\\C(x)\\S(187)\\C(y)"},
      {"a = b \\tag{$*$}", "\\S(63)"},
      {"\\$1 + 2", "\\C($)\\C(1)\\S(378)\\C(2)"},
      {"see \\mbox{$a$} and $b$", "\\C(b)"},
  };
  for (const auto& c : cases) {
    spit(file("eq.tex"), c.text);
    const auto text = vq::platform::read_file_bytes(file("eq.tex"), 1 << 20);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(count_tex_file_equations(*text), 1) << c.text;
    std::string native;
    ASSERT_TRUE(get_document_formats().read(import_kind::latex, file("eq.tex"), 1, native).succeeded()) << c.text;
    EXPECT_NE(native.find(c.content), std::string::npos) << c.text << "\n" << native;
  }
}

TEST_F(MarkupFormats, LatexFlavoursOutsideTheThreeWriteNothing) {
  CVelmorantDoc& doc = new_document();
  EXPECT_FALSE(write_latex_file(doc, file("x.tex"), 3).succeeded());
  EXPECT_FALSE(std::filesystem::exists(file("x.tex")));
}

// The annotation set into the converted text is the text the converter writes
// with it, in every layout, and goes where the annotation stands even when the
// translator line holds what stands in for it.
TEST_F(MarkupFormats, TheAnnotationSetInIsTheOneTheConverterWrites) {
  MathMLExportSettings indented, page, prefixed;
  indented.MathMLImpIndentOutput = 1;
  page.MathMLExpHTMLHeader = 1;
  prefixed.MathMLExpFormat = 1;
  for (const char* latex : {"$x^2+\\frac{1}{y}$", "$\\sum_{i=1}^n \\sqrt{a_i} \\ne \\alpha$"}) {
    std::string converted, direct_text;
    std::uint8_t direct = 0;
    ASSERT_TRUE(convert_latex_to_vqf(latex, converted, ImportSettings{}, direct, direct_text)) << latex;
    // The editor's own native text, as the export writes it.
    ceqn_editor doc;
    ASSERT_TRUE(read_native_document(doc, converted)) << latex;
    const std::string native = write_native_document(doc);
    std::string armoured;
    ASSERT_TRUE(armour_native_text(native, armoured));
    for (const MathMLExportSettings& s : {MathMLExportSettings{}, indented, page, prefixed}) {
      for (const std::string& translator : {std::string(), std::string("a converter, VQF..vqf")}) {
        for (const std::string& annotation : {armoured, std::string()}) {
          std::string expected, set_in;
          ASSERT_TRUE(convert_vqf_to_mathml(native, expected, s, translator, annotation, {})) << latex;
          ASSERT_TRUE(mathml_with_annotation(native, set_in, s, translator, annotation));
          if (!translator.empty()) EXPECT_NE(expected.find("VQF..vqf"), std::string::npos) << "the comment holds one";
          EXPECT_EQ(set_in, expected) << latex << " " << s.MathMLImpIndentOutput << s.MathMLExpHTMLHeader
                                      << s.MathMLExpFormat << " " << translator;
        }
      }
    }
  }
}

// The converter's native text of a whole file as MTEF; empty when it is refused.
std::string converted_mtef(const std::string& text, bool mathml) {
  std::string out;
  if (!convert_mtef_to_vqf(reinterpret_cast<const std::uint8_t*>(text.data()), std::int32_t(text.size()), out,
                           markup_import_settings(1, mathml))) {
    return "";
  }
  return out;
}

TEST_F(MarkupFormats, MathTypesMtefInMathMLAndLatexFilesGoesThroughTheConverter) {
  // The file's own markup says "y"; MathType's MTEF beside it says "z".
  std::string code = mtef_text_form(cat({v5::header(), v5::line({v5::ch(3, 'z')})}));
  const std::string latex = "%MathType!MTEF!2!1!+-\n%" + code + "!\n$y$\n";
  for (char& c : code) {
    if (c == '-') c = '=';
  }
  const std::string mathml = "<math><semantics><mi>y</mi><annotation encoding='MathType-MTEF'>MathType@MTEF@5@5@+=" +
                             code + "@</annotation></semantics></math>";
  struct row {
    const char* name;
    const std::string& text;
    io_result (*read)(const std::filesystem::path&, std::int32_t, std::string&);
    bool mathml;
  };
  for (const row& r : {row{"m.xml", mathml, read_mathml_file, true}, row{"l.tex", latex, read_latex_file, false}}) {
    std::ofstream(file(r.name), std::ios::binary) << r.text;
    const std::string expected = converted_mtef(r.text, r.mathml);
    ASSERT_NE(expected.find("(z)"), std::string::npos) << r.name << expected;
    get_import_export_options().MathTypeImpMTEF = 1;
    std::string native;
    ASSERT_TRUE(r.read(file(r.name), 1, native).succeeded()) << r.name;
    EXPECT_EQ(native, expected) << r.name;
    // With the option off the file's own markup (here the MathML reader has no
    // entity DTD to load); an equation after the first never takes the MTEF.
    get_import_export_options().MathTypeImpMTEF = 0;
    native.clear();
    if (r.read(file(r.name), 1, native).succeeded() || !r.mathml) {
      EXPECT_NE(native.find("(y)"), std::string::npos) << r.name << native;
    }
    EXPECT_EQ(native.find("(z)"), std::string::npos) << r.name << native;
    get_import_export_options().MathTypeImpMTEF = 1;
    native.clear();
    r.read(file(r.name), 2, native);
    EXPECT_EQ(native.find("(z)"), std::string::npos) << r.name << native;
  }
  // A MathML file in UTF-16 carries MathType's data as its UTF-8 twin does.
  std::ofstream(file("m16.xml"), std::ios::binary) << vq::test::in_wide_form(mathml, vq::test::wide_form::utf16_little);
  get_import_export_options().MathTypeImpMTEF = 1;
  std::string native;
  ASSERT_TRUE(read_mathml_file(file("m16.xml"), 1, native).succeeded());
  EXPECT_EQ(native, converted_mtef(mathml, true));
}

// MathType's data nested `levels` deep: fractions in the numerator of fractions.
bytes nested_mtef(int levels) {
  bytes objects;
  for (int i = 0; i < levels; ++i) objects.insert(objects.end(), {0x03, 0x00, 11, 0, 0, 0x01, 0x00});
  const bytes z = v5::ch(3, 'z');
  objects.insert(objects.end(), z.begin(), z.end());
  for (int i = 0; i < levels; ++i) objects.insert(objects.end(), {0x00, 0x01, 0x00, 0x00, 0x00});
  return cat({v5::header(), {0x01, 0x00}, objects, {0x00, 0x00}});
}

TEST_F(MarkupFormats, MathTypesMtefThatIsRefusedIsNamedAndTheFilesOwnMarkupRead) {
  std::string code = mtef_text_form(nested_mtef(20000));
  const std::string latex = "%MathType!MTEF!2!1!+-\n%" + code + "!\n$y$\n";
  for (char& c : code) {
    if (c == '-') c = '=';
  }
  const std::string mathml = "<math><semantics><mi>y</mi><annotation encoding='MathType-MTEF'>MathType@MTEF@5@5@+=" +
                             code + "@</annotation></semantics></math>";
  get_import_export_options().MathTypeImpMTEF = 1;
  const struct {
    const char* name;
    const std::string& text;
    io_result (*read)(const std::filesystem::path&, std::int32_t, std::string&);
    const char* markup;
  } rows[] = {{"m.xml", mathml, read_mathml_file, "MathML"}, {"l.tex", latex, read_latex_file, "LaTeX"}};
  for (const auto& r : rows) {
    std::ofstream(file(r.name), std::ios::binary) << r.text;
    take_input_refusal();
    std::string native;
    const io_result read = r.read(file(r.name), 1, native);
    ASSERT_TRUE(read.succeeded()) << r.name << read.message;
    EXPECT_NE(native.find("(y)"), std::string::npos) << r.name;
    EXPECT_EQ(read.message, std::string("The MathType equation this file carries was not read: The equation is nested "
                                        "too deeply: Velmorant keeps at most 256 levels of nesting.\nIts ") +
                                r.markup + " was read instead.")
        << r.name;
    // What the command says is the markup's own outcome: it read.
    EXPECT_EQ(take_input_refusal(), input_refusal::none) << r.name;
  }
  // MathType's data within the limit is read as before.
  const std::string shallow = "%MathType!MTEF!2!1!+-\n%" + mtef_text_form(nested_mtef(3)) + "!\n$y$\n";
  std::ofstream(file("s.tex"), std::ios::binary) << shallow;
  std::string native;
  const io_result read = read_latex_file(file("s.tex"), 1, native);
  ASSERT_TRUE(read.succeeded());
  EXPECT_TRUE(read.message.empty()) << read.message;
  EXPECT_NE(native.find("(z)"), std::string::npos);
}

}  // namespace
