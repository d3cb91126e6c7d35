// Pasted MathML that declares for itself: its own entities paste as their
// text, and what its document type declaration asks past the limits is
// refused with the limit, once, nothing pasted.
#include <gtest/gtest.h>

#include <string>

#include "convert/tree/entry/editor_conversion_hooks.h"
#include "import/import_hooks.h"
#include "tests/clipboard/clipboard_fixture.h"
#include "tests/support/declared_markup.h"

namespace {

class PasteDeclaredMarkup : public ClipboardTest {};

TEST_F(PasteDeclaredMarkup, OneVerdictAsEveryRoadGivesIt) {
  install_editor_conversion_hooks();
  install_importer_hooks();
  for (const auto& m : vq::test::declared_markup_texts()) {
    if (std::string(m.file).ends_with(".svg")) continue;  // pictures are not pasted as text
    SCOPED_TRACE(m.what);
    load(m.refused == input_refusal::none ? "\\B{}" : "\\B{\\C(z)}");
    notes->clear();
    const int32_t steps = ed->actions().undo_count();
    clipboard_text(m.text);
    if (m.refused == input_refusal::none) {
      EXPECT_TRUE(ed->paste_clipboard());
      EXPECT_EQ(vq::test::joined_runs(content()), std::string("\\B{") + m.content + "}");
      EXPECT_TRUE(notes->entries().empty());
      continue;
    }
    EXPECT_FALSE(ed->paste_clipboard());
    EXPECT_EQ(content(), "\\B{\\C(z)}");
    EXPECT_EQ(ed->actions().undo_count(), steps);
    ASSERT_EQ(notes->entries().size(), 1u);
    EXPECT_EQ(notes->entries()[0].text, input_refusal_message(m.refused));
  }
}

}  // namespace
