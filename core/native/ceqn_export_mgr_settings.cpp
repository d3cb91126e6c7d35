// The information and setting blocks of the native writer.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/model/ceqn.h"
#include "core/native/ceqn_document_settings.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/native_format.h"
#include "core/native/native_write.h"
#include "core/services/native_date.h"
#include "core/services/style_set_name.h"
#include "core/services/user_settings.h"
#include "core/tables/default_tables.h"
#include "platform/number_format.h"

namespace {


void line_end(mystring& out) { native_put(out, k_native_eol); }

constexpr std::string_view k_eol{&k_native_eol, 1};

// keyword "(" ... ")" CR with the arguments given as already formatted pieces.
void put_line(mystring& out, std::string_view keyword, std::initializer_list<std::string_view> args) {
  native_put(out, keyword);
  native_put(out, '(');
  bool first = true;
  for (std::string_view a : args) {
    if (!first) native_put(out, ',');
    native_put(out, a);
    first = false;
  }
  native_put(out, ')');
  line_end(out);
}

std::string escaped(std::string_view v) {
  mystring tmp;
  native_put_escaped(tmp, v);
  return std::string(tmp.view());
}

// Title bytes 0..31 and 128..255 become spaces; an empty title has a name.
std::string title_text(const mystring& title) {
  std::string t(title.view());
  if (t.empty()) return std::string(native_token::untitled);
  for (char& c : t) {
    auto b = static_cast<uint8_t>(c);
    if (b < 32 || b >= 128) c = ' ';
  }
  return escaped(t);
}

// Tints keep their one-decimal form ("1.0") when it reads back exactly, and
// otherwise get the digits they need, so a save never changes a tint.
std::string tint_text(float tint) {
  std::string one_decimal = vq::platform::format_fixed(tint, 1, 2);
  auto back = vq::platform::parse_float(one_decimal);
  return back && *back == tint ? one_decimal : vq::platform::format_shortest(tint);
}

// A screen channel (0..255) as a fraction of 255: 256 texts, made once.
const std::string& channel_text(uint8_t channel) {
  static const auto table = [] {
    std::array<std::string, 256> t;
    for (size_t v = 0; v < t.size(); ++v) t[v] = vq::platform::format_fixed(static_cast<double>(v) / 255.0);
    return t;
  }();
  return table[channel];
}

// The built-in colours all have tint 1.
std::string tint_text_of(float tint) {
  static const std::string full = tint_text(1.0f);
  return tint == 1.0f ? full : tint_text(tint);
}

// The settings lines are written through a text_sink: fixed texts of the
// code, and the values of the document formatted.
class text_sink {
 public:
  explicit text_sink(mystring& out) : out_(out) {}
  // Fixed text of the writer: a literal, the same for every document.
  template <size_t N>
  void fixed(const char (&text)[N]) { native_put(out_, std::string_view(text, N - 1)); }
  // The short or the long form of a keyword, as the compact format wants.
  template <size_t N, size_t M>
  void keyword(bool compact, const char (&short_form)[N], const char (&long_form)[M]) {
    native_put(out_, compact ? std::string_view(short_form, N - 1) : std::string_view(long_form, M - 1));
  }
  // A line's number in its table: the loop's count, no value of the document.
  void index(int32_t i) { native_put_int(out_, i); }
  void escaped(std::string_view text) { native_put_escaped(out_, text); }
  void integer(int64_t v) { native_put_int(out_, v); }
  void real(float v) { native_put_float(out_, v); }
  void root_constant(double v) { native_put(out_, vq::platform::format_g(v, 4)); }
  void tint(float v) { native_put(out_, tint_text_of(v)); }
  void channel(uint8_t v) { native_put(out_, channel_text(v)); }
  void end_line() {
    native_put(out_, ')');
    line_end(out_);
  }

 private:
  mystring& out_;
};

// keyword, then per entry: index "," unit "," value ")" CR.
template <size_t N, size_t M>
void put_units(text_sink& sink, bool compact, const char (&short_form)[N], const char (&long_form)[M],
               const cunit* units, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    sink.keyword(compact, short_form, long_form);
    sink.index(i);
    sink.fixed(",");
    sink.integer(units[i].unit);
    sink.fixed(",");
    sink.real(units[i].value);
    sink.end_line();
  }
}

