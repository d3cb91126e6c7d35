// Paste from each clipboard form, drops, Paste as Text, Convert TeX, the
// insertion of native text with its undo, and MathML insertion.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/armour/armoured_text.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "editor/clipboard_hooks.h"
#include "editor/layout_check.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/scripted_key_state.h"
#include "tests/clipboard/clipboard_fixture.h"

namespace {

namespace fmt = vq::platform::clipboard_format;
using vq::platform::recording_notifier;

class PasteInsert : public ClipboardTest {
 protected:
  void put(std::string_view format, const std::string& bytes) {
    board->set_data(format, std::vector<uint8_t>(bytes.begin(), bytes.end()));
  }
  size_t beeps() { return notes->count(recording_notifier::kind::beep); }
  size_t messages() { return notes->count(recording_notifier::kind::ok); }
};

class fixed_translator : public object_translator {
 public:
  explicit fixed_translator(std::string text) : text_(std::move(text)) {}
  bool translate(const vq::platform::data_object& data, std::string& out, std::string&) override {
    if (!data.has_format(fmt::object_descriptor)) return false;
    out = text_;
    return true;
  }

 private:
  std::string text_;
};

TEST_F(PasteInsert, OwnFormatWinsOverLongerText) {
  load("\\B{\\C(a)}");
  ed->set_caret(ed->root, ed->root->child);
  board->clear();
  board->set_text(fmt::text, "some longer text");
  board->set_text(fmt::native, native_of("\\B{\\C(y)}"));
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(ay)}");
  EXPECT_TRUE(conv->calls.empty());
}

TEST_F(PasteInsert, ASingleCharacterIsTypedEvenBesideAnEquation) {
  load("\\B{\\C(a)}");
  ed->set_caret(ed->root, ed->root->child);
  board->clear();
  board->set_text(fmt::text, "q");
  board->set_text(fmt::native, native_of("\\B{\\C(y)}"));
  EXPECT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(aq)}");
  // The typing command records the step; the paste records nothing.
  ASSERT_TRUE(ed->actions().can_undo());
  EXPECT_EQ(ed->actions().top()->kind, action_kind_char);
  EXPECT_EQ(ed->actions().undo_count(), 1);
}

TEST_F(PasteInsert, TypedTextTakesReturnsAsNewLines) {
  load("\\B{}");
  ed->paste_req.as_text = true;
  clipboard_text("ab\r\ncd");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(ed->root->kind, ceq_kind_multibox);
  EXPECT_EQ(content(), "\\M(0,0){\\B{\\C(ab)}\\B{\\C(cd)}}");
}

// Pasted as text into a row the window has laid out: every character typed
// in is laid out, not only the last few (the layout check compares).
TEST_F(PasteInsert, PasteAsTextIntoALaidOutRowLaysOutEveryCharacter) {
  load("\\B{\\C(q)}");
  ed->layout_zoom = ed->zoom;
  ed->set_caret(ed->root, ed->root->child);
  ed->paste_req.as_text = true;
  clipboard_text(std::string(40, 'x') + "+sin y");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(q" + std::string(40, 'x') + ")\\S(378)\\C(sin)\\SP(5)\\C(y)}");
  EXPECT_EQ(layout_check().layout_mismatches, 0);
  EXPECT_GT(ed->root->box.width(), 40 * ed->root->child->box.width());
}

TEST_F(PasteInsert, DropsComeFirst) {
  load("\\B{\\C(a)}");
  ed->set_caret(ed->root, ed->root->child);
  board->clear();
  board->set_text(fmt::native, native_of("\\B{\\C(y)}"));
  ed->paste_req.dropped_equation = native_of("\\B{\\C(d)}");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(ad)}");
  // A dropped text skips the clipboard's own format and is recognised.
  ed->paste_req = {};
  ed->paste_req.dropped_text = "\\gamma";
  conv->latex_guess = true;
  conv->answers["latex"]["\\gamma"] = native_of("\\B{\\C(g)}");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(adg)}");
}

