// The information and setting blocks of the native writer.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <type_traits>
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

std::string_view view_of(const mystring& s) { return {s.data() ? s.data() : "", s.length()}; }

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
  return std::string(view_of(tmp));
}

// Title bytes 0..31 and 128..255 become spaces; an empty title has a name.
std::string title_text(const mystring& title) {
  std::string t(view_of(title));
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

// The settings lines are written through a sink. A text_sink formats them;
// a key_sink keeps, as bytes, each value they would be formatted from and
// leaves out the fixed texts of the code. Both run the same writer, so a
// value that a line is written from is in the key by being written.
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
  // Lines written from a table of plain values alone (and `also`).
  template <class T, class Lines>
  void table(const T*, size_t, uint8_t, Lines&& lines) {
    lines(*this);
  }

 private:
  mystring& out_;
};

// A key's bytes: the buffer keeps its room from one write to the next.
struct key_bytes {
  std::vector<char> buffer;
  size_t size = 0;
  bool operator==(const key_bytes& other) const {
    return size == other.size && std::memcmp(buffer.data(), other.buffer.data(), size) == 0;
  }
};

class key_sink {
 public:
  explicit key_sink(key_bytes& key) : key_(key), at_(key.buffer.data()), end_(at_ + key.buffer.size()) {}
  ~key_sink() { key_.size = static_cast<size_t>(at_ - key_.buffer.data()); }
  key_sink(const key_sink&) = delete;
  key_sink& operator=(const key_sink&) = delete;

  template <size_t N>
  void fixed(const char (&)[N]) {}
  template <size_t N, size_t M>
  void keyword(bool compact, const char (&)[N], const char (&)[M]) {
    *room(1) = compact ? 'k' : 'K';
  }
  void index(int32_t) {}
  void escaped(std::string_view text) { put_text('e', text); }
  void integer(int64_t v) { put('i', v); }
  void real(float v) { put('r', v); }
  void root_constant(double v) { put('g', v); }
  void tint(float v) { put('t', v); }
  void channel(uint8_t v) { put('c', v); }
  // Lines of a varying length (the arrowheads' points) end distinctly.
  void end_line() { *room(1) = ')'; }
  // The table's bytes whole, for some five hundred values one by one: equal
  // bytes make equal lines. `also` is whatever else the lines are made from.
  template <class T, class Lines>
  void table(const T* values, size_t count, uint8_t also, Lines&&) {
    static_assert(std::is_trivially_copyable_v<T>);
    put('b', count);
    *room(1) = static_cast<char>(also);
    if (count) std::memcpy(room(count * sizeof(T)), values, count * sizeof(T));
  }

 private:
  // Each value behind a mark of its kind: keys of two different series of
  // values never read the same.
  template <class T>
  void put(char mark, T v) {
    char* at = room(1 + sizeof v);
    *at = mark;
    std::memcpy(at + 1, &v, sizeof v);
  }
  void put_text(char mark, std::string_view text) {
    put(mark, text.size());
    if (!text.empty()) std::memcpy(room(text.size()), text.data(), text.size());
  }
  char* room(size_t n) {
    if (static_cast<size_t>(end_ - at_) < n) [[unlikely]]
      grow(n);
    char* at = at_;
    at_ += n;
    return at;
  }
  [[gnu::noinline]] void grow(size_t n) {
    const size_t used = static_cast<size_t>(at_ - key_.buffer.data());
    key_.buffer.resize(std::max<size_t>({4096, 2 * key_.buffer.size(), used + n}));
    at_ = key_.buffer.data() + used;
    end_ = key_.buffer.data() + key_.buffer.size();
  }
  key_bytes& key_;
  char* at_;
  char* end_;
};

// keyword, then per entry: index "," unit "," value ")" CR.
template <class Sink, size_t N, size_t M>
void put_units(Sink& sink, bool compact, const char (&short_form)[N], const char (&long_form)[M], const cunit* units,
               int32_t count) {
  sink.table(units, static_cast<size_t>(count), compact, [&](text_sink& text) {
    for (int32_t i = 0; i < count; ++i) {
      text.keyword(compact, short_form, long_form);
      text.index(i);
      text.fixed(",");
      text.integer(units[i].unit);
      text.fixed(",");
      text.real(units[i].value);
      text.end_line();
    }
  });
}

