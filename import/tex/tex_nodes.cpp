#include "import/tex/tex_nodes.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "core/base/vq_error.h"
#include "core/layout/auto_styles.h"
#include "core/layout/node_info.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_align.h"
#include "core/model/cinfo_phantom.h"
#include "elements/celem_align.h"
#include "elements/celem_box.h"
#include "elements/celem_char.h"
#include "elements/celem_multibox.h"
#include "elements/templates/ctempl_equation.h"
#include "glyphs/cvariable_division.h"
#include "glyphs/cvariable_horizontal_double_line.h"
#include "glyphs/cvariable_horizontal_line.h"
#include "glyphs/cvariable_integral.h"
#include "glyphs/cvariable_langle.h"
#include "glyphs/cvariable_lbbracket.h"
#include "glyphs/cvariable_lbrace.h"
#include "glyphs/cvariable_lbracket.h"
#include "glyphs/cvariable_lceil.h"
#include "glyphs/cvariable_leftarrow.h"
#include "glyphs/cvariable_leftrightarrow.h"
#include "glyphs/cvariable_lfloor.h"
#include "glyphs/cvariable_lparen.h"
#include "glyphs/cvariable_ointegral.h"
#include "glyphs/cvariable_overbrace.h"
#include "glyphs/cvariable_overbracket.h"
#include "glyphs/cvariable_overparen.h"
#include "glyphs/cvariable_rangle.h"
#include "glyphs/cvariable_rbbracket.h"
#include "glyphs/cvariable_rbrace.h"
#include "glyphs/cvariable_rbracket.h"
#include "glyphs/cvariable_rceil.h"
#include "glyphs/cvariable_rdivision.h"
#include "glyphs/cvariable_rfloor.h"
#include "glyphs/cvariable_rightarrow.h"
#include "glyphs/cvariable_rparen.h"
#include "glyphs/cvariable_slash.h"
#include "glyphs/cvariable_sqrt.h"
#include "glyphs/cvariable_underbrace.h"
#include "glyphs/cvariable_underbracket.h"
#include "glyphs/cvariable_underparen.h"
#include "glyphs/cvariable_vertical_double_line.h"
#include "glyphs/cvariable_vertical_line.h"
#include "import/tex/tex_reader_state.h"

namespace {

struct glyph_factory {
  int32_t subtype;
  ceq* (*make)();
};

// clang-format off
constexpr glyph_factory k_glyphs[] = {
    {0, &cvariable_sqrt::make_node},
    {3, &cvariable_lparen::make_node},          {4, &cvariable_rparen::make_node},
    {5, &cvariable_lbracket::make_node},        {6, &cvariable_rbracket::make_node},
    {7, &cvariable_lbrace::make_node},          {8, &cvariable_rbrace::make_node},
    {9, &cvariable_langle::make_node},          {10, &cvariable_rangle::make_node},
    {11, &cvariable_lfloor::make_node},         {12, &cvariable_rfloor::make_node},
    {13, &cvariable_lceil::make_node},          {14, &cvariable_rceil::make_node},
    {15, &cvariable_overbrace::make_node},      {16, &cvariable_underbrace::make_node},
    {17, &cvariable_overbracket::make_node},    {18, &cvariable_underbracket::make_node},
    {19, &cvariable_overparen::make_node},      {20, &cvariable_underparen::make_node},
    {21, &cvariable_slash::make_node},          {22, &cvariable_vertical_line::make_node},
    {23, &cvariable_horizontal_line::make_node},
    {24, &cvariable_vertical_double_line::make_node},
    {25, &cvariable_horizontal_double_line::make_node},
    {29, &cvariable_leftarrow::make_node},      {30, &cvariable_rightarrow::make_node},
    {31, &cvariable_leftrightarrow::make_node},
    {32, &cvariable_division::make_node},
    {33, &cvariable_lbbracket::make_node},      {34, &cvariable_rbbracket::make_node},
    {35, &cvariable_rdivision::make_node},
};
// clang-format on

bool alone(const ceq* node) { return node && !node->prev && !node->next; }

}  // namespace

