// A pasted or dropped text that its reader refuses at an equation limit: the
// user reads the limit once, in its words, and nothing is pasted: the text is
// neither tried as another form nor typed in.
#include <gtest/gtest.h>

#include <string>

#include "convert/tree/entry/editor_conversion_hooks.h"
#include "core/base/input_refusal.h"
#include "import/import_hooks.h"
#include "tests/clipboard/clipboard_fixture.h"

namespace {

class PasteLimits : public ClipboardTest {};

std::string repeated(const std::string& piece, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// An element's attributes "a0=\"1\" a1=\"1\" ...".
std::string attributes(int count) {
  std::string out;
  for (int k = 0; k < count; ++k) out += " a" + std::to_string(k) + "=\"1\"";
  return out;
}

TEST_F(PasteLimits, ATextRefusedAtALimitIsToldAndNothingIsPasted) {
  install_editor_conversion_hooks();
  install_importer_hooks();
  const struct {
    const char* what;
    std::string text;
    input_refusal why;
  } cases[] = {
      {"AsciiMath chain", repeated("sqrt ", 20000) + "x", input_refusal::too_deep},
      {"LaTeX fences", "$" + repeated("\\left(", 3000) + "x" + repeated("\\right)", 3000) + "$",
       input_refusal::too_deep},
      {"display TeX", "$$" + repeated("{", 400) + "x" + repeated("}", 400) + "$$", input_refusal::too_deep},
      {"LaTeX grid", "$\\begin{matrix}" + repeated("a\\\\", 40) + "a\\end{matrix}$", input_refusal::table_too_large},
      {"spoken roots", repeated("squareroot ", 3000) + "x", input_refusal::too_deep},
      {"MathML attributes", "<math><mi" + attributes(257) + ">x</mi></math>", input_refusal::too_many_attributes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    load("\\B{\\C(a)}");
    notes->clear();
    const int32_t steps = ed->actions().undo_count();
    clipboard_text(c.text);
    EXPECT_FALSE(ed->paste_clipboard());
    EXPECT_EQ(content(), "\\B{\\C(a)}");
    EXPECT_EQ(ed->actions().undo_count(), steps);
    ASSERT_EQ(notes->entries().size(), 1u);
    EXPECT_EQ(notes->entries()[0].text, input_refusal_message(c.why));
    EXPECT_EQ(take_input_refusal(), input_refusal::none);
  }
}

}  // namespace
