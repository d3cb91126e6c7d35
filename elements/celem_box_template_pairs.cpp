// Advance rules next to templates: a character before a template, a
// template before a character, two templates, and kerning into the first or
// last element of a neighbouring template's first box.
#include <algorithm>

#include "core/layout/node_info.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_boxstyle.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "elements/box_pair_rules.h"
#include "elements/celem_box.h"

namespace box_pairs {

namespace {

// These subtypes also appear as bare numbers further down (16 and 17 in the script switches, 50 in
// the range 48 to 50), so a renumbering has to reach those places too.
constexpr int32_t k_right_accent_template = 50;
constexpr int32_t k_subscript_template = 16;
constexpr int32_t k_superscript_template = 17;
constexpr int32_t k_box_template = 57;

// Both ends are included, so in(st, 15, 20) accepts 15 and 20.
bool in(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Align marks, phantoms, math struts and vertical struts: not kerned against.
bool is_mark(const ceq* n) {
  switch (n->kind) {
    case ceq_kind_align:
    case ceq_kind_vphantom:
    case ceq_kind_mathstrut:
    case ceq_kind_mathstrut_ascent:
    case ceq_kind_mathstrut_descent:
      return true;
    default:
      return false;
  }
}

// The template's first box when kerning into it is possible, else null.
ceq* kerning_box(ceq* templ) {
  ceq* box = find_first_box(templ->child);
  // A box without children is refused here, which lets inner_last read the first child's next
  // without a test of its own.
  if (!box || !box->parent || !box->child) return nullptr;
  if (box->parent->kind == ceq_kind_multibox || box->parent->kind == ceq_kind_rowbox) return nullptr;
  return box;
}

int32_t width(const myrect& r) { return r.width(); }

}  // namespace

// Decides whether a neighbour may be kerned against the first element inside the template rather
// than the template as a whole. Subtypes 21 to 23 and 48 to 50 always qualify; 43 to 46 and 63
// only when the document's setting is exactly 1.
bool right_qualifies(const ceqn& doc, const ceq* t) {
  if (!is_template(t)) return false;
  const int32_t st = t->subtype;
  if (in(st, 21, 23) || in(st, 48, 50)) return true;
  return (in(st, 43, 46) || st == 63) && doc.get_spacing(bar_scripts_use_char_gaps).value == 1.0f;
}

// Wider than right_qualifies: subtypes 30 to 39 let the element after them kern against their last
// inner element, but get no such treatment from the element before them.
bool left_qualifies(const ceqn& doc, const ceq* t) {
  return right_qualifies(doc, t) || (is_template(t) && in(t->subtype, 30, 39));
}

// Null when there is no usable box or it holds nothing but marks; callers then go on to their
// general gap rules.
ceq* inner_first(ceq* templ) {
  ceq* box = kerning_box(templ);
  if (!box) return nullptr;
  ceq* n = box->child;
  while (n && is_mark(n)) n = n->next;
  return n;
}

// With skip_marks false the last child is returned even if it is a mark; with it true, a box of
// marks alone gives null.
ceq* inner_last(ceq* templ, bool skip_marks) {
  ceq* box = kerning_box(templ);
  if (!box) return nullptr;
  ceq* n = box->child;
  while (n->next) n = n->next;
  while (skip_marks && n && is_mark(n)) n = n->prev;
  return n;
}

// Sums the left offsets from the inner element up to, but not including, the template, giving a
// position in the template's own coordinates. An element at 3 in a box at 5 gives 8. The template
// must be an ancestor, else the sum runs up to the root.
int32_t offset_in(const ceq* inner, const ceq* templ) {
  int32_t off = 0;
  for (const ceq* n = inner; n && n != templ; n = n->parent) off += n->box.left;
  return off;
}

namespace {

// Script weight of a character: superscript (table 1) or subscript (2),
// before (left group) or after (right group) the character, in device units.
float script_weight(const pair_ctx& c, const ceq* ch, int table, bool before) {
  const int32_t face = c.doc.get_node_face_flags(ch);
  // The weight tables are indexed by face 0 to 3, so any other value must leave before the lookup
  // and counts as no weight.
  if (face < 0 || face > 3) return 0.0f;
  const ceqn_script_weight& w =
      table == 1 ? ceqn_table::get_script_weight1(ch->value) : ceqn_table::get_script_weight2(ch->value);
  const float f = static_cast<float>(round_to_int(c.doc.get_node_font_size_device(ch)));
  return c.doc.scale_by_size(f, before ? w.left[face] : w.right[face]);
}

// Cuts toward zero, so a weight of 2.9 takes off 2 and one of -1.5 adds only 1.
int32_t trunc(float v) { return static_cast<int32_t>(v); }
bool ordinary_like(int32_t cls) { return cls == 0 || cls == 9 || cls == 10; }

int32_t explicit_or(const ceq* n, int32_t fallback) {
  return (n->flags & ceq_flag_spacing_class) ? n->spacing_class : fallback;
}

// Class of a symbol before a template: explicit, first-in-row unary, unary
// after a symbol operator or relation, else its symbol class.
int32_t symbol_left_class(const ceq* l) {
  if (l->flags & ceq_flag_spacing_class) return l->spacing_class;
  const int32_t cls = table_class(l);
  if (cls == 3 && !l->prev) return 2;
  // The previous node exists here: class 3 without one has already returned above.
  if (cls == 3 && is_symbol(l->prev)) {
    const int32_t pc = table_class(l->prev);
    if (pc == 3 || pc == 4) return 2;
  }
  return cls;
}

// A subscript directly after a primed character: the subscript moves out
// from under the prime.
int32_t primed_subscript_shift(const pair_ctx& c, ceq* templ) {
  if (templ->subtype != k_subscript_template) return 0;
  ceq* prev = templ->prev;
  if (!prev || prev->kind != ceq_kind_char || !has_accent_at(prev, 1)) return 0;
  // How far the primed character's box reaches past the template's right end. With a box 30 wide,
  // an advance of 18 and a template 8 wide, 4 units stick out. Callers add this to the advance
  // that follows the template; zero or less means nothing sticks out.
  const auto x = static_cast<int16_t>(width(prev->box) - celem_box::pair_advance(&c.doc, prev, templ) -
                                      width(templ->box));
  return x > 0 ? x : 0;
}

// Gap after a template before a character: the ink of R reaches as far left
// as the gap allows.
int32_t gap_against_ink(const pair_ctx& c, int32_t gap) {
  const int32_t u = gap_width(c, gap);
  const int32_t g = c.right->extent.left;
  return u < 0 ? g + u : std::max(g, u);
}

// A right fence of the left template is curved: ( { < shapes.
bool curved_right_fence(const ceq* t) {
  if (t->subtype != 0 && t->subtype != 2) return false;
  const ceq* glyph = nullptr;
  // No early exit: the last child of this kind is the one judged, so the order of the template's
  // children matters.
  for (const ceq* n = t->child; n; n = n->next) {
    if (n->kind == ceq_kind_variable) glyph = n;
  }
  return glyph && (glyph->subtype == 4 || glyph->subtype == 8 || glyph->subtype == 10);
}

}  // namespace

int32_t char_before_template(const pair_ctx& c) {
  ceq* l = c.left;
  ceq* r = c.right;
  // A character other than a symbol that follows a horizontal strut advances by the strut's width
  // alone; the template after it has no say.
  if (!is_symbol(l) && l->prev && l->prev->kind == ceq_kind_mathstrut_h) {
    return width(l->prev->extent);
  }
  if (right_qualifies(c.doc, r)) {
    ceq* i = inner_first(r);
    if (i && i != r) {
      const int32_t a = celem_box::pair_advance(&c.doc, l, i);
      return offset_in(i, r) < a ? a : width(l->box);
    }
  }
  const int32_t sb = spacing_at(c, superscript_before_gap);
  const int32_t ub = spacing_at(c, subscript_before_gap);
  const int32_t st = r->subtype;
  const int32_t lv = l->get_size_level();
  const int32_t r_left = template_left_spacing_class(st);
  // Subtypes 15 to 17 are scripts set after a character and 18 to 20 scripts set before one. In
  // each group the first carries both scripts, the second a subscript, the third a superscript.
  const bool script = in(st, 15, 20);
  int32_t g = 0;
  if (is_plain(l)) {
    const int32_t b = (l->flags & ceq_flag_spacing_class) ? l->spacing_class
                                                          : first_in_row_unary(l, table_class(l));
    if (script && ordinary_like(b)) {
      const float w1 = script_weight(c, l, 1, false);
      const float w2 = script_weight(c, l, 2, false);
      switch (st) {
        // The larger gap less the smaller weight, so neither script comes closer than it would
        // alone. With gaps 4 and 2 and weights 3.7 and 1.2 the result is 4 - 1 = 3, where each
        // script alone would get 1.
        case 15: g = std::max(sb, ub) - trunc(std::min(w1, w2)); break;
        case 16: g = ub - trunc(w2); break;
        case 17: g = sb - trunc(w1); break;
        // From 18 on the script belongs to what follows it, so the weight of the character on the
        // left is not taken off.
        case 18: g = std::max(sb, ub); break;
        case 19: g = ub; break;
        default: g = sb; break;
      }
    } else {
      const int32_t gap = function_rule(c, ceqn::get_gap(&c.doc, b, r_left, lv), l, lv, lv);
      g = gap_width(c, gap, true);
    }
  } else if (is_wide(l)) {
    const int32_t cls = explicit_or(l, 0);
    if (st == 15 || st == 18) {
      g = std::max(sb, ub);
    } else if (script) {
      g = ub;
    } else {
      g = gap_width(c, ceqn::get_gap(&c.doc, cls, r_left, lv), true);
    }
  } else {
    const int32_t cls = symbol_left_class(l);
    if (script && ordinary_like(cls)) {
      g = (st == 15 || st == 18) ? std::max(sb, ub) : (st == 16 || st == 19) ? ub : sb;
    } else {
      g = gap_width(c, ceqn::get_gap(&c.doc, cls, r_left, lv));
    }
  }
  // A character's box starts at its ink, not at its pen origin, so the bearing comes off the
  // advance. An advance of 20, a bearing of 2 and a gap of 3 give 21.
  const int32_t natural = l->font.advance - l->font.bearing + g;
  // Box and ink differ in width once something such as an accent has widened the box; the gap then
  // has to count from the box's edge instead of the font's advance.
  const bool same = width(l->box) == width(l->extent);
  if (is_plain(l)) return (has_accents(l) && !same) ? width(l->box) + g : natural;
  if (!has_accents(l)) return natural;
  const int32_t e = has_accent_at(l, 1) ? c.p : 0;
  return same ? natural + e : width(l->box) + g + e;
}

// Tries kerning against the template's last inner element first, then falls back to gaps by class.
// The result is the distance from the template's left to the character's left.
int32_t template_before_char(const pair_ctx& c) {
  ceq* l = c.left;
  ceq* r = c.right;
  const bool right_accent = l->subtype == k_right_accent_template;
  if (left_qualifies(c.doc, l)) {
    ceq* q = inner_last(l, is_plain(r));
    if (q && q != l) {
      const int32_t a = celem_box::pair_advance(&c.doc, q, r);
      const int32_t off = offset_in(q, l);
      const int32_t b = (is_plain(r) && right_accent)
                            ? static_cast<int16_t>(c.p + r->font.bearing)
                            : 0;
      // The kerned place counts only if it lies beyond the template's right edge. With a width of
      // 40 and an offset of 25, an advance of 18 gives 43, while 12 would end at 37 and is raised
      // to 40. The accent allowance b is added either way.
      return width(l->box) - off < a ? off + b + a : b + width(l->box);
    }
  }
  const int32_t sa = spacing_at(c, superscript_after_gap);
  const int32_t ua = spacing_at(c, subscript_after_gap);
  const int32_t st = l->subtype;
  const int32_t lv = l->get_size_level();
  const int32_t l_right = template_right_spacing_class(st);
  int32_t g = 0;
  if (is_plain(r)) {
    const int32_t cls = explicit_or(r, table_class(r));
    if (in(st, 15, 20) && ordinary_like(cls) && !has_function_style(r)) {
      const float w1 = script_weight(c, r, 1, true);
      const float w2 = script_weight(c, r, 2, true);
      const int32_t lsa = spacing_at(c, left_superscript_after_gap);
      const int32_t lua = spacing_at(c, left_subscript_after_gap);
      switch (st) {
        case 15: g = std::max(sa, ua); break;
        case 16: g = ua; break;
        case 17: g = sa; break;
        // Mirror of the case in char_before_template: these scripts lean on the character to their
        // right, so the left script gaps apply and that character's own weight comes off.
        case 18: g = std::max(lsa, lua) - trunc(std::min(w1, w2)); break;
        case 19: g = lua - trunc(w2); break;
        default: g = lsa - trunc(w1); break;
      }
    } else {
      const int32_t rv = r->get_size_level();
      const int32_t gap = function_rule(c, ceqn::get_gap(&c.doc, l_right, cls, lv), r, rv, rv);
      g = gap_against_ink(c, gap);
      if (right_accent) g += c.p;
    }
    // Zero unless the template is a subscript after a primed character, so it can be added for
    // every template here.
    g += primed_subscript_shift(c, l);
  } else if (is_wide(r)) {
    if (st == 15 || st == 17 || st == 18 || st == 20) {
      g = sa;
    } else if (st == 16 || st == 19) {
      g = ua;
    } else {
      g = gap_against_ink(c, ceqn::get_gap(&c.doc, l_right, explicit_or(r, 0), lv));
    }
  } else {
    g = gap_against_ink(c, ceqn::get_gap(&c.doc, l_right, explicit_or(r, table_class(r)), lv));
  }
  // A script that a function name carries keeps the name's space before an
  // ordinary element, as the name itself would ("log_2 x", "sin^2 x").
  const bool ordinary_right = is_wide(r) || (ordinary_like(explicit_or(r, table_class(r))) && !has_function_style(r));
  if (ordinary_right && carried_by_function_name(l) && !script_exception(c.doc, lv)) {
    // Taking the maximum means the name's space can widen the gap but not add to it: a gap of 2
    // against a space of 6 gives 6, a gap of 8 stays 8.
    g = std::max(g, gap_width(c, ceqn::get_gap(&c.doc, function_name, 0, lv)));
  }
  // The bearing leads from the pen position to the character's ink, where its box begins;
  // char_before_template takes it off for the same reason.
  return r->font.bearing + width(l->box) + g;
}

int32_t template_pair(const pair_ctx& c) {
  ceq* l = c.left;
  ceq* r = c.right;
  // Two framed boxes touch.
  if (l->subtype == k_box_template && r->subtype == k_box_template) {
    // The frame style is read from the template's second child. If either record is absent or a
    // style is above 6, the pair goes on to the general rules.
    const auto* ls = l->child ? node_info_as<cinfo_boxstyle>(l->child->next) : nullptr;
    const auto* rs = r->child ? node_info_as<cinfo_boxstyle>(r->child->next) : nullptr;
    if (ls && rs && ls->style <= 6 && rs->style <= 6) return width(l->box);
  }
  const bool right_accent = l->subtype == k_right_accent_template;
  ceq* q = nullptr;
  ceq* partner = nullptr;
  ceq* inner = nullptr;
  const ceq* owner = nullptr;
  // The left template has priority: if it qualifies, its last element is paired with the whole
  // right template, and the right one's inside is not tried even when the left yields no element.
  if (left_qualifies(c.doc, l)) {
    q = inner_last(l, false);
    partner = r;
    inner = q;
    owner = l;
  } else if (right_qualifies(c.doc, r)) {
    q = l;
    partner = inner_first(r);
    inner = partner;
    owner = r;
  }
  // Asking for the advance of the same two templates again would bring no new answer, so at least
  // one side has to be an inner element.
  if (q && partner && !(q == l && partner == r)) {
    const int32_t a = celem_box::pair_advance(&c.doc, q, partner);
    const int32_t off = offset_in(inner, owner);
    const int32_t dd = (right_accent && r->subtype != k_subscript_template) ? c.p : 0;
    return width(l->box) - off < a ? off + dd + a : dd + width(l->box);
  }
  if (l->subtype == k_subscript_template && r->subtype == k_superscript_template) {
    const int32_t e = width(l->box) + spacing_at(c, sub_super_gap);
    // A negative gap may pull the superscript back over the subscript, but not past its left edge:
    // width 12 with gap -10 gives 2, with gap -15 gives 0.
    return e > 0 ? e : 0;
  }
  const int32_t sa = spacing_at(c, superscript_after_gap);
  const int32_t ua = spacing_at(c, subscript_after_gap);
  const int32_t l_right = template_right_spacing_class(l->subtype);
  const int32_t gap = ceqn::get_gap(&c.doc, l_right, template_left_spacing_class(r->subtype),
                                    l->get_size_level());
  int32_t e = round_to_int(c.doc.space_width(gap, c.dev));
  if (l->subtype == 16) e += ua;
  if (l->subtype == 17) e += sa;
  if (l->subtype == 15) e += std::max(sa, ua);
  const bool curved = curved_right_fence(l);
  const int32_t tb = spacing_at(c, template_superscript_before_gap);
  const int32_t tu = spacing_at(c, template_subscript_before_gap);
  const int32_t fb = spacing_at(c, fence_superscript_before_gap);
  const int32_t fu = spacing_at(c, fence_subscript_before_gap);
  // These cases assign rather than add, so a script on the right discards the class gap and the
  // after-gaps summed above; those matter only for other right templates.
  switch (r->subtype) {
    case 15: case 18: e = curved ? std::max(fb, fu) : std::max(tb, tu); break;
    case 16: case 19: e = curved ? fu : tu; break;
    case 17: case 20: e = curved ? fb : tb; break;
    default: break;
  }
  // Added after the switch so that the assignments there cannot wipe out these two shifts.
  if (right_accent && r->subtype != k_subscript_template) e += c.p;
  e += primed_subscript_shift(c, l);
  if (l_right == 0 || !c.scaled) return width(l->box) + e;
  // Only the gap is scaled, not the template's width, and rounding happens once on the sum. Width
  // 40, gap 6, c.s 6 and c.full 12 give 43.
  return round_to_int(static_cast<float>(width(l->box)) +
                      static_cast<float>(e) * c.s / c.full);
}

}  // namespace box_pairs
