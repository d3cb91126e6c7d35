// Format appliers: one attribute set on every selected node (font name,
// font size, face, style, size level, colour), through a subtree setter per
// attribute. The formatting commands take a selection copy first so that
// undo can exchange the formats back.
#include <cctype>
#include <functional>

#include "core/layout/auto_styles.h"
#include "core/layout/node_info.h"
#include "core/layout/relayout.h"
#include "core/model/ceq.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "editor/ceqn_editor.h"
#include "editor/selection_walk.h"

namespace {

// Sets one formatting attribute on whatever the selection covers. Each apply function wraps a
// subtree setter in a lambda and passes it to apply_to_selection, which asks describe_selection
// for the shape of the selection and runs the setter on the object, the container or each selected
// node. The setters walk the child lists, write the value together with the flag that makes it the
// node's own, and clear the flag of a rival attribute where there is one. They also swap the
// layout flags, so nodes come up for layout again.
constexpr uint32_t k_layout_bits = ceq_flag_laid_out | ceq_flag_drawn;
constexpr int32_t k_plain = 0;
constexpr int32_t k_symbol = 2;
constexpr int32_t k_style_double_struck = 33;  // letters only
constexpr int32_t k_style_script = 34;         // capitals only

// Drops the laid-out and drawn bits in the same write that sets needs-layout, so a node is not
// left marked both finished and pending.
void needs_layout(ceq* n) {
  n->flags = (n->flags & ~k_layout_bits) | ceq_flag_needs_layout;
}

// Children first, then the node; every visited node is laid out again.
void post_order(ceq* node, const std::function<void(ceq*)>& set) {
  // c->next is read after the recursion returns, so a setter must not unlink or delete the node it
  // is given.
  for (ceq* c = node->child; c; c = c->next) post_order(c, set);
  set(node);
  needs_layout(node);
}

void apply_auto_styles_to(ceq* container) {
  if (container->kind == ceq_kind_multibox) {
    for (ceq* l = container->child; l; l = l->next) apply_auto_styles(l);
  } else {
    // Only a multi-line box is split into its lines; any other container is passed whole.
    apply_auto_styles(container);
  }
}

// Which applier runs: the size and colour appliers mark more for layout.
enum class applier { plain, sizing };

// Runs the setter over the selection and marks what changed.
void apply_to_selection(ceqn_editor& ed, applier kind, const std::function<void(ceq*)>& setter) {
  const selection_parts p = describe_selection(ed);
  switch (p.form) {
    case selection_form::none:
      return;
    case selection_form::object:
      // Invalidation starts at the parent, since marking the object itself is left to the setter.
      invalidate_upwards(p.object->parent);
      setter(p.object);
      return;
    case selection_form::multibox:
      invalidate_upwards(p.container);
      setter(p.container);
      return;
    case selection_form::whole_box:
      // A sizing change starts the invalidation one level lower, at the first child; an empty box
      // has none and stands in itself.
      invalidate_upwards(kind == applier::sizing && p.container->child ? p.container->child : p.container);
      setter(p.container);
      return;
    case selection_form::range:
      for_each_selected(p, false, setter);
      // The whole container loses these bits, not just the range, because nodes beside the range
      // move when its width changes.
      ed.mark_subtree(p.container, k_layout_bits, false);
      // Plain appliers leave needs-layout to the setter; the sizing ones spread it over the
      // unselected nodes too.
      if (kind == applier::sizing) ed.mark_subtree(p.container, ceq_flag_needs_layout, true);
      apply_auto_styles(p.container);
      invalidate_upwards(p.container);
      return;
    case selection_form::lines:
      for_each_selected(p, false, setter);
      p.last_box->flags = (p.last_box->flags & ~uint32_t{ceq_flag_drawn}) | ceq_flag_needs_layout;
      ed.mark_subtree(p.container, k_layout_bits, false);
      apply_auto_styles_to(p.container);
      invalidate_upwards(p.container);
      return;
  }
}

// The bound keeps the test to ASCII: 98 ('b') passes, while a code such as 945 is refused before
// isalpha is called.
bool is_letter(int32_t code) { return code < 128 && std::isalpha(code); }
bool is_capital(int32_t code) { return code < 128 && std::isupper(code); }

}  // namespace

void ceqn_editor::set_font_name_subtree(ceq* node, const mystring& name) {
  if (!node || name.empty()) return;
  post_order(node, [&name](ceq* n) {
    if (n->kind != ceq_kind_char) return;
    if (n->subtype == k_symbol) {
      n->font.face = name;
      n->style = 0;
      n->flags &= ~uint32_t{ceq_flag_style};
      // Only the symbols typed as +, - and = take the face as their own.
      const uint16_t code = ceqn_table::get_symbol(n->value).code;
      // A symbol's value is a key into ceqn_table, not a character code, hence the lookup. The
      // other symbols store the name without gaining the flag.
      if (code == '+' || code == '-' || code == '=') n->flags |= ceq_flag_face;
      return;
    }
    // A plain character gives up its style here, just as set_style_subtree drops the face name:
    // the one set last wins.
    if (n->subtype == k_plain) {
      n->style = 0;
      n->flags &= ~uint32_t{ceq_flag_style};
    }
    n->font.face = name;
    n->flags |= ceq_flag_face;
  });
}

