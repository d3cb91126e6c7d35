// Opening a document, laying it out and saving it with no edit writes the
// equation that was read; and laying it out again changes nothing. Both over
// the native and the render corpus, on the fake faces and on the project's
// own fonts (whose stretchy glyphs choose pieces and size variants).
#include <gtest/gtest.h>

#include <algorithm>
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

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<fs::path> corpus() {
  std::vector<fs::path> out;
  for (const char* dir : {"native", "render"})
    for (const auto& e : fs::directory_iterator(vq::test::data_dir() / dir))
      if (e.path().extension() == ".vqf") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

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
    const std::string text = slurp(f);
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
    ASSERT_TRUE(read_native_document(doc, slurp(f))) << f;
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

INSTANTIATE_TEST_SUITE_P(Fonts, NativeResave, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ProjectFonts" : "FakeFaces"; });

}  // namespace
