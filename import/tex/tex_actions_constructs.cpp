// Actions for the constructs: binomials, roots, fences, cases, fractions,
// arrows and bars over and under, buildrel, phantoms and matrices.
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_phantom.h"
#include "elements/celem_vphantom.h"
#include "elements/templates/ctempl_buildrel.h"
#include "elements/templates/ctempl_left_right.h"
#include "import/tex/tex_actions.h"
#include "import/tex/tex_grammar.h"
#include "import/tex/tex_line_pass.h"
#include "import/tex/tex_matrix.h"
#include "import/tex/tex_nodes.h"
#include "import/tex/tex_reader_state.h"

namespace {

constexpr int32_t k_lparen = 3;
constexpr int32_t k_rparen = 4;
constexpr int32_t k_lbrace = 7;
constexpr int32_t k_sqrt = 0;
constexpr int32_t k_horizontal_line = 23;

// A template over the listed children; any missing child fails it (and the
// others are deleted).
bool make(tex_reader_state& s, tex_value& out, int32_t subtype, std::initializer_list<ceq*> children,
          bool with_info, int32_t code = 0, int32_t second = 0) {
  ceq* list = nullptr;
  bool complete = true;
  for (ceq* c : children) {
    complete &= c != nullptr;
    list = tex_join(list, c);
  }
  if (!complete) {
    tex_delete_list(list);
    return false;
  }
  out.node = tex_make_template(subtype, list, with_info, code, second);
  if (out.node) tex_apply_font(s, out.node);
  return out.node != nullptr;
}

ceq* boxed(tex_value& v) { return tex_ensure_box(tex_take(v)); }

// Fence alignment code of the words: 1 for "\bleft" .. "\bright", 2 for
// "\cleft" .. "\cright", else 0.
int32_t fence_code(const tex_value& left, const tex_value& right) {
  if (left.number == kw_bleft && right.number == kw_bright) return 1;
  if (left.number == kw_cleft && right.number == kw_cright) return 2;
  return 0;
}

// The content box of a fence from the factory, given `content` as its children.
bool fence_around(tex_reader_state& s, ceq* content, tex_value& out) {
  ceq* fence = ctempl_left_right::make_node(k_lparen, k_rparen);
  if (!fence || !content) {
    delete_node_tree(fence);
    tex_delete_list(content);
    return false;
  }
  tex_set_content(fence->child, content);
  tex_apply_font(s, fence);
  out.node = fence;
  return true;
}

// The matrix of a group; a group that makes no matrix stays a plain group,
// so nothing typed is lost.
ceq* matrix_or_group(tex_reader_state& s, ceq* group) {
  ceq* m = tex_build_matrix(group);
  if (m) tex_apply_font(s, m);
  return m ? m : group;
}

}  // namespace

TEX_ACTION(act_binom) {
  (void)arg;
  ceq* stack = ctempl_buildrel::make_node();
  ceq* a = tex_take(v[1]);
  ceq* b = tex_take(v[2]);
  if (!stack) {
    tex_delete_list(a);
    tex_delete_list(b);
    return false;
  }
  tex_set_content(stack->child, tex_unwrap_group(a));
  tex_set_content(stack->child->next, tex_unwrap_group(b));
  tex_apply_font(s, stack);
  return fence_around(s, stack, out);
}

TEX_ACTION(act_sqrt) {
  return make(s, out, 11, {boxed(v[1]), tex_make_glyph(k_sqrt)}, true, 0, arg);
}

TEX_ACTION(act_root) {
  ceq* index = tex_ensure_box(tex_finish_line(s, tex_take(v[1])));
  if (s.too_deep) {
    delete_node_tree(index);
    return false;
  }
  return make(s, out, 12, {boxed(v[3]), index, tex_make_glyph(k_sqrt)}, true, 0, arg);
}

TEX_ACTION(act_fence) {
  (void)arg;
  const int32_t code = fence_code(v[0], v[3]);
  return make(s, out, 0, {boxed(v[2]), tex_take(v[1]), tex_take(v[4])}, true, code);
}

TEX_ACTION(act_fence_right) {
  (void)arg;
  const int32_t code = fence_code(v[0], v[3]);
  return make(s, out, 2, {boxed(v[2]), tex_take(v[4])}, true, code);
}

TEX_ACTION(act_fence_left) {
  (void)arg;
  const int32_t code = fence_code(v[0], v[3]);
  return make(s, out, 1, {boxed(v[2]), tex_take(v[1])}, true, code);
}

TEX_ACTION(act_cases) {
  (void)arg;
  return make(s, out, 1, {boxed(v[1]), tex_make_glyph(k_lbrace)}, true, 0);
}

// The vertical fractions hold the denominator first.
TEX_ACTION(act_frac) {
  return make(s, out, arg, {boxed(v[2]), boxed(v[1]), tex_make_glyph(k_horizontal_line)}, false);
}

TEX_ACTION(act_over_glyph) {
  return make(s, out, tex_pair_first(arg), {boxed(v[1]), tex_make_glyph(tex_pair_second(arg))}, false);
}

// "\buildrel a \over b": a stands over b.
TEX_ACTION(act_buildrel) {
  (void)arg;
  return make(s, out, 52, {boxed(v[1]), boxed(v[3])}, false);
}

TEX_ACTION(act_vphantom) {
  (void)arg;
  ceq* content = tex_take(v[1]);
  if (tex_is_empty_box(content) && !content->next && !content->prev) {
    out.node = content;
    return true;
  }
  // The phantom's content is one box (a pile goes inside it).
  ceq* box = tex_line_box(content);
  ceq* phantom = box ? celem_vphantom::make_node() : nullptr;
  if (!phantom) {
    delete_node_tree(box);
    return false;
  }
  static_cast<cinfo_phantom*>(phantom->info)->content = box;
  tex_apply_font(s, phantom);
  out.node = phantom;
  return true;
}

TEX_ACTION(act_matrix) {
  (void)arg;
  out.node = matrix_or_group(s, tex_take(v[1]));
  return out.node != nullptr;
}

TEX_ACTION(act_pmatrix) {
  (void)arg;
  return fence_around(s, matrix_or_group(s, tex_take(v[1])), out);
}