TEST_F(PasteInsert, EmbeddedObjectsGoThroughTheTranslator) {
  set_object_translator(std::make_unique<fixed_translator>(native_of("\\B{\\C(o)}")));
  load("\\B{}");
  board->clear();
  put(fmt::embed_source, "object bytes");
  EXPECT_FALSE(ed->paste_clipboard());  // no descriptor: not an object
  put(fmt::object_descriptor, "descriptor");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(o)}");
}

// An equation object whose data cannot be read, and why.
class refusing_translator : public object_translator {
 public:
  bool translate(const vq::platform::data_object&, std::string&, std::string& refusal) override {
    refusal = "Unreadable MathType data: record type 15 at byte 6";
    return false;
  }
};

TEST_F(PasteInsert, AnObjectThatCannotBeReadSaysWhy) {
  set_object_translator(std::make_unique<refusing_translator>());
  load("\\B{}");
  board->clear();
  put(fmt::embed_source, "object bytes");
  put(fmt::object_descriptor, "descriptor");
  EXPECT_FALSE(ed->paste_clipboard());
  ASSERT_EQ(messages(), 1u);
  EXPECT_EQ(notes->entries().back().text, "Unreadable MathType data: record type 15 at byte 6");
  // Another form that reads wins, and nothing is said.
  notes->clear();
  put(fmt::native, native_of("\\B{\\C(n)}"));
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(messages(), 0u);
}

TEST_F(PasteInsert, MetafileAndPngCarryTheEquation) {
  // A metafile picture with native text up to a zero byte, then other records.
  std::string picture(5000, 'm');
  const std::string native = native_of("\\B{\\C(w)}");
  picture.replace(100, native.size(), native);
  picture[100 + native.size()] = '\0';
  load("\\B{}");
  board->clear();
  put(fmt::metafile_picture, picture);
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(w)}");

  // A PNG whose text chunk holds the armoured native text; "image/png"
  // serves when "PNG" is empty.
  std::string armoured;
  ASSERT_TRUE(armour_native_text(native_of("\\B{\\C(p)}"), armoured));
  std::string png = "\x89PNG\r\n\x1a\n";
  const uint32_t length = static_cast<uint32_t>(armoured.size() + 10);
  for (int shift : {24, 16, 8, 0}) png.push_back(static_cast<char>(length >> shift));
  png += "tEXtVelmorant";
  png.push_back('\0');
  png += armoured;
  png += "CRC!";
  load("\\B{}");
  board->clear();
  put(fmt::png, "");
  put(fmt::mime_png, png);
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(p)}");

  // Cut anywhere, or with a forged length, the picture gives nothing and
  // nothing past its bytes is read.
  for (size_t cut : {size_t{10}, size_t{20}, size_t{30}, png.size() / 2, png.size() - 5}) {
    load("\\B{}");
    board->clear();
    put(fmt::png, png.substr(0, cut));
    EXPECT_FALSE(ed->paste_clipboard()) << cut;
  }
  std::string forged = png;
  forged[8] = '\x7f';  // the chunk claims about 2 GB
  board->clear();
  put(fmt::png, forged);
  EXPECT_FALSE(ed->paste_clipboard());
  // A metafile of 4000 bytes or less is not searched.
  board->clear();
  put(fmt::metafile_picture, picture.substr(0, 4000));
  EXPECT_FALSE(ed->paste_clipboard());

  // Damaged armour: nothing decodes, nothing else is on the clipboard.
  png[png.size() - 20] ^= 0x21;
  load("\\B{}");
  board->clear();
  put(fmt::png, png);
  EXPECT_FALSE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{}");
}

TEST_F(PasteInsert, PasteAsTextTakesUpTo500Bytes) {
  load("\\B{}");
  ed->paste_req.as_text = true;
  clipboard_text(std::string(500, 'x'));
  EXPECT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(messages(), 0u);
  EXPECT_EQ(content(), "\\B{\\C(" + std::string(500, 'x') + ")}");
  const std::string typed = text();
  clipboard_text(std::string(501, 'x'));
  EXPECT_FALSE(ed->paste_clipboard());
  ASSERT_EQ(messages(), 1u);
  EXPECT_EQ(notes->entries().back().text,
            "Can not Paste as Text. Text is too long.\nPlease try again with 500 bytes or shorter text.");
  EXPECT_EQ(text(), typed);
  EXPECT_TRUE(conv->calls.empty());
}

