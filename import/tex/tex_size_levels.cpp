/*
 * Gives the nodes of an equation tree their size levels by walking down from a node and deriving
 * each child's level from its place. Boxes hand their level on to their items, and set_below picks
 * the rule for what hangs under a node of another kind. Templates use a table that says, per
 * subtype, how the first four children take the level, with script slots and operators going
 * through their own level functions. Nodes marked tex_flag_level are mostly left as they are;
 * tex_apply_size_style sets that mark once a group has its level.
 */
#include "import/tex/tex_size_levels.h"

#include <array>

#include "core/layout/relayout.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_phantom.h"
#include "import/tex/tex_nodes.h"

namespace {

// How one child of a template takes the template's level a.
enum class take : uint8_t {
  // The child keeps its level but still uses up its place in the row.
  none,
  box,          // the box and its content at the level
  box_script,   // ... at the next script level
  box_op,       // ... at the operator level
  set,          // the node alone at the level
  set_op,       // the node alone at the operator level
  set_glyph,    // a stretchy glyph at the level, anything else at the operator level
  set_always,   // the level even when the node is fixed
};

// Entry i applies to the i-th child in list order, so a row is only right while the template keeps
// its children in that order.
struct template_levels {
  std::array<take, 4> children;
};

constexpr int32_t k_template_rows = 58;

// clang-format off
constexpr std::array<template_levels, k_template_rows> make_template_levels() {
  // Value initialisation makes every entry take::none, so a subtype that no row names, such as 47,
  // leaves its children alone.
  std::array<template_levels, k_template_rows> t{};
  auto row = [&t](std::initializer_list<int32_t> subtypes, std::array<take, 4> children) {
    for (int32_t s : subtypes) t[s] = {children};
  };
  using enum take;
  row({0},                          {box, set, set, none});                       // fence
  row({1, 2, 45, 46, 48, 49, 50, 53}, {box, set, none, none});
  row({3, 4},                       {box, box_script, set, none});                // brace with a label
  row({5, 6, 8, 10},                {box, box, set, none});
  row({7, 9, 40},                   {box_script, box_script, set, none});
  row({11},                         {box, set, none, none});                      // square root
  row({12},                         {box, box_script, set, none});                // root with an index
  row({13, 51, 54},                 {box, none, none, none});
  row({14, 52, 55},                 {box, box, none, none});
  row({15, 18},                     {box_script, box_script, none, none});
  row({16, 17, 19, 20},             {box_script, none, none, none});
  row({21},                         {box, box_script, box_script, none});
  row({22, 23},                     {box, box_script, none, none});
  // For subtype 24 at level a, the first child gets the operator level of a, the second and third
  // the next script level, and a fourth is left alone.
  row({24, 27},                     {box_op, box_script, box_script, none});
  row({25, 26, 28, 29},             {box_op, box_script, none, none});
  row({30},                         {box, set_glyph, none, none});
  row({31, 33},                     {box, box_script, set_glyph, none});
  row({32, 34},                     {box, box_script, box_script, set_glyph});
  row({35},                         {box, set_op, none, none});
  row({36, 38},                     {box, box_script, set_op, none});
  row({37, 39},                     {box, box_script, box_script, set_op});
  row({41, 42},                     {box_script, set, none, none});
  row({43, 44},                     {box, set, none, none});
  row({56, 57},                     {box, set_always, none, none});
  return t;
}
// clang-format on

constexpr std::array<template_levels, k_template_rows> k_template_levels = make_template_levels();

bool fixed(const ceq* node) { return node->flags & tex_flag_level; }

void set_alone(ceq* node, int32_t level) {
  if (node && !fixed(node)) node->level = level;
}

// Accents are chained through next_accent, so a walk over the child list does not reach them. The
// class check has to precede the cast, since info may be absent or belong to another class.
void set_accent_levels(ceq* character, int32_t level) {
  const auto* info = character->info && character->info->is_a(cinfo_char::class_name)
                         ? static_cast<const cinfo_char*>(character->info)
                         : nullptr;
  for (ceq* a = info ? info->accents : nullptr; a; a = a->next_accent) a->level = level;
}

// The content of a phantom hangs on its info object and not on the child list, so it needs this
// separate way in.
ceq* phantom_content(ceq* node) {
  return node->info && node->info->is_a(cinfo_phantom::class_name)
             ? static_cast<cinfo_phantom*>(node->info)->content
             : nullptr;
}

void set_template_levels(int32_t a, ceq* t) {
  // A matrix is handled before the table because its number of columns is open. A fixed column
  // keeps its own level, yet its cells are still visited, and each cell decides by its own mark.
  if (t->subtype == ceq_subtype_matrix) {
    for (ceq* column = t->child; column; column = column->next) {
      set_alone(column, a);
      for (ceq* cell = column->child; cell; cell = cell->next) tex_set_size_level(a, cell);
    }
    return;
  }
  // The subtype is used as an index, so values outside 0 to 57 must return before the lookup.
  if (t->subtype < 0 || t->subtype >= k_template_rows) return;
  ceq* c = t->child;
  for (take how : k_template_levels[t->subtype].children) {
    // A template with fewer than four children ends early; children after the fourth are not
    // touched.
    if (!c) break;
    switch (how) {
      case take::none: break;
      case take::box: tex_set_size_level(a, c); break;
      case take::box_script: tex_set_size_level(next_script_level(a), c); break;
      case take::box_op: tex_set_size_level(operator_level_for(a), c); break;
      case take::set: set_alone(c, a); break;
      case take::set_op: set_alone(c, operator_level_for(a)); break;
      case take::set_glyph: set_alone(c, c->kind == ceq_kind_variable ? a : operator_level_for(a)); break;
      case take::set_always: c->level = a; break;
    }
    c = c->next;
  }
}

// What lies below a node that has just taken its level.
void set_below(int32_t level, ceq* node) {
  switch (node->kind) {
    case ceq_kind_box: tex_set_size_level(level, node); break;
    case ceq_kind_multibox: tex_set_multibox_level(level, node); break;
    case ceq_kind_template: set_template_levels(level, node); break;
    case ceq_kind_char: set_accent_levels(node, level); break;
    case ceq_kind_vphantom: {
      ceq* content = phantom_content(node);
      if (content && !fixed(content)) {
        content->level = level;
        tex_set_size_level(level, content);
      }
      break;
    }
    default: break;
  }
}

}  // namespace

