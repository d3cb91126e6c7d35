// The information and setting blocks of the native writer.
#include <array>
#include <string>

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

std::string int_text(int64_t v) { return vq::platform::format_int(v); }
std::string float_text(float v) { return vq::platform::format_shortest(v); }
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

// keyword, then per entry: index "," unit "," value ")" CR, each line in one room.
void put_units(mystring& out, std::string_view keyword, const cunit* units, int32_t count) {
  const auto room = static_cast<uint32_t>(keyword.size() + 4 + 2 * k_native_int_room + k_native_float_room);
  for (int32_t i = 0; i < count; ++i) {
    char* at = native_emit(native_room(out, room), keyword);
    at = native_emit_int(at, i);
    *at++ = ',';
    at = native_emit_int(at, units[i].unit);
    *at++ = ',';
    at = native_emit_float(at, units[i].value);
    *at++ = ')';
    *at++ = k_native_eol;
    native_commit(out, at);
  }
}

void put_arrowhead(mystring& out, std::string_view keyword, const ceqn_glyph& g) {
  native_put(out, keyword);
  native_put(out, '(');
  native_put_int(out, g.point_count);
  for (int32_t v : {g.scale, g.length, g.height}) {
    native_put(out, ',');
    native_put_int(out, v);
  }
  for (size_t i = 0; i < g.points.size() && i < static_cast<size_t>(g.point_count); ++i) {
    native_put(out, ',');
    native_put_int(out, g.points[i].x);
    native_put(out, ',');
    native_put_int(out, g.points[i].y);
  }
  native_put(out, ')');
  line_end(out);
}

// Tints keep their one-decimal form ("1.0") when it reads back exactly, and
// otherwise get the digits they need, so a save never changes a tint.
std::string tint_text(float tint) {
  std::string one_decimal = vq::platform::format_fixed(tint, 1, 2);
  auto back = vq::platform::parse_float(one_decimal);
  return back && *back == tint ? one_decimal : float_text(tint);
}

// A screen channel (0..255) as a fraction of 255: 256 texts, made once.
const std::string& channel_text(uint32_t channel) {
  static const auto table = [] {
    std::array<std::string, 256> t;
    for (size_t v = 0; v < t.size(); ++v) t[v] = vq::platform::format_fixed(static_cast<double>(v) / 255.0);
    return t;
  }();
  return table[channel & 0xFF];
}

// The built-in colours all have tint 1.
std::string tint_text_of(float tint) {
  static const std::string full = tint_text(1.0f);
  return tint == 1.0f ? full : tint_text(tint);
}

void put_colors(ceqn& doc, mystring& out) {
  // Every document writes a dozen colours twice: the lines go straight into the text.
  for (uint32_t i = 0; i < doc.colors.get_count(); ++i) {
    color_unit_t c;
    if (!doc.colors.get_entry(i, c)) continue;
    const std::string_view name = c.name;
    const std::string tint = tint_text_of(c.tint);
    constexpr std::string_view keyword = "\\CLR(";
    char* at = native_room(out, static_cast<uint32_t>(keyword.size() + 2 * name.size() + tint.size() + 12 +
                                                      8 * k_native_int_room));
    at = native_emit(at, keyword);
    at = native_emit_int(at, c.id);
    *at++ = ',';
    at = native_emit_escaped(at, name);
    for (int64_t v : {int64_t{c.model}, int64_t{c.flag}, int64_t{c.component[0]}, int64_t{c.component[1]},
                      int64_t{c.component[2]}, int64_t{c.component[3]}}) {
      *at++ = ',';
      at = native_emit_int(at, v);
    }
    *at++ = ',';
    at = native_emit(at, tint);
    // The 32-bit word as read: "%d", which the reader takes back.
    *at++ = ',';
    at = native_emit_int(at, static_cast<int32_t>(c.extra));
    *at++ = ')';
    *at++ = k_native_eol;
    native_commit(out, at);
  }
  for (uint32_t i = 0; i < doc.colors.get_count(); ++i) {
    color_unit_t c;
    if (!doc.colors.get_entry(i, c)) continue;
    const std::string_view name = c.name;
    const std::string tint = tint_text_of(c.tint);
    const std::string_view channels[] = {channel_text(c.screen), channel_text(c.screen >> 8),
                                         channel_text(c.screen >> 16)};
    constexpr std::string_view keyword = "\\COLOR(";
    size_t room = keyword.size() + k_native_int_room + 2 * name.size() + tint.size() + 7;
    for (std::string_view channel : channels) room += channel.size();
    char* at = native_emit(native_room(out, static_cast<uint32_t>(room)), keyword);
    at = native_emit_int(at, c.id);
    *at++ = ',';
    at = native_emit_escaped(at, name);
    for (std::string_view channel : channels) {
      *at++ = ',';
      at = native_emit(at, channel);
    }
    *at++ = ',';
    at = native_emit(at, tint);
    *at++ = ')';
    *at++ = k_native_eol;
    native_commit(out, at);
  }
  put_line(out, "\\BKCLR", {int_text(doc.background_color)});
}