void ceqn_editor::set_font_size_subtree(ceq* node, float size, bool relative) {
  // Zero means no change, for an absolute size as well as a relative one.
  if (!node || size == 0.0f) return;
  post_order(node, [this, size, relative](ceq* n) {
    if (!is_character_like(n)) return;
    // A relative change has to count from the size in effect, so that size is loaded into the font
    // record first.
    if (relative) n->font.size = get_node_font_size(n);
    n->font.set_size(size, relative);
    // An explicit size and a size level exclude each other; set_size_level_subtree clears the flag
    // set here.
    n->flags = (n->flags | ceq_flag_size) & ~uint32_t{ceq_flag_level};
  });
}

void ceqn_editor::set_face_subtree(ceq* node, int32_t bits, bool set) {
  if (!node) return;
  post_order(node, [this, bits, set](ceq* n) {
    if (!is_character_like(n)) return;
    int32_t b = bits;
    // Glyphs, operators, wide symbols and integrals know only bold.
    if (n->kind >= ceq_kind_variable && n->kind <= ceq_kind_integral) {
      b &= myfont::face_bold;
      // A request without bold has nothing to change on these kinds. A request of 0 must still go
      // on, because it resets the face.
      if (b == 0 && bits != 0) return;
    }
    // With bits 0 the face stays 0 whatever `set` says. Otherwise only the named bits change: now
    // 3, b 1 and `set` false leave 2.
    int32_t face = 0;
    if (b != 0) {
      const int32_t now = get_node_face_flags(n);
      face = set ? (now | b) : (now & ~b);
    }
    n->font.face_flags = face;
    n->flags |= ceq_flag_face_flags;
  });
}

// Recurses by itself instead of through post_order, because a refusing character must also skip
// needs_layout. Its return ends that one node only; the siblings still take the style.
void ceqn_editor::set_style_subtree(ceq* node, int32_t style) {
  if (!node) return;
  for (ceq* c = node->child; c; c = c->next) set_style_subtree(c, style);
  if (node->kind == ceq_kind_char && node->subtype == k_plain) {
    // Double-struck takes letters only, script capitals only; a refusing
    // character keeps its flags untouched.
    if (style == k_style_double_struck && !is_letter(node->value)) return;
    if (style == k_style_script && !is_capital(node->value)) return;
    node->style = style;
    // The old face name and face flags go along with their marks, so that no earlier override
    // competes with the style.
    node->font.face = mystring();
    node->font.face_flags = 0;
    node->flags = (node->flags | ceq_flag_style) & ~uint32_t{ceq_flag_face | ceq_flag_face_flags};
  }
  needs_layout(node);
}

void ceqn_editor::set_size_level_subtree(ceq* node, int32_t level) {
  if (!node) return;
  post_order(node, [level](ceq* n) {
    // Every node in the subtree stores the level, boxes and templates included, whereas an
    // explicit size goes to character-like nodes only.
    n->level = level;
    n->flags = (n->flags | ceq_flag_level) & ~uint32_t{ceq_flag_size};
  });
}

void ceqn_editor::set_colour_subtree(ceq* node, int32_t colour) {
  if (!node) return;
  auto take = [colour](ceq* n) {
    if (!n) return;
    n->color = colour;
    n->flags |= ceq_flag_color;
    needs_layout(n);
  };
  for (ceq* c = node->child; c; c = c->next) set_colour_subtree(c, colour);
  // Accents hang from the character's record and not from the child list, so the recursion above
  // does not reach them.
  if (auto* ci = node->kind == ceq_kind_char ? node_info_as<cinfo_char>(node) : nullptr) {
    for (ceq* a = ci->accents; a; a = a->next_accent) take(a);
  }
  if (auto* m = node->subtype == ceq_subtype_matrix && node->kind == ceq_kind_template
                    ? node_info_as<cinfo_matrix>(node)
                    : nullptr) {
    // All slots are tried, whatever the number of rows and columns; take() ignores the empty ones.
    for (int32_t i = 0; i < cinfo_matrix::max_lines; ++i) {
      take(m->get_row_line_glyph(i));
      take(m->get_column_line_glyph(i));
    }
  }
  switch (node->kind) {
    // Struts, alignment marks and spaces have no colour of their own.
    case ceq_kind_mathstrut:
    case ceq_kind_align:
    case ceq_kind_space:
    case ceq_kind_mathstrut_ascent:
    case ceq_kind_mathstrut_descent:
    case ceq_kind_mathstrut_h:
      needs_layout(node);
      return;
    default:
      take(node);
  }
}

void ceqn_editor::apply_font_name_to_selection(const mystring& name) {
  // Tested before the selection is touched: the setter's own check would come after the
  // invalidation.
  if (name.empty()) return;
  apply_to_selection(*this, applier::plain, [this, &name](ceq* n) { set_font_name_subtree(n, name); });
}

void ceqn_editor::apply_font_size_to_selection(float size, bool relative) {
  if (size == 0.0f) return;
  apply_to_selection(*this, applier::sizing,
                     [this, size, relative](ceq* n) { set_font_size_subtree(n, size, relative); });
}

void ceqn_editor::apply_face_to_selection(int32_t bits, bool set) {
  apply_to_selection(*this, applier::plain, [this, bits, set](ceq* n) { set_face_subtree(n, bits, set); });
}

void ceqn_editor::apply_style_to_selection(int32_t style) {
  apply_to_selection(*this, applier::plain, [this, style](ceq* n) { set_style_subtree(n, style); });
}

void ceqn_editor::apply_size_level_to_selection(int32_t level) {
  apply_to_selection(*this, applier::sizing, [this, level](ceq* n) { set_size_level_subtree(n, level); });
}

void ceqn_editor::apply_colour_to_selection(int32_t colour) {
  apply_to_selection(*this, applier::sizing, [this, colour](ceq* n) { set_colour_subtree(n, colour); });
}
