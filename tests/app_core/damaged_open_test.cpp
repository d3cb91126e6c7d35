// A damaged text opens nothing: File > Open and a file given to the program
// say the reader's refusal with its reason, once, and leave no equation (an
// empty window stayed behind, and a cut file opened its first segments as the
// whole). A TeX file that holds no math at all opens empty and says nothing.
#include <string>
#include <vector>

#include "app/core/io/open_dispatch.h"
#include "app/core/io/open_filters.h"
#include "core/services/import_export_options.h"
#include "core/services/user_settings.h"
#include "tests/app_core/app_fixture.h"
#include "tests/support/damaged_texts.h"

namespace {

using vq::test::AppCoreTest;

class DamagedOpen : public AppCoreTest {
 protected:
  static std::string content_of(CVelmorantDoc& doc) {
    const std::string native = native_of(doc);
    return native.substr(native.find("\\CONTENT"));
  }
  std::vector<std::string> shown() const {
    std::vector<std::string> texts;
    for (const auto& entry : notes->entries()) texts.push_back(entry.text);
    return texts;
  }
};

TEST_F(DamagedOpen, EachIsRefusedWithItsReadersReason) {
  get_import_export_options().MathTypeImpMTEF = 1;
  for (const vq::test::damaged_text& d : vq::test::damaged_texts()) {
    SCOPED_TRACE(d.what);
    spit(file(d.file), d.text);
    const std::vector<std::string> refusal = {"Error while Importing " + std::string(d.reader) + "!!\n" + d.reason +
                                              "."};
    notes->clear();
    const std::size_t windows = frame.owned.size();
    EXPECT_FALSE(open_file_from_dialog(file(d.file).string(), k_open_all_files_filter));
    EXPECT_EQ(shown(), refusal);
    EXPECT_EQ(frame.owned.size(), windows);

    CVelmorantDoc& doc = new_document();
    const std::string before = content_of(doc);
    notes->clear();
    EXPECT_TRUE(doc.OnOpenDocument(file(d.file).string()));
    EXPECT_EQ(shown(), refusal);
    EXPECT_EQ(content_of(doc), before);
    EXPECT_EQ(doc.GetPathName(), "");
  }
}

// A MathML file whose one equation is counted and then refused: the reader's
// reason is the one message, on either road.
TEST_F(DamagedOpen, AMathMLEquationTheReaderRefusesIsToldOnce) {
  spit(file("half.mml"), "<math><mfrac><mi>x</mi></mfrac></math>");
  const std::vector<std::string> refusal = {"Error while Importing MathML!!\nIllegal MathML format."};
  notes->clear();
  EXPECT_FALSE(open_file_from_dialog(file("half.mml").string(), k_open_all_files_filter));
  EXPECT_EQ(shown(), refusal);
  CVelmorantDoc& doc = new_document();
  notes->clear();
  EXPECT_TRUE(doc.OnOpenDocument(file("half.mml").string()));
  EXPECT_EQ(shown(), refusal);
  EXPECT_EQ(doc.GetPathName(), "");
}

TEST_F(DamagedOpen, ATexFileWithoutMathOpensEmptyAndSaysNothing) {
  get_user_settings().CheckMissingFont = 0;
  spit(file("empty.tex"), "");
  CVelmorantDoc& doc = new_document();
  const std::string before = content_of(doc);
  EXPECT_TRUE(doc.OnOpenDocument(file("empty.tex").string()));
  EXPECT_EQ(shown(), std::vector<std::string>{});
  EXPECT_EQ(content_of(doc), before);
  EXPECT_EQ(doc.GetPathName(), file("empty.tex").string());
}

// Damaged MathType data a LaTeX file carries is left out, said so, and the
// file's own LaTeX opens: it opened as an empty equation.
TEST_F(DamagedOpen, DamagedMathTypeDataLeavesTheFilesOwnLatex) {
  get_user_settings().CheckMissingFont = 0;
  get_import_export_options().MathTypeImpMTEF = 1;
  spit(file("carrier.tex"), vq::test::latex_carrying_a_damaged_matrix());
  EXPECT_TRUE(open_file_from_dialog(file("carrier.tex").string(), k_open_all_files_filter));
  EXPECT_EQ(shown(), std::vector<std::string>{"The MathType equation this file carries was not read: Illegal MTEF "
                                              "format\nIts LaTeX was read instead."});
  EXPECT_NE(content_of(*frame.owned.back()).find("\\B{\\C(y)}"), std::string::npos);
}

}  // namespace