ceq* tex_take(tex_value& v) {
  ceq* n = v.node;
  v.node = nullptr;
  return n;
}

ceq* tex_first(ceq* node) {
  while (node && node->prev) node = node->prev;
  return node;
}

ceq* tex_last(ceq* node) {
  while (node && node->next) node = node->next;
  return node;
}

ceq* tex_join(ceq* a, ceq* b) {
  if (!a) return b;
  if (!b) return a;
  ceq* tail = tex_last(a);
  ceq* head = tex_first(b);
  tail->next = head;
  head->prev = tail;
  for (ceq* n = head; n; n = n->next) n->parent = tail->parent;
  return a;
}

void tex_delete_list(ceq* node) {
  for (ceq* n = tex_first(node); n;) {
    ceq* next = n->next;
    n->prev = n->next = nullptr;
    n->parent = nullptr;
    delete_node_tree(n);
    n = next;
  }
}

void tex_set_content(ceq* parent, ceq* list) {
  if (!parent) {
    tex_delete_list(list);
    return;
  }
  tex_delete_list(parent->child);
  parent->child = nullptr;
  if (list) set_children(parent, tex_first(list));
}

ceq* tex_cut(ceq* node) {
  ceq* rest = node->prev ? node->prev : node->next;
  unlink_node(node);
  node->prev = node->next = nullptr;
  node->parent = nullptr;
  return rest;
}

ceq* tex_cut_run(ceq* first, ceq* last) {
  ceq* before = first->prev;
  ceq* after = last->next;
  ceq* parent = first->parent;
  if (before)
    before->next = after;
  else if (parent)
    parent->child = after;
  if (after) after->prev = before;
  first->prev = nullptr;
  last->next = nullptr;
  for (ceq* n = first; n; n = n->next) n->parent = nullptr;
  return first;
}

bool tex_is_box(const ceq* node) { return node && node->kind == ceq_kind_box; }
bool tex_is_multibox(const ceq* node) { return node && node->kind == ceq_kind_multibox; }
bool tex_is_empty_box(const ceq* node) { return tex_is_box(node) && !node->child; }
bool tex_is_align_mark(const ceq* node) { return node && node->kind == ceq_kind_align; }

ceq* tex_ensure_box(ceq* list) {
  if (alone(list) && (tex_is_box(list) || tex_is_multibox(list))) return list;
  return tex_line_box(list);
}

ceq* tex_line_box(ceq* list) {
  if (alone(list) && tex_is_box(list)) return list;
  ceq* box = celem_box::make_node(0, 0);
  if (!box) {
    tex_delete_list(list);
    return nullptr;
  }
  if (list) set_children(box, tex_first(list));
  return box;
}

ceq* tex_make_multibox(int32_t align) {
  try {
    return celem_multibox::make_node(align, 0);
  } catch (const vq_error&) {
    return nullptr;
  }
}

ceq* tex_make_align_mark() {
  try {
    return celem_align::make_node();
  } catch (const vq_error&) {
    return nullptr;
  }
}

ceq* tex_unwrap_group(ceq* list) {
  if (!alone(list)) return list;
  if (tex_is_box(list)) return unwrap_node(list);
  if (tex_is_multibox(list)) {
    ceq* t = ctempl_equation::make_node(list);
    if (!t) tex_delete_list(list);
    return t;
  }
  return list;
}

void tex_apply_font(tex_reader_state& s, ceq* node) {
  const yyenv_t& env = s.top_level();
  const bool face = !env.face.empty();
  for (ceq* n = node; n; n = n->next) {
    // Most text has no face: a node's empty face is left as it is, and no
    // field is written with the value it holds.
    if (face) {
      n->font.face.assign_text(env.face.c_str());
      n->flags |= tex_flag_face;
    } else if (n->font.face.data()) {
      n->font.face.clear();
    }
    if (env.size > 0) {
      n->font.size = env.size;
      n->flags |= tex_flag_size;
    }
    if (n->font.face_flags != env.face_flags) n->font.face_flags = env.face_flags;
    if (env.face_flags) n->flags |= tex_flag_face_flags;
  }
}

