/*
 * Reads the "\SETTING" block of a native text into the document settings. Each line's keyword is
 * looked up in a table whose row names the handler, the least number of arguments and what happens
 * on an error. Lines of numbers are first tried in one pass and fall back to argument texts, so
 * their handlers are templates over both forms. Styles and spacings depend on the version, and
 * style names on the creator, so the information block has to be read before this one. The default
 * colours are filled in at the finish, once the lines had their chance to set some.
 */
#include "core/native/native_settings_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "core/base/vq_error.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_color_math.h"
#include "core/model/cunit.h"
#include "core/native/ceqn_document_settings.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/keyword_index.h"
#include "core/native/native_format.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "core/services/font_installed.h"


namespace {

using args_t = ceqn_args;
using numbers_t = plain_number_list;
using handler_t = void (*)(ceqn_import_mgr&, ceqn_document_settings&, const args_t&);

// The arguments of a line: texts to parse, or numbers read in one pass.
size_t count_of(const args_t& a) { return a.size(); }
size_t count_of(const numbers_t& a) { return a.count; }
// These overload pairs let one handler template serve both argument forms. They do not check i:
// the row's min_args has to cover it.
int32_t int_at(const args_t& a, size_t i) { return parse_int(a[i]); }
int32_t int_at(const numbers_t& a, size_t i) { return a.items[i].to_int(); }
double double_at(const args_t& a, size_t i) { return parse_double(a[i]); }
double double_at(const numbers_t& a, size_t i) { return a.items[i].to_double(); }
float float_at(const args_t& a, size_t i) { return parse_float(a[i]); }
// Keeps to the float range of parse_float, so that both forms obey the same rule.
float float_at(const numbers_t& a, size_t i) {
  const double v = double_at(a, i);
  if (v > std::numeric_limits<float>::max() || v < -std::numeric_limits<float>::max())
    throw_vq_error(vq_err_malformed_number);
  return static_cast<float>(v);
}

int32_t int_of(std::string_view text) { return parse_int(text); }
float float_of(std::string_view text) { return parse_float(text); }

// An index in 0..count-1, or -1 (negative and too large alike are ignored).
int32_t index_in(int32_t i, int32_t count) {
  // A negative index wraps to a large unsigned value, so one compare covers both ends.
  return static_cast<uint32_t>(i) < static_cast<uint32_t>(count) ? i : -1;
}
// The text is parsed first: an index out of range is ignored, but one that is no number still
// throws.
int32_t index_in(std::string_view text, int32_t count) { return index_in(int_of(text), count); }

void assign(mystring& out, std::string_view text) {
  out.assign_bytes(text.data(), static_cast<uint32_t>(text.size()));
}

// Arguments are the style's index, its font name and its face. A line with an unknown index is
// dropped before its face is parsed.
void read_style(ceqn_import_mgr&, ceqn_document_settings& s, const args_t& a) {
  int32_t i = index_in(a[0], ceqn_document_settings::style_count);
  if (i < 0) return;
  // Texts after version 388 list the styles in file order. Mapping each line
  // (rather than the whole table afterwards) keeps the defaults of styles the
  // text leaves out where they belong.
  if (s.version() > k_style_order_version) i = style_table_index_of_file_index(i);
  int32_t face = int_of(a[2]);
  // Names with "VQa " from a Mac creator carry the face as a suffix, which is cut off and replaces
  // the face argument: "VQa X Bold Italic" is stored as "VQa X" with face 3.
  if (!s.creator_is_mac || a[1].find("VQa ") == std::string_view::npos) {
    assign(s.styles[i].name, a[1]);
  } else {
    std::string name(a[1]);
    static constexpr struct {
      const char* suffix;
      int32_t face;
    } k_mac_suffixes[] = {{" Bold Italic", 3}, {" Bold", 1}, {" Italic", 2}};
    // The longest suffix has to come first: " Bold" would also match " Bold Italic" and leave "
    // Italic" in the name.
    for (const auto& m : k_mac_suffixes) {
      size_t at = name.find(m.suffix);
      if (at != std::string::npos) {
        name.erase(at, std::strlen(m.suffix));
        face = m.face;
        break;
      }
    }
    assign(s.styles[i].name, name);
  }
  s.styles[i].face = face;
}

template <class L>
void read_size(ceqn_import_mgr&, ceqn_document_settings& s, const L& a) {
  int32_t i = index_in(int_at(a, 0), ceqn_document_settings::size_count);
  if (i >= 0) s.sizes[i] = cunit(int_at(a, 1), float_at(a, 2));
}

// Largest spacing a text may set: 10,000 pt for a length, 10,000 for a
// percentage or a plain number, far beyond what the style pages accept.
// Larger values would only overflow the lengths the layout builds from them.
constexpr float k_spacing_limit = 10000.0f;

// Turns the limit into the line's own unit: at 72 points per unit it is about 138.9, while a unit
// without a length in points keeps 10,000.
float bounded_spacing(int32_t unit, float value) {
  // Comparisons with NaN are false, so the clamp below would not catch it.
  if (std::isnan(value)) return 0.0f;
  const float per_unit = points_per_unit(unit);
  const float limit = per_unit > 0.0f ? k_spacing_limit / per_unit : k_spacing_limit;
  return std::clamp(value, -limit, limit);
}

template <class L>
void read_spacing(ceqn_import_mgr&, ceqn_document_settings& s, const L& a) {
  int32_t i = index_in(int_at(a, 0), ceqn_document_settings::spacing_count);
  if (i < 0) return;
  const int32_t unit = int_at(a, 1);
  s.spacings[i] = cunit(unit, bounded_spacing(unit, float_at(a, 2)));
  // Replaces the value just stored. Version 5.1.0 compares as 510 and is still included; a text
  // with major version 0 keeps its own value.
  if (i == 129 && s.version_major != 0 && s.version() <= k_spacing_129_version)
    s.spacings[i] = cunit(cunit::percent, 0.0f);
}

template <class L>
void read_gap(ceqn_import_mgr&, ceqn_document_settings& s, const L& a) {
  // The table only asks for a minimum; a gap line must have exactly its row number and one value
  // per column.
  if (count_of(a) != 1 + ceqn_document_settings::gap_columns) throw_vq_error(vq_err_malformed_text);
  int32_t row = index_in(int_at(a, 0), ceqn_document_settings::gap_rows);
  int32_t values[ceqn_document_settings::gap_columns];
  // All values are parsed before the row is touched, so a bad number leaves no row half written,
  // and it throws even when the row is out of range.
  for (int32_t c = 0; c < ceqn_document_settings::gap_columns; ++c) values[c] = int_at(a, 1 + c);
  if (row >= 0) std::copy(std::begin(values), std::end(values), s.gaps[row]);
}

void read_font(ceqn_import_mgr& r, ceqn_document_settings&, const args_t& a) {
  int32_t index = int_of(a[0]);
  if (index < 0) return;
  native_settings_reader::font_line(r, index, a[1]);
}

void read_font_name(ceqn_import_mgr&, ceqn_document_settings& s, const args_t& a) {
  int32_t i = index_in(a[0], ceqn_document_settings::font_name_count);
  if (i < 0) return;
  assign(s.font_names[i], a[1]);
  // Overwrites one letter of the name just stored, at the position found. The letter follows from
  // the index modulo 16: 12 gives 'A', 13 gives 'B', and indexes 16 apart share a letter.
  if (const int32_t at = ceqn::variable_font_letter_at(a[1], i); at >= 0)
    s.font_names[i].set_char(static_cast<uint32_t>(at), static_cast<char>('A' + i % 16 - 12));
}

// A colour component: a fraction when the text holds a '.', else 0..255.
uint16_t component_of(std::string_view text) {
  // The point alone decides the scale: "1.0" is full intensity, 65535, but "1" is 257. "255" gives
  // 65535 and "0.5" rounds to 32768.
  double v = text.find('.') != std::string::npos ? parse_double(text) * 65535.0
                                                 : parse_double(text) * 257.0;
  return static_cast<uint16_t>(std::clamp(std::floor(v + 0.5), 0.0, 65535.0));
}

// Packs red into the low byte, then green, then blue: 255, 128, 0 becomes 0x0080FF. Models outside
// 1 to 4 are not converted and give 0, which is black.
uint32_t screen_of(const color_unit_t& c) {
  int32_t r = 0, g = 0, b = 0;
  if (c.model >= color_unit_t::model_rgb && c.model <= color_unit_t::model_rgb2)  // 1..4
    color_to_rgb8(c, r, g, b);
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
}

void set_name(color_unit_t& c, std::string_view name) {
  // Longer names are cut so that the terminating NUL still fits the fixed array.
  size_t n = std::min<size_t>(name.size(), sizeof c.name - 1);
  std::memcpy(c.name, name.data(), n);
  c.name[n] = '\0';
}

void read_clr(ceqn_import_mgr&, ceqn_document_settings& s, const args_t& a) {
  color_unit_t c = {};
  c.id = int_of(a[0]);
  set_name(c, a[1]);
  c.model = static_cast<uint16_t>(int_of(a[2]));
  c.flag = static_cast<uint16_t>(int_of(a[3]));
  for (int i = 0; i < 4; ++i) c.component[i] = static_cast<uint16_t>(std::clamp(int_of(a[4 + i]), 0, 65535));
  c.tint = float_of(a[8]);
  // The tenth argument is optional; nine are enough for the table.
  c.extra = a.size() > 9 ? static_cast<uint32_t>(int_of(a[9])) : 1;
  // Comes last because it reads the model and the components set above.
  c.screen = screen_of(c);
  s.colors.add_entry_with_id(c);
  // From here on "\COLOR" lines are ignored; those read earlier have already been added.
  s.clr_seen = true;
}

void read_color(ceqn_import_mgr&, ceqn_document_settings& s, const args_t& a) {
  if (s.clr_seen) return;
  color_unit_t c = {};
  c.id = int_of(a[0]);
  set_name(c, a[1]);
  for (int i = 0; i < 3; ++i) c.component[i] = component_of(a[2 + i]);
  c.tint = float_of(a[5]);
  // Has to be set before screen_of, which would give 0 for the model left at zero.
  c.model = color_unit_t::model_rgb;
  c.flag = 1;
  c.extra = 1;
  c.screen = screen_of(c);
  s.colors.add_entry_with_id(c);
}

template <class L>
void read_background(ceqn_import_mgr&, ceqn_document_settings& s, const L& a) {
  int32_t id = int_at(a, 0);
  // Ids of 1 and below all become 0.
  s.background_color = id > 1 ? id : 0;
}

template <class L>
void read_sum(ceqn_import_mgr&, ceqn_document_settings& s, const L& a) {
  s.sum_variant = int_at(a, 0);
}

template <class L>
void read_int(ceqn_import_mgr&, ceqn_document_settings& s, const L& a) {
  s.integral_variant = int_at(a, 0);
}

template <class L>
void read_root(ceqn_import_mgr&, ceqn_document_settings& s, const L& a) {
  for (int i = 0; i < 5; ++i) s.root_constants[i] = float_at(a, i);
}

// Arrowheads: n, scale, length, height, then n points. An outline of fewer
// than 2 points, more points than the text supplies, or a scale below 1
// (the arrow sizing divides by it) keeps the current arrowhead.
template <class L>
void read_arrowhead(const L& a, ceqn_glyph& out) {
  int32_t n = int_at(a, 0);
  int32_t scale = int_at(a, 1);
  int32_t length = int_at(a, 2);
  int32_t height = int_at(a, 3);
  // The row's minimum of 4 arguments keeps this unsigned subtraction from wrapping. Ten arguments
  // hold 3 points; an odd one left over is not counted.
  size_t pairs = (count_of(a) - 4) / 2;
  // The sizes are unsigned in the model's terms: a negative one is damage,
  // and the head it would draw runs off the picture.
  if (n < 2 || static_cast<size_t>(n) > pairs || scale < 1 || length < 0 || height < 0) return;
  // The size was checked against the points present, so a huge n in the text cannot ask for a huge
  // buffer.
  std::vector<mypoint> pts(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) pts[i] = mypoint(int_at(a, 4 + 2 * i), int_at(a, 5 + 2 * i));
  out.set(n, scale, length, height, pts.data(), pts.size());
}

template <class L>
void read_arrow_left(ceqn_import_mgr&, ceqn_document_settings& s, const L& a) {
  read_arrowhead(a, s.left_arrowhead);
}
template <class L>
void read_arrow_right(ceqn_import_mgr&, ceqn_document_settings& s, const L& a) {
  read_arrowhead(a, s.right_arrowhead);
}

template <class L>
void read_glyph(ceqn_import_mgr&, ceqn_document_settings&, const L& a) {
  // The values are not kept: parsing them only makes a malformed number end the read.
  for (int i = 0; i < 7; ++i) double_at(a, i);
}

using numbers_handler_t = void (*)(ceqn_import_mgr&, ceqn_document_settings&, const numbers_t&);

// One keyword of the block. Handlers index their arguments without a check of their own, so
// min_args must cover the highest index a handler reads unconditionally. numbers stays null for
// lines that hold names or need the text itself.
struct setting_row {
  std::string_view keyword;
  size_t min_args;
  handler_t handler;
  bool errors_skip;  // a bad line is skipped instead of ending the read
  // Lines of numbers only: read in one pass when they are all plain.
  numbers_handler_t numbers = nullptr;
};

// Rows whose arguments are all numbers read both ways.
#define VQ_NUMBERS(h) h<args_t>, false, h<numbers_t>
// For spacing lines: the value is computed before it is stored, so a skipped line leaves the
// earlier spacing in place.
#define VQ_NUMBERS_SKIP(h) h<args_t>, true, h<numbers_t>

// clang-format off
constexpr setting_row k_setting_rows[] = {
    {"\\STYLE",      3,  read_style,       false},
    {"\\st",         3,  read_style,       false},
    {"\\SIZE",       3,  VQ_NUMBERS(read_size)},
    {"\\sz",         3,  VQ_NUMBERS(read_size)},
    {"\\SPACING",    3,  VQ_NUMBERS_SKIP(read_spacing)},
    {"\\sp",         3,  VQ_NUMBERS_SKIP(read_spacing)},
    {"\\GAP",        12, VQ_NUMBERS(read_gap)},
    {"\\FONT",       2,  read_font,        false},
    {"\\VQFONTS",    2,  read_font_name,   false},
    {"\\mf",         2,  read_font_name,   false},
    {"\\CLR",        9,  read_clr,         false},
    {"\\COLOR",      6,  read_color,       false},
    {"\\BKCLR",      1,  VQ_NUMBERS(read_background)},
    {"\\SUM",        1,  VQ_NUMBERS(read_sum)},
    {"\\INT",        1,  VQ_NUMBERS(read_int)},
    {"\\ROOT",       5,  VQ_NUMBERS(read_root)},
    {"\\ARROWLEFT",  4,  VQ_NUMBERS(read_arrow_left)},
    {"\\al",         4,  VQ_NUMBERS(read_arrow_left)},
    {"\\ARROWRIGHT", 4,  VQ_NUMBERS(read_arrow_right)},
    {"\\ar",         4,  VQ_NUMBERS(read_arrow_right)},
    {"\\GLYPH",      7,  VQ_NUMBERS(read_glyph)},
};
// clang-format on

#undef VQ_NUMBERS
#undef VQ_NUMBERS_SKIP

// Long and short spellings, such as "\SIZE" and "\sz", are separate rows that share a handler.
constexpr keyword_index k_settings(k_setting_rows);

const setting_row* find_row(std::string_view keyword) { return k_settings.find(keyword); }

}  // namespace