void put_arrowhead(text_sink& sink, const ceqn_glyph& g) {
  sink.integer(g.point_count);
  for (int32_t v : {g.scale, g.length, g.height}) {
    sink.fixed(",");
    sink.integer(v);
  }
  for (size_t i = 0; i < g.points.size() && i < static_cast<size_t>(g.point_count); ++i) {
    sink.fixed(",");
    sink.integer(g.points[i].x);
    sink.fixed(",");
    sink.integer(g.points[i].y);
  }
  sink.end_line();
}

void put_colors(ceqn& doc, text_sink& sink) {
  for (uint32_t i = 0; i < doc.colors.get_count(); ++i) {
    color_unit_t c;
    if (!doc.colors.get_entry(i, c)) continue;
    sink.fixed("\\CLR(");
    sink.integer(c.id);
    sink.fixed(",");
    sink.escaped(c.name);
    for (int64_t v : {int64_t{c.model}, int64_t{c.flag}, int64_t{c.component[0]}, int64_t{c.component[1]},
                      int64_t{c.component[2]}, int64_t{c.component[3]}}) {
      sink.fixed(",");
      sink.integer(v);
    }
    sink.fixed(",");
    sink.tint(c.tint);
    // The 32-bit word as read: "%d", which the reader takes back.
    sink.fixed(",");
    sink.integer(static_cast<int32_t>(c.extra));
    sink.end_line();
  }
  for (uint32_t i = 0; i < doc.colors.get_count(); ++i) {
    color_unit_t c;
    if (!doc.colors.get_entry(i, c)) continue;
    sink.fixed("\\COLOR(");
    sink.integer(c.id);
    sink.fixed(",");
    sink.escaped(c.name);
    for (int shift : {0, 8, 16}) {
      sink.fixed(",");
      sink.channel(static_cast<uint8_t>(c.screen >> shift));
    }
    sink.fixed(",");
    sink.tint(c.tint);
    sink.end_line();
  }
  sink.fixed("\\BKCLR(");
  sink.integer(doc.background_color);
  sink.end_line();
}

// The lines from the set name to the arrowheads: most of the block, the
// same for every equation of a document.
void put_table_lines(ceqn& doc, text_sink& sink, std::string_view set_name, bool compact) {
  // Escaped, although readers skip the line: a set named "a (2)" must not
  // end the group early and spoil the whole text.
  sink.fixed("\\SSNAME(");
  sink.escaped(set_name);
  sink.end_line();
  for (int32_t f = 0; f < k_style_count; ++f) {
    const ceqn_style& s = doc.styles[style_table_index_of_file_index(f)];
    sink.keyword(compact, "\\st(", "\\STYLE(");
    sink.index(f);
    sink.fixed(",");
    sink.escaped(s.name.view());
    sink.fixed(", ");
    sink.integer(s.face);
    sink.end_line();
  }
  put_units(sink, compact, "\\sz(", "\\SIZE(", doc.sizes, k_size_count);
  put_units(sink, compact, "\\sp(", "\\SPACING(", doc.spacings, k_spacing_count);
  for (int32_t r = 0; r < k_gap_rows; ++r) {
    sink.fixed("\\GAP(");
    sink.index(r);
    for (int32_t c = 0; c < k_gap_columns; ++c) {
      sink.fixed(",");
      sink.integer(doc.gap_table[r][c]);
    }
    sink.end_line();
  }
  sink.fixed("\\ROOT(");
  for (int i = 0; i < 5; ++i) {
    if (i) sink.fixed(",");
    sink.root_constant(k_root_constants[i]);
  }
  sink.end_line();
  for (int32_t i = 0; i < k_font_name_count; ++i) {
    sink.keyword(compact, "\\mf(", "\\VQFONTS(");
    sink.index(i);
    sink.fixed(",");
    sink.escaped(doc.font_names[i].view());
    sink.end_line();
  }
  sink.fixed("\\al(");
  put_arrowhead(sink, doc.left_arrowhead);
  sink.fixed("\\ar(");
  put_arrowhead(sink, doc.right_arrowhead);
}