TEST_F(PasteInsert, PasteAsTextSpacesAsPlainPasteDoesWhileShiftIsHeld) {
  // Its accelerator holds Shift; the typed-in blanks still take "Space2".
  auto* keys = static_cast<vq::platform::scripted_key_state*>(
      &vq::platform::set_key_state(std::make_unique<vq::platform::scripted_key_state>()));
  keys->set_down(vq::platform::modifier_key::shift, true);
  for (const bool as_text : {true, false}) {
    SCOPED_TRACE(as_text ? "Paste as Text" : "Paste");
    load("\\B{}");
    ed->paste_req.as_text = as_text;
    clipboard_text(as_text ? "a b" : " ");
    ASSERT_TRUE(ed->paste_clipboard());
    ceq* blank = as_text ? nth_child(ed->root, 1) : nth_child(ed->root, 0);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->kind, ceq_kind_space);
    EXPECT_EQ(blank->subtype, 5);
  }
  // A blank typed on the keyboard with Shift still takes "SpaceShift".
  ed->type_character(' ');
  EXPECT_EQ(last_sibling(ed->root->child)->subtype, 6);
  vq::platform::reset_key_state();
}

TEST_F(PasteInsert, ShortNativeTextBeepsAndInsertsNothing) {
  load("\\B{\\C(a)}");
  const std::string before = text();
  std::string short_text = "\\CONTENT\r{\r\\B{\\C(y)}\r}\r";
  short_text.resize(49, ' ');
  ed->paste_req.dropped_equation = short_text;
  EXPECT_FALSE(ed->paste_clipboard());
  EXPECT_EQ(beeps(), 1u);
  EXPECT_EQ(text(), before);
  EXPECT_FALSE(ed->actions().can_undo());
}

TEST_F(PasteInsert, PasteOverASelectionUndoesToTheSelection) {
  load("\\B{\\C(abc)}");
  const std::string before = text();
  ceq* a = ed->root->child;
  ed->select_range(ed->root, a, ed->root, a->next);  // "b"
  ed->paste_req.dropped_equation = native_of("\\B{\\C(xy)}");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(axyc)}");
  const std::string after = text();
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(text(), before);
  EXPECT_TRUE(ed->block_sel);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(text(), after);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(text(), before);
}

TEST_F(PasteInsert, PasteOverAWholeSlotKeepsItsContentBehind) {
  load("\\B{\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}}");
  ceq* slot = ed->root->child->child;
  ed->select_range(slot, nullptr, slot, nullptr);
  ed->set_caret(slot, nullptr);
  ed->paste_req.dropped_equation = native_of("\\B{\\C(9)}");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\T(6){\\B{\\C(91)}\\B{\\C(2)}\\V(23)}}");
}

TEST_F(PasteInsert, TwoLinesIntoASlotMakeItAMultiLineBox) {
  load("\\B{\\T(6){\\B{}\\B{}\\V(23)}}");
  ceq* slot = ed->root->child->child;
  ed->set_caret(slot, nullptr);
  ed->paste_req.dropped_equation = native_of("\\M(0,0){\\B{\\C(p)}\\B{\\C(q)}}");
  ASSERT_TRUE(ed->paste_clipboard());
  ceq* first = ed->root->child->child;
  EXPECT_EQ(first->kind, ceq_kind_multibox);
  EXPECT_EQ(first->child, slot);
  const std::string after = text();
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(ed->root->child->child->kind, ceq_kind_box);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(text(), after);
}

