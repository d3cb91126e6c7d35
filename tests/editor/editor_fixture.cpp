/*
 * Gives each test a fresh editor on fake services, feeds it bare content wrapped as a native
 * document, and returns its state as text to compare. The live node count is taken before the
 * editor exists and compared after it is destroyed, so a node left without an owner fails the
 * test.
 */
#include "tests/editor/editor_fixture.h"

#include "core/model/ceq.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/native_document_io.h"
#include "tests/support/fake_services.h"

void EditorTest::SetUp() {
  notes = vq::test::install_fake_services();
  nodes_at_start = ceq::live_count();
  ed = std::make_unique<ceqn_editor>();
}

void EditorTest::TearDown() {
  ed.reset();
  // The editor, its undo steps and every copy free all their nodes.
  EXPECT_EQ(ceq::live_count(), nodes_at_start);
  vq::test::reset_fake_services();
}

void EditorTest::load(std::string_view content) {
  std::string t = "\\INFORMATION\r{\r\\CREATOR(Velmorant Pro Win v8.42)\r\\VERSION(5, 7, 0)\r}\r\r"
                  "\\SETTING\r{\r}\r\\CONTENT\r{\r";
  t += content;
  t += "\r}\r";
  ASSERT_TRUE(read_native_document(*ed, t));
  ed->relayout_full(ed->root);
  ed->caret_to_root_start();
}

std::string EditorTest::text() { return write_native_document(*ed); }

std::string EditorTest::content() {
  mystring out;
  ceqn_export_mgr::reset_fonts();
  ceqn_export_mgr::write_content(*ed, out);
  ceqn_export_mgr::reset_fonts();
  std::string s(out.data(), out.length());
  // Drop the block's frame: "\CONTENT\r{\r" ... "\r}\r".
  const size_t at = s.find("{\r");
  if (at != std::string::npos) s = s.substr(at + 2);
  while (!s.empty() && s.back() == '\r') s.pop_back();
  // Only one brace goes, the frame's own: "\B{\C(ab)}\r}\r" becomes "\B{\C(ab)}", whose last brace
  // belongs to the content.
  if (!s.empty() && s.back() == '}') s.pop_back();
  while (!s.empty() && s.back() == '\r') s.pop_back();
  return s;
}

ceq* nth_child(ceq* node, int n) {
  ceq* c = node ? node->child : nullptr;
  while (c && n-- > 0) c = c->next;
  return c;
}
