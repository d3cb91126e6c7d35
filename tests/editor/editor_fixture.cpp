#include "tests/editor/editor_fixture.h"

#include "core/model/ceq.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/native_document_io.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "platform/clock_source.h"
#include "platform/fixed_clock_source.h"
#include "platform/fonts/fake_font_engine.h"
#include "platform/fonts/font_service.h"
#include "platform/notifier.h"

void EditorTest::SetUp() {
  auto n = std::make_unique<vq::platform::recording_notifier>();
  notes = n.get();
  vq::platform::set_notifier(std::move(n));
  vq::platform::set_clock(std::make_unique<vq::platform::fixed_clock_source>(
      vq::platform::local_time{2026, 12, 12, 4, 5, 6}));
  vq::platform::set_font_service_for_tests(std::make_unique<vq::platform::fake_font_engine>());
  reset_user_settings();
  reset_run_state();
  ceqn_export_mgr::reset_options();
  nodes_at_start = ceq::live_count();
  ed = std::make_unique<ceqn_editor>();
}

void EditorTest::TearDown() {
  ed.reset();
  // The editor, its undo steps and every copy free all their nodes.
  EXPECT_EQ(ceq::live_count(), nodes_at_start);
  vq::platform::reset_font_service();
  vq::platform::reset_notifier();
  vq::platform::reset_clock();
  reset_user_settings();
  reset_run_state();
  ceqn_export_mgr::reset_options();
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
  if (!s.empty() && s.back() == '}') s.pop_back();
  while (!s.empty() && s.back() == '\r') s.pop_back();
  return s;
}

ceq* nth_child(ceq* node, int n) {
  ceq* c = node ? node->child : nullptr;
  while (c && n-- > 0) c = c->next;
  return c;
}
