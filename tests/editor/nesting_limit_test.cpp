// The editor keeps the nesting limit: it builds no equation its reader would
// refuse. An insertion that would nest past it is refused with a message and
// leaves the equation as it was; what it built saves and opens again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/base/equation_limits.h"
#include "core/base/mystring.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "tests/editor/editor_fixture.h"

namespace {

using NestingLimit = EditorTest;

TEST_F(NestingLimit, FractionsNestOnlyAsDeepAsTheEquationOpensAgain) {
  load("\\B{}");
  // Each fraction puts the caret into its numerator: two levels more each time.
  int inserted = 0;
  while (inserted < 400 && ed->insert_template(1, 0)) ++inserted;
  EXPECT_EQ(inserted, (k_max_nesting - 2) / 2);
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text,
            "This would nest the equation more than 256 levels deep, deeper than Velmorant keeps: it was not "
            "inserted.");
  EXPECT_LE(nesting_depth(ed->root, true), k_max_nesting);
  // The refused step left nothing: undo takes back the last fraction that went in.
  const std::string built = text();
  EXPECT_EQ(ed->actions().undo_count(), std::min(inserted, ed->actions().capacity()));

  // Letters still go into the deepest slot, and the whole opens again as it is.
  ed->type_character('x', 0);
  const std::string saved = text();
  ceqn_editor back;
  ASSERT_TRUE(read_native_document(back, saved));
  EXPECT_EQ(nesting_depth(back.root), nesting_depth(ed->root));
  EXPECT_NE(saved, built);
}


// Edits that put more than one level in at once: the check measures what they
// placed with everything it holds. At the edge the edit goes in; one step past it
// it is refused with the message and the equation stays as it was.
struct deep_edit_case {
  const char* name;
  int fractions;  // nested fractions typed first; the caret stays in the deepest numerator
  bool (*edit)(ceqn_editor& ed, const std::string& piece);
  bool goes_in;
};

// A piece of 126 nested fractions (its deepest slot has room at level 254).
std::string deep_piece() {
  ceqn_editor ed;
  for (int i = 0; i < 126; ++i) ed.insert_template(1, 0);
  return write_native_document(ed);
}

bool wrap_whole_equation(ceqn_editor& ed, const std::string&) {
  ed.select_range(ed.root, nullptr, ed.root, last_sibling(ed.root->child));
  return ed.insert_template(1, 0);  // the selection goes into the new numerator
}
bool insert_piece(ceqn_editor& ed, const std::string& piece) { return ed.insert_macro(mystring(piece.c_str())); }
bool press_enter(ceqn_editor& ed, const std::string&) { return ed.insert_return(); }  // the line becomes a line of a new multi-line box

const deep_edit_case deep_edit_cases[] = {
    {"WrapAtTheEdge", 126, &wrap_whole_equation, true},
    {"WrapOnePast", 127, &wrap_whole_equation, false},
    {"PieceAtTheEdge", 1, &insert_piece, true},
    {"PieceOnePast", 2, &insert_piece, false},
    {"EnterBelowTheEdge", 126, &press_enter, true},
    {"EnterAtTheEdge", 127, &press_enter, false},
};

class DeepEdit : public EditorTest, public ::testing::WithParamInterface<deep_edit_case> {};

TEST_P(DeepEdit, IsMeasuredWithAllItPlaced) {
  const deep_edit_case& c = GetParam();
  const std::string piece = deep_piece();
  load("\\B{}");
  for (int i = 0; i < c.fractions; ++i) ASSERT_TRUE(ed->insert_template(1, 0));
  const std::string before = text();
  notes->clear();
  EXPECT_EQ(c.edit(*ed, piece), c.goes_in);
  EXPECT_LE(nesting_depth(ed->root, true), k_max_nesting);
  if (c.goes_in) {
    EXPECT_NE(text(), before);
    EXPECT_TRUE(notes->entries().empty());
    return;
  }
  EXPECT_EQ(text(), before);
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text,
            "This would nest the equation more than 256 levels deep, deeper than Velmorant keeps: it was not "
            "inserted.");
}

INSTANTIATE_TEST_SUITE_P(NestingLimit, DeepEdit, ::testing::ValuesIn(deep_edit_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
