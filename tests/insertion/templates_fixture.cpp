#include "tests/insertion/templates_fixture.h"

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
#include "platform/recording_notifier.h"

void TemplateInsertTest::SetUp() {
  vq::platform::set_notifier(std::make_unique<vq::platform::recording_notifier>());
  vq::platform::set_clock(std::make_unique<vq::platform::fixed_clock_source>(
      vq::platform::local_time{2026, 12, 12, 4, 5, 6}));
  vq::platform::set_font_service_for_tests(std::make_unique<vq::platform::fake_font_engine>());
  reset_user_settings();
  reset_run_state();
  ceqn_export_mgr::reset_options();
  nodes_at_start = ceq::live_count();
  ed = std::make_unique<ceqn_editor>();
}

void TemplateInsertTest::TearDown() {
  ed.reset();
  // Editor, undo records and selection copies free every node.
  EXPECT_EQ(ceq::live_count(), nodes_at_start);
  vq::platform::reset_font_service();
  vq::platform::reset_notifier();
  vq::platform::reset_clock();
  reset_user_settings();
  reset_run_state();
  ceqn_export_mgr::reset_options();
}

void TemplateInsertTest::load(std::string_view content) {
  std::string t = "\\INFORMATION\r{\r\\CREATOR(Velmorant Pro Win v8.42)\r\\VERSION(5, 7, 0)\r}\r\r"
                  "\\SETTING\r{\r}\r\\CONTENT\r{\r";
  t += content;
  t += "\r}\r";
  ASSERT_TRUE(read_native_document(*ed, t));
  ed->relayout_full(ed->root);
  ed->caret_to_root_start();
  ed->attributes_dirty = 1;
}

std::string TemplateInsertTest::text() { return write_native_document(*ed); }

namespace tmpl_test {

ceq* at(ceq* node, std::initializer_list<int> path) {
  for (int index : path) {
    ceq* c = node ? node->child : nullptr;
    for (int i = 0; c && i < index; ++i) c = c->next;
    node = c;
  }
  return node;
}

}  // namespace tmpl_test