namespace {

// Marks the letters of function names in a row, one node at a time in row
// order, so that a walk doing other work over the row can mark them too.
class function_name_marker {
 public:
  // Every name has two letters at least: a letter not followed by a plain
  // one starts none, and asking would read its record for nothing.
  static bool may_continue_name(const ceq* next) {
    return next && next->kind == ceq_kind_char && next->subtype == celem_char::plain &&
           static_cast<uint32_t>((next->value | 0x20) - 'a') < 26;
  }

  void visit(ceq* n) {
    if (left_ == 0 && n->kind == ceq_kind_char && n->style == 2 && may_continue_name(n->next)) {
      const function_match m = match_function_name(n);
      if (m.found && m.length > 0) left_ = m.length;
    }
    if (left_ > 0) {
      n->flags |= tex_flag_style;
      --left_;
    }
  }

 private:
  int32_t left_ = 0;  // letters of the current name still to mark
};

}  // namespace

void tex_mark_function_names(ceq* box) {
  if (!tex_is_box(box)) return;
  function_name_marker marker;
  for (ceq* n = box->child; n; n = n->next) marker.visit(n);
}

namespace {

// The list itself when it is one box or multi-line box (`made` false), else
// a new box holding it, its children's parents not yet set; null when memory
// runs out (the list is deleted).
ceq* box_of_list(ceq* list, bool& made) {
  made = false;
  if (alone(list) && (tex_is_box(list) || tex_is_multibox(list))) return list;
  ceq* box = celem_box::make_node(0, 0);
  if (!box) {
    tex_delete_list(list);
    return nullptr;
  }
  box->child = tex_first(list);
  made = true;
  return box;
}

}  // namespace

ceq* tex_ensure_marked_box(ceq* list) {
  bool made = false;
  ceq* box = box_of_list(list, made);
  if (!box || !made) {
    tex_mark_function_names(box);
    return box;
  }
  function_name_marker marker;
  for (ceq* n = box->child; n; n = n->next) {
    n->parent = box;
    marker.visit(n);
  }
  return box;
}

bool tex_dissolve_box(ceq* box, ceq*& first) {
  ceq* prev = box->prev;
  ceq* next = box->next;
  ceq* kids = box->child;
  box->child = nullptr;
  bool clean = true;
  ceq* kids_last = nullptr;
  for (ceq* k = kids; k; k = k->next) {
    k->parent = box->parent;
    clean &= !tex_is_box(k) && !(k->flags & tex_operator_bits);
    kids_last = k;
  }
  // The children take the box's place.
  if (kids) {
    kids->prev = prev;
    kids_last->next = next;
  }
  ceq* left = kids ? kids_last : prev;
  ceq* right_start = kids ? kids : next;
  if (prev) prev->next = right_start;
  if (next) next->prev = left;
  if (first == box) first = right_start;
  if (box->parent && box->parent->child == box) box->parent->child = right_start;
  box->prev = box->next = nullptr;
  delete_node_tree(box);
  return clean;
}

ceq* tex_flatten_boxes(ceq* list, bool* clean) {
  ceq* n = tex_first(list);
  ceq* first = n;
  bool all_clean = true;
  while (n) {
    ceq* next = n->next;
    if (tex_is_box(n)) all_clean &= tex_dissolve_box(n, first);
    n = next;
  }
  if (clean) *clean = all_clean;
  return first;
}