void tex_set_size_level(int32_t level, ceq* box) {
  // A fixed box ends the walk here, which protects everything below it from the level of its
  // surroundings.
  if (!box || fixed(box)) return;
  box->level = level;
  for (ceq* c = box->child; c; c = c->next) {
    if (fixed(c)) continue;
    c->level = level;
    // A multi-line box among the items takes its lines along too.
    if (c->kind != ceq_kind_box) set_below(level, c);
    else tex_set_size_level(level, c);
  }
}

void tex_set_multibox_level(int32_t level, ceq* node) {
  if (!node) return;
  node->level = level;
  for (ceq* line = node->child; line; line = line->next) tex_set_size_level(level, line);
}

// The fixed mark of the node itself is not tested here; tex_apply_size_style tests it before
// calling.
void tex_set_node_level(int32_t level, ceq* node) {
  if (!node) return;
  node->level = level;
  set_below(level, node);
}

void tex_apply_size_style(ceq* node, int32_t level) {
  // An inner group that is already fixed keeps its level when a style is applied to the group
  // around it.
  if (!node || fixed(node)) return;
  // With this flag, script slots below come out smaller than the group. Without it, every unfixed
  // node on the child lists gets the same level, scripts included.
  if (node->flags & tex_flag_mathstyle) {
    tex_set_node_level(level, node);
  } else {
    node->level = level;
    for (ceq* c = node->child; c; c = c->next) tex_apply_size_style(c, level);
  }
  // The mark must come last: tex_set_size_level refuses a fixed node, so marking a box earlier
  // would leave its content at the old level. After the template rules only this node is marked,
  // and a walk over the items of a box then passes it by.
  node->flags |= tex_flag_level;
}