// The colour lines and the switches after them.
void put_tail_lines(ceqn& doc, text_sink& sink, int32_t show_base) {
  put_colors(doc, sink);
  sink.fixed("\\SUM(");
  sink.integer(doc.sum_variant);
  sink.end_line();
  sink.fixed("\\INT(");
  sink.integer(doc.integral_variant);
  sink.end_line();
  sink.fixed("\\SHOWBASE(");
  sink.integer(show_base);
  sink.end_line();
}

// Equal bytes make equal lines. A difference in bytes the lines do not show
// (a name's bytes past its end) only makes the lines again.
template <class T>
bool same_bytes(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Inline: some eighty names are compared for every write.
[[gnu::always_inline]] inline bool same_text(const mystring& a, const mystring& b) {
  return a.length() == b.length() && (a.length() == 0 || std::memcmp(a.data(), b.data(), a.length()) == 0);
}

bool same_arrowhead(const ceqn_glyph& a, const ceqn_glyph& b) {
  return a.point_count == b.point_count && a.scale == b.scale && a.length == b.length && a.height == b.height &&
         a.points.size() == b.points.size() &&
         (a.points.empty() || std::memcmp(a.points.data(), b.points.data(), a.points.size() * sizeof a.points[0]) == 0);
}

// Every value the table lines are written from, as the kept lines were.
struct table_values {
  std::string set_name;
  bool compact = false;
  ceqn_style styles[k_style_count];
  mystring font_names[k_font_name_count];
  cunit sizes[k_size_count];
  cunit spacings[k_spacing_count];
  int32_t gaps[k_gap_rows][k_gap_columns] = {};
  ceqn_glyph left_arrowhead;
  ceqn_glyph right_arrowhead;

  bool same(const ceqn& doc, std::string_view set_name_now, bool compact_now) const {
    if (compact != compact_now || set_name != set_name_now || !same_bytes(sizes, doc.sizes) ||
        !same_bytes(spacings, doc.spacings) || !same_bytes(gaps, doc.gap_table) ||
        !same_arrowhead(left_arrowhead, doc.left_arrowhead) || !same_arrowhead(right_arrowhead, doc.right_arrowhead))
      return false;
    for (int32_t i = 0; i < k_style_count; ++i)
      if (styles[i].face != doc.styles[i].face || !same_text(styles[i].name, doc.styles[i].name)) return false;
    for (int32_t i = 0; i < k_font_name_count; ++i)
      if (!same_text(font_names[i], doc.font_names[i])) return false;
    return true;
  }
  void take(const ceqn& doc, std::string_view set_name_now, bool compact_now) {
    set_name.assign(set_name_now);
    compact = compact_now;
    std::copy(std::begin(doc.styles), std::end(doc.styles), styles);
    std::copy(std::begin(doc.font_names), std::end(doc.font_names), font_names);
    std::copy(std::begin(doc.sizes), std::end(doc.sizes), sizes);
    std::copy(std::begin(doc.spacings), std::end(doc.spacings), spacings);
    std::memcpy(gaps, doc.gap_table, sizeof gaps);
    left_arrowhead = doc.left_arrowhead;
    right_arrowhead = doc.right_arrowhead;
  }
};

// Every value the tail lines are written from, as the kept lines were.
struct tail_values {
  std::vector<color_unit_t> colors;
  int32_t background_color = 0;
  int32_t sum_variant = 0;
  int32_t integral_variant = 0;
  int32_t show_base = 0;

  bool same(const ceqn& doc, int32_t show_base_now) const {
    const myarray<color_unit_t>& now = doc.colors.entries;
    return background_color == doc.background_color && sum_variant == doc.sum_variant &&
           integral_variant == doc.integral_variant && show_base == show_base_now && colors.size() == now.count() &&
           (colors.empty() || std::memcmp(colors.data(), now.data(), colors.size() * sizeof colors[0]) == 0);
  }
  void take(const ceqn& doc, int32_t show_base_now) {
    const myarray<color_unit_t>& now = doc.colors.entries;
    colors.assign(now.data(), now.data() + now.count());
    background_color = doc.background_color;
    sum_variant = doc.sum_variant;
    integral_variant = doc.integral_variant;
    show_base = show_base_now;
  }
};

// Lines as the last write of this thread made them, with the values they
// were made from: formatting some two hundred numbers again for every
// equation was most of a settings block's writing, and an editor writes the
// same block for every equation. Comparing the values is cheaper still than
// collecting them: most are compared as whole tables.
template <class Values>
struct kept_lines {
  Values values;
  mystring text;
  bool valid = false;
};

// The kept lines made again by `write(sink)` unless `same(values)`; then
// `take(values)` keeps what they were made from.
template <class Values, class Same, class Take, class Write>
void put_kept(kept_lines<Values>& kept, Same&& same, Take&& take, Write&& write) {
  if (kept.valid && same(std::as_const(kept.values))) return;
  kept.valid = false;
  kept.text.clear();
  text_sink sink(kept.text);
  write(sink);
  take(kept.values);
  kept.valid = true;
}

// The information block of a text with that title, written on that date.
void put_information(mystring& out, const mystring& title, std::string_view date) {
  native_put(out, native_token::information);
  line_end(out);
  native_put(out, '{');
  line_end(out);
  put_line(out, native_token::creator, {native_token::creator_text});
  put_line(out, native_token::title, {title_text(title)});
  native_put(out, native_token::version);
  native_put(out, '(');
  native_put_int(out, k_native_version_major);
  native_put(out, ", ");
  native_put_int(out, k_native_version_minor);
  native_put(out, ", ");
  native_put_int(out, k_native_version_patch);
  native_put(out, ')');
  line_end(out);
  put_line(out, native_token::date, {date});
  put_line(out, native_token::explain, {});
  native_put(out, '}');
  line_end(out);
  line_end(out);
}

// The setting block, each piece handed to `put` as a view: the kept lines
// go to the text once, without a copy of the block of their own.
template <class Put>
void put_setting_block(ceqn& doc, Put&& put) {
  thread_local kept_lines<table_values> table;
  thread_local kept_lines<tail_values> tail;
  const bool compact = ceqn_export_mgr::compact_format();
  const std::string set_name = current_style_set_name();
  const int32_t show_base = get_user_settings().SInsBaseLine;
  put(native_token::setting);
  put(k_eol);
  put("{");
  put(k_eol);
  put_kept(
      table, [&](const table_values& v) { return v.same(doc, set_name, compact); },
      [&](table_values& v) { v.take(doc, set_name, compact); },
      [&](text_sink& sink) { put_table_lines(doc, sink, set_name, compact); });
  put(table.text.view());
  mystring fonts;
  ceqn_export_mgr::write_font_lines(fonts);
  put(fonts.view());
  put_kept(
      tail, [&](const tail_values& v) { return v.same(doc, show_base); },
      [&](tail_values& v) { v.take(doc, show_base); }, [&](text_sink& sink) { put_tail_lines(doc, sink, show_base); });
  put(tail.text.view());
  put("}");
  put(k_eol);
}

}  // namespace

void ceqn_export_mgr::write_information(ceqn& doc, mystring& out) {
  // Only the title and the date change from one block to the next: the block
  // as this thread last wrote it serves while both are the same.
  thread_local struct {
    mystring title;
    std::string date;
    mystring text;
    bool valid = false;
  } kept;
  std::string date = format_native_date();
  if (!kept.valid || kept.date != date || !same_text(kept.title, doc.title)) {
    kept.valid = false;
    kept.text.clear();
    put_information(kept.text, doc.title, date);
    kept.title = doc.title;
    kept.date = std::move(date);
    kept.valid = true;
  }
  native_put(out, kept.text.view());
}

void ceqn_export_mgr::write_setting(ceqn& doc, mystring& out, bool colors_only) {
  if (!colors_only) {
    put_setting_block(doc, [&](std::string_view piece) { native_put(out, piece); });
    return;
  }
  native_put(out, native_token::setting);
  line_end(out);
  native_put(out, '{');
  line_end(out);
  text_sink sink(out);
  put_colors(doc, sink);
  native_put(out, '}');
  line_end(out);
}

void ceqn_export_mgr::write_setting(ceqn& doc, std::string& out) {
  put_setting_block(doc, [&](std::string_view piece) { out.append(piece); });
}
