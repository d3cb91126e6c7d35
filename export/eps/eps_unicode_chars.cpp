// Characters beyond the code page and wide characters (by the character of
// their double-byte code) become the outline of their glyph, but
// for those of a standard name (Lslash, minus) that their own face gives
// them too: an interpreter finds a face's glyphs by the names of its own
// table, which for other characters are not the names a writer can know
// (amacron where it would write uni0101), the PDF replay draws no "uni"
// name of a face true, and a glyph borrowed from a face of the machine is of
// a face the reader may not have.
#include <string>

#include "core/base/font_measure.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "elements/celem_char.h"
#include "export/eps/eps_context.h"
#include "export/eps/eps_glyph_names.h"
#include "export/eps/eps_text.h"
#include "export/eps/eps_text_format.h"
#include "export/eps/epsf_item.h"
#include "platform/fonts/ft_font.h"
#include "platform/fonts/outline_cubic.h"

namespace {

using vq::platform::glyph_outline;
using vq::platform::outline_point;
using vq::platform::outline_segment;
using vq::platform::segment_kind;

// The EPS body's layout units are those of a layout at 3200 percent.
constexpr float k_layout_scale = 3200.0f;

void append_point(std::string& out, double x, double y, const outline_point& p) {
  append_pt(out, x + p.x);
  out.push_back(' ');
  append_pt(out, y + p.y);
}

// The glyph as a filled path with its origin at (x, y); an empty glyph (a
// blank) draws nothing.
void eps_glyph_outline(std::string& out, double x, double y, const glyph_outline& glyph) {
  if (glyph.contours.empty()) return;
  out += "newpath\r";
  for (const auto& contour : glyph.contours) {
    append_point(out, x, y, contour.start);
    out += " moveto\r";
    outline_point at = contour.start;
    for (const auto& s : contour.segments) {
      if (s.kind == segment_kind::line) {
        append_point(out, x, y, s.p[0]);
        out += " lineto\r";
        at = s.p[0];
        continue;
      }
      const outline_segment cubic = vq::platform::as_cubic(at, s);
      for (const outline_point& p : cubic.p) {
        append_point(out, x, y, p);
        out.push_back(' ');
      }
      out += "curveto\r";
      at = cubic.p[2];
    }
    out += "closepath\r";
  }
  out += "fill\r";
}

// True when the face's own table names the code's glyph `name`.
bool face_names_it(const myfont& font, vq::platform::font_code code, const char* name) {
  const vq::platform::font_handle f = make_measuring_font(font, 100);
  const auto* ft = dynamic_cast<const vq::platform::ft_font*>(f.get());
  return ft != nullptr && ft->glyph_name(code) == name;
}

}  // namespace

void write_eps_unicode_chars(eps_context& run, std::string& out, epsf_t* first) {
  if (!first || !first->node || first->node->kind != ceq_kind_char ||
      (first->node->subtype != celem_char::unicode && first->node->subtype != celem_char::wide)) {
    return;
  }
  for (epsf_t* p = first; p && p->node; p = p->next) {
    prefetch_item_ahead(p);
    const ceq* n = p->node;
    const celem_char::unicode_glyph g = celem_char::unicode_glyph_of(run.doc, n);
    if (!vq::platform::is_unicode_font_code(g.code)) {
      eps_show_char(run, out, eps_char_x(p), eps_char_y(p), g.code);
      continue;
    }
    const myfont font(g.face.c_str(), run.doc.get_node_face_flags(n), run.doc.get_node_font_size(n));
    // In its own face, under a standard glyph name the face gives it too, it
    // is shown by that name, as text a reader can search and copy.
    const uint32_t code_point = g.code & ~vq::platform::unicode_code_flag;
    const char* name = eps_glyph_name(code_point);
    if (g.own_face && name != nullptr && face_names_it(font, g.code, name)) {
      eps_show_char(run, out, eps_char_x(p), eps_char_y(p), code_point);
      continue;
    }
    if (const auto glyph = glyph_outline_of(font, k_layout_scale, g.code)) {
      eps_glyph_outline(out, eps_char_x(p), eps_char_y(p), *glyph);
    }
  }
}
