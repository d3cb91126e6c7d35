// The editor keeps the nesting limit: it builds no equation its reader would
// refuse. An insertion that would nest past it is refused with a message and
// leaves the equation as it was; what it built saves and opens again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/base/equation_limits.h"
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

}  // namespace
