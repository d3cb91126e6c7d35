#pragma once
// The one writer of equations to the clipboard: the native text and the flag
// word of the copy command choose the formats, which are placed in a fixed
// order: the object formats (embedded_object_formats.h), the native format,
// PNG, bitmap, enhanced metafile, then at most one converted text (a later
// text replaces an earlier one). The equation is read into a document of its
// own, so the caller's document is never borrowed.
#include <cstdint>
#include <string_view>

#include "editor/clipboard_hooks.h"

class equation_clipboard_writer final : public clipboard_writer {
 public:
  bool write(std::string_view native_text, ceqn_editor& editor, uint32_t flags) override;
};

// The text converted for one text bit of the flag word; false with the
// converter's error shown. `text` is what goes to CF_TEXT.
bool convert_clipboard_text(ceqn_editor& doc, std::string_view native_text, uint32_t flags, std::string& text);
