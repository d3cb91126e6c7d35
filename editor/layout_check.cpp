/*
 * Checks a partial layout by comparing it with a full one of the same tree. The geometry of every
 * node reached is copied into a list, the full layout is run, and a second list is collected in
 * the same walking order, so entries can be compared by position. Rows that claim to be ordered
 * are tested in between. Counters in a process-wide state record the checks and the failures.
 */
#include "editor/layout_check.h"

#include <cstdio>
#include <vector>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_box.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_phantom.h"

namespace {

#ifdef NDEBUG
// Off in builds that define NDEBUG, on in the others; a reset returns to this value and clears the
// counters.
constexpr bool k_default_on = false;
#else
constexpr bool k_default_on = true;
#endif

layout_check_state& state() {
  static layout_check_state s{k_default_on, 0, 0, 0};
  return s;
}

struct geometry {
  const ceq* node;
  myrect box;
  myrect extent;
  int32_t baseline;
};

// Accents, phantom contents and matrix line glyphs are held by a node's info and not by its child
// chain, so each needs its own step here; otherwise a wrong position among them would go
// unnoticed.
void collect(const ceq* node, std::vector<geometry>& out) {
  for (const ceq* n = node; n; n = n->next) {
    out.push_back({n, n->box, n->extent, n->baseline});
    if (const auto* ci = n->kind == ceq_kind_char ? node_info_as<cinfo_char>(n) : nullptr) {
      for (const ceq* a = ci->accents; a; a = a->next_accent) out.push_back({a, a->box, a->extent, a->baseline});
    }
    if (n->kind == ceq_kind_vphantom || n->kind == ceq_kind_hphantom) {
      if (const auto* ph = node_info_as<cinfo_phantom>(n)) collect(ph->content, out);
    }
    if (n->kind == ceq_kind_template && n->subtype == ceq_subtype_matrix) {
      if (const auto* m = node_info_as<cinfo_matrix>(n)) {
        for (int32_t i = 0; i < cinfo_matrix::max_lines; ++i) {
          for (const ceq* g : {m->get_row_line_glyph(i), m->get_column_line_glyph(i)}) {
            if (g) out.push_back({g, g->box, g->extent, g->baseline});
          }
        }
      }
    }
    collect(n->child, out);
  }
}

// A row whose layout says its children stand in order across must hold them
// so: the repaint of a long row looks only at the children near the caret on
// its word.
bool order_holds(const ceq* row) {
  const auto* info = row->kind == ceq_kind_box ? node_info_as<cinfo_box>(row) : nullptr;
  if (!info || !info->order.ordered) return true;
  for (const ceq* c = row->child; c; c = c->next) {
    if (c->box.width() > info->order.widest) return false;
    if (c->prev && c->box.left < c->prev->box.left) return false;
  }
  return true;
}

bool same(const geometry& a, const geometry& b) {
  return a.node == b.node && a.box.equals_rect(b.box) && a.extent.equals_rect(b.extent) && a.baseline == b.baseline;
}

}  // namespace

layout_check_state& layout_check() { return state(); }

void reset_layout_check() { state() = layout_check_state{k_default_on, 0, 0, 0}; }

// A null root passes without being counted. Otherwise the document is left with the full layout's
// geometry, whatever the result.
bool check_against_full_layout(ceqn& doc, ceq* root) {
  if (!root) return true;
  // Compared where the partial pass leaves every node for its readers.
  doc.settle_row_tails();
  std::vector<geometry> partial;
  collect(root, partial);
  bool ordered = true;
  // Has to run before the full layout, because order_holds reads the live nodes and not the
  // copies.
  for (const geometry& g : partial) {
    if (order_holds(g.node)) continue;
    ordered = false;
    std::fprintf(stderr, "layout check: a row said to stand in order across does not\n");
    break;
  }
  doc.relayout_full(root);
  std::vector<geometry> full;
  collect(root, full);
  ++state().checks;
  // A different number of nodes fails the check even if all the shared positions match, as with 10
  // partial entries against 11 full ones.
  bool ok = ordered && partial.size() == full.size();
  int reported = 0;
  for (size_t at = 0; at < partial.size() && at < full.size(); ++at) {
    if (same(partial[at], full[at])) continue;
    ok = false;
    // Four differences are printed; the fifth ends the loop, as the result is already settled.
    if (reported++ >= 4) break;
    const geometry& f = full[at];
    const geometry& p = partial[at];
    // The kind is read through the full list's node; the partial list's pointers are only compared
    // after the second layout, not followed.
    std::fprintf(stderr,
                 "layout check: node kind %d subtype %d: partial box (%d,%d,%d,%d) baseline %d, "
                 "full box (%d,%d,%d,%d) baseline %d\n",
                 f.node->kind, f.node->subtype, p.box.left, p.box.top, p.box.right, p.box.bottom,
                 p.baseline, f.box.left, f.box.top, f.box.right, f.box.bottom, f.baseline);
  }
  if (ok) return true;
  ++state().layout_mismatches;
  return false;
}
