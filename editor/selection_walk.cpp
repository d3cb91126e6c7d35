/*
 * Turns the editor's block selection into a selection_parts value and walks the nodes it covers.
 * describe_selection sets the form and fills just the fields this form needs; both walks read that
 * value and not the editor. The parts are plain pointers into the tree, so they hold only until
 * the tree changes. for_each_selected hands the range and lines forms to for_each_selected_line
 * and treats the other forms itself.
 */
#include "editor/selection_walk.h"

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"

bool is_character_like(const ceq* n) {
  return n && n->kind >= ceq_kind_char && n->kind <= ceq_kind_integral;
}

selection_parts describe_selection(const ceqn_editor& ed) {
  selection_parts p;
  if (!ed.block_sel || !ed.sel_start_box || !ed.sel_end_box) return p;
  if (ed.is_object_selection()) {
    p.form = selection_form::object;
    p.object = ed.cur_item;
    return p;
  }
  if (ed.sel_start_box->kind == ceq_kind_multibox) {
    p.form = selection_form::multibox;
    p.container = ed.sel_start_box;
    return p;
  }
  // Must come before the equal-items test below, which would take two null items for an empty
  // selection.
  if (ed.sel_start_box == ed.sel_end_box && !ed.sel_start_item && !ed.sel_end_item) {
    p.form = selection_form::whole_box;
    p.container = ed.sel_start_box;
    return p;
  }
  if (ed.sel_start_box == ed.sel_end_box && ed.sel_start_item == ed.sel_end_item) return p;
  ceq* fb = nullptr;
  ceq* lb = nullptr;
  // When no order is found the form stays none, so both walks visit nothing whatever before and
  // last hold.
  if (!ed.get_ordered_selection(fb, lb, p.before, p.last)) return p;
  p.first_box = fb;
  p.last_box = lb;
  if (fb == lb) {
    p.form = selection_form::range;
    p.container = fb;
  } else {
    p.form = selection_form::lines;
    p.container = fb->parent;
  }
  return p;
}

void for_each_selected_line(const selection_parts& p,
                            const std::function<void(ceq*, ceq*, ceq*)>& visit) {
  if (p.form != selection_form::range && p.form != selection_form::lines) return;
  for (ceq* line = p.first_box; line; line = line->next) {
    // When before is the last child, from becomes null and the line is skipped.
    ceq* from = line == p.first_box ? (p.before ? p.before->next : line->child) : line->child;
    ceq* to = line == p.last_box ? p.last : nullptr;
    // A null to tells the visitor to run to the end of the line, so a lower line with nothing
    // selected has to be skipped here instead.
    const bool lower_empty = line == p.last_box && p.form == selection_form::lines && !p.last;
    if (!lower_empty && from) visit(line, from, to);
    if (line == p.last_box) break;
  }
}

void for_each_selected(const selection_parts& p, bool into_wholes,
                       const std::function<void(ceq*)>& visit) {
  auto children = [&visit](ceq* box) {
    for (ceq* n = box ? box->child : nullptr; n;) {
      // The next node is read before the visit, so a visitor may unlink or replace n.
      ceq* next = n->next;
      visit(n);
      n = next;
    }
  };
  switch (p.form) {
    case selection_form::object:
      visit(p.object);
      break;
    case selection_form::multibox:
      if (!into_wholes) {
        visit(p.container);
        break;
      }
      for (ceq* line = p.container->child; line; line = line->next) children(line);
      break;
    case selection_form::whole_box:
      if (into_wholes) {
        children(p.container);
      } else {
        visit(p.container);
      }
      break;
    case selection_form::range:
    case selection_form::lines:
      for_each_selected_line(p, [&](ceq* line, ceq* from, ceq* to) {
        const bool middle = line != p.first_box && line != p.last_box;
        if (middle && !into_wholes) {
          visit(line);
          return;
        }
        for (ceq* n = from; n;) {
          ceq* next = n->next;
          visit(n);
          if (n == to) break;
          n = next;
        }
      });
      break;
    case selection_form::none:
      break;
  }
}
