#pragma once
// Shared by the foreign-format reader fuzz targets: what a reader converts
// successfully, the editor's own reader must load without a message.
#include <memory>
#include <string>
#include <string_view>

#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "platform/notifier.h"

namespace foreign_fuzz {

// Counts the boxes the editor would show instead of showing them.
class counting_notifier : public vq::platform::notifier {
 public:
  void show_ok(std::string_view, vq::platform::message_style) override { ++messages; }
  bool ask_yes_no(std::string_view, vq::platform::message_style) override {
    ++messages;
    return true;
  }
  void beep() override {}
  int messages = 0;
};

inline counting_notifier& notes() {
  static counting_notifier* installed = [] {
    auto owned = std::make_unique<counting_notifier>();
    counting_notifier* raw = owned.get();
    vq::platform::set_notifier(std::move(owned));
    get_user_settings().CheckMissingFont = 0;
    get_user_settings().AlertDiffFormat = 0;
    return raw;
  }();
  return *installed;
}

// Traps when a converted text does not load cleanly.
inline void check_editor_reads(const std::string& native) {
  counting_notifier& counter = notes();
  counter.messages = 0;
  ceqn doc;
  if (!read_native_document(doc, native) || counter.messages != 0) __builtin_trap();
  reset_run_state();
}

}  // namespace foreign_fuzz
