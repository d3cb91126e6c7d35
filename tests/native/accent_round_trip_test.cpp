// Accents keep their place through a save: the braces of a character's
// accents hold its run, which a save writes back as it was read, and an
// accent over a template (as the converters write one) comes back as an
// accent template. Each text is written (as given where it is in the
// writer's own form), read and written again identically, and the two
// documents draw the same after a layout; the converters read the equation
// the editor shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/tree/entry/conversion_entry_points.h"
#include "core/model/ceq.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/recording_dc.h"
#include "tests/native/native_fixture.h"

namespace {

class AccentRoundTrip : public NativeTest {};

// The content block of a whole text.
std::string content_of(const std::string& text) {
  const size_t at = text.find("\\CONTENT\r{\r");
  if (at == std::string::npos) return "(no content)";
  const size_t from = at + 11;
  const size_t to = text.rfind("\r}\r");
  return to == std::string::npos || to < from ? "(no content)" : text.substr(from, to - from);
}

// Every drawing call of the document, laid out anew.
std::vector<std::string> drawing_of(ceqn_editor& doc) {
  doc.relayout_full(doc.root);
  vq::platform::recording_dc dc;
  ceqn_draw renderer;
  renderer.set_editor(&doc);
  renderer.draw_equation(&dc, doc.root);
  return dc.record_texts();
}

// A template of each family, as the writer writes it.
const char* const k_fraction = "\\T(6){\\B{\\C(g)}\\B{\\C(g)}\\V(3)}";
const char* const k_radical = "\\T(11,2){\\B{\\C(l)}\\V(23)}";
const char* const k_division = "\\T(13,2){\\B{\\C(n)}\\V(22)}";
const char* const k_script = "\\T(15){\\B{\\C(p)}\\B{\\C(p)}}";
const char* const k_under_over_script = "\\T(21){\\B{\\C(v)}\\B{\\C(v)}\\B{\\C(v)}}";
const char* const k_fence = "\\T(0,2,-1){\\B{\\C(a)}\\V(23)\\V(3)}";
const char* const k_under_over = "\\T(45,2){\\B{\\C(t)}\\V(21)}";
const char* const k_arrow = "\\T(40){\\B{\\C(o)}\\B{\\C(o)}\\V(0)}";
const char* const k_large_op = "\\T(35,2){\\B{\\C(j)}\\L(450,1)}";
const char* const k_integral = "\\T(30,0){\\B{\\C(e)}\\I(0,1)}";
const char* const k_matrix =
    "\\T(47,2,2,0,1){\\HL(23,0,1,1)\\VL(22,0,1,1,3)\\R(1,0){\\B{\\C(a)}\\B{\\C(b)}}\\R(1,0){\\B{\\C(c)}\\B{"
    "\\C(d)}}}";
const char* const k_box = "\\T(57,2){\\B{\\C(f)}\\V(22)}";
const char* const k_negation = "\\T(56){\\B{\\C(e)}\\V(3)}";
const char* const k_accent_template = "\\T(49){\\B{\\C(x)}\\A(0,3)}";

std::string upper(const std::string& t, const char* accent = "\\A(2,12)") {
  return "\\T(49){\\B{" + t + "}" + accent + "}";
}

struct row {
  std::string read;     // content block as given
  std::string written;  // content block as saved; empty: as given (the writer's own form)
};

std::vector<row> rows() {
  std::vector<row> out = {
      // The braces of a character's accents hold its whole run, as the
      // writer has always written it: a save gives back what was read.
      {"\\B{\\A(2,2){\\C(AB)}}", ""},
      {"\\B{\\A(2,12){\\C(bf)}}", ""},
      {"\\B{\\C(a)\\A(1,5){\\C(xy)}}", ""},
      {"\\B{\\A(1,5){\\A(2,2){\\C(xy)}}}", ""},
      {"\\B{\\A[,,,,,,,,2,](2,3){\\C(ab)}}", ""},
      {"\\B{\\A(2,2){\\S(57,57)}}", ""},
      {"\\B{\\A(2,2){\\u(8364,8364)}}", ""},
      // A run ends before an accented character, and where its kind ends.
      {"\\B{\\A(2,2){\\C(a)}\\A(2,2){\\C(b)}}", ""},
      {"\\B{\\A(2,2){\\C(x)}\\S(57)}", ""},
      {"\\B{\\A(2,2){\\S(57)}\\C(x)}", ""},
      {"\\B{\\A(1,5){\\C(x)}" + std::string(k_fraction) + "}", ""},
      // As an earlier build saved an accented character: the same equation,
      // now in the writer's form.
      {"\\B{\\A(2,2){\\C(A)}\\C(B)}", "\\B{\\A(2,2){\\C(AB)}}"},
      {"\\B{\\A(2,2){\\C(si)}\\C(n)}", "\\B{\\A(2,2){\\C(sin)}}"},
      // A template under an accent: left, right, above, and across.
      {"\\B{\\A(0,16){" + std::string(k_fraction) + "}}", "\\B{\\T(48){\\B{" + std::string(k_fraction) + "}\\A(0,16)}}"},
      {"\\B{\\A(1,5){" + std::string(k_fraction) + "}}", "\\B{\\T(50){\\B{" + std::string(k_fraction) + "}\\A(1,5)}}"},
      {"\\B{\\A(4,0){" + std::string(k_fraction) + "}}", "\\B{" + upper(k_fraction, "\\A(4,0)") + "}"},
      // What followed the template in the braces stays after it.
      {"\\B{\\A(2,12){" + std::string(k_radical) + "\\C(x)}\\C(y)}", "\\B{" + upper(k_radical) + "\\C(xy)}"},
      // Nested: each accent gets its own template.
      {"\\B{\\A(1,5){\\A(2,12){" + std::string(k_script) + "}}}",
       "\\B{\\T(50){\\B{" + upper(k_script) + "}\\A(1,5)}}"},
      // The attribute block of the accent stays with it.
      {"\\B{\\A[,,,,,,,,2,](2,3){" + std::string(k_box) + "}}", "\\B{" + upper(k_box, "\\A[,,,,,,,,2,](2,3)") + "}"},
  };
  for (const char* t : {k_fraction, k_radical, k_division, k_script, k_under_over_script, k_fence, k_under_over,
                        k_arrow, k_large_op, k_integral, k_matrix, k_box, k_negation, k_accent_template}) {
    out.push_back({"\\B{" + std::string(t) + "}", ""});
    out.push_back({"\\B{" + upper(t) + "}", ""});
    out.push_back({"\\B{\\A(2,12){" + std::string(t) + "}}", "\\B{" + upper(t) + "}"});
  }
  return out;
}

TEST_F(AccentRoundTrip, WrittenReadAndWrittenAgainIdentically) {
  for (const row& r : rows()) {
    SCOPED_TRACE(r.read);
    ceqn_editor first;
    ASSERT_TRUE(read_native_document(first, native_text(r.read)));
    const std::string written = write_native_document(first);
    EXPECT_EQ(content_of(written), r.written.empty() ? r.read : r.written);

    ceqn_editor second;
    ASSERT_TRUE(read_native_document(second, written));
    EXPECT_EQ(write_native_document(second), written);
    EXPECT_EQ(drawing_of(second), drawing_of(first));
  }
}

// The accent over a template is drawn: the accent template holds the glyph
// that the template alone does not.
TEST_F(AccentRoundTrip, AccentOverATemplateIsDrawn) {
  ceqn_editor plain, accented;
  ASSERT_TRUE(read_native_document(plain, native_text(std::string("\\B{") + k_fraction + "}")));
  ASSERT_TRUE(read_native_document(accented, native_text(std::string("\\B{\\A(2,12){") + k_fraction + "}}")));
  const std::vector<std::string> without = drawing_of(plain);
  const std::vector<std::string> with = drawing_of(accented);
  EXPECT_GT(with.size(), without.size());
  ASSERT_NE(accented.root->child, nullptr);
  EXPECT_EQ(accented.root->child->kind, ceq_kind_template);
  EXPECT_EQ(accented.root->child->subtype, 49);
  EXPECT_GT(accented.root->child->box.height(), plain.root->child->box.height());
}

// The converters write an accent over a single template in the form that a
// character's accent takes; the editor keeps it.
TEST_F(AccentRoundTrip, ConvertedAccentOverARadicalIsKept) {
  std::string native;
  ASSERT_TRUE(convert_asciimath_to_vqf("hat(sqrt(x))", native, ImportSettings()));
  ASSERT_NE(native.find("\\A(2,12){\\T("), std::string::npos) << native;
  ceqn_editor doc;
  ASSERT_TRUE(read_native_document(doc, native));
  EXPECT_NE(content_of(write_native_document(doc)).find("}\\A(2,12)}"), std::string::npos);
}

// The converters read the equation the editor shows: the accent over its
// first character, whether the text's run goes on inside the braces or after
// them; and an accent a converter reads over several characters spans them
// all in the editor too.
TEST_F(AccentRoundTrip, TheConvertersReadTheEquationTheEditorShows) {
  LatexExportSettings options;
  options.LatexKind = 4;  // the bare text
  const struct {
    const char* content;
    const char* latex;
  } cases[] = {
      {"\\B{\\A(2,12){\\C(bf)}}", "\\hat{b}f\n"},
      {"\\B{\\A(2,12){\\C(b)}\\C(f)}", "\\hat{b}f\n"},
      {"\\B{\\A(2,12){\\C(b)\\C(f)}}", "\\hat{b}f\n"},
      {"\\B{\\A(2,2){\\S(57,57)}}", "\\bar{\\mathit{\\alpha}}\\mathit{\\alpha}\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    // The text as given, with every setting the converters need.
    ceqn_editor blank;
    std::string text = write_native_document(blank);
    const size_t from = text.find("\\CONTENT\r{\r") + 11;
    text.replace(from, text.rfind("\r}\r") - from, c.content);
    std::string latex;
    ASSERT_TRUE(convert_vqf_to_latex(text, latex, options, "", "", ""));
    EXPECT_EQ(latex, c.latex);
    // As the editor writes it after reading it.
    ceqn_editor doc;
    ASSERT_TRUE(read_native_document(doc, native_text(c.content)));
    ASSERT_TRUE(convert_vqf_to_latex(write_native_document(doc), latex, options, "", "", ""));
    EXPECT_EQ(latex, c.latex);
  }
  for (const char* tex : {"$\\hat{bf}$", "$\\hat{b f}$"}) {
    SCOPED_TRACE(tex);
    std::string native, direct;
    uint8_t wrapped = 0;
    ASSERT_TRUE(convert_latex_to_vqf(tex, native, ImportSettings(), wrapped, direct));
    // Over two letters the accent is a template spanning both, as the palette makes it.
    EXPECT_NE(native.find("\\CONTENT\n{\n\\B{\\T(49){\\B{\\C(b)\\C(f)}\\A(2,12)}}\n}"), std::string::npos) << native;
    ceqn_editor doc;
    ASSERT_TRUE(read_native_document(doc, native));
    std::string latex;
    ASSERT_TRUE(convert_vqf_to_latex(write_native_document(doc), latex, options, "", "", ""));
    EXPECT_EQ(latex, "\\hat{bf}\n");
  }
}

}  // namespace
