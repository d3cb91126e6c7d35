#include "tests/support/fake_services.h"

#include <memory>

#include "core/native/ceqn_export_mgr.h"
#include "core/services/run_state.h"
#include "core/services/style_set_name.h"
#include "core/services/user_settings.h"
#include "editor/first_editor_setup.h"
#include "platform/clock_source.h"
#include "platform/fixed_clock_source.h"
#include "platform/fonts/fake_font_engine.h"
#include "platform/fonts/font_service.h"
#include "platform/notifier.h"

namespace vq::test {

vq::platform::recording_notifier* install_fake_services() {
  auto n = std::make_unique<vq::platform::recording_notifier>();
  vq::platform::recording_notifier* const notes = n.get();
  vq::platform::set_notifier(std::move(n));
  // "\DATE" and saved stamps read this fixed time.
  vq::platform::set_clock(std::make_unique<vq::platform::fixed_clock_source>(
      vq::platform::local_time{2026, 12, 12, 4, 5, 6}));
  // Font lookups ("\FONT" faces) answer from fixed faces, not the system.
  vq::platform::set_font_service_for_tests(std::make_unique<vq::platform::fake_font_engine>());
  reset_user_settings();
  reset_run_state();
  reset_style_set_name_source();
  ceqn_export_mgr::reset_options();
  // The first editor's font check would report the fake faces' absence in every test.
  first_editor_setup().done = true;
  return notes;
}

void reset_fake_services() {
  vq::platform::reset_font_service();
  vq::platform::reset_notifier();
  vq::platform::reset_clock();
  reset_user_settings();
  reset_run_state();
  reset_style_set_name_source();
  ceqn_export_mgr::reset_options();
}

vq::platform::fake_face box_face() {
  vq::platform::fake_face face = vq::platform::default_fake_face();
  face.ascent = 750;
  face.descent = 250;
  face.default_glyph = {500, 0, 500, 0, 500};
  return face;
}

}  // namespace vq::test
