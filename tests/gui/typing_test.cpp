/*
 * Types into a new document with simulated keys and compares the outcome with the document's
 * native text, or, for faces and styles, with the editor's current attributes. Each test focuses
 * the view before it presses a key. native_of takes the text from the open document and read_file
 * from the saved one; both pass through content_of, so they can be held against the same expected
 * string.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <wx/defs.h>

#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/core/document/CVelmorantDoc.h"
#include "editor/ceqn_editor.h"
#include "tests/gui/gui_app.h"
#include "tests/support/test_env.h"

namespace {

using namespace vq::test;

// Binary mode keeps the bytes as they were written; a file that cannot be opened reads as an empty
// string.
std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The content block of a native text, without its line ends.
std::string content_of(const std::string& text) {
  // What stands before the block is dropped, so a test depends on the equation alone. A text
  // without the block is kept whole and shows up in the failed comparison.
  const std::size_t at = text.find("\\CONTENT");
  std::string out;
  for (char c : text.substr(at == std::string::npos ? 0 : at)) {
    if (c != '\r' && c != '\n') out += c;
  }
  return out;
}

std::string native_of(CVelmorantDocument* doc) {
  std::string text;
  doc->write_native_text(text);
  return content_of(text);
}

// In typing order: x, the template with 2 in its slot, the plus sign as \S(378), then 1.
constexpr const char* k_typed = "\\CONTENT{\\B{\\C(x)\\T(17){\\B{\\C(2)}}\\S(378)\\C(1)}}";

TEST(Typing, AnEquationTypedAndSaved) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  CVelmorantDocument* doc = view->document();
  type_text("x");
  press('h', wxMOD_CONTROL);  // Ctrl+H: the superscript template
  type_text("2");
  // Leaves the template's slot; without this key "+1" would land in the superscript beside the 2.
  press(WXK_RIGHT);
  type_text("+1");
  EXPECT_EQ(native_of(doc), k_typed);
  EXPECT_TRUE(doc->IsModified());
  const std::filesystem::path file = sandbox_dir() / "home" / "typed.vqf";
  // The document is new, so it gets its path here, before Ctrl+S has to write to it.
  doc->core().SetPathName(file.string(), false);
  press('s', wxMOD_CONTROL);
  ASSERT_TRUE(pump_until([&] { return std::filesystem::exists(file); }));
  EXPECT_EQ(content_of(read_file(file)), k_typed);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(doc->GetTitle(), "typed.vqf");  // the window follows the core's title
}

// Two typing steps, "ab" and "c", so the text goes abc, ab, empty on undo and back through ab to
// abc on redo.
TEST(Typing, UndoAndRedoByKeys) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  CVelmorantDocument* doc = view->document();
  const std::string empty = native_of(doc);
  type_text("ab");
  press(WXK_RIGHT);  // a navigation key ends the typing step
  type_text("c");
  const std::string typed = native_of(doc);
  EXPECT_EQ(typed, "\\CONTENT{\\B{\\C(abc)}}");
  press('z', wxMOD_CONTROL);
  EXPECT_EQ(native_of(doc), "\\CONTENT{\\B{\\C(ab)}}");
  press('z', wxMOD_CONTROL);
  EXPECT_EQ(native_of(doc), empty);
  press('z', wxMOD_CONTROL | wxMOD_SHIFT);  // redo, through the frame's accelerator
  EXPECT_EQ(native_of(doc), "\\CONTENT{\\B{\\C(ab)}}");
  press('z', wxMOD_CONTROL | wxMOD_SHIFT);
  EXPECT_EQ(native_of(doc), typed);
}

TEST(Typing, BoldAndItalicShortcutsChangeTheSelection) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  ceqn_editor& ed = *view->editor();
  type_text("ab");
  press('a', wxMOD_CONTROL);  // select all
  ASSERT_EQ(ed.block_sel, 1);
  const auto face = [&] {
    // Marked dirty so that the update works the attributes out again after each shortcut.
    ed.attributes_dirty = 1;
    ed.update_current_attributes();
    return ed.cur_face;
  };
  const int before = face();
  press('b', wxMOD_CONTROL);  // Bold
  // Compared with the face before the key, since the shortcut toggles: a bit that was 0 must
  // become 1, and one that was 1 must become 0.
  EXPECT_EQ(face() & 1, (before & 1) ^ 1);
  press('i', wxMOD_CONTROL | wxMOD_SHIFT);  // Italic
  EXPECT_EQ(face() & 2, (before & 2) ^ 2);
  press('p', wxMOD_CONTROL | wxMOD_SHIFT);  // Plain
  EXPECT_EQ(face() & 3, 0);
  press('u', wxMOD_CONTROL);  // style User 1
  ed.attributes_dirty = 1;
  ed.update_current_attributes();
  EXPECT_EQ(ed.cur_style, 8);
}

}  // namespace
