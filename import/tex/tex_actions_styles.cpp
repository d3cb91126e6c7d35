// Actions for the style, size-style, class and alignment words that act on
// a group, and for "\big" and its kin.
#include "core/model/ceq.h"
#include "core/model/cinfo_multibox.h"
#include "import/tex/tex_actions.h"
#include "import/tex/tex_grammar.h"
#include "import/tex/tex_matrix.h"
#include "import/tex/tex_nodes.h"
#include "import/tex/tex_reader_state.h"
#include "import/tex/tex_size_levels.h"

namespace {

constexpr int32_t k_style_text = 7;

void mark_below(ceq* node, uint32_t bits) {
  node->flags |= bits;
  for (ceq* c = node->child; c; c = c->next) mark_below(c, bits);
}

// Text style on the node and below it; a node already inside a
// "\mathstyle" group or with a fixed style keeps it with all below it.
void text_below(ceq* node) {
  if (node->flags & (tex_flag_mathstyle | tex_flag_style)) return;
  node->style = k_style_text;
  node->font.face_flags = 0;
  node->flags |= tex_flag_style;
  for (ceq* c = node->child; c; c = c->next) text_below(c);
}

// The spacing class on the node and below it, the same way.
void class_below(ceq* node, int32_t spacing_class) {
  if (node->flags & (tex_flag_mathstyle | tex_flag_class)) return;
  node->spacing_class = spacing_class;
  node->flags |= tex_flag_class;
  for (ceq* c = node->child; c; c = c->next) class_below(c, spacing_class);
}

cinfo_multibox* multibox_info(ceq* node) {
  return tex_is_multibox(node) && node->info && node->info->is_a(cinfo_multibox::class_name)
             ? static_cast<cinfo_multibox*>(node->info)
             : nullptr;
}

}  // namespace

TEX_ACTION(act_mathstyle) {
  (void)s, (void)arg;
  out.node = tex_ensure_box(tex_take(v[1]));
  if (out.node) mark_below(out.node, tex_flag_mathstyle);
  return out.node != nullptr;
}

TEX_ACTION(act_text) {
  (void)s, (void)arg;
  out.node = tex_ensure_box(tex_take(v[1]));
  if (out.node) text_below(out.node);
  return out.node != nullptr;
}

TEX_ACTION(act_size_style) {
  (void)s;
  out.node = tex_ensure_box(tex_take(v[1]));
  tex_apply_size_style(out.node, arg);
  return out.node != nullptr;
}

TEX_ACTION(act_math_class) {
  (void)s;
  out.node = tex_ensure_box(tex_take(v[1]));
  if (out.node) class_below(out.node, arg);
  return out.node != nullptr;
}

TEX_ACTION(act_big) {
  (void)s;
  out.node = tex_take(v[1]);
  if (out.node) class_below(out.node, arg);
  return true;
}

TEX_ACTION(act_noalign) {
  (void)s, (void)arg;
  out.node = tex_take(v[1]);
  if (cinfo_multibox* info = multibox_info(out.node)) {
    info->align = 0;
    info->align_value = 0;
    tex_remove_align_marks(out.node);
  }
  return true;
}

// The first number of a multi-line box is its horizontal alignment (0 left,
// 1 centre, 2 right), the second its vertical one (0 base line, 1 top, 2 bottom).
TEX_ACTION(act_group_align) {
  (void)s;
  out.node = tex_take(v[1]);
  cinfo_multibox* info = multibox_info(out.node);
  if (!info) return true;
  switch (tex_pair_first(arg)) {
    case 1:
      info->align = tex_pair_second(arg);
      out.node->flags |= tex_flag_aligned;
      break;
    case 2:
      info->align_value = tex_pair_second(arg);
      out.node->flags |= tex_flag_aligned;
      break;
    default:
      info->align = 0;
      info->align_value = 0;
      break;
  }
  return true;
}
