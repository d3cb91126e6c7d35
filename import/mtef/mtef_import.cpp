/*
 * Turns MathType data, either raw bytes or a text form that is decoded first, into native text
 * through the reader for its version. One shared reader state carries the data, position, defaults
 * and error text, so each call resets it before reading and drops the data once the reader is
 * done.
 */
#include "import/mtef/mtef_import.h"

#include "core/model/ceqn_table.h"
#include "import/mtef/mtef3_reader.h"
#include "import/mtef/mtef5_reader.h"
#include "import/mtef/mtef_reader_state.h"
#include "import/mtef/mtef_text.h"

namespace {

void load_defaults(mtef_reader_state& s) {
  for (int32_t i = 0; i < mtef_style_count; ++i) s.styles[i] = ceqn_table::get_default_style(i);
  for (int32_t i = 0; i < mtef_size_count; ++i) s.sizes[i] = ceqn_table::get_default_size(i);
  for (int32_t i = 0; i < mtef_spacing_count; ++i) s.spacings[i] = ceqn_table::get_default_spacing(i);
}

}  // namespace

std::string mtef_refusal_text() {
  const std::string& why = mtef_import_error();
  return why.empty() ? std::string("The MathType data holds no equation") : why;
}

bool import_mtef(const uint8_t* data, int64_t length, int32_t text_form, std::string& out) {
  mtef_reader_state& s = get_mtef_reader();
  s.position = 0;
  s.overrun = false;
  s.error.clear();
  s.pending_surrogate = 0;
  s.depth = 0;
  s.nesting = 0;
  s.level = 0;
  s.size_set = false;
  s.lsize = 0;
  s.dsize = 0;
  if (text_form) {
    if (decode_mtef_text(reinterpret_cast<const char*>(data), length, s.data) < 0) {
      s.error = "No MathType data in the text";
      return false;
    }
  } else {
    // Empty data has no version byte: nothing to read, as for an unknown version.
    s.data.assign(data, data + (data && length > 0 ? length : 0));
  }
  load_defaults(s);
  bool ok = true;
  // Empty data counts as version 0. A version with no reader leaves ok true, so the call succeeds
  // with nothing added to out and no error set.
  const int32_t version = s.data.empty() ? 0 : s.data[0];
  if (version == 1 || version == 2 || version == 3 || version == 4 || version == 101)
    ok = read_mtef3(s, out);
  else if (version == 5)
    ok = read_mtef5(s, out);
  s.data.clear();
  s.data.shrink_to_fit();
  s.position = 0;
  s.depth = 0;
  if (!ok) {
    // This empties out completely, including text it held before the call. A reason the reader has
    // already set is kept.
    out.clear();
    if (s.error.empty()) s.error = "Unreadable MathType data: the data ends inside an equation";
  }
  return ok;
}