namespace {

// Clears the reader bits of a tree and measures its depth in one walk,
// depth first without recursion: each subtree is walked before the nodes
// after it, which is the order a tree is made in and so the order its nodes
// lie in memory. On a tree larger than the caches each node then comes in
// with its neighbours; walking a long row first and its nodes' subtrees
// afterwards, last first, took a cache miss for nearly every node.
class reader_bits_walk {
 public:
  // The node at `level` and its subtree, with the siblings after it when
  // `with_siblings`. A phantom's content keeps its bits (`clear` false).
  void walk(ceq* first, int32_t level, bool with_siblings, bool clear = true) {
    todo_.push_back({first, level, with_siblings, clear});
    finish();
  }
  // Walks what visit left.
  void finish() {
    while (!todo_.empty()) {
      const pending p = todo_.back();
      todo_.pop_back();
      for (ceq* n = p.node; n; n = p.with_siblings ? n->next : nullptr) {
        if (!n->child) {
          visit_leaf(n, p.level, p.clear);
          continue;
        }
        // The siblings after a node with children wait for its subtree.
        if (p.with_siblings && n->next) todo_.push_back({n->next, p.level, true, p.clear});
        visit(n, p.level, p.clear);
        break;
      }
    }
  }
  // One node, its children next in line (walked by finish).
  void visit(ceq* n, int32_t level, bool clear) {
    visit_leaf(n, level, clear);
    if (n->child) todo_.push_back({n->child, level + 1, true, clear});
  }
  void note_level(int32_t level) { deepest_ = std::max(deepest_, level); }
  int32_t deepest() const { return deepest_; }

 private:
  // The node without its children.
  void visit_leaf(ceq* n, int32_t level, bool clear) {
    deepest_ = std::max(deepest_, level);
    // Most nodes carry no reader bit: their line is not written.
    if (clear && (n->flags & tex_reader_bits)) n->flags &= ~tex_reader_bits;
    if (n->kind == ceq_kind_vphantom || n->kind == ceq_kind_hphantom) {
      if (auto* ph = node_info_as<cinfo_phantom>(n); ph && ph->content) {
        todo_.push_back({ph->content, level + 1, false, false});
      }
    }
  }

  struct pending {
    ceq* node;
    int32_t level;
    bool with_siblings;
    bool clear;
  };
  std::vector<pending> todo_;
  int32_t deepest_ = 0;
};

}  // namespace

int32_t tex_clear_reader_bits(ceq* root) {
  reader_bits_walk walk;
  if (root) walk.walk(root, 1, false);
  return walk.deepest();
}

ceq* tex_finish_root(ceq* list, int32_t& depth) {
  bool made = false;
  ceq* root = box_of_list(list, made);
  if (!root) return nullptr;
  // The root's children take it as their parent, and those of a box have
  // their function names marked, in the walk that clears and measures.
  if (root->flags & tex_reader_bits) root->flags &= ~tex_reader_bits;
  reader_bits_walk walk;
  walk.note_level(1);
  const bool mark = tex_is_box(root);
  function_name_marker marker;
  for (ceq* n = root->child; n; n = n->next) {
    n->parent = root;
    if (mark) marker.visit(n);
    walk.visit(n, 2, true);
    walk.finish();
  }
  depth = walk.deepest();
  return root;
}

ceq* tex_make_glyph(int32_t subtype, int32_t count) {
  if (subtype == 1) return cvariable_integral::make_node(count);
  if (subtype == 2) return cvariable_ointegral::make_node(count);
  for (const glyph_factory& g : k_glyphs) {
    if (g.subtype == subtype) return g.make();
  }
  return nullptr;
}

ceq* tex_make_template(int32_t subtype, ceq* children, bool with_info, int32_t code, int32_t second) {
  ceq* t = ceq::create(ceq_kind_template, subtype, 0);
  cinfo_align* info = with_info ? new (std::nothrow) cinfo_align : nullptr;
  if (!t || (with_info && !info)) {
    delete t;
    delete info;
    tex_delete_list(children);
    return nullptr;
  }
  if (info) {
    info->mode = code;
    info->align = second;
    t->info = info;
  }
  if (children) set_children(t, tex_first(children));
  return t;
}
