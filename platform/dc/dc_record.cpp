/*
 * Turns a recorded call into one line of text: the operation's name, its arguments, then any text
 * in quotes. Names are found by enum value, so the table must follow the order of dc_op; the
 * assertion checks only the count.
 */
#include "platform/dc/dc_record.h"

#include <iterator>

namespace vq::platform {
namespace {

// clang-format off
constexpr const char* op_names[] = {
    "select_pen", "select_brush", "select_font", "set_text_color", "set_bk_color",
    "set_bk_mode", "set_mix_mode", "set_window_origin", "set_viewport_origin",
    "move_to", "line_to", "polyline", "polygon", "rectangle", "ellipse", "round_rect",
    "arc", "fill_rect", "begin_path", "end_path", "fill_path", "stroke_path",
    "stroke_and_fill_path", "text_out", "fill_region", "select_clip", "bit_blt",
    "set_metafile",
};
// clang-format on
static_assert(std::size(op_names) == std::size_t(dc_op::set_metafile) + 1);

}  // namespace

const char* dc_op_name(dc_op op) {
  const auto i = std::size_t(op);
  // A value beyond the table gives "?" instead of reading past its end.
  return i < std::size(op_names) ? op_names[i] : "?";
}

std::string dc_record::to_string() const {
  std::string s = dc_op_name(op);
  for (const auto a : args) s += ' ' + std::to_string(a);
  if (!text.empty()) {
    s += " '";
    // Unsigned, so that c >> 4 stays a valid index: byte 0x81 gives digits 8 and 1, written \x81.
    for (const unsigned char c : text) {
      if (c >= 32 && c < 127) {
        s += char(c);
      } else {
        static const char hex[] = "0123456789ABCDEF";
        s += "\\x";
        s += hex[c >> 4];
        s += hex[c & 15];
      }
    }
    s += '\'';
  }
  return s;
}

}  // namespace vq::platform
