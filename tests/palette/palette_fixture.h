#pragma once
// Set-up of the palette tests: the editor fixture with scripted dialogs and
// key state, and a compact description of what a palette item inserted.
#include <string>
#include <string_view>

#include "editor/scripted_edit_dialogs.h"
#include "platform/scripted_key_state.h"
#include "tests/editor/editor_fixture.h"

class ceqn_do_result;

class PaletteTest : public EditorTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new editor (empty undo lists) holding the content, caret at its end.
  void fresh(std::string_view content);
  // Caret after the last item of the root box.
  void caret_to_end();

  scripted_edit_dialogs* dialogs = nullptr;
  vq::platform::scripted_key_state* keys = nullptr;
};

namespace palette_test {

// The node and its content in document order, boxes left out: "T<subtype>"
// a template (a matrix adds ":<columns>x<rows>"), "g<subtype>" a stretchy
// glyph (a frame glyph adds ".<box style>"), "L<symbol>x<count>" a large operator, "I<kind>x<count>" an integral
// sign, "W<symbol>" a wide symbol, "s<id>" a symbol character, "c<code>" a
// plain one (each followed by its accents "a<position>.<type>"), and
// "k<kind>.<subtype>.<value>" any other element. Tokens are separated by
// blanks.
std::string describe(const ceq* node);

// What the do-result records: the inserted node's description (kind 3 adds
// "/<style>"), "a<position>.<type>" for an appended accent, "del" for
// removed accents, "" when empty.
std::string describe(const ceqn_do_result& result);

}  // namespace palette_test
