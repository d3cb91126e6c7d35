#include "import/tex/tex_line_pass.h"

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "import/tex/tex_nodes.h"
#include "import/tex/tex_reader_state.h"

namespace {

// The slots of an infix template that take the items before and after it.
struct operand_slots {
  ceq* before = nullptr;
  ceq* after = nullptr;
};

ceq* nth_child(ceq* node, int32_t n) {
  ceq* c = node ? node->child : nullptr;
  while (c && n-- > 0) c = c->next;
  return c;
}

operand_slots slots_of(ceq* t) {
  switch (t->subtype) {
    case 0:     // a fence holding a pile
    case 51: {  // an equation template holding a pile
      ceq* pile = nth_child(t, 0);
      if (tex_is_box(pile)) pile = pile->child;
      if (!tex_is_multibox(pile)) return {};
      return {nth_child(pile, 0), nth_child(pile, 1)};
    }
    case 6:
    case 7:  // vertical fractions: denominator first
      return {nth_child(t, 1), nth_child(t, 0)};
    default:
      return {nth_child(t, 0), nth_child(t, 1)};
  }
}

// Puts the operand (a list, or null) into the slot; without a slot the
// operand goes back beside `anchor` so that nothing is lost. True when it did.
bool fill(ceq* slot, ceq* operand, ceq* anchor, bool before) {
  if (!operand) return false;
  if (slot) {
    tex_set_content(slot, operand);
    return false;
  }
  if (before)
    insert_before(anchor, tex_first(operand));
  else
    insert_after(anchor, tex_first(operand));
  return true;
}

// The children of a box taken out of its line (the box is deleted).
ceq* take_box_children(ceq* box) {
  tex_cut(box);
  return tex_unwrap_group(box);
}

class line_pass {
 public:
  explicit line_pass(tex_reader_state& s) : s_(s) {}

  // The pass over a list given by any of its nodes, or by its first (a
  // box's children): finding the first reads a line of the node, far back
  // in memory on a long line, to learn that nothing comes before it.
  ceq* infix(ceq* list) { return infix_from(tex_first(list)); }
  ceq* infix_from(ceq* first);
  ceq* operators(ceq* list);
  // A line whose items hold boxes but no operator: what infix and the
  // flattening would do, in one walk. False when a dissolved box's children
  // hold a box or an operator.
  bool dissolve_boxes(ceq*& first);
  // Whether the line `infix` went over may still hold a large operator or a
  // box: the passes that look for them are skipped otherwise, as each walk
  // of a long line costs a cache miss per item.
  bool may_hold_operator() const { return seen_operator_ || refilled_ || s_.too_deep; }
  bool may_hold_box() const { return seen_box_ || refilled_ || s_.too_deep; }

 private:
  void put(ceq* slot, ceq* operand, ceq* anchor, bool before) {
    refilled_ |= fill(slot, operand, anchor, before);
  }

  bool deeper() {
    if (++depth_ <= tex_max_operator_chain) return true;
    s_.too_deep = true;
    return false;
  }

