// The space around function names in a row: where one name ends and the next
// begins ("sin cos", "log log"), after a name that carries a script
// ("log_2 x"), and never inside one operator name ("argmin") or a word of
// upright text ("expected"). On the fake
// fonts a glyph advances 50 with its ink 5..45, and the space around a name
// (cell (11, 0): 1/6 em) is 17 device units.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/ceq.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_char.h"
#include "core/tables/spacing_index.h"
#include "tests/layout/layout_fixture.h"
#include "tests/support/native_rows.h"

namespace vq::test {
namespace {

class function_name_spacing : public layout_test {
 protected:
  ceq* row(const std::string& text) {
    ceq* root = read_content_row(text).release();
    EXPECT_NE(root, nullptr) << text;
    delete_node_tree(doc.root);
    doc.set_root(root);
    if (root) doc.relayout_full(root);
    return root;
  }
};

TEST_F(function_name_spacing, NamesThatMeetAreSpacedApartButNotTheirLetters) {
  struct row_case {
    const char* text;
    std::vector<int32_t> lefts;
  };
  const row_case cases[] = {
      // Two names from two runs, or found in one typed run: the space between them.
      {"\\B{\\C[,,,1](sin)\\C[,,,1](cos)}", {0, 50, 100, 167, 217, 267}},
      {"\\B{\\C(sincos)}", {0, 50, 100, 167, 217, 267}},
      {"\\B{\\C[,,,1](log)\\C[,,,1](log)}", {0, 50, 100, 167, 217, 267}},
      // One operator name, though the table knows its halves; letters of one name.
      {"\\B{\\C[,,,1](argmin)}", {0, 50, 100, 150, 200, 250}},
      {"\\B{\\C[,,,1](sincos)}", {0, 50, 100, 150, 200, 250}},
      // A name before an ordinary letter.
      {"\\B{\\C[,,,1](det)\\C(A)}", {0, 50, 100, 167}},
  };
  for (const row_case& c : cases) {
    ceq* r = row(c.text);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(lefts(r), c.lefts) << c.text;
  }
}

TEST_F(function_name_spacing, ANamedRunKeepsItsNameAndIsWrittenAlone) {
  ceq* r = row("\\B{\\C[,,,1](log)\\C[,,,1](log)\\C[,,,1](argmin)}");
  ASSERT_NE(r, nullptr);
  const std::vector<ceq*> letters = children(r);
  ASSERT_EQ(letters.size(), 12u);
  const int32_t log = [] {
    for (int32_t i = 0; i < ceqn_table::function_count; ++i)
      if (ceqn_table::function_name(i) == "log") return i;
    return -2;
  }();
  EXPECT_EQ(static_cast<cinfo_char*>(letters[0]->info)->function_index, log);
  EXPECT_EQ(static_cast<cinfo_char*>(letters[5]->info)->function_index, log);
  EXPECT_EQ(static_cast<cinfo_char*>(letters[6]->info)->function_index, -1);  // "argmin" is no table name
  // The two names stay two runs, so they meet again when read back.
  const std::string text = write_children_text(doc, r);
  EXPECT_EQ(text.find("(loglog"), std::string::npos) << text;
  EXPECT_NE(text.find("(log)"), text.rfind("(log)")) << text;
  EXPECT_NE(text.find("(argmin)"), std::string::npos) << text;
}

TEST_F(function_name_spacing, AnUprightWordIsANameOnlyWhole) {
  struct word_case {
    const char* text;
    const char* function_letters;  // '1' for a letter in the function style
  };
  const word_case cases[] = {
      {"\\B{\\C[,,,,,,,0,,](expected)}", "00000000"},  // no "exp" inside a word
      {"\\B{\\C[,,,,,,,0,,](argmin)}", "000000"},
      {"\\B{\\C[,,,,,,,0,,](sinh)}", "1111"},
      {"\\B{\\C(expected)}", "11100000"},  // typed letters still find names
  };
  for (const word_case& c : cases) {
    ceq* r = row(c.text);
    ASSERT_NE(r, nullptr);
    std::string styles;
    for (const ceq* n : children(r)) styles += n->style == 1 ? '1' : '0';
    EXPECT_EQ(styles, c.function_letters) << c.text;
  }
}

TEST_F(function_name_spacing, AScriptOnANameKeepsTheNamesSpace) {
  doc.spacings[subscript_after_gap] = cunit(cunit::percent, 5.0f);    // 5 device units
  doc.spacings[superscript_after_gap] = cunit(cunit::percent, 5.0f);
  struct script_case {
    const char* text;
    int32_t gap;  // from the script's right edge to the next letter's ink
  };
  const script_case cases[] = {
      {"\\B{\\C[,,,1](log)\\T(16){\\B{\\C(2)}}\\C(x)}", 17 + 5},
      {"\\B{\\C[,,,1](sin)\\T(17){\\B{\\C(2)}}\\C(x)}", 17 + 5},
      {"\\B{\\C(g)\\T(16){\\B{\\C(2)}}\\C(x)}", 5 + 5},  // a letter's script: the script gap alone
  };
  for (const script_case& c : cases) {
    ceq* r = row(c.text);
    ASSERT_NE(r, nullptr);
    const ceq* x = last_sibling(r->child);
    const ceq* script = x->prev;
    EXPECT_EQ(x->box.left - script->box.right, c.gap) << c.text;
  }
}

}  // namespace
}  // namespace vq::test
