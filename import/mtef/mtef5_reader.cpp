/*
 * Reads the version 5 record stream, in which a tag is a whole byte and options follow in a byte
 * of their own. read_mtef5 resets the state, passes the header and the leading definitions, and
 * gives read_mtef5_object to the root reader. That function applies attribute records to the
 * shared state until an object comes, then reads it; lines, piles, matrices and embellishment
 * lists call it again for their contents. A result of 1 is a record read, 0 an END and -1 a
 * failure. Text reaches the output only when the whole equation has been read.
 */
#include "import/mtef/mtef5_reader.h"

#include <memory>
#include <utility>

#include "import/mtef/mtef_containers.h"
#include "import/mtef/mtef_output.h"
#include "import/mtef/mtef_reader_state.h"
#include "import/mtef/mtef_records.h"

namespace {

// The order matters: attribute_step tells objects, attributes and definitions apart by ranges of
// these values.
enum tag : uint8_t {
  k_end = 0, k_line, k_char, k_tmpl, k_pile, k_matrix, k_embell, k_ruler, k_font_style_def, k_size,
  k_full, k_sub, k_sub2, k_sym, k_subsym, k_color, k_color_def, k_font_def, k_eqn_prefs, k_encoding_def,
  k_first_unknown,
};

constexpr uint8_t k_option_nudge = 0x08;
constexpr uint8_t k_option_ruler = 0x02;
constexpr int32_t k_nibble_end = 15;
constexpr int32_t k_longest_dimension = 64;  // half-bytes; real ones hold about a dozen

// A definition index: one byte, or 255 and a 16-bit value.
int32_t read_index(mtef_reader_state& s) {
  const uint8_t b = s.mtef_read_byte();
  // The bytes 255, 0x2C, 0x01 give 300, as the low byte comes first.
  return b == 255 ? s.read_u16() : b;
}

int32_t read_nibble(mtef_reader_state& s) {
  // The high half is handed out first and the low half waits in the state: 0x3F gives 3, then 15.
  if (s.nibble_pending) {
    s.nibble_pending = false;
    return s.nibble_byte & 0x0F;
  }
  s.nibble_byte = s.mtef_read_byte();
  s.nibble_pending = true;
  return s.nibble_byte >> 4;
}

// A unit half-byte, then half-bytes up to and including the end mark.
void skip_dimension(mtef_reader_state& s) {
  read_nibble(s);
  // The bound ends the loop even if no end mark comes.
  for (int32_t n = 0; n < k_longest_dimension && !s.overrun; ++n) {
    if (read_nibble(s) == k_nibble_end) return;
  }
}

void read_eqn_prefs(mtef_reader_state& s) {
  s.mtef_read_byte();  // options
  s.nibble_pending = false;
  for (int32_t list = 0; list < 2 && !s.overrun; ++list) {  // sizes, then spacings
    // High half first: two statements, as the operands of "|" have no order.
    const int32_t high = read_nibble(s);
    // Half-bytes 1 and 2 make a count of 18.
    const int32_t count = high << 4 | read_nibble(s);
    for (int32_t i = 0; i < count && !s.overrun; ++i) skip_dimension(s);
  }
  // The lists may stop in the middle of a byte; its other half is dropped, since the style count
  // starts on a whole byte.
  s.nibble_pending = false;
  const int32_t styles = s.read_signed();
  if (styles > 0) s.mtef_skip(static_cast<size_t>(styles) * 2);
}

void read_color_def(mtef_reader_state& s) {
  const uint8_t options = s.mtef_read_byte();
  s.mtef_skip(options & 0x01 ? 8 : 6);  // c, m, y, k or r, g, b
  if (options & 0x04) s.read_name(s.name_buffer);
}

bool read_font_def(mtef_reader_state& s) {
  auto def = std::make_unique<font_def_t>();
  def->enc_def_index = read_index(s);
  s.read_name(s.name_buffer);
  def->name = s.name_buffer;
  s.mtef_font_list.push_back(std::move(def));
  return !s.overrun;
}

// Reads one definition record after its tag; false when it cannot be read.
bool read_definition(mtef_reader_state& s, uint8_t t) {
  switch (t) {
    case k_color_def: read_color_def(s); break;
    case k_font_def: return read_font_def(s);
    case k_eqn_prefs: read_eqn_prefs(s); break;
    default: s.read_name(s.name_buffer); break;  // encoding definition
  }
  return !s.overrun;
}

void read_font_style_def(mtef_reader_state& s) {
  // Stored indexes count from one, so 1 becomes 0.
  s.font_index = static_cast<int16_t>(read_index(s) - 1);
  const uint8_t style = s.mtef_read_byte();
  int16_t bits = 0;
  for (int32_t b = 0; b < 5; ++b) {
    // Each style bit moves up one place, as 1 stands for no style at all: style 3 gives 2 | 4 = 6,
    // style 0 gives 1.
    if (style & (1 << b)) bits = static_cast<int16_t>(bits | 2 << b);
  }
  s.face_bits = style == 0 ? 1 : bits;
  s.font_style_set = true;
}

enum class step { more, object, failure };

step attribute_step(mtef_reader_state& s) {
  if (s.position >= s.mtef_length()) return step::failure;  // the data ends where an object should be
  const uint8_t t = s.mtef_peek();
  // Objects and definitions stay unread, so the caller reads the tag itself.
  if (t <= k_embell || (t >= k_color_def && t <= k_encoding_def)) return step::object;
  if (t >= k_first_unknown) return step::failure;
  s.mtef_skip(1);
  switch (t) {
    case k_ruler: mtef_skip_ruler(s); break;
    case k_font_style_def: read_font_style_def(s); break;
    case k_size: mtef_read_size(s); break;
    // The colour index is read only to get past it.
    case k_color: read_index(s); break;
    default: mtef_set_typesize(s, t - k_full); break;
  }
  return s.overrun ? step::failure : step::more;
}

int32_t read_line(mtef_reader_state& s, std::string& out) {
  const uint8_t options = s.mtef_read_byte();
  if (options == 1) return 1;  // a null line
  const int32_t depth = ++s.depth;
  if (options & k_option_nudge) mtef_skip_nudge(s);
  if (options & k_option_ruler) mtef_skip_ruler(s);
  out += "\\B";
  mtef_attributes a;
  a.level = s.level;
  write_mtef_attributes(out, a);
  out += '{';
  // An empty line's END is consumed here, without entering the list reader.
  if (s.mtef_peek() == k_end) {
    s.mtef_skip(1);
  } else if (mtef_read_list(s, out, depth, &read_mtef5_object) < 0) {
    return -1;
  }
  out += '}';
  --s.depth;
  return 1;
}

}  // namespace

