#pragma once
// Services the fuzz targets set up once: message boxes answered without being
// shown, no font lookups per input, and box glyphs where layout runs.
#include <memory>
#include <string_view>

#include "core/services/user_settings.h"
#include "platform/fonts/fake_font_engine.h"
#include "platform/fonts/font_service.h"
#include "platform/notifier.h"

namespace fuzz_services {

// Answers every box without showing or keeping it.
class silent_notifier : public vq::platform::notifier {
 public:
  void show_ok(std::string_view, vq::platform::message_style) override {}
  bool ask_yes_no(std::string_view, vq::platform::message_style) override { return true; }
  void beep() override {}
};

// The silent notifier, and the reader's missing-font check off.
inline void quiet() {
  vq::platform::set_notifier(std::make_unique<silent_notifier>());
  get_user_settings().CheckMissingFont = 0;
}

// Box glyphs for every face: layout and drawing without font files.
inline void box_glyph_fonts() {
  vq::platform::set_font_service_for_tests(std::make_unique<vq::platform::fake_font_engine>());
}

}  // namespace fuzz_services
