// Actions for accents: the accent words, primes after a base, and the wide
// symbols of "\widehat" and "\widetriangle".
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_char.h"
#include "elements/celem_accent.h"
#include "elements/celem_widesymbol.h"
#include "import/tex/tex_actions.h"
#include "import/tex/tex_grammar.h"
#include "import/tex/tex_nodes.h"
#include "import/tex/tex_reader_state.h"

namespace {

constexpr int32_t k_left = 0;
constexpr int32_t k_right = 1;
constexpr int32_t k_upper = 2;
constexpr int32_t k_overstrike = 4;

// Accent templates by position: left 48, upper 49, right 50.
int32_t accent_template(int32_t position) {
  if (position == k_left) return 48;
  if (position == k_upper) return 49;
  return 50;
}

bool is_char(const ceq* node) { return node && node->kind == ceq_kind_char && node->info && node->info->is_a(cinfo_char::class_name); }

// The single character of a box that holds nothing else, or null.
ceq* only_char(ceq* box) {
  if (!tex_is_box(box) || box->prev || box->next) return nullptr;
  ceq* c = box->child;
  return c && !c->next && is_char(c) ? c : nullptr;
}

// A template of the position around the base (boxed); an overstrike accent
// on anything but a character is dropped.
bool accent_around(tex_reader_state& s, ceq* base, ceq* accent, int32_t position, tex_value& out) {
  ceq* box = tex_ensure_box(base);
  if (!box) {
    delete_node_tree(accent);
    return false;
  }
  if (position == k_overstrike) {
    delete_node_tree(accent);
    out.node = box;
    return true;
  }
  out.node = tex_make_template(accent_template(position), tex_join(box, accent), false);
  if (out.node) tex_apply_font(s, out.node);
  return out.node != nullptr;
}

// The accent on `target` (a character of `base`, a list), or around the whole base.
bool accent_on(tex_reader_state& s, ceq* base, ceq* target, ceq* accent, int32_t position, tex_value& out) {
  if (is_char(target)) {
    add_char_accent(target, accent, position);
    out.node = target;
    return true;
  }
  return accent_around(s, base, accent, position, out);
}

}  // namespace

TEX_ACTION(act_accent_word) {
  (void)v;
  out.node = celem_accent::make_node(tex_pair_first(arg), tex_pair_second(arg));
  out.number = tex_pair_first(arg);  // the position, read by the accented rule
  if (out.node) tex_apply_font(s, out.node);
  return out.node != nullptr;
}

TEX_ACTION(act_prime) {
  (void)arg;
  out.node = celem_accent::make_node(k_right, v[0].number);
  out.number = k_right;
  if (out.node) tex_apply_font(s, out.node);
  return out.node != nullptr;
}

TEX_ACTION(act_post_accent) {
  (void)arg;
  ceq* base = tex_take(v[0]);
  ceq* accent = tex_take(v[1]);
  if (ceq* c = only_char(base)) {
    unwrap_node(base);
    return accent_on(s, c, c, accent, k_right, out);
  }
  if (tex_is_box(base) && !base->prev && !base->next) return accent_around(s, base, accent, k_right, out);
  return accent_on(s, base, tex_last(base), accent, k_right, out);
}

TEX_ACTION(act_pre_accent) {
  (void)arg;
  ceq* accent = tex_take(v[0]);
  const int32_t position = v[0].number;
  ceq* base = tex_take(v[1]);
  if (ceq* c = only_char(base)) {
    unwrap_node(base);
    return accent_on(s, c, c, accent, position, out);
  }
  if (tex_is_box(base) && !base->prev && !base->next) return accent_around(s, base, accent, position, out);
  return accent_on(s, base, tex_first(base), accent, position, out);
}

TEX_ACTION(act_widesymbol) {
  (void)v;
  out.node = celem_widesymbol::make_node(arg);
  if (out.node) tex_apply_font(s, out.node);
  return out.node != nullptr;
}
