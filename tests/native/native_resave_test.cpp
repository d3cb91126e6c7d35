// Opening a document, laying it out and saving it with no edit writes the
// equation that was read; and laying it out again changes nothing. Both over
// the native and the render corpus, on the fake faces and on the project's
// own fonts (whose stretchy glyphs choose pieces and size variants).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/native_document_io.h"
#include "platform/fonts/font_service.h"
#include "tests/native/native_fixture.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

using vq::test::read_file;

std::vector<fs::path> corpus() { return vq::test::data_files({"native", "render"}, ".vqf"); }

// The text without its title and date lines (a save writes its own).
std::string without_title_and_date(const std::string& text) {
  std::string out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line, '\r'))
    if (line.rfind("\\TITLE(", 0) != 0 && line.rfind("\\DATE(", 0) != 0) out += line + '\r';
  return out;
}

// Every node's path, kind, rectangles and baseline, one line each.
void geometry(const ceq* node, std::string& out, const std::string& path = "") {
  int i = 0;
  for (; node; node = node->next, ++i) {
    const myrect& b = node->box;
    const myrect& e = node->extent;
    const std::string here = path + "/" + std::to_string(i);
    out += here + " kind " + std::to_string(node->kind) + "." + std::to_string(node->subtype) + " box " +
           std::to_string(b.left) + "," + std::to_string(b.top) + "," + std::to_string(b.right) + "," +
           std::to_string(b.bottom) + " ink " + std::to_string(e.left) + "," + std::to_string(e.top) + "," +
           std::to_string(e.right) + "," + std::to_string(e.bottom) + " base " + std::to_string(node->baseline) +
           "\n";
    geometry(node->child, out, here);
  }
}

int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The lines that differ (a few), for a readable failure.
std::string differing_lines(const std::string& a, const std::string& b, char eol) {
  std::istringstream sa(a), sb(b);
  std::string la, lb, out;
  int shown = 0;
  while (std::getline(sa, la, eol) && std::getline(sb, lb, eol) && shown < 6)
    if (la != lb) {
      out += "\n  " + la + "\n  then " + lb;
      ++shown;
    }
  return out.empty() ? "(lengths differ)" : out;
}

class NativeResave : public NativeTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    NativeTest::SetUp();
    if (GetParam()) vq::platform::reset_font_service();  // the project's fonts
  }
  void TearDown() override {
    ceqn_export_mgr::set_compact_format(false);
    NativeTest::TearDown();
  }
};

TEST_P(NativeResave, LaidOutDocumentSavesAsRead) {
  for (const fs::path& f : corpus()) {
    const std::string text = read_file(f);
    ceqn doc;
    ASSERT_TRUE(read_native_document(doc, text)) << f;
    ceqn_export_mgr::set_compact_format(text.find("\r\\st(") != std::string::npos);
    // The native corpus is written as the writer writes; the render corpus
    // is hand-made, so its own save before any layout stands for it.
    const bool written_form = f.parent_path().filename() == "native";
    const std::string read = without_title_and_date(written_form ? text : write_native_document(doc));
    for (int pass = 0; pass < 2; ++pass) {
      doc.relayout_full(doc.root);
      const std::string saved = without_title_and_date(write_native_document(doc));
      EXPECT_TRUE(saved == read) << f.filename() << differing_lines(read, saved, '\r');
    }
  }
}

TEST_P(NativeResave, SecondLayoutChangesNothing) {
  for (const fs::path& f : corpus()) {
    ceqn doc;
    ASSERT_TRUE(read_native_document(doc, read_file(f))) << f;
    doc.relayout_full(doc.root);
    std::string once;
    geometry(doc.root, once);
    doc.relayout_full(doc.root);
    std::string twice;
    geometry(doc.root, twice);
    EXPECT_TRUE(once == twice) << f.filename() << differing_lines(once, twice, '\n');
    doc.relayout(doc.root);
    std::string partial;
    geometry(doc.root, partial);
    EXPECT_TRUE(once == partial) << f.filename() << differing_lines(once, partial, '\n');
  }
}

// Values that layout computes in place of explicit ones (a fence glyph takes
// its template's level, a glyph the size of its level, a symbol the face of
// its font slot, a matrix column the matrix's alignment), and faces filled in
// for every character, never reach a save without edits.
TEST_P(NativeResave, ExplicitValuesSurviveLayout) {
  const char* const rows[] = {
      "\\B{\\T(0,2){\\B{\\C(x)}\\V[,,,,,,014,,,](3)\\V[,,1,,,,,,,](4)}}",
      "\\B{\\T(0,2){\\B[,,1,,,,,,,,]{\\C(x)}\\V(3)\\V(4)}}",
      "\\B{\\T(46,1){\\B{\\C(xyz)}\\V[,,2,,,,014,2,,](41)}}",
      "\\B{\\S(379,377)\\S[,,,,,0,,,,](450,379)\\C(a)}",
      "\\B{\\T(47,2,2,0,0){\\R(1,0){\\B{\\C(a)}\\B{\\C(c)}}\\R(2,1){\\B{\\C(b)}\\B{\\C(d)}}}}",
      // Operator and integral signs formatted by level, size and bold.
      "\\B{\\T(35,2){\\B{\\C(j)}\\L[,,4,,,,036,2,,](450,1)}}",
      "\\B{\\T(30,0){\\B{\\C(e)}\\I[,,9,,,,020,2,,](0,2)}}",
      "\\B{\\T(31,1){\\B{\\C(f)}\\B{\\C(f)}\\I[,,0,,,,,,3,](1,1)}}",
  };
  for (const char* row : rows) {
    SCOPED_TRACE(row);
    ceqn doc;
    ASSERT_TRUE(read_native_document(doc, native_text(row, "\\FONT(0,Arial)\r")));
    const std::string read = write_native_document(doc);
    ASSERT_NE(read.find(row), std::string::npos) << read.substr(read.find("\\CONTENT"));
    for (int pass = 0; pass < 2; ++pass) {
      doc.relayout_full(doc.root);
      const std::string saved = write_native_document(doc);
      EXPECT_NE(saved.find(row), std::string::npos) << saved.substr(saved.find("\\CONTENT"));
    }
  }
}

