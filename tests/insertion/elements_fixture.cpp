#include "tests/insertion/elements_fixture.h"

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

void ElementInsertTest::SetUp() {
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

void ElementInsertTest::TearDown() {
  // The record goes first: an undone insertion's node belongs to it.
  result.reset();
  ed.reset();
  EXPECT_EQ(ceq::live_count(), nodes_at_start);
  vq::platform::reset_font_service();
  vq::platform::reset_notifier();
  vq::platform::reset_clock();
  reset_user_settings();
  reset_run_state();
  ceqn_export_mgr::reset_options();
}

void ElementInsertTest::load(std::string_view content) {
  std::string t = "\\INFORMATION\r{\r\\CREATOR(Velmorant Pro Win v8.42)\r\\VERSION(5, 7, 0)\r}\r\r"
                  "\\SETTING\r{\r}\r\\CONTENT\r{\r";
  t += content;
  t += "\r}\r";
  ASSERT_TRUE(read_native_document(*ed, t));
  ed->relayout_full(ed->root);
  ed->caret_to_root_start();
  ed->update_current_attributes();
}

std::string ElementInsertTest::text() { return write_native_document(*ed); }

bool ElementInsertTest::round_trip(const std::function<bool(ceqn_do_result&)>& insert) {
  const std::string before = text();
  result = std::make_unique<ceqn_do_result>();
  if (!insert(*result)) {
    EXPECT_EQ(text(), before) << "a refused insertion changed the tree";
    return false;
  }
  ed->refresh_after_edit();
  const std::string after = text();
  ceq* const box = ed->cur_box;
  ceq* const item = ed->cur_item;
  EXPECT_TRUE(result->undo_insertion(*ed));
  ed->refresh_after_edit();
  EXPECT_EQ(text(), before);
  EXPECT_TRUE(result->redo_insertion(*ed));
  EXPECT_EQ(text(), after);
  EXPECT_EQ(ed->cur_box, box);
  EXPECT_EQ(ed->cur_item, item);
  return true;
}

ceq* child_at(ceq* node, int n) {
  ceq* c = node ? node->child : nullptr;
  while (c && n-- > 0) c = c->next;
  return c;
}