  tex_reader_state& s_;
  int32_t depth_ = 0;
  bool seen_operator_ = false;
  bool seen_box_ = false;
  bool refilled_ = false;  // an operand without a slot went back beside its operator
};

// Infix operators are left-associative and all of one rank: each takes the
// items back to the alignment mark before it (an earlier infix operator
// among them) and the items up to the next mark or infix operator.
ceq* line_pass::infix_from(ceq* first) {
  ceq* previous = nullptr;  // the last infix operator of this line
  int32_t chain = 0;        // how deep that one nests others
  for (ceq* n = first; n && !s_.too_deep; n = n->next) {
    if (n->flags & tex_flag_takes_content) seen_operator_ = true;
    if (tex_is_box(n)) {
      seen_box_ = true;
      line_pass inner(s_);
      inner.infix_from(n->child);
      continue;
    }
    if (!(n->flags & (tex_flag_takes_before | tex_flag_takes_after))) continue;
    const operand_slots slots = slots_of(n);
    bool nests = false;
    if (n->flags & tex_flag_takes_before) {
      ceq* p = n->prev;
      ceq* operand = nullptr;
      if (p && tex_is_box(p)) {
        operand = take_box_children(p);
      } else if (p && !tex_is_align_mark(p)) {
        ceq* start = p;
        nests = p == previous;
        while (start->prev && !tex_is_align_mark(start->prev)) {
          start = start->prev;
          nests |= start == previous;
        }
        operand = tex_cut_run(start, p);
      }
      // Large operators among the items before still take their content.
      put(slots.before, operators(operand), n, true);
    }
    if (n->flags & tex_flag_takes_after) {
      ceq* q = n->next;
      ceq* operand = nullptr;
      if (q && tex_is_box(q)) {
        operand = operators(infix(take_box_children(q)));
      } else if (q && !tex_is_align_mark(q)) {
        ceq* end = q;
        while (end->next && !tex_is_align_mark(end->next) && !(end->next->flags & tex_flag_takes_before))
          end = end->next;
        operand = operators(tex_cut_run(q, end));
      }
      put(slots.after, operand, n, false);
    }
    n->flags &= ~(tex_flag_takes_before | tex_flag_takes_after);
    chain = nests ? chain + 1 : 1;
    if (chain > tex_max_operator_chain) s_.too_deep = true;
    previous = n;
    // The items before may have included the first node of the line.
    if (!n->prev) first = n;
  }
  return first;
}

// A large operator takes the items after it, up to the next alignment
// mark, as its content; an operator among them takes the rest in turn.
ceq* line_pass::operators(ceq* list) {
  for (ceq* n = tex_first(list); n && !s_.too_deep; n = n->next) {
    if (!(n->flags & tex_flag_takes_content)) continue;
    n->flags &= ~tex_flag_takes_content;
    ceq* q = n->next;
    if (!q || tex_is_align_mark(q)) continue;
    ceq* content = nullptr;
    if (tex_is_box(q)) {
      content = take_box_children(q);
    } else {
      ceq* end = q;
      while (end->next && !tex_is_align_mark(end->next)) end = end->next;
      content = tex_cut_run(q, end);
    }
    if (deeper()) content = operators(content);
    --depth_;
    put(n->child, content, n, false);
  }
  return tex_first(list);
}

bool line_pass::dissolve_boxes(ceq*& first) {
  bool clean = true;
  for (ceq* n = first; n;) {
    ceq* next = n->next;
    if (tex_is_box(n)) {
      // As infix does for a box, before it dissolves.
      if (!s_.too_deep) {
        line_pass inner(s_);
        inner.infix_from(n->child);
      }
      clean &= tex_dissolve_box(n, first);
    }
    n = next;
  }
  return clean && !s_.too_deep;
}

}  // namespace

ceq* tex_finish_line(tex_reader_state& s, ceq* list, ceq* first, tex_line_work& work) {
  if (!list) {
    work = tex_line_work::none;
    return nullptr;
  }
  if (!first) first = tex_first(list);
  line_pass pass(s);
  bool clean = true;
  switch (work) {
    case tex_line_work::none:
      return first;
    case tex_line_work::boxes_only:
      clean = pass.dissolve_boxes(first);
      break;
    case tex_line_work::unknown:
      first = pass.infix(first);
      if (pass.may_hold_operator()) first = pass.operators(first);
      if (pass.may_hold_box()) first = tex_flatten_boxes(first, &clean);
      clean &= !s.too_deep;
      break;
  }
  // A finished line holds no operator and no box of its own, unless a
  // dissolved box brought one in.
  work = clean ? tex_line_work::none : tex_line_work::unknown;
  return first;
}

namespace {

// An item of a few nodes (a base and its scripts, a word) is told by its
// nodes, which were just made; a longer list only by what its maker said.
constexpr int32_t k_nodes_told_by_looking = 16;

}  // namespace

tex_line_work tex_line_work_of_node(const ceq* n) {
  if (n->flags & tex_operator_bits) return tex_line_work::unknown;
  return tex_is_box(n) ? tex_line_work::boxes_only : tex_line_work::none;
}

tex_line_work tex_line_work_of(const tex_value& v) {
  if (!v.node) return tex_line_work::none;
  if (v.line_work != tex_line_work::unknown) return v.line_work;
  const ceq* first = v.first_item ? v.first_item : v.node;
  int32_t budget = k_nodes_told_by_looking;
  while (first->prev && --budget > 0) first = first->prev;
  if (first->prev) return tex_line_work::unknown;
  tex_line_work work = tex_line_work::none;
  for (const ceq* n = first; n; n = n->next) {
    if (--budget < 0) return tex_line_work::unknown;
    work = tex_joined_work(work, tex_line_work_of_node(n));
  }
  return work;
}

tex_line_work tex_joined_work(tex_line_work a, tex_line_work b) {
  if (a == tex_line_work::unknown || b == tex_line_work::unknown) return tex_line_work::unknown;
  if (a == tex_line_work::boxes_only || b == tex_line_work::boxes_only) return tex_line_work::boxes_only;
  return tex_line_work::none;
}
