// Drops on the view: palette items, equations and text, as the view's drop
// target hands them on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/view_drop_target.h"
#include "editor/ceqn_editor.h"
#include "tests/gui/gui_app.h"

namespace {

using namespace vq::test;

view_drop item(std::int32_t kind, std::int32_t group, std::int32_t index) {
  view_drop d;
  d.what = view_drop::kind::item;
  d.item = {kind, group, index};
  return d;
}

TEST(ViewDrop, ItemsTextAndEquations) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  CVelmorantDocument* doc = view->document();
  const std::string empty = document_content(doc);

  // A record of another kind inserts nothing but still marks the document.
  EXPECT_TRUE(drop_on_view(*view, item(5, 1, 0)));
  EXPECT_EQ(document_content(doc), empty);
  EXPECT_TRUE(doc->IsModified());

  view_drop text;
  text.what = view_drop::kind::text;
  text.text = "ab";
  EXPECT_TRUE(drop_on_view(*view, text));
  EXPECT_EQ(document_content(doc), "\\CONTENT{\\B{\\C(ab)}}");

  // The whole document as native text, dropped again: it lands at the caret.
  std::string native;
  doc->write_native_text(native);
  view_drop equation;
  equation.what = view_drop::kind::equation;
  equation.text = native;
  EXPECT_TRUE(drop_on_view(*view, equation));
  EXPECT_NE(document_content(doc).find("ab"), document_content(doc).rfind("ab"));

  // A symbol item: the content grows.
  const std::size_t before = document_content(doc).size();
  EXPECT_TRUE(drop_on_view(*view, item(1, 0, 0)));
  EXPECT_GT(document_content(doc).size(), before);
  EXPECT_FALSE(drop_on_view(*view, view_drop{}));
  close_all_documents();
}

// The program installs the TeX importer at start-up: a dropped TeX text
// becomes a fraction, not the typed characters.
TEST(ViewDrop, TexBecomesAnEquation) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  view_drop text;
  text.what = view_drop::kind::text;
  text.text = "$\\frac{a}{b}$";
  EXPECT_TRUE(drop_on_view(*view, text));
  const std::string c = document_content(view->document());
  EXPECT_NE(c.find("\\T("), std::string::npos) << c;
  EXPECT_EQ(c.find("frac"), std::string::npos) << c;
  close_all_documents();
}

TEST(ViewDrop, LongTextIsCutAtTheLimit) {
  const std::size_t n = k_dropped_text_limit;
  const std::string euro = "\xE2\x82\xAC";
  struct row {
    std::string in;
    std::size_t kept;
  };
  const row rows[] = {
      {std::string(30000, 'a'), n},
      {std::string(n, 'a'), n},
      {std::string(10, 'a'), 10},
      // A three-byte character across the limit is left out whole.
      {std::string(n - 1, 'a') + euro + "b", n - 1},
      {std::string(n - 2, 'a') + euro + "b", n - 2},
      {std::string(n - 3, 'a') + euro + "b", n},
  };
  for (const row& r : rows) {
    const std::string cut = cut_dropped_text(r.in);
    EXPECT_EQ(cut.size(), r.kept);
    EXPECT_EQ(cut, r.in.substr(0, r.kept));
  }
}

}  // namespace
