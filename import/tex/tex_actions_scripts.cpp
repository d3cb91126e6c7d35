// Actions for scripts and limits: sub- and superscripts after a base or
// alone, limits of function names and "\mathop", "\operatorname", arrows
// with text, braces with labels, wide accents, divisions, and fractions
// with delimiters.
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_char.h"
#include "elements/celem_box.h"
#include "elements/templates/ctempl_equation.h"
#include "import/tex/tex_actions.h"
#include "import/tex/tex_grammar.h"
#include "import/tex/tex_nodes.h"
#include "import/tex/tex_reader_state.h"

namespace {

constexpr int32_t k_style_function = 1;
constexpr int32_t k_style_variable = 2;

// The scripts of a production, boxed, in template order (subscript first).
struct scripts {
  ceq* sub = nullptr;
  ceq* sup = nullptr;
  bool has_sub = false;
  bool has_sup = false;
  bool ok = true;
};

scripts take_scripts(tex_value* v, int32_t arg) {
  scripts sc;
  sc.has_sub = tex_slot_sub(arg) != tex_none;
  sc.has_sup = tex_slot_sup(arg) != tex_none;
  if (sc.has_sub) sc.ok &= (sc.sub = tex_ensure_box(tex_take(v[tex_slot_sub(arg)]))) != nullptr;
  if (sc.has_sup) sc.ok &= (sc.sup = tex_ensure_box(tex_take(v[tex_slot_sup(arg)]))) != nullptr;
  return sc;
}

// "\limits" given (PRE_LIMITS counts too); "\nolimits" and no word do not.
bool limits_word(const tex_value* v, int32_t arg) {
  const int32_t at = tex_slot_limits(arg);
  return at != tex_none && (v[at].number == kw_limits || v[at].number == tk_pre_limits);
}
bool nolimits_word(const tex_value* v, int32_t arg) {
  const int32_t at = tex_slot_limits(arg);
  return at != tex_none && (v[at].number == kw_nolimits || v[at].number == tk_pre_nolimits);
}

// A template of the subtype over `head` and the scripts, in that order.
bool finish(tex_reader_state& s, int32_t subtype, ceq* head, scripts& sc, ceq* tail, tex_value& out) {
  ceq* children = tex_join(tex_join(tex_join(head, sc.sub), sc.sup), tail);
  if (!sc.ok) {
    tex_delete_list(children);
    return false;
  }
  out.node = tex_make_template(subtype, children, false);
  if (out.node) tex_apply_font(s, out.node);
  return out.node != nullptr;
}

// The base-less script template: 15 both, 16 subscript, 17 superscript; 18,
// 19, 20 (the left scripts) when the base is an empty box.
int32_t script_subtype(const scripts& sc, bool left) {
  const int32_t t = sc.has_sub && sc.has_sup ? 15 : sc.has_sub ? 16 : 17;
  return left ? t + 3 : t;
}

// The base stays in the line and the script template follows it.
bool after_base(tex_reader_state& s, ceq* base, scripts& sc, tex_value& out) {
  const bool left = tex_is_empty_box(base) && !base->prev && !base->next;
  ceq* t = nullptr;
  if (!finish(s, script_subtype(sc, left), nullptr, sc, nullptr, out)) {
    tex_delete_list(base);
    return false;
  }
  t = out.node;
  tex_join(tex_unwrap_group(base), t);
  out.node = t;
  return true;
}

// Under (22), over (23) or both (21) with the base boxed first.
bool limits_template(tex_reader_state& s, ceq* base, scripts& sc, tex_value& out, int32_t both = 21,
                     int32_t under = 22, int32_t over = 23) {
  const int32_t subtype = sc.has_sub && sc.has_sup ? both : sc.has_sub ? under : over;
  ceq* box = tex_ensure_box(base);
  sc.ok &= box != nullptr;
  return finish(s, subtype, box, sc, nullptr, out);
}

// A base whose last node is a letter of a built-in function name that takes its limits below.
bool takes_limits(const ceq* base) {
  const ceq* last = base;
  while (last && last->next) last = last->next;
  if (!last || last->kind != ceq_kind_char || last->style != k_style_function) return false;
  if (!last->info || !last->info->is_a(cinfo_char::class_name)) return false;
  const int32_t index = static_cast<const cinfo_char*>(last->info)->function_index;
  return index >= 0 && index < ceqn_table::function_count && ceqn_table::get_function(index).side_scripts == 0;
}

bool glyph_template(tex_reader_state& s, int32_t subtype, ceq* body, scripts& sc, int32_t glyph, tex_value& out) {
  ceq* g = tex_make_glyph(glyph);
  sc.ok &= body != nullptr && g != nullptr;
  return finish(s, subtype, body, sc, g, out);
}

// A multi-line box (centred lines) whose two lines hold a and b.
ceq* pile_of(ceq* a, ceq* b) {
  ceq* mb = tex_make_multibox(1);
  ceq* first = tex_line_box(a);
  ceq* second = tex_line_box(b);
  if (!mb || !first || !second) {
    delete_node_tree(mb);
    delete_node_tree(first);
    delete_node_tree(second);
    return nullptr;
  }
  tex_set_content(mb, tex_join(first, second));
  return mb;
}

// The fence of the delimiters around `inner` (boxed), alignment code 0: both
// sides, the left or the right one alone ("." stands for a missing side), or
// `inner` itself when both are missing.
bool delimited(tex_reader_state& s, ceq* inner, tex_value& d1, tex_value& d2, tex_value& out) {
  ceq* left = tex_take(d1);
  ceq* right = tex_take(d2);
  if (inner && !left && !right) {
    out.node = inner;
    return true;
  }
  ceq* box = inner ? tex_ensure_box(inner) : nullptr;
  if (!box) {
    delete_node_tree(left);
    delete_node_tree(right);
    return false;
  }
  const int32_t subtype = left && right ? 0 : left ? 1 : 2;
  out.node = tex_make_template(subtype, tex_join(tex_join(box, left), right), true, 0);
  if (out.node) tex_apply_font(s, out.node);
  return out.node != nullptr;
}

// The letters of an operator name are upright (function style) whatever
// they spell, and keep that style.
void upright_letters(ceq* node) {
  for (; node; node = node->next) {
    if (node->kind == ceq_kind_char && node->style == k_style_variable) {
      node->style = k_style_function;
      node->flags |= tex_flag_style;
      // A name of its own, not a built-in function (that might take limits).
      if (node->info && node->info->is_a(cinfo_char::class_name)) static_cast<cinfo_char*>(node->info)->function_index = -1;
    }
    upright_letters(node->child);
  }
}

}  // namespace

