#include "tests/native/native_fixture.h"

#include "core/base/vq_error.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "core/native/ceqn_export_mgr.h"
#include "platform/clock_source.h"
#include "platform/fixed_clock_source.h"
#include "platform/fonts/fake_font_engine.h"
#include "platform/fonts/font_service.h"
#include "platform/notifier.h"

void NativeTest::SetUp() {
  auto n = std::make_unique<vq::platform::recording_notifier>();
  notes = n.get();
  vq::platform::set_notifier(std::move(n));
  vq::platform::set_clock(std::make_unique<vq::platform::fixed_clock_source>(
      vq::platform::local_time{2026, 12, 12, 4, 5, 6}));
  // Font lookups ("\FONT" faces) answer from fixed faces, not the system.
  vq::platform::set_font_service_for_tests(std::make_unique<vq::platform::fake_font_engine>());
  reset_user_settings();
  reset_run_state();
  ceqn_export_mgr::reset_options();
}

void NativeTest::TearDown() {
  vq::platform::reset_font_service();
  vq::platform::reset_notifier();
  vq::platform::reset_clock();
  reset_user_settings();
  reset_run_state();
  ceqn_export_mgr::reset_options();
}

ceq_ptr NativeTest::read(std::string_view text) {
  ceqn_import_mgr reader;
  return ceq_ptr(reader.read(text, 0));
}

std::string native_text(std::string_view content, std::string_view settings,
                        std::string_view version) {
  std::string t = "\\INFORMATION\r{\r\\CREATOR(Velmorant Pro Win v8.42)\r\\VERSION(";
  t += version;
  t += ")\r}\r\r\\SETTING\r{\r";
  t += settings;
  t += "}\r\\CONTENT\r{\r";
  t += content;
  t += "\r}\r";
  return t;
}
