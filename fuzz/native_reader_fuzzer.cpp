// libFuzzer target: the native equation text reader on arbitrary bytes.
// Whatever it accepts is laid out, drawn on the null device (the plain walk
// and the screen render with its reuse of pixels), and must write out again
// as a text it accepts.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/native/ceqn_document_settings.h"
#include "core/native/native_document_io.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/null_dc.h"
#include "platform/fonts/fake_font_engine.h"
#include "platform/fonts/font_service.h"
#include "fuzz/fuzz_services.h"

namespace {

bool set_up() {
  fuzz_services::quiet();
  fuzz_services::box_glyph_fonts();
  get_user_settings().AlertDiffFormat = 1;  // exercise the version alert
  return true;
}

// Lays the document out and draws it: every node on the plain walk, then two
// screen renders (the second reuses the pixels of the first).
void lay_out_and_draw(ceqn_editor& doc) {
  doc.relayout_full(doc.root);
  vq::platform::null_dc dc;
  ceqn_draw plain;
  plain.set_editor(&doc);
  constexpr int32_t far = 1 << 28;
  plain.draw_node_plain(dc, doc.root, {0, 0}, myrect(-far, -far, far, far));
  ceqn_draw screen([](int32_t, int32_t) -> std::unique_ptr<vq::platform::dc> {
    return std::make_unique<vq::platform::null_dc>();
  });
  screen.set_editor(&doc);
  screen.view().visible = myrect(0, 0, 400, 200);
  if (!screen.resize_images()) return;
  screen.render();
  doc.relayout(doc.root);
  screen.render();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = set_up();
  (void)ready;
  std::string_view text(reinterpret_cast<const char*>(data), size);

  ceqn_document_settings settings;
  read_native_settings(text, settings);

  ceqn_editor doc;
  if (read_native_document(doc, text)) {
    lay_out_and_draw(doc);
    std::string written = write_native_document(doc);
    ceqn again;
    if (!read_native_document(again, written)) __builtin_trap();
  }
  reset_run_state();
  return 0;
}
