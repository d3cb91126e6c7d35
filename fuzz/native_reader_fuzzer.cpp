// libFuzzer target: the native equation text reader on arbitrary bytes.
// Whatever it accepts must write out again as a text it accepts.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/model/ceqn.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_document_settings.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_document_io.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "platform/notifier.h"

namespace {

// Answers every box without showing or keeping it.
class silent_notifier : public vq::platform::notifier {
 public:
  void show_ok(std::string_view, vq::platform::message_style) override {}
  bool ask_yes_no(std::string_view, vq::platform::message_style) override { return true; }
  void beep() override {}
};

bool set_up() {
  vq::platform::set_notifier(std::make_unique<silent_notifier>());
  get_user_settings().CheckMissingFont = 0;  // no font lookups per input
  get_user_settings().AlertDiffFormat = 1;   // exercise the version alert
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = set_up();
  (void)ready;
  std::string_view text(reinterpret_cast<const char*>(data), size);

  ceqn_document_settings settings;
  read_native_settings(text, settings);

  ceqn doc;
  if (read_native_document(doc, text)) {
    std::string written = write_native_document(doc);
    ceqn again;
    if (!read_native_document(again, written)) __builtin_trap();
  }
  reset_run_state();
  return 0;
}
