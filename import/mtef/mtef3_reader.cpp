/*
 * Turns a stream of tagged records into native text by recursive descent. read_mtef3 resets the
 * format state, steps over the header and gives read_mtef3_record to the root reader; lines,
 * templates, piles, matrices and embellishment lists then call that same function for what they
 * hold. A call first applies the attribute records in front, which change the state shared by
 * later records, and then reads one object. A result of 0 marks an END, and -1 passes up until the
 * import is given up.
 */
#include "import/mtef/mtef3_reader.h"

#include <utility>
#include <vector>

#include "import/mtef/mtef_containers.h"
#include "import/mtef/mtef_output.h"
#include "import/mtef/mtef_reader_state.h"
#include "import/mtef/mtef_records.h"
#include "import/mtef/mtef_tables.h"

namespace {

// The values are the low four bits of a tag and their order matters: read_attributes tests the
// range k_ruler to k_subsym, and subtracts k_full to get a typesize.
enum record_kind : int32_t {
  k_end = 0, k_line, k_char, k_tmpl, k_pile, k_matrix, k_embell, k_ruler, k_font, k_size,
  k_full, k_sub, k_sub2, k_sym, k_subsym, k_invalid,
};

constexpr uint8_t k_option_nudge = 0x08;
// Ruler and embellished share one bit; the record type decides which is meant.
constexpr uint8_t k_option_ruler = 0x02;
constexpr uint8_t k_option_embellished = 0x02;
constexpr uint8_t k_option_automatic = 0x01;
constexpr size_t k_font_name_limit = 250;

int32_t read_line(mtef_reader_state& s, std::string& out, uint8_t options) {
  if (options == 1) return 1;  // a null line: nothing follows
  const int32_t depth = ++s.depth;
  if (options & k_option_nudge) mtef_skip_nudge(s);
  if (options & k_option_ruler) mtef_skip_ruler(s);
  out += "\\B";
  mtef_attributes a;
  a.level = s.level;
  write_mtef_attributes(out, a);
  out += '{';
  // An END right after the header is an empty line and is consumed here, so the list reader is not
  // entered.
  if ((s.mtef_peek() & 0x0F) == k_end) {
    s.mtef_skip(1);
  } else if (mtef_read_list(s, out, depth, &read_mtef3_record) < 0) {
    return -1;
  }
  out += '}';
  --s.depth;
  return s.overrun ? -1 : 1;
}

int32_t read_char(mtef_reader_state& s, std::string& out, uint8_t options) {
  if (options & k_option_nudge) mtef_skip_nudge(s);
  // The face is stored with 128 added: byte 150 is typeface 22.
  const int32_t typeface = s.mtef_read_byte() - 128;
  const uint16_t code = s.read_u16();  // 16 bits, low byte first
  std::string text;
  if (!mtef3_char_text(s, typeface, code, options & k_option_automatic, text)) {
    mtef_refuse(s, "a character of typeface 22 with no stretchy form (code " + std::to_string(code) + ")");
    return -1;
  }
  if (options & k_option_embellished) {
    // The first embellishment of the list ends up innermost.
    const int32_t depth = s.depth;
    std::vector<std::string> accents;
    for (;;) {
      std::string e;
      const int32_t r = mtef_read_embellishment_item(s, &read_mtef3_record, e);
      // Only an END met at the character's own depth closes the list; any other result but 1 is a
      // failure.
      if (r == 0 && s.depth == depth) break;
      if (r != 1) return -1;
      if (e.starts_with("\\A") && accents.size() < mtef_max_accents) accents.push_back(std::move(e));
    }
    text = mtef_with_accents(accents, text);
  }
  out += text;
  return s.overrun ? -1 : 1;
}

int32_t read_template(mtef_reader_state& s, std::string& out, uint8_t options) {
  const int32_t depth = ++s.depth;
  if (options & k_option_nudge) mtef_skip_nudge(s);
  const int32_t selector = s.read_signed();
  const int32_t variation = s.read_signed();
  const int32_t option = s.read_signed();
  // Checked before the body is read, so a refused template writes nothing.
  if (selector < 0 || selector > 48 || variation < 0 || variation > 10 || s.overrun) {
    mtef_refuse(s, "template selector " + std::to_string(selector) + " with variation " + std::to_string(variation));
    return -1;
  }
  if (read_mtef3_template_body(s, out, selector, variation, option) < 0) return -1;
  // Records the form did not take are read and dropped, up to the END that
  // closes the template, so the records after it are read in step.
  std::string unused;
  if (mtef_read_list(s, unused, depth, &read_mtef3_record) < 0) return -1;
  --s.depth;
  return s.overrun ? -1 : 1;
}

int32_t read_embell(mtef_reader_state& s, uint8_t options, bool for_character) {
  if (options & k_option_nudge) {
    ++s.depth;
    mtef_skip_nudge(s);
    --s.depth;
  }
  const std::string_view text = mtef3_embellishment(s.read_signed());
  // Outside a character's embellishment list the record is read but its text is dropped.
  if (for_character) s.embellishment = text;
  return s.overrun ? -1 : 1;
}

// Nothing of the font is kept; the record is only stepped over so the next tag is found.
void read_font(mtef_reader_state& s) {
  s.mtef_skip(2);  // typeface and style
  size_t taken = 0;
  while (taken < k_font_name_limit && !s.at_end() && s.mtef_peek() != 0) {
    s.mtef_skip(1);
    ++taken;
  }
  s.mtef_skip(1);
}

// Attribute records in front of an object; false when the data ends there.
bool read_attributes(mtef_reader_state& s) {
  for (;;) {
    if (s.at_end()) return false;
    const int32_t kind = s.mtef_peek() & 0x0F;
    if (kind < k_ruler || kind > k_subsym) return true;
    s.mtef_skip(1);
    switch (kind) {
      case k_ruler: mtef_skip_ruler(s); break;
      case k_font: read_font(s); break;
      case k_size: mtef_read_size(s); break;
      // Maps k_full to 0 and so on up to k_subsym, 4.
      default: mtef_set_typesize(s, kind - k_full); break;
    }
    if (s.overrun) return false;
  }
}

}  // namespace

