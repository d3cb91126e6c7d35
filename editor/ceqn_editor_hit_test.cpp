// Hit tests: from a point (absolute device units) to a caret position, or in
// object mode to the glyph or accent under it.
#include "core/layout/node_info.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "editor/ceqn_editor.h"

namespace {

// Open edge of a root box or of the lines of a root multi-line box: the
// page beyond the equation still belongs to it.
constexpr int32_t k_far = 2147480000;

bool is_box(const ceq* n) { return n && n->kind == ceq_kind_box; }
bool is_container(const ceq* n) {
  return n && (n->kind == ceq_kind_multibox || n->kind == ceq_kind_rowbox);
}

myrect moved(const myrect& r, int32_t dx, int32_t dy) {
  myrect out = r;
  out.offset(dx, dy);
  return out;
}

// A child of a multi-line or row box stretched down to the next child's top
// (and, for a container without parent, out to the far edges). `at` is the
// container's absolute origin.
myrect stretched_child(const ceq* c, const ceq* container, const mypoint& at) {
  myrect r = moved(c->box, at.x, at.y);
  if (c->next) r.bottom = at.y + c->next->box.top;
  if (!container->parent) {
    r.right = k_far;
    if (!c->next) r.bottom = k_far;
  }
  return r;
}

// Caret-mode item: each child owns the zone from a third of its width to a
// third of the next child's width.
ceq* item_at_x(const ceq* box, int32_t left, int32_t x) {
  ceq* found = nullptr;
  for (ceq* c = box->child; c; c = c->next) {
    if (x < left + c->box.left + c->box.width() / 3) break;
    found = c;
  }
  return found;
}

ceq* glyph_at(const ceq* t, const mypoint& at, const mypoint& p) {
  if (t->kind == ceq_kind_template) {
    const mypoint in{at.x + t->box.left, at.y + t->box.top};
    for (ceq* g = t->child; g; g = g->next) {
      if (g->child || is_box(g) || is_container(g)) continue;
      if (moved(g->box, in.x, in.y).contains(p)) return g;
    }
    if (auto* m = node_info_as<cinfo_matrix>(t)) {
      for (int32_t i = 0; i < cinfo_matrix::max_lines; ++i) {
        ceq* g = m->column_line[i].glyph;
        if (g && moved(g->box, in.x, in.y).contains(p)) return g;
      }
      for (int32_t i = 0; i < cinfo_matrix::max_lines; ++i) {
        ceq* g = m->row_line[i].glyph;
        if (g && moved(g->box, in.x, in.y).contains(p)) return g;
      }
    }
    return nullptr;
  }
  if (t->kind == ceq_kind_char) {
    auto* ci = node_info_as<cinfo_char>(t);
    const mypoint in{at.x + t->box.left, at.y + t->box.top};
    for (ceq* a = ci ? ci->accents : nullptr; a; a = a->next_accent) {
      if (moved(a->box, in.x, in.y).contains(p)) return a;
    }
  }
  return nullptr;
}

// The item of a box under the point; `at` is the box's absolute origin.
ceq* item_in_box(const ceq* box, const mypoint& at, const mypoint& p, bool object_mode) {
  if (!object_mode) return item_at_x(box, at.x, p.x);
  for (ceq* c = box->child; c; c = c->next) {
    if (ceq* g = glyph_at(c, at, p)) return g;
  }
  return nullptr;
}

}  // namespace

bool ceqn_editor::hit_test_in_box(ceq* box, const mypoint& origin, const mypoint& point,
                                  bool object_mode, ceq*& out_item) {
  out_item = nullptr;
  if (!is_box(box)) return false;
  // A hit test reads every child's place: what a key left pending first.
  settle_row_tails();
  myrect r = moved(box->box, origin.x, origin.y);
  if (!box->parent) {
    r.right = k_far;
    r.bottom = k_far;
  }
  const bool root_line = box->parent && box->parent->kind == ceq_kind_multibox && !box->parent->parent;
  // Inside a template the ink may reach past the box (tall glyphs).
  const bool inside = r.contains(point) ||
      (box->parent && !root_line &&
       moved(box->extent, origin.x + box->box.left, origin.y + box->box.top).contains(point));
  if (!inside) return false;
  out_item = item_in_box(box, {origin.x + box->box.left, origin.y + box->box.top}, point, object_mode);
  return true;
}

namespace {

// The recursive walk with the node's (possibly stretched) absolute rectangle.
struct tree_hit {
  const mypoint& point;
  bool object_mode;
  ceq* box = nullptr;
  ceq* item = nullptr;

  bool visit(ceq* node, const myrect& abs) {
    if (node->parent && !abs.contains(point)) return false;
    const mypoint at{abs.left, abs.top};
    if (is_container(node)) {
      for (ceq* c = node->child; c; c = c->next) {
        if (visit(c, stretched_child(c, node, at))) return true;
      }
      return false;
    }
    for (ceq* c = node->child; c; c = c->next) {
      if (!c->child && !is_box(c) && !is_container(c)) continue;
      if (visit(c, moved(c->box, at.x, at.y))) return true;
    }
    // A box with no hit among its children is the answer; its (stretched)
    // rectangle holds the point, or it is the root.
    if (!is_box(node)) return false;
    box = node;
    item = item_in_box(node, at, point, object_mode);
    return true;
  }
};

}  // namespace

bool ceqn_editor::hit_test_tree(ceq* node, const mypoint& origin, const mypoint& point,
                                bool object_mode, ceq*& out_box, ceq*& out_item) {
  out_box = out_item = nullptr;
  if (!node) return false;
  settle_row_tails();
  tree_hit hit{point, object_mode};
  myrect abs = moved(node->box, origin.x, origin.y);
  if (!node->parent) {
    abs.right = k_far;
    abs.bottom = k_far;
  }
  if (!hit.visit(node, abs)) return false;
  out_box = hit.box;
  out_item = hit.item;
  return true;
}

bool ceqn_editor::hit_test_outward(ceq* start_box, const mypoint& point, ceq*& out_box,
                                   ceq*& out_item) {
  out_box = out_item = nullptr;
  settle_row_tails();
  for (ceq* b = start_box; b; b = b->parent) {
    if (!is_box(b)) continue;
    myrect abs;
    myrect extent;
    get_absolute_rects(b, abs, extent);
    const mypoint origin{abs.left - b->box.left, abs.top - b->box.top};
    ceq* m = b->parent;
    if (m && m->kind == ceq_kind_multibox) {
      // All lines of the multi-line box, each stretched to the next.
      for (ceq* line = m->child; line; line = line->next) {
        if (!is_box(line)) continue;
        const myrect r = stretched_child(line, m, origin);
        if (r.contains(point)) {
          out_box = line;
          out_item = item_at_x(line, r.left, point.x);
          return true;
        }
      }
      continue;
    }
    if (!b->parent) {
      abs.right = k_far;
      abs.bottom = k_far;
    }
    if (abs.contains(point)) {
      out_box = b;
      out_item = item_at_x(b, abs.left, point.x);
      return true;
    }
  }
  return false;
}