// The lines from the set name to the arrowheads: most of the block, the
// same for every equation of a document.
void put_table_lines(ceqn& doc, mystring& out, bool compact) {
  // Escaped, although readers skip the line: a set named "a (2)" must not
  // end the group early and spoil the whole text.
  put_line(out, "\\SSNAME", {escaped(current_style_set_name())});
  // The many lines of styles, sizes and spacings go straight into the text.
  const std::string_view style_keyword = compact ? "\\st(" : "\\STYLE(";
  for (int32_t f = 0; f < k_style_count; ++f) {
    const ceqn_style& s = doc.styles[style_table_index_of_file_index(f)];
    const std::string_view name = view_of(s.name);
    char* at = native_room(out, static_cast<uint32_t>(style_keyword.size() + 5 + 2 * k_native_int_room + 2 * name.size()));
    at = native_emit(at, style_keyword);
    at = native_emit_int(at, f);
    *at++ = ',';
    at = native_emit_escaped(at, name);
    at = native_emit(at, ", ");
    at = native_emit_int(at, s.face);
    *at++ = ')';
    *at++ = k_native_eol;
    native_commit(out, at);
  }
  put_units(out, compact ? "\\sz(" : "\\SIZE(", doc.sizes, k_size_count);
  put_units(out, compact ? "\\sp(" : "\\SPACING(", doc.spacings, k_spacing_count);
  for (int32_t r = 0; r < k_gap_rows; ++r) {
    constexpr std::string_view keyword = "\\GAP(";
    char* at = native_emit(native_room(out, keyword.size() + 2 + (k_gap_columns + 1) * (1 + k_native_int_room)), keyword);
    at = native_emit_int(at, r);
    for (int32_t c = 0; c < k_gap_columns; ++c) {
      *at++ = ',';
      at = native_emit_int(at, doc.gap_table[r][c]);
    }
    *at++ = ')';
    *at++ = k_native_eol;
    native_commit(out, at);
  }
  native_put(out, "\\ROOT(");
  for (int i = 0; i < 5; ++i) {
    if (i) native_put(out, ',');
    native_put(out, vq::platform::format_g(k_root_constants[i], 4));
  }
  native_put(out, ')');
  line_end(out);
  const std::string_view font_keyword = compact ? "\\mf(" : "\\VQFONTS(";
  for (int32_t i = 0; i < k_font_name_count; ++i) {
    const std::string_view name = view_of(doc.font_names[i]);
    char* at = native_room(out, static_cast<uint32_t>(font_keyword.size() + 3 + k_native_int_room + 2 * name.size()));
    at = native_emit(at, font_keyword);
    at = native_emit_int(at, i);
    *at++ = ',';
    at = native_emit_escaped(at, name);
    *at++ = ')';
    *at++ = k_native_eol;
    native_commit(out, at);
  }
  put_arrowhead(out, "\\al", doc.left_arrowhead);
  put_arrowhead(out, "\\ar", doc.right_arrowhead);
}

