#pragma once
// The system clipboard: a data object that can be emptied and filled. The
// window installs its toolkit's back-end; until then the process clipboard is
// an in-memory one, which is also what tests use.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/clipboard/data_object.h"

namespace vq::platform {

class clipboard : public data_object {
 public:
  // Empties the clipboard (this program becomes its owner); false when it
  // cannot be opened.
  virtual bool clear() = 0;
  // Places one format, replacing an earlier one of the same name; false when
  // it could not be placed.
  virtual bool set_data(std::string_view format, std::span<const uint8_t> bytes) = 0;

  // A text format: the bytes and a terminating zero byte.
  bool set_text(std::string_view format, std::string_view text);
};

clipboard& get_clipboard();
// Installs a clipboard (the window's back-end, or a test's) and returns it.
clipboard& set_clipboard(std::unique_ptr<clipboard> c);
// Back to a fresh, empty in-memory clipboard.
void reset_clipboard();

}  // namespace vq::platform
