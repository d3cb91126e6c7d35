/*
 * Keeps the clipboard writer and the object translator in two service slots, each with a default
 * for running without the application. write_equation_to_clipboard goes through whichever writer
 * is in the slot at the time of the call. The default writer first parses the text, then clears
 * the clipboard and places the native forms.
 */
#include "editor/clipboard_hooks.h"

#include "core/model/ceq_tree.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_import_mgr.h"
#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/service_slot.h"

namespace {

namespace fmt = vq::platform::clipboard_format;

// The formats only the application's writer can make.
constexpr uint32_t k_needs_application = ~(clip_native | clip_native_text);

class no_object_translator final : public object_translator {
 public:
  // Clears `out` but leaves the refusal text as the caller passed it.
  bool translate(const vq::platform::data_object&, std::string& out, std::string&) override {
    out.clear();
    return false;
  }
};

// The slot is a function-local static, built on the first call, so it can be used while other
// static objects are still being initialised.
vq::platform::service_slot<clipboard_writer>& writer_slot() {
  static vq::platform::service_slot<clipboard_writer> s(
      []() -> std::unique_ptr<clipboard_writer> { return std::make_unique<headless_clipboard_writer>(); });
  return s;
}

vq::platform::service_slot<object_translator>& translator_slot() {
  static vq::platform::service_slot<object_translator> s(
      []() -> std::unique_ptr<object_translator> { return std::make_unique<no_object_translator>(); });
  return s;
}

}  // namespace

bool headless_clipboard_writer::write(std::string_view native_text, ceqn_editor&, uint32_t flags) {
  {
    // A trial read whose tree is thrown away at the end of the scope. It comes before clear(), so
    // text that cannot be parsed costs the user nothing on the clipboard.
    ceqn_import_mgr reader;
    reader.set_quiet(true);
    ceq_ptr tree(reader.read(native_text, 0));
    if (!tree) return false;
  }
  auto& board = vq::platform::get_clipboard();
  if (!board.clear()) return false;
  bool ok = true;
  // set_text stands before `&& ok`, so the second format is still tried after the first has
  // failed.
  if (flags & clip_native) ok = board.set_text(fmt::native, native_text) && ok;
  if (flags & clip_native_text) ok = board.set_text(fmt::text, native_text) && ok;
  // For clip_native | clip_latex the native form is placed, but the LaTeX bit is left in the mask
  // and the result is false.
  return ok && (flags & k_needs_application) == 0;
}

clipboard_writer& get_clipboard_writer() { return writer_slot().get(); }
clipboard_writer& set_clipboard_writer(std::unique_ptr<clipboard_writer> writer) {
  return writer_slot().set(std::move(writer));
}
void reset_clipboard_writer() { writer_slot().reset(); }

bool write_equation_to_clipboard(std::string_view native_text, ceqn_editor& editor, uint32_t flags) {
  return get_clipboard_writer().write(native_text, editor, flags);
}

object_translator& get_object_translator() { return translator_slot().get(); }
object_translator& set_object_translator(std::unique_ptr<object_translator> translator) {
  return translator_slot().set(std::move(translator));
}
void reset_object_translator() { translator_slot().reset(); }