int32_t read_mtef3_record(mtef_reader_state& s, std::string& out) {
  // The flag is taken and cleared at once, so records nested in this one do not inherit it.
  const bool embellishment_item = std::exchange(s.embellishment_item, false);
  mtef_nesting nest(s);
  if (!nest.ok() || !read_attributes(s)) return -1;
  const uint8_t tag = s.mtef_read_byte();
  // Tag 0x21, for example, is kind 1 with options 2: a line with a ruler.
  const auto options = static_cast<uint8_t>(tag >> 4);
  switch (tag & 0x0F) {
    case k_end: return 0;
    case k_line: return read_line(s, out, options);
    case k_char: return read_char(s, out, options);
    case k_tmpl: return read_template(s, out, options);
    case k_pile: return mtef_read_pile(s, out, options, &read_mtef3_record);
    case k_matrix: return mtef_read_matrix(s, out, options, &read_mtef3_record);
    case k_embell: return read_embell(s, options, embellishment_item);
    default:
      mtef_refuse(s, "record type " + std::to_string(tag & 0x0F));
      return -1;
  }
}

bool read_mtef3(mtef_reader_state& s, std::string& out) {
  s.level = 0;
  s.size_set = false;
  s.font_index = 0;
  s.face_bits = 0;
  s.font_style_set = false;
  s.mtef_font_list.clear();
  const uint8_t version = s.mtef_read_byte();
  if (version >= 2 && version <= 4) s.mtef_skip(4);  // platform, product, version, subversion
  // Collected apart from `out`, which stays untouched when the root cannot be read.
  std::string content;
  const bool ok = mtef_read_root(s, content, &read_mtef3_record) > 0;
  if (ok) write_mtef_document(s, content, out);
  s.mtef_font_list.clear();
  return ok;
}
