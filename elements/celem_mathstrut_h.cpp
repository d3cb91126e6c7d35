/*
 * Builds, measures, reads, writes and draws a strut whose code, kept in the node's value, sets
 * both its width and the shape of its mark. Layout leaves the box empty and puts the width in the
 * extent alone, which keeps the strut itself from taking room in the line. The reader takes a
 * narrower range of codes than layout does.
 */
#include "elements/celem_mathstrut_h.h"

#include "core/base/mystring.h"
#include "core/base/vq_error.h"
#include "core/model/ceq.h"
#include "core/model/ceq_attrib.h"
#include "core/model/ceqn.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_lexer.h"
#include "core/native/native_write.h"
#include "core/services/layout_numbers.h"
#include "editor/ceqn_editor.h"
#include "elements/element_measures.h"
#include "elements/element_paint.h"

const celem_mathstrut_h celem_mathstrut_h::instance;

ceq* celem_mathstrut_h::make_node(int32_t code) { return ceq::create(ceq_kind_mathstrut_h, 0, code); }

void celem_mathstrut_h::layout(ceqn& doc, ceq* n) const {
  if (!n) return;
  const element_measures m = element_measures::of_parent(doc, n);
  int32_t width = 0;
  // At a font size of 15.7 units, codes 3 to 5 give 15, as the cast drops the fraction, while
  // codes 6 to 8 give 7.85 rounded to 8. Any other code leaves the width at 0.
  if (n->value >= 3 && n->value <= 5) width = static_cast<int32_t>(m.dev);
  else if (n->value >= 6 && n->value <= 8) width = round_to_int(m.dev * 0.5f);
  n->box.set(0, 0, 0, 0);
  // Just above the baseline, two points high.
  n->extent.set(0, static_cast<int32_t>(static_cast<float>(m.ascent) - doc.to_device(2.0f)), width, m.ascent);
  n->baseline = m.ascent;
}

// "(" code ")" with code 3, 4 or 5 (3 when left empty); the attribute block is
// read and ignored. The strut takes the size of its parent's level.
ceq* celem_mathstrut_h::read_element(ceqn_import_mgr& reader, int32_t /*level*/) const {
  reader.skip_blanks();
  ceq_attrib a;
  reader.read_attributes(a, ceq_flag_level);
  ceqn_args args;
  reader.read_arguments('(', ')', args);
  int32_t code = 3;
  // Empty parentheses keep the default code 3; other text must parse as a number, and a failure
  // there is reported as malformed text.
  if (!is_blank_text(args[0])) {
    try {
      code = parse_int(args[0]);
    } catch (const vq_error&) {
      throw_vq_error(vq_err_malformed_text);
    }
  }
  if (code < 3 || code > 5) throw_vq_error(vq_err_malformed_text);
  ceq* n = make_node(code);
  if (!n) throw_vq_error(vq_err_out_of_memory);
  return n;
}

ceq* celem_mathstrut_h::write_native(ceqn& /*doc*/, mystring& out, ceq* n) const {
  if (!n) return nullptr;
  native_put(out, "\\MSH(");
  // The code is written even when it is 3, which the reader would assume by itself.
  native_put_uint(out, static_cast<uint32_t>(n->value));
  native_put(out, ')');
  return n->next;
}

void celem_mathstrut_h::draw(vq::platform::dc& d, ceqn_draw& /*renderer*/, ceqn_editor& doc, ceq* n) const {
  if (!n || !doc.screen_marks) return;
  const auto [l, t, r, b] = mark_rect_of(n);
  const int32_t h = b - t;
  vq::platform::selected_pen pen(d, vq::platform::solid_pen(k_mark_grey));
  // The side strokes run on below the rectangle by its own height: from t = 10 to b = 12, h is 2
  // and they end at 14, with the cross stroke at 12 halfway down.
  stroke(d, {{l, t}, {l, t + 2 * h}});
  stroke(d, {{l, b}, {r, b}});
  stroke(d, {{r, t}, {r, t + 2 * h}});
  // A tick under the cross stroke tells the codes apart: upright in the middle for 3, slanting
  // inwards from the left end for 4 and from the right end for 5. With l = 0, b = 12 and h = 2,
  // code 4 runs from (1, 12) to (3, 14).
  switch (n->value) {
    case 3: stroke(d, {{(l + r) / 2, b}, {(l + r) / 2, b + h}}); break;
    case 4: stroke(d, {{l + 1, b}, {l + h + 1, b + h}}); break;
    case 5: stroke(d, {{r - 1, b}, {r - h - 1, b + h}}); break;
    default: break;
  }
}