int32_t read_mtef5_object(mtef_reader_state& s, std::string& out) {
  // Cleared on entry, so only this record, not those nested in it, counts as a character's
  // embellishment.
  const bool embellishment_item = std::exchange(s.embellishment_item, false);
  mtef_nesting nest(s);
  if (!nest.ok()) return -1;
  for (step st = attribute_step(s); st != step::object; st = attribute_step(s)) {
    if (st == step::failure) return -1;
  }
  const uint8_t t = s.mtef_read_byte();
  int32_t r = -1;
  switch (t) {
    case k_end: return 0;
    case k_line: r = read_line(s, out); break;
    case k_char: r = read_mtef5_char(s, out); break;
    case k_tmpl: r = read_mtef5_template(s, out); break;
    case k_pile: r = mtef_read_pile(s, out, s.mtef_read_byte(), &read_mtef5_object); break;
    case k_matrix: r = mtef_read_matrix(s, out, s.mtef_read_byte(), &read_mtef5_object); break;
    case k_embell: {
      std::string text;
      r = read_mtef5_embell(s, text);
      if (embellishment_item) s.embellishment = std::move(text);
      break;
    }
    // Colour and font definitions may also stand between objects and write no text. The other two
    // definition tags are accepted only ahead of the root, in read_mtef5.
    case k_color_def:
    case k_font_def: r = read_definition(s, t) ? 1 : -1; break;
    default: return -1;
  }
  // Overruns inside the record readers are caught here, so those readers need not test for them at
  // their end.
  return r < 0 || s.overrun ? -1 : 1;
}

bool read_mtef5(mtef_reader_state& s, std::string& out) {
  s.level = 0;
  s.size_set = false;
  s.font_style_set = false;
  s.font_index = 0;
  s.face_bits = 0;
  s.mtef_font_list.clear();
  // Header: version, platform, product, product version, subversion, the
  // application key and the equation options; nothing in it is tested.
  s.mtef_skip(5);
  s.read_name(s.name_buffer);
  s.mtef_read_byte();
  bool ok = !s.overrun;
  // Definitions ahead of the root are taken here, so the fonts are listed before any character is
  // read.
  while (ok && s.mtef_peek() >= k_color_def && s.mtef_peek() <= k_encoding_def && !s.at_end()) {
    ok = read_definition(s, s.mtef_read_byte());
  }
  std::string content;
  ok = ok && mtef_read_root(s, content, &read_mtef5_object) > 0;
  if (ok) write_mtef_document(s, content, out);
  s.mtef_font_list.clear();
  return ok;
}