TEX_ACTION(act_scripts) {
  ceq* base = tex_take(v[tex_slot_base(arg)]);
  scripts sc = take_scripts(v, arg);
  const bool under_over = limits_word(v, arg) || (!nolimits_word(v, arg) && takes_limits(base));
  if (under_over) return limits_template(s, base, sc, out);
  return after_base(s, base, sc, out);
}

TEX_ACTION(act_prescripts) {
  scripts sc = take_scripts(v, arg);
  return finish(s, script_subtype(sc, false), nullptr, sc, nullptr, out);
}

TEX_ACTION(act_operatorname) {
  ceq* base = tex_take(v[tex_slot_base(arg)]);
  if (base) upright_letters(base->child);
  scripts sc = take_scripts(v, arg);
  if (!sc.has_sub && !sc.has_sup) {
    // The name alone: its letters take the group's place in the line.
    out.node = tex_unwrap_group(base);
    return true;
  }
  return after_base(s, base, sc, out);
}

TEX_ACTION(act_operatorname_limits) {
  ceq* base = tex_take(v[tex_slot_base(arg)]);
  if (base) upright_letters(base->child);
  scripts sc = take_scripts(v, arg);
  return limits_template(s, base, sc, out);
}

TEX_ACTION(act_mathop) {
  ceq* base = tex_take(v[tex_slot_base(arg)]);
  scripts sc = take_scripts(v, arg);
  if (limits_word(v, arg)) return limits_template(s, base, sc, out, 27, 28, 29);
  return limits_template(s, base, sc, out, 24, 25, 26);
}

TEX_ACTION(act_arrow_scripts) {
  ceq* arrow = tex_take(v[tex_slot_base(arg)]);
  scripts sc = take_scripts(v, arg);
  sc.ok &= arrow != nullptr;
  const int32_t subtype = sc.has_sub && sc.has_sup ? 40 : sc.has_sub ? 41 : 42;
  return finish(s, subtype, nullptr, sc, arrow, out);
}

TEX_ACTION(act_brace) {
  const bool over = v[0].symbol == kw_overbrace;
  ceq* body = tex_ensure_box(tex_take(v[tex_slot_base(arg)]));
  scripts sc = take_scripts(v, arg);
  const bool labelled = sc.has_sub || sc.has_sup;
  const int32_t subtype = over ? (labelled ? 3 : 46) : (labelled ? 4 : 45);
  return glyph_template(s, subtype, body, sc, over ? 15 : 16, out);
}

TEX_ACTION(act_wide) {
  (void)arg;
  ceq* symbol = tex_take(v[0]);
  ceq* body = tex_ensure_box(tex_take(v[1]));
  scripts none;
  none.ok = symbol && body;
  return finish(s, 53, body, none, symbol, out);
}

TEX_ACTION(act_division) {
  ceq* body = tex_ensure_box(tex_take(v[tex_slot_base(arg)]));
  scripts sc = take_scripts(v, arg);
  return glyph_template(s, sc.has_sup ? 14 : 13, body, sc, 32, out);
}

TEX_ACTION(act_rdivision) {
  ceq* body = tex_ensure_box(tex_take(v[tex_slot_base(arg)]));
  scripts sc = take_scripts(v, arg);
  return glyph_template(s, sc.has_sub ? 55 : 54, body, sc, 35, out);
}

// a \atopwithdelims d1 d2 b: a pile of a over b (no rule) between the delimiters.
TEX_ACTION(act_atop_withdelims) {
  ceq* pile = pile_of(tex_take(v[0]), tex_take(v[arg]));
  ceq* inner = pile ? ctempl_equation::make_node(pile) : nullptr;
  if (pile && !inner) delete_node_tree(pile);
  if (inner) tex_apply_font(s, inner);
  return delimited(s, inner, v[2], v[3], out);
}

// a \overwithdelims d1 d2 b (and \abovewithdelims): the fraction a over b
// between the delimiters.
TEX_ACTION(act_over_withdelims) {
  ceq* numerator = tex_ensure_box(tex_take(v[0]));
  ceq* denominator = tex_ensure_box(tex_take(v[arg]));
  ceq* rule = tex_make_glyph(23);
  ceq* fraction = nullptr;
  if (numerator && denominator && rule) {
    fraction = tex_make_template(6, tex_join(tex_join(denominator, numerator), rule), true, 0);
  } else {
    delete_node_tree(numerator);
    delete_node_tree(denominator);
    delete_node_tree(rule);
  }
  if (fraction) tex_apply_font(s, fraction);
  return delimited(s, fraction, v[2], v[3], out);
}