void native_settings_reader::read_block(ceqn_import_mgr& reader) {
  native_lexer& lex = reader.lex_;
  lex.open_block(native_token::setting);
  std::string_view keyword;
  while (lex.next_in_block(keyword)) {
    const setting_row* row = find_row(keyword);
    // An unknown keyword is passed over together with its bracket groups, so it does not end the
    // read.
    if (!row) {
      lex.skip_element_args();
      continue;
    }
    numbers_t numbers;
    // When this declines, the position is back where it was, and read_arguments starts on the same
    // list.
    const bool plain = row->numbers && lex.read_plain_numbers('(', ')', numbers);
    args_t args;
    // Stands outside the try: a broken list ends the read even for rows that skip errors. Once it
    // has succeeded the whole line is taken, so skipping simply goes on to the next keyword.
    if (!plain) lex.read_arguments('(', ')', args);
    try {
      if (plain) {
        if (numbers.count < row->min_args) throw_vq_error(vq_err_malformed_text);
        row->numbers(reader, reader.settings(), numbers);
      } else {
        if (args.size() < row->min_args) throw_vq_error(vq_err_malformed_text);
        row->handler(reader, reader.settings(), args);
      }
    } catch (const vq_error& e) {
      if (row->errors_skip && (e.code() == vq_err_malformed_text || e.code() == vq_err_malformed_number))
        continue;
      rethrow_number_as_text(e);
    }
  }
}

void native_settings_reader::font_line(ceqn_import_mgr& reader, int32_t index, std::string_view face) {
  // A repeated index replaces the face here, while the list below gets a further pair and keeps
  // the order of the lines.
  reader.fonts_[index] = std::string(face);
  reader.head_fonts_.emplace_back(index, face);
  // The installed fonts are asked only when the user setting is on.
  if (get_user_settings().CheckMissingFont && !is_font_installed(std::string(face).c_str()))
    get_run_state().add_missing_font(face);
}

// Has to follow the settings lines: one colour from "\CLR" or "\COLOR" is enough to leave the
// table as the text gave it.
void native_settings_reader::finish(ceqn_import_mgr& reader) {
  ceqn_document_settings& s = reader.settings();
  if (s.colors.get_count() == 0) s.colors.ensure_default();
}
