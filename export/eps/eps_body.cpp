/*
 * Writes the drawing part of the EPS by walking the sorted items one chain at a time. A chain's
 * first node decides the font, the colour and the writer, and that writer then goes through the
 * rest of the chain itself. Box chains differ on colour, because each background and each rule
 * sets its own. Their rule thickness and overhang are worked out once, from the first node's size
 * level, and used for the whole chain.
 */
#include "export/eps/eps_body.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cunit.h"
#include "elements/line_rule_indent.h"
#include "export/eps/eps_color.h"
#include "export/eps/eps_context.h"
#include "export/eps/eps_text.h"
#include "export/eps/eps_text_format.h"
#include "export/eps/epsf_item.h"

namespace {

constexpr int32_t k_box_template = 57;
constexpr int32_t k_rule_extension = 128;
constexpr int32_t k_rule_thick = 7;
constexpr int32_t k_rule_thin = 8;

void write_chain(eps_context& run, std::string& out, epsf_t* first) {
  const ceq* node = first->node;
  select_eps_font(run, out, node);
  // Boxes set a colour before each rectangle they draw, so a chain colour would be overwritten
  // unused. A multibox has no case below.
  if (node->kind != ceq_kind_box && node->kind != ceq_kind_multibox) {
    write_eps_color(out, run, node->color, 0);
  }
  switch (node->kind) {
    case ceq_kind_box:
      write_eps_box(run, out, first);
      break;
    case ceq_kind_template:
      if (node->subtype == k_box_template) write_eps_box_fill(run, out, first);
      break;
    case ceq_kind_char:
      if (node->subtype == 0) {
        write_eps_plain_chars(run, out, first);
      } else if (node->subtype == 2) {
        write_eps_symbol_chars(run, out, first);
      } else if (node->subtype == 3 || node->subtype == 5) {
        write_eps_unicode_chars(run, out, first);
      }
      break;
    case ceq_kind_accent:
      write_eps_accent(run, out, first);
      break;
    case ceq_kind_variable:
      write_eps_glyph(run, out, first);
      break;
    case ceq_kind_largeop:
      write_eps_largeop(run, out, first);
      break;
    case ceq_kind_widesymbol:
      write_eps_widesymbol(run, out, first);
      break;
    case ceq_kind_integral:
      write_eps_integral_element(run, out, first);
      break;
    default:
      break;
  }
}

void fill_rect(eps_context& run, std::string& out, double l, double t, double r, double b) {
  // The four numbers go on the PostScript stack before the procedure name, and the mark records
  // that the output now depends on that procedure.
  append_points(out, {l, t, r, b});
  out += "BUZ0line\r";
  run.mark(eps_proc::line);
}

// Size in points of a size level (percent sizes against the full size).
float level_points(const ceqn& doc, int32_t level) {
  return cunit::to_points(doc.get_size(level), doc.get_full_size());
}

}  // namespace

void write_eps_body(eps_context& run, const eps_item_tree& items, std::string& out) {
  items.for_each_chain([&](epsf_t* first) {
    if (first && first->node) write_chain(run, out, first);
  });
}

void write_eps_box(eps_context& run, std::string& out, epsf_t* first) {
  if (!first || !first->node) return;
  const ceqn& doc = run.doc;
  const int32_t level = first->node->get_size_level();
  const float s = level_points(doc, level);
  const double extension = doc.unit_to_device(doc.get_spacing(k_rule_extension), s);
  const bool thin = level == 1 || level == 2 || level == 4 || level == 9 || level == 10;
  double rule = doc.unit_to_device(doc.get_spacing(thin ? k_rule_thin : k_rule_thick), s);
  // Keeps the rule at least one device unit thick, however small the size level is.
  if (rule <= 1.0) rule = 1.0;
  for (epsf_t* p = first; p && p->node; p = p->next) {
    prefetch_item_ahead(p);
    const ceq* n = p->node;
    const myrect& b = p->box;
    // Ids 0 and 1 are no background, as on the screen.
    if (n->frame_color > 1) {
      // The saved graphics state confines the background colour to this rectangle.
      out += "gsave\r";
      write_eps_color(out, run, n->frame_color, 1);
      fill_rect(run, out, b.left, b.top, b.right, b.bottom);
      out += "grestore\r";
    }
    if (!(n->flags & (ceq_flag_frame_4 | ceq_flag_frame_8))) continue;
    int32_t gap = 0;
    if (const ceq* sib = n->next) {
      // Half the space down to the next line, which puts the rule midway. With this box at top 0
      // and extent bottom 300, and the next at top 400 and extent top 20, the gap is 60 and the
      // rule lies at 360, between 300 and 420. The last line has no sibling and keeps gap 0.
      gap = (sib->extent.top - n->extent.bottom - n->box.top + sib->box.top) / 2;
    }
    // Marks first: the rule starts at the first other child (children's boxes
    // are relative to this box's corner).
    const int32_t indent = line_rule_indent(n);
    write_eps_color(out, run, n->color, 0);
    const double y = static_cast<double>(b.top) + n->extent.bottom + gap;
    // With ceq_flag_frame_4 the rule spans this line's own width; otherwise it spans the parent's,
    // or its own at a root.
    const double right = (n->flags & ceq_flag_frame_4) ? static_cast<double>(b.left) + n->box.width() + extension
                                                        : static_cast<double>(b.left) + (n->parent ? n->parent->box.width()
                                                                                      : n->box.width()) +
                                                              extension;
    fill_rect(run, out, static_cast<double>(b.left) + indent - extension, y - rule / 2, right, y + rule / 2);
  }
}
