// Actions for large operators and their limits, and for the infix
// operators whose slots the line pass fills.
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_align.h"
#include "elements/celem_box.h"
#include "elements/celem_integral.h"
#include "elements/celem_largeop.h"
#include "elements/templates/ctempl_diagonal_fraction.h"
#include "elements/templates/ctempl_equation.h"
#include "elements/templates/ctempl_left_right.h"
#include "elements/templates/ctempl_mid.h"
#include "elements/templates/ctempl_script_diagonal_fraction.h"
#include "elements/templates/ctempl_script_vertical_fraction.h"
#include "elements/templates/ctempl_slash_fraction.h"
#include "elements/templates/ctempl_vertical_fraction.h"
#include "import/tex/tex_actions.h"
#include "import/tex/tex_grammar.h"
#include "import/tex/tex_nodes.h"
#include "import/tex/tex_reader_state.h"

namespace {

constexpr int32_t k_horizontal_line = 23;

ceq* with_font(tex_reader_state& s, ceq* node) {
  if (node) tex_apply_font(s, node);
  return node;
}

// Callers may pass a null template: it falls through to a false result, which stops the parse. The
// two flags mark that the template takes operands from both sides of the line.
bool infix(tex_reader_state& s, ceq* t, tex_value& out) {
  out.node = with_font(s, t);
  if (t) t->flags |= tex_flag_takes_before | tex_flag_takes_after;
  return t != nullptr;
}

// A multi-line box (centred lines) of two empty lines.
ceq* two_line_pile() {
  ceq* mb = tex_make_multibox(1);
  ceq* lines = tex_join(celem_box::make_node(0, 0), celem_box::make_node(0, 0));
  // Without a second line the pile would lack a slot for the operand after the operator, so a
  // partial result is deleted whole.
  if (!mb || !lines || !lines->next) {
    delete_node_tree(mb);
    tex_delete_list(lines);
    return nullptr;
  }
  tex_set_content(mb, lines);
  return mb;
}

// Takes the node out of the value, so the caller has to place or delete the box.
ceq* boxed(tex_value& v) { return tex_ensure_box(tex_take(v)); }

}  // namespace

TEX_ACTION(act_largeop) {
  (void)v;
  out.node = with_font(s, celem_largeop::make_node(arg, 1));
  return out.node != nullptr;
}

TEX_ACTION(act_int) {
  (void)arg;
  // The token supplies only the second argument here; act_integral gets both from its packed arg.
  out.node = with_font(s, celem_integral::make_node(0, v[0].number));
  return out.node != nullptr;
}

TEX_ACTION(act_integral) {
  (void)v;
  out.node = with_font(s, celem_integral::make_node(tex_pair_first(arg), tex_pair_second(arg)));
  return out.node != nullptr;
}

TEX_ACTION(act_stretch_integral) {
  (void)v;
  // Any nonzero first half of the pair selects glyph 2, zero selects glyph 1.
  out.node = with_font(s, tex_make_glyph(tex_pair_first(arg) ? 2 : 1, tex_pair_second(arg)));
  return out.node != nullptr;
}

// Operator box templates: content box, limits, then the operator; the line
// pass fills the content box with the items after the operator.
TEX_ACTION(act_large_op_scripts) {
  // The packed arg tells which right-hand values hold the base, the scripts and the limits word,
  // so one action serves several productions.
  ceq* op = tex_take(v[tex_slot_base(arg)]);
  const bool integral = op && (op->kind == ceq_kind_integral || op->kind == ceq_kind_variable);
  const bool has_sub = tex_slot_sub(arg) != tex_none;
  const bool has_sup = tex_slot_sup(arg) != tex_none;
  // A limits slot may hold another word, so its presence alone does not count.
  const bool limits = tex_slot_limits(arg) != tex_none && v[tex_slot_limits(arg)].number == kw_limits;
  int32_t subtype = 0;
  if (!has_sub)
    subtype = 30;
  else if (!has_sup)
    subtype = limits ? 33 : 31;
  else
    subtype = limits ? 34 : 32;
  // The other operators use the same sequence five higher: with both scripts and "\limits" an
  // integral gets 34, another operator 39.
  if (!integral) subtype += 5;
  ceq* children = celem_box::make_node(0, 0);
  if (has_sub) children = tex_join(children, boxed(v[tex_slot_sub(arg)]));
  if (has_sup) children = tex_join(children, boxed(v[tex_slot_sup(arg)]));
  // Counts the content box, the operator and the scripts the production has. With both scripts
  // that is 4, so three children must be in the list before the operator joins; fewer means that a
  // box could not be made, and the template would have its slots shifted.
  const int32_t expected = 2 + has_sub + has_sup;
  int32_t count = 0;
  for (ceq* c = tex_first(children); c; c = c->next) ++count;
  if (!op || count + 1 != expected) {
    tex_delete_list(children);
    // The operator is not in the list yet, so it needs its own deletion.
    delete_node_tree(op);
    return false;
  }
  out.node = with_font(s, tex_make_template(subtype, tex_join(children, op), false));
  if (out.node) out.node->flags |= tex_flag_takes_content;
  return out.node != nullptr;
}

TEX_ACTION(act_infix_mid) {
  (void)v;
  ceq* t = ctempl_mid::make_node(tex_pair_first(arg));
  // The mode is stored only where the info really is a cinfo_align, as the cast itself checks
  // nothing. A null template goes on to infix, which reports the failure.
  if (t && t->info && t->info->is_a(cinfo_align::class_name))
    static_cast<cinfo_align*>(t->info)->mode = tex_pair_second(arg);
  return infix(s, t, out);
}

TEX_ACTION(act_infix_fraction) {
  (void)v;
  ceq* t = nullptr;
  switch (arg) {
    case 7: t = ctempl_script_vertical_fraction::make_node(); break;
    case 8: t = ctempl_diagonal_fraction::make_node(); break;
    case 9: t = ctempl_script_diagonal_fraction::make_node(); break;
    case 10: t = ctempl_slash_fraction::make_node(); break;
    // Every code other than 7 to 10 gives the vertical fraction with a horizontal line.
    default: t = ctempl_vertical_fraction::make_node(k_horizontal_line); break;
  }
  return infix(s, t, out);
}

TEX_ACTION(act_infix_atop) {
  (void)v, (void)arg;
  ceq* pile = two_line_pile();
  ceq* t = pile ? ctempl_equation::make_node(pile) : nullptr;
  // Until the equation template exists the pile has no other owner, so it is deleted here when the
  // template fails.
  if (pile && !t) delete_node_tree(pile);
  return infix(s, t, out);
}

// "\choose", "\brace", "\brack": a fence whose content box becomes the first
// line of a pile of two.
TEX_ACTION(act_infix_pile_fence) {
  (void)v;
  ceq* t = ctempl_left_right::make_node(tex_pair_first(arg), tex_pair_second(arg));
  if (!t) return false;
  // Wraps the fence's own content box in place, so the pile stays inside the fence and the old box
  // is its first line.
  ceq* pile = wrap_box(t->child, 1, 0);
  ceq* second = celem_box::make_node(0, 0);
  if (!pile || !second) {
    // The second line is still unattached at this point, so deleting the fence would not reach it.
    delete_node_tree(second);
    delete_node_tree(t);
    return false;
  }
  tex_join(pile->child, second);
  return infix(s, t, out);
}