template <class Sink>
void put_arrowhead(Sink& sink, const ceqn_glyph& g) {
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

template <class Sink>
void put_colors(ceqn& doc, Sink& sink) {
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
template <class Sink>
void put_table_lines(ceqn& doc, Sink& sink, bool compact) {
  // Escaped, although readers skip the line: a set named "a (2)" must not
  // end the group early and spoil the whole text.
  sink.fixed("\\SSNAME(");
  sink.escaped(current_style_set_name());
  sink.end_line();
  for (int32_t f = 0; f < k_style_count; ++f) {
    const ceqn_style& s = doc.styles[style_table_index_of_file_index(f)];
    sink.keyword(compact, "\\st(", "\\STYLE(");
    sink.index(f);
    sink.fixed(",");
    sink.escaped(view_of(s.name));
    sink.fixed(", ");
    sink.integer(s.face);
    sink.end_line();
  }
  put_units(sink, compact, "\\sz(", "\\SIZE(", doc.sizes, k_size_count);
  put_units(sink, compact, "\\sp(", "\\SPACING(", doc.spacings, k_spacing_count);
  sink.table(&doc.gap_table[0][0], k_gap_rows * k_gap_columns, 0, [&](text_sink& text) {
    for (int32_t r = 0; r < k_gap_rows; ++r) {
      text.fixed("\\GAP(");
      text.index(r);
      for (int32_t c = 0; c < k_gap_columns; ++c) {
        text.fixed(",");
        text.integer(doc.gap_table[r][c]);
      }
      text.end_line();
    }
  });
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
    sink.escaped(view_of(doc.font_names[i]));
    sink.end_line();
  }
  sink.fixed("\\al(");
  put_arrowhead(sink, doc.left_arrowhead);
  sink.fixed("\\ar(");
  put_arrowhead(sink, doc.right_arrowhead);
}

// The colour lines and the switches after them.
template <class Sink>
void put_tail_lines(ceqn& doc, Sink& sink) {
  put_colors(doc, sink);
  sink.fixed("\\SUM(");
  sink.integer(doc.sum_variant);
  sink.end_line();
  sink.fixed("\\INT(");
  sink.integer(doc.integral_variant);
  sink.end_line();
  sink.fixed("\\SHOWBASE(");
  sink.integer(get_user_settings().SInsBaseLine);
  sink.end_line();
}

// Lines as the last write of this thread made them, with the key of what
// they were made from: formatting some two hundred numbers again for every
// equation was most of a settings block's writing, and an editor writes the
// same block for every equation.
struct kept_lines {
  key_bytes key;
  key_bytes next_key;
  mystring text;
  bool valid = false;
};

// `write(sink)` runs once with a key_sink and, when the key differs from the
// kept one, once more with a text_sink.
template <class Write>
void put_kept(kept_lines& kept, Write&& write) {
  {
    key_sink key(kept.next_key);
    write(key);
  }
  if (!kept.valid || !(kept.next_key == kept.key)) {
    kept.valid = false;
    kept.text.clear();
    text_sink text(kept.text);
    write(text);
    std::swap(kept.key, kept.next_key);
    kept.valid = true;
  }
}

// The setting block, each piece handed to `put` as a view: the kept lines
// go to the text once, without a copy of the block of their own.
template <class Put>
void put_setting_block(ceqn& doc, Put&& put) {
  thread_local kept_lines table, tail;
  const bool compact = ceqn_export_mgr::compact_format();
  put(native_token::setting);
  put(k_eol);
  put("{");
  put(k_eol);
  put_kept(table, [&](auto& sink) { put_table_lines(doc, sink, compact); });
  put(view_of(table.text));
  mystring fonts;
  ceqn_export_mgr::write_font_lines(fonts);
  put(view_of(fonts));
  put_kept(tail, [&](auto& sink) { put_tail_lines(doc, sink); });
  put(view_of(tail.text));
  put("}");
  put(k_eol);
}

}  // namespace

void ceqn_export_mgr::write_information(ceqn& doc, mystring& out) {
  native_put(out, native_token::information);
  line_end(out);
  native_put(out, '{');
  line_end(out);
  put_line(out, native_token::creator, {native_token::creator_text});
  put_line(out, native_token::title, {title_text(doc.title)});
  native_put(out, native_token::version);
  native_put(out, '(');
  native_put_int(out, k_native_version_major);
  native_put(out, ", ");
  native_put_int(out, k_native_version_minor);
  native_put(out, ", ");
  native_put_int(out, k_native_version_patch);
  native_put(out, ')');
  line_end(out);
  put_line(out, native_token::date, {format_native_date()});
  put_line(out, native_token::explain, {});
  native_put(out, '}');
  line_end(out);
  line_end(out);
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