// Every argument-free glyph of the text ("\\V(n)") replaced by `glyph`;
// `count` receives how many were replaced.
std::string with_every_glyph_as(const std::string& text, const std::string& glyph, int& count) {
  std::string out;
  count = 0;
  size_t at = 0;
  for (size_t v = text.find("\\V(", at); v != std::string::npos; v = text.find("\\V(", at)) {
    size_t end = v + 3;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    out.append(text, at, v - at);
    if (end < text.size() && text[end] == ')' && end > v + 3) {
      out += glyph;
      ++count;
      at = end + 1;
    } else {
      out += "\\V(";
      at = v + 3;
    }
  }
  out.append(text, at);
  return out;
}

// A text may put a glyph of any family into any template's glyph slot (a
// hand-made text, or a newer version's glyph): laying it out never changes
// what is saved of it. An integral keeps its count where the template would
// give its own glyph a line thickness; a glyph this version does not know
// keeps its subtype.
TEST_P(NativeResave, GlyphsOfOtherFamiliesInGlyphSlotsSaveAsRead) {
  const std::string corpus_text = read_file(vq::test::data_dir() / "native" / "templates_all.vqf");
  for (const char* glyph : {"\\V(1,3)", "\\V(44,2)", "\\V(75)", "\\V(69)"}) {
    SCOPED_TRACE(glyph);
    int count = 0;
    const std::string text = with_every_glyph_as(corpus_text, glyph, count);
    ASSERT_GE(count, 30);
    ceqn doc;
    ASSERT_TRUE(read_native_document(doc, text));
    const std::string read = without_title_and_date(write_native_document(doc));
    ASSERT_EQ(count_of(read, glyph), count);
    for (int pass = 0; pass < 2; ++pass) {
      doc.relayout_full(doc.root);
      const std::string saved = without_title_and_date(write_native_document(doc));
      EXPECT_TRUE(saved == read) << differing_lines(read, saved, '\r');
    }
  }
}

// A row with a template of every glyph family: fences, bars, angle
// brackets, corners and double brackets in every fence mode, rules,
// radical, divisions, slash, cross, middle bar, frames, integral, brace.
std::string every_glyph_family() {
  std::string row = "\\B{";
  for (int m = 0; m <= 5; ++m) {
    const std::string mode = std::to_string(m);
    row += "\\T(0," + mode + ",10){\\B{\\C(x)}\\V(3)\\V(4)}\\T(0," + mode +
           ",-10){\\B{\\C(x)}\\V(22)\\V(57)}\\T(1," + mode + "){\\B{\\C(x)}\\V(9)}\\T(2," + mode +
           ",3){\\B{\\C(x)}\\V(63)}\\T(0," + mode + "){\\B{\\C(x)}\\V(33)\\V(24)}";
  }
  row += "\\T(6){\\B{\\C(x)}\\B{\\C(y)}\\V(58)}\\T(11,0){\\B{\\C(x)}\\V(0)}\\T(13){\\B{\\C(1)}\\V(32)}"
         "\\T(54){\\B{\\C(4)}\\V(35)}\\T(60){\\B{\\C(A)}\\V(55)}\\T(8){\\B{\\C(p)}\\B{\\C(q)}\\V(21)}"
         "\\T(56){\\B{\\C(z)}\\V(37)}\\T(5,0){\\B{\\C(x)}\\B{\\C(y)}\\V(22)}"
         "\\T(30,1){\\B{\\C(x)}\\V(1,1)}\\T(46,1){\\B{\\C(xyz)}\\V(15)}";
  for (int style : {0, 7, 8, 12, 16, 29, 30, 35, 36})
    row += "\\T(57){\\B{\\C(E)}\\V(38," + std::to_string(style) + ")}";
  return row + "}";
}

// A text may set any spacing: the glyph arithmetic built on the largest ones
// stays inside the integer range at the largest zoom. Each spacing the glyph
// families size with, at plus and minus a billion points.
TEST_P(NativeResave, ExtremeSpacingsLayOutInsideTheIntegerRange) {
  const std::string row = every_glyph_family();
  for (int32_t index : {0, 3, 6, 28, 45, 61, 84, 135, 136, 139}) {
    for (const char* value : {"1000000000", "-1000000000"}) {
      const std::string line = "\\SPACING(" + std::to_string(index) + ",2," + value + ")\r";
      SCOPED_TRACE(line);
      ceqn doc;
      ASSERT_TRUE(read_native_document(doc, native_text(row, line)));
      EXPECT_EQ(std::abs(doc.spacings[index].value), 10000.0f);
      doc.zoom = 10000;
      doc.relayout_full(doc.root);
      EXPECT_GT(doc.root->box.width(), 0);
      EXPECT_LT(doc.root->box.width(), 1 << 30);
      EXPECT_LT(doc.root->box.height(), 1 << 30);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, NativeResave, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ProjectFonts" : "FakeFaces"; });

}  // namespace