TEST_F(PasteInsert, AnEquationThatCannotGoInLeavesTheSelection) {
  load("\\B{\\C(abc)}");
  const std::string before = text();
  ceq* a = ed->root->child;
  ed->select_range(ed->root, a, ed->root, a->next);
  ed->paste_req.dropped_equation = native_of("\\B{}");  // nothing to insert
  EXPECT_FALSE(ed->paste_clipboard());
  EXPECT_EQ(text(), before);
  EXPECT_TRUE(ed->block_sel);
  EXPECT_FALSE(ed->actions().can_undo());
}

TEST_F(PasteInsert, ConvertTexReplacesTheSelectedCharacters) {
  load("\\B{\\C(a)}");
  ed->set_caret(ed->root, ed->root->child);
  ASSERT_TRUE(ed->insert_symbol(10, 0));  // \plus
  ed->set_caret(ed->root, last_sibling(ed->root->child));
  ed->paste_req.dropped_equation.reset();
  const std::string before = text();
  select_all_of_root();
  ed->paste_req.convert_tex = true;
  conv->answers["latex"]["$a+$"] = native_of("\\B{\\C(z)}");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(conv->calls, std::vector<std::string>{"latex:$a+$"});
  EXPECT_EQ(content(), "\\B{\\C(z)}");
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(text(), before);
  // Without characters in the selection: a beep, nothing else.
  load("\\B{\\SP(3)}");
  select_all_of_root();
  notes->clear();
  EXPECT_FALSE(ed->paste_clipboard());
  EXPECT_EQ(beeps(), 1u);
}

TEST_F(PasteInsert, ConvertTexRetriesWithoutTheDollarsUnlessCapsLockIsOn) {
  // The reader wrapped the text in "$$" itself: the first "$" and the next
  // one from two characters on become blanks and the text is read again.
  conv->wraps["$ab$"] = "$$$ab$$$";
  conv->answers["latex"][" $ ab$$$"] = native_of("\\B{\\C(r)}");
  load("\\B{\\C(ab)}");
  select_all_of_root();
  ed->paste_req.convert_tex = true;
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(r)}");
  EXPECT_EQ(conv->calls, (std::vector<std::string>{"latex:$ab$", "latex: $ ab$$$"}));
  // With Caps Lock on the TeX importer is asked instead; it fails: a beep.
  auto* keys = static_cast<vq::platform::scripted_key_state*>(
      &vq::platform::set_key_state(std::make_unique<vq::platform::scripted_key_state>()));
  keys->set_down(vq::platform::modifier_key::caps_lock, true);
  conv->calls.clear();
  load("\\B{\\C(ab)}");
  select_all_of_root();
  notes->clear();
  EXPECT_FALSE(ed->paste_clipboard());
  EXPECT_EQ(conv->calls, std::vector<std::string>{"latex:$ab$"});
  EXPECT_EQ(tex->calls, std::vector<std::string>{"$ab$"});
  EXPECT_EQ(beeps(), 1u);
  vq::platform::reset_key_state();
}

TEST_F(PasteInsert, MathMLInsertion) {
  load("\\B{\\C(a)}");
  ed->set_caret(ed->root, ed->root->child);
  conv->answers["mathml"]["<math><mi>h</mi></math>"] = native_of("\\B{\\C(h)}");
  const std::string before = text();
  ASSERT_TRUE(ed->insert_mathml("<math><mi>h</mi></math>"));
  EXPECT_EQ(content(), "\\B{\\C(ah)}");
  EXPECT_EQ(conv->last_settings.dtd_path, "/dtd/mathml.dtd");
  EXPECT_EQ(conv->last_settings.ignore_dtd_path, 1);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(text(), before);
  // Invalid MathML: the message once, nothing changed, nothing recorded.
  ASSERT_TRUE(ed->redo());
  const std::string after = text();
  const int32_t steps = ed->actions().undo_count();
  EXPECT_FALSE(ed->insert_mathml("<math><bad"));
  ASSERT_EQ(messages(), 1u);
  EXPECT_EQ(notes->entries().back().text, "Error while Importing MathML!!\nbad input.");
  EXPECT_EQ(text(), after);
  EXPECT_EQ(ed->actions().undo_count(), steps);
}

}  // namespace