template <class T>
void put_key(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void put_key(std::string& key, std::string_view text) {
  put_key(key, text.size());
  key.append(text);
}

void put_key(std::string& key, const ceqn_glyph& g) {
  for (int32_t v : {g.point_count, g.scale, g.length, g.height}) put_key(key, v);
  put_key(key, g.points.size());
  for (const mypoint& p : g.points) {
    put_key(key, p.x);
    put_key(key, p.y);
  }
}

// Everything put_table_lines reads, as bytes: equal keys write equal lines.
void table_lines_key(ceqn& doc, bool compact, std::string& key) {
  key.clear();
  put_key(key, compact);
  put_key(key, std::string_view(current_style_set_name()));
  for (const ceqn_style& s : doc.styles) {
    put_key(key, s.face);
    put_key(key, view_of(s.name));
  }
  for (const cunit& u : doc.sizes) {
    put_key(key, u.unit);
    put_key(key, u.value);
  }
  for (const cunit& u : doc.spacings) {
    put_key(key, u.unit);
    put_key(key, u.value);
  }
  put_key(key, doc.gap_table);
  for (const mystring& name : doc.font_names) put_key(key, view_of(name));
  put_key(key, doc.left_arrowhead);
  put_key(key, doc.right_arrowhead);
}

// Everything put_tail_lines reads, as bytes.
void tail_lines_key(ceqn& doc, std::string& key) {
  key.clear();
  for (uint32_t i = 0; i < doc.colors.get_count(); ++i) {
    color_unit_t c;
    if (!doc.colors.get_entry(i, c)) continue;
    put_key(key, c.id);
    put_key(key, std::string_view(c.name));
    put_key(key, c.screen);
    put_key(key, c.model);
    put_key(key, c.flag);
    put_key(key, c.component);
    put_key(key, c.tint);
    put_key(key, c.extra);
  }
  for (int32_t v : {doc.background_color, doc.sum_variant, doc.integral_variant,
                    int32_t{get_user_settings().SInsBaseLine}})
    put_key(key, v);
}

// The colour lines and the switches after them.
void put_tail_lines(ceqn& doc, mystring& out) {
  put_colors(doc, out);
  put_line(out, "\\SUM", {int_text(doc.sum_variant)});
  put_line(out, "\\INT", {int_text(doc.integral_variant)});
  put_line(out, "\\SHOWBASE", {int_text(get_user_settings().SInsBaseLine)});
}

// Lines as the last write of this thread made them, with the key of what
// they were made from: formatting some two hundred numbers again for every
// equation was most of a settings block's writing, and an editor writes the
// same block for every equation.
struct kept_lines {
  std::string key;
  std::string next_key;
  mystring text;
  bool valid = false;
};

template <class Key, class Write>
void put_kept(kept_lines& kept, mystring& out, Key&& key_of, Write&& write) {
  key_of(kept.next_key);
  if (!kept.valid || kept.next_key != kept.key) {
    kept.valid = false;
    kept.text.clear();
    write(kept.text);
    kept.key.swap(kept.next_key);
    kept.valid = true;
  }
  native_put(out, view_of(kept.text));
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
  native_put(out, native_token::setting);
  line_end(out);
  native_put(out, '{');
  line_end(out);
  if (colors_only) {
    put_colors(doc, out);
    native_put(out, '}');
    line_end(out);
    return;
  }
  thread_local kept_lines table, tail;
  const bool compact = compact_format();
  put_kept(
      table, out, [&](std::string& key) { table_lines_key(doc, compact, key); },
      [&](mystring& text) { put_table_lines(doc, text, compact); });
  write_font_lines(out);
  put_kept(
      tail, out, [&](std::string& key) { tail_lines_key(doc, key); }, [&](mystring& text) { put_tail_lines(doc, text); });
  native_put(out, '}');
  line_end(out);
}
