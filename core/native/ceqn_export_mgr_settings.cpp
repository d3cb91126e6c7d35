// The information and setting blocks of the native writer.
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

void put_colors(ceqn& doc, mystring& out) {
  using vq::platform::format_fixed;
  for (uint32_t i = 0; i < doc.colors.get_count(); ++i) {
    color_unit_t c;
    if (!doc.colors.get_entry(i, c)) continue;
    put_line(out, "\\CLR",
             {int_text(c.id), escaped(c.name), int_text(c.model), int_text(c.flag),
              int_text(c.component[0]), int_text(c.component[1]), int_text(c.component[2]),
              int_text(c.component[3]), tint_text(c.tint),
              // The 32-bit word as read: "%d", which the reader takes back.
              int_text(static_cast<int32_t>(c.extra))});
  }
  for (uint32_t i = 0; i < doc.colors.get_count(); ++i) {
    color_unit_t c;
    if (!doc.colors.get_entry(i, c)) continue;
    auto channel = [&](int shift) { return format_fixed(((c.screen >> shift) & 0xFF) / 255.0); };
    put_line(out, "\\COLOR",
             {int_text(c.id), escaped(c.name), channel(0), channel(8), channel(16), tint_text(c.tint)});
  }
  put_line(out, "\\BKCLR", {int_text(doc.background_color)});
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
  bool compact = compact_format();
  // Escaped, although readers skip the line: a set named "a (2)" must not
  // end the group early and spoil the whole text.
  put_line(out, "\\SSNAME", {escaped(current_style_set_name())});
  for (int32_t f = 0; f < k_style_count; ++f) {
    const ceqn_style& s = doc.styles[style_table_index_of_file_index(f)];
    put_line(out, compact ? "\\st" : "\\STYLE",
             {int_text(f), escaped(view_of(s.name)), " " + int_text(s.face)});
  }
  for (int32_t i = 0; i < k_size_count; ++i)
    put_line(out, compact ? "\\sz" : "\\SIZE",
             {int_text(i), int_text(doc.sizes[i].unit), float_text(doc.sizes[i].value)});
  for (int32_t i = 0; i < k_spacing_count; ++i)
    put_line(out, compact ? "\\sp" : "\\SPACING",
             {int_text(i), int_text(doc.spacings[i].unit), float_text(doc.spacings[i].value)});
  for (int32_t r = 0; r < k_gap_rows; ++r) {
    native_put(out, "\\GAP(");
    native_put_int(out, r);
    for (int32_t c = 0; c < k_gap_columns; ++c) {
      native_put(out, ',');
      native_put_int(out, doc.gap_table[r][c]);
    }
    native_put(out, ')');
    line_end(out);
  }
  native_put(out, "\\ROOT(");
  for (int i = 0; i < 5; ++i) {
    if (i) native_put(out, ',');
    native_put(out, vq::platform::format_g(k_root_constants[i], 4));
  }
  native_put(out, ')');
  line_end(out);
  for (int32_t i = 0; i < k_font_name_count; ++i)
    put_line(out, compact ? "\\mf" : "\\VQFONTS", {int_text(i), escaped(view_of(doc.font_names[i]))});
  put_arrowhead(out, "\\al", doc.left_arrowhead);
  put_arrowhead(out, "\\ar", doc.right_arrowhead);
  write_font_lines(out);
  put_colors(doc, out);
  put_line(out, "\\SUM", {int_text(doc.sum_variant)});
  put_line(out, "\\INT", {int_text(doc.integral_variant)});
  put_line(out, "\\SHOWBASE", {int_text(get_user_settings().SInsBaseLine)});
  native_put(out, '}');
  line_end(out);
}
