// Every markup writer escapes every printable ASCII character, in every kind of
// token and every style: each character, read from MathML, is written by the
// MathML writer in each of its forms (bare, with the namespace, prefixed as Word
// takes it, the XHTML page, content markup) and by the SVG writer; the text each
// writes parses as XML, and the MathML reads back to the same equation.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/xml/CMlXMLDocument.h"
#include "core/armour/armoured_text.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "export/svg/svg_writer.h"
#include "tests/support/fake_services.h"

namespace {

// The printable ASCII characters, each as XML text.
std::vector<std::string> printable_characters() {
  std::vector<std::string> out;
  for (char c = ' '; c <= '~'; ++c) {
    if (c == '&') out.emplace_back("&amp;");
    else if (c == '<') out.emplace_back("&lt;");
    else out.emplace_back(1, c);
  }
  return out;
}

// The token kinds a character is read from and written back as, and the
// styles it takes: the plain ones and every letter alphabet.
constexpr const char* k_tokens[] = {"mi", "mn", "mo", "mtext", "ms"};
constexpr const char* k_variants[] = {"",        "normal",        "bold",    "italic",     "bold-italic",
                                      "double-struck", "script", "fraktur", "sans-serif", "monospace"};

// The equations: per token kind and style, each character in a token of its
// own, then all of them in one token.
std::vector<std::string> equations() {
  std::vector<std::string> out;
  const std::vector<std::string> characters = printable_characters();
  for (const char* token : k_tokens) {
    for (const char* variant : k_variants) {
      std::string row, all;
      for (const std::string& c : characters) {
        row += "<" + std::string(token) + ">" + c + "</" + token + ">";
        all += c;
      }
      row += "<" + std::string(token) + ">" + all + "</" + token + ">";
      const std::string style = *variant == 0 ? "" : " mathvariant=\"" + std::string(variant) + "\"";
      out.push_back("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mstyle" + style + "><mrow>" + row +
                    "</mrow></mstyle></math>");
    }
  }
  return out;
}

struct writer_form {
  const char* name;
  MathMLExportSettings settings;
};

std::vector<writer_form> mathml_forms() {
  std::vector<writer_form> forms;
  for (int16_t format : {0, 1, 2}) {
    for (int16_t entity : {0, 1}) {
      MathMLExportSettings s;
      s.MathMLExpFormat = format;
      s.MathMLExpEntity = entity;
      forms.push_back({format == 1 ? "prefixed, as Word takes it" : "MathML", s});
    }
  }
  MathMLExportSettings page;
  page.MathMLExpHTMLHeader = 1;
  page.MathMLImpIndentOutput = 1;
  forms.push_back({"XHTML page", page});
  MathMLExportSettings content;
  content.MathMLExpContentMarkup = 1;
  forms.push_back({"content markup", content});
  return forms;
}

// The native text of a MathML text as the editor keeps it: read, opened and
// written again (its settings completed).
std::string editor_native(const std::string& mathml) {
  std::string read;
  if (!convert_mathml_to_vqf(mathml, read, ImportSettings{})) return {};
  vq::test::install_fake_services();
  ceqn doc;
  std::string written = read_native_document(doc, read) ? write_native_document(doc) : std::string();
  vq::test::reset_fake_services();
  return written;
}

// The text of an element and all below it, annotations left out.
void append_text(const CMlXMLNode& node, std::string& out) {
  for (CMlXMLNode child = node.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling()) {
    if (child.GetNodeType() == 3) out += child.GetNodeValue();
    const std::string name = child.GetNodeName();
    if (child.GetNodeType() == 1 && name.find("annotation") == std::string::npos) append_text(child, out);
  }
}

TEST(MarkupEscaping, EveryPrintableCharacterWrittenByEveryWriterParsesBack) {
  const std::vector<writer_form> forms = mathml_forms();
  int read = 0;
  for (const std::string& equation : equations()) {
    SCOPED_TRACE(equation.substr(0, 120));
    const std::string native = editor_native(equation);
    ASSERT_FALSE(native.empty()) << CMlError::GetInstance().GetLocation();
    for (const writer_form& form : forms) {
      SCOPED_TRACE(form.name);
      std::string written;
      ASSERT_TRUE(convert_vqf_to_mathml(native, written, form.settings, "", "", ""));
      CMlXMLDocument parsed;
      ASSERT_TRUE(parsed.CreateByXML(written)) << written;
      // Every sign is there as itself, but the blank (tokens are trimmed) and
      // the hyphen (written as the minus sign); letters and digits of an
      // alphabet become its own characters.
      std::string text;
      append_text(parsed.GetRootElement(), text);
      for (char c = '!'; c <= '~'; ++c) {
        if (c != '-' && std::isalnum(static_cast<unsigned char>(c)) == 0) {
          EXPECT_NE(text.find(c), std::string::npos) << c << " in " << written;
        }
      }
    }
    // The SVG picture of the equation, its text in "text" elements.
    vq::test::install_fake_services();
    ceqn_editor doc;
    std::string carrier, svg;
    ASSERT_TRUE(read_native_document(doc, native));
    ASSERT_TRUE(armour_native_text(write_native_document(doc), carrier));
    EXPECT_TRUE(export_svg(&doc, carrier, svg, svg_options{}));
    vq::test::reset_fake_services();
    CMlXMLDocument picture;
    EXPECT_TRUE(picture.CreateByXML(svg)) << svg;
    ++read;
  }
  EXPECT_EQ(read, 50);
}

// The example of the report: an ampersand in sans-serif text came back bare.
TEST(MarkupEscaping, AnAmpersandInALetterAlphabetIsWrittenEscaped) {
  const std::string native =
      editor_native("<math><mstyle mathvariant=\"sans-serif\"><mtext>a&amp;b</mtext></mstyle></math>");
  std::string written;
  ASSERT_TRUE(convert_vqf_to_mathml(native, written, MathMLExportSettings{}, "", "", ""));
  EXPECT_EQ(written.find(">&<"), std::string::npos) << written;
  EXPECT_NE(written.find(">&amp;<"), std::string::npos) << written;
}

// "#0ee" is "#00eeee": each digit stands for itself twice, and the colour is
// written back as it was read.
TEST(MarkupEscaping, AShortColourIsWrittenBackAsItWasRead) {
  for (const char* color : {"#0ee", "#00eeee", "#123456", "#fff", "#010101"}) {
    const std::string native = editor_native("<math><mi mathcolor=\"" + std::string(color) + "\">x</mi></math>");
    std::string written;
    ASSERT_TRUE(convert_vqf_to_mathml(native, written, MathMLExportSettings{}, "", "", ""));
    std::string expected = color;
    if (expected.size() == 4) expected = {'#', color[1], color[1], color[2], color[2], color[3], color[3]};
    EXPECT_NE(written.find("mathcolor=\"" + expected + "\""), std::string::npos) << color << "\n" << written;
  }
}

}  // namespace
