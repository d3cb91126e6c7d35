// The flag passes after an edit: marking a changed node and its ancestors for
// layout, and changing flag bits over a whole subtree.
#include "core/layout/auto_styles.h"
#include "core/layout/node_info.h"
#include "core/layout/relayout.h"
#include "core/layout/row_tail.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_box.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_phantom.h"

namespace {

constexpr uint32_t k_drawn = ceq_flag_drawn;

void clear(ceq* node, uint32_t bits) { node->flags &= ~bits; }

// Italic ink that reaches beyond the character's advance must be redrawn when
// something is inserted after it.
bool ink_overhangs(const ceq* node) {
  return node->kind == ceq_kind_char &&
         node->font.ink.width() + node->font.bearing > node->font.advance;
}

// Characters and templates other than scripts end the search for a base.
bool ends_base_search(const ceq* node) {
  return (node->kind == ceq_kind_char || node->kind == ceq_kind_template) &&
         !is_script_template(node);
}

bool is_left_script(const ceq* node) {
  return is_script_template(node) && node->subtype >= 18;  // 18..20: scripts before their base
}

// Script templates are placed against their base, the nearest sibling
// other than spaces, marks and scripts: when the changed node is (or was)
// that base, the scripts right after it and (for left scripts) right before
// it must be laid out again. Returns the earliest left script marked, or
// null.
ceq* mark_scripts_of_base(ceq* base) {
  auto mark = [](ceq* n) {
    clear(n, k_drawn);
    n->flags |= ceq_flag_needs_layout;
    // A script may stand past a run of spaces further than a layout reaches
    // from its base.
    note_tail_touched(n);
  };
  for (ceq* n = base->next; n && !ends_base_search(n); n = n->next) {
    if (is_script_template(n) && !is_left_script(n)) mark(n);
  }
  ceq* earliest = nullptr;
  for (ceq* n = base->prev; n && !ends_base_search(n); n = n->prev) {
    if (is_left_script(n)) {
      mark(n);
      earliest = n;
    }
  }
  return earliest;
}

// A laid-out space keeps its width unless it is measured again: drop its
// laid-out flag. Characters are measured again when marked.
void measure_again(ceq* n) {
  clear(n, k_drawn);
  if (n->kind == ceq_kind_space) clear(n, ceq_flag_laid_out);
  n->flags |= ceq_flag_needs_layout;
}

// A negative space takes no room first in its row and a character after a
// horizontal strut is as wide as the strut: both are measured against their
// left neighbour, so the changed node and the one after it are measured
// again.
void mark_left_neighbour_dependants(ceq* p) {
  if (p->kind == ceq_kind_space) measure_again(p);
  if (ceq* n = p->next; n && (n->kind == ceq_kind_space || n->kind == ceq_kind_char)) {
    measure_again(n);
  }
}

// True when `node` comes before `other` among their siblings.
bool precedes(const ceq* node, const ceq* other) {
  for (const ceq* n = node ? node->next : nullptr; n; n = n->next) {
    if (n == other) return true;
  }
  return false;
}

// How far either way from an edit the restart point an earlier edit left in
// its row is looked for.
constexpr int32_t k_restart_search = 64;

// Where the row lays out again from after an edit at `start`, when an earlier
// edit not laid out yet left it `kept` (a node perhaps removed since, so only
// compared, never read): the earlier of the two when `kept` is among the
// children near `start`, else the first child, from which every edit is laid out.
ceq* earliest_restart(ceq* row, const ceq* kept, ceq* start) {
  if (!kept || kept == start) return start;
  if (kept == row->child) return row->child;
  ceq* back = start;
  ceq* ahead = start;
  for (int32_t i = 0; i < k_restart_search && (back || ahead); ++i) {
    back = back ? back->prev : nullptr;
    ahead = ahead ? ahead->next : nullptr;
    if (back == kept) return back;
    if (ahead == kept) return start;
  }
  return row->child;
}

}  // namespace

void invalidate_upwards(ceq* node) {
  bool carry = false;
  bool first_step = true;
  for (ceq* p = node; p; p = p->parent, first_step = false) {
    ceq* q = p->parent;
    if (q && q->kind == ceq_kind_box) {
      // An edit in a row's kept tail, or one that put a node into it or took
      // one out, has the row's next layout place the tail anew.
      for (const ceq* n : {p->prev, p, p->next}) note_tail_touched(n);
      ceq* start = p;
      if (first_step || has_flags(p, ceq_flag_new)) {
        if (ceq* restyled = restyle_around(q, p)) start = restyled;
      }
      mark_left_neighbour_dependants(p);
      if (ceq* left_script = mark_scripts_of_base(p); left_script && precedes(left_script, start)) {
        start = left_script;
      }
      ceq* s = start->prev;
      while (s && s->kind == ceq_kind_hfill) {
        clear(s, k_drawn);
        start = s;
        s = s->prev;
      }
      if (s && ink_overhangs(s)) {
        clear(s, k_drawn);
        s->flags |= ceq_flag_needs_layout;
        start = s;
        carry = true;
      }
      if (s && (!is_laid_out(s) || has_flags(s, ceq_flag_new | ceq_flag_needs_layout))) {
        clear(s, k_drawn);
        start = s;
      }
      ceq* n = p->next;
      while (n && n->kind == ceq_kind_hfill) {
        clear(n, k_drawn);
        n->flags |= ceq_flag_needs_layout;
        n = n->next;
      }
      if (n && is_laid_out(n) && n->kind == ceq_kind_char && (carry || n->font.bearing < 0)) {
        clear(n, k_drawn);
      }
      auto* info = node_info_as<cinfo_box>(q);
      if (!info) return;
      info->relayout_from = earliest_restart(q, info->relayout_from, start);
    }
    clear(p, k_drawn);
    p->flags |= ceq_flag_needs_layout;
  }
}

void ceqn::mark_subtree(ceq* node, uint32_t bits, bool set) {
  if (!node) return;
  auto apply = [bits, set](ceq* n) {
    if (!n) return;
    if (set) {
      n->flags |= bits;
    } else {
      n->flags &= ~bits;
    }
  };
  switch (node->kind) {
    case ceq_kind_vphantom:
    case ceq_kind_hphantom: {
      auto* ph = node_info_as<cinfo_phantom>(node);
      if (!ph) return;
      mark_subtree(ph->content, bits, set);
      break;
    }
    case ceq_kind_template:
      if (node->subtype == ceq_subtype_matrix) {
        auto* m = node_info_as<cinfo_matrix>(node);
        if (!m) return;
        for (int32_t i = 0; i < 32; ++i) {
          apply(m->get_row_line_glyph(i));
          apply(m->get_column_line_glyph(i));
        }
      }
      break;
    case ceq_kind_char: {
      auto* ci = node_info_as<cinfo_char>(node);
      if (!ci) return;
      for (ceq* a = ci->accents; a; a = a->next_accent) apply(a);
      break;
    }
    default:
      break;
  }
  for (ceq* c = node->child; c; c = c->next) mark_subtree(c, bits, set);
  if (!set && (bits & ceq_flag_laid_out)) node->flags |= ceq_flag_needs_layout;
  apply(node);
}
