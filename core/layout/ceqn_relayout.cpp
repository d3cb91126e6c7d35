// Layout driver: laying out one node, the partial and the full relayout
// passes, and the flag pass that runs after an edit.
#include "core/layout/relayout.h"

#include "core/layout/auto_styles.h"
#include "core/layout/node_info.h"
#include "core/layout/row_tail.h"
#include "core/model/ceq.h"
#include "core/model/ceq_kept_format.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_box.h"
#include "core/model/cinfo_phantom.h"
#include "elements/celem_box.h"

namespace {

bool is_phantom(const ceq* node) {
  return node->kind == ceq_kind_vphantom || node->kind == ceq_kind_hphantom;
}

// Kinds laid out by their own element class when they have no children and
// have not been laid out yet; every other childless kind gets nothing here.
bool lays_out_alone(int32_t kind) {
  switch (kind) {
    case ceq_kind_char:
    case ceq_kind_accent:
    case ceq_kind_largeop:
    case ceq_kind_integral:
    case ceq_kind_mathstrut:
    case ceq_kind_align:
    case ceq_kind_space:
    case ceq_kind_hfill:
    case ceq_kind_mathstrut_ascent:
    case ceq_kind_mathstrut_descent:
    case ceq_kind_mathstrut_h:
      return true;
    default:
      return false;
  }
}

void element_layout(ceqn& doc, ceq* node) {
  if (const ceqn_element* e = get_kind_element(node->kind)) e->layout(doc, node);
}

void layout_with_children(ceqn& doc, ceq* node) {
  switch (node->kind) {
    case ceq_kind_box:
      celem_box::instance.layout(doc, node);
      break;
    case ceq_kind_multibox:
      element_layout(doc, node);
      break;
    case ceq_kind_template: {
      // Each child arrives at the origin; the template moves only their boxes.
      for (ceq* c = node->child; c; c = c->next) {
        c->box.set(0, 0, c->box.width(), c->box.height());
      }
      if (const ceqn_element* e = get_template_element(node->subtype)) e->layout(doc, node);
      for (ceq* c = node->child; c; c = c->next) mark_laid_out(c);
      break;
    }
    default:
      break;
  }
}

void layout_again(ceqn& doc, ceq* node) {
  myrect& b = node->box;
  switch (node->kind) {
    case ceq_kind_box:
      celem_box::instance.layout(doc, node);
      node->flags &= ~static_cast<uint32_t>(ceq_flag_needs_layout);
      break;
    case ceq_kind_hfill:
      b.set(b.left, b.top, b.left, b.bottom);
      break;
    case ceq_kind_variable:
      b.set(0, 0, 0, 0);
      break;
    case ceq_kind_char:
      element_layout(doc, node);
      break;
    default:
      b.set(0, 0, b.width(), b.height());
      break;
  }
}

}  // namespace

void layout_node(ceqn& doc, ceq* node) {
  if (!node) return;
  // Explicit values the layout overwrites (a template sets its children's
  // level, a glyph its size) are kept for the writer.
  ceq_format_keeper keeper;
  keeper.capture(node);
  if (node->kind == ceq_kind_template)
    for (ceq* c = node->child; c; c = c->next) keeper.capture(c);
  if (node->child) {
    layout_with_children(doc, node);
  } else if (is_laid_out(node)) {
    layout_again(doc, node);
  } else if (node->kind == ceq_kind_box) {
    celem_box::instance.layout(doc, node);
    mark_laid_out(node);
  } else if (lays_out_alone(node->kind)) {
    element_layout(doc, node);
  } else if (node->kind == ceq_kind_variable) {
    // A glyph starts empty in every pass, as when laid out again: its
    // template sizes it, and what a template leaves unsized must not keep an
    // earlier pass's box.
    node->box.set(0, 0, 0, 0);
  } else if (is_phantom(node)) {
    // No layout of its own, but back at the origin as when laid out again,
    // so that a script placed against it never reads the last pass's place.
    node->box.set(0, 0, node->box.width(), node->box.height());
  }
  keeper.record();
  node->visited = 1;
}

void relayout_partial(ceqn& doc, ceq* node) {
  if (!node) return;
  if (is_phantom(node)) {
    auto* ph = node_info_as<cinfo_phantom>(node);
    if (!ph) return;
    if (ph->content && !is_laid_out(ph->content)) relayout_partial(doc, ph->content);
  } else {
    ceq* first = node->child;
    ceq* end = nullptr;
    if (node->kind == ceq_kind_box) {
      auto* info = node_info_as<cinfo_box>(node);
      if (!info) return;
      // An edit marks every box above what it changed: a row laid out since
      // holds nothing to lay out (the view lays the root out again after each
      // command, and a long row is not walked for it).
      if (is_clean(node) && !has_flags(node, ceq_flag_new) && !info->relayout_from) return;
      // A box laid out whole lays out all its children, wherever an edit
      // left its restart point.
      if (info->relayout_from && is_laid_out(node)) first = info->relayout_from;
      // The children of the row's kept tail are laid out already: the walk
      // ends where the row layout hands over to the tail.
      if (row_tail* tail = usable_tail(node); tail && is_laid_out(node)) {
        tail_takeover takeover(tail);
        for (ceq* c = first; c && !end; c = c->next) {
          if (takeover.at(c)) end = c;
        }
      }
    }
    for (ceq* c = first; c != end; c = c->next) c->visited = 0;
    for (ceq* c = first; c != end; c = c->next) {
      if (!c->visited && (!is_laid_out(c) || has_flags(c, ceq_flag_needs_layout))) {
        relayout_partial(doc, c);
      }
    }
  }
  if (!is_laid_out(node) || has_flags(node, ceq_flag_new | ceq_flag_needs_layout)) {
    layout_node(doc, node);
  }
  node->flags = (node->flags & ~static_cast<uint32_t>(ceq_flag_new)) | ceq_flag_laid_out;
}

void relayout_full(ceqn& doc, ceq* node) {
  if (!node) return;
  constexpr uint32_t fresh = ceq_flag_new | ceq_flag_needs_layout;
  node->flags = (node->flags & ~static_cast<uint32_t>(ceq_flag_laid_out)) | fresh;
  if (node->kind == ceq_kind_box) {
    auto* info = node_info_as<cinfo_box>(node);
    if (!info) return;
    info->relayout_from = nullptr;
  }
  for (ceq* c = node->child; c; c = c->next) {
    c->flags = (c->flags & ~static_cast<uint32_t>(ceq_flag_laid_out)) | fresh;
    c->visited = 0;
  }
  // A phantom's content is laid out by the phantom's own layout.
  if (!is_phantom(node)) {
    for (ceq* c = node->child; c; c = c->next) {
      if (!c->visited) relayout_full(doc, c);
    }
  }
  layout_node(doc, node);
  if (node->kind == ceq_kind_box || node->kind == ceq_kind_template) {
    for (ceq* c = node->child; c; c = c->next) {
      c->flags &= ~static_cast<uint32_t>(ceq_flag_needs_layout);
    }
  }
  node->flags = (node->flags & ~static_cast<uint32_t>(ceq_flag_new)) | ceq_flag_laid_out;
}

namespace {

// The free full pass, out of reach of the member of the same name.
void relayout_full_pass(ceqn& doc, ceq* node) { relayout_full(doc, node); }

// Full passes after the first, at most: enough for a row baseline that a
// script without a base reads to settle from 0 at the largest zooms.
constexpr int32_t k_max_settling_passes = 12;

// True when a rule of the last pass read a value that the pass changed.
bool pass_read_stale_values(const ceqn::layout_pass_state& pass) {
  if (pass.levels_changed) return true;
  for (const auto& [reader, baseline] : pass.row_baseline_reads)
    if (reader->parent && reader->parent->baseline != baseline) return true;
  return false;
}

void start_pass(ceqn::layout_pass_state& pass) {
  pass.levels_changed = false;
  pass.row_baseline_reads.clear();
}

// One relayout entry: the outermost lays out again until the layout is a
// function of the tree alone, whatever the previous pass left.
template <class Pass>
void run_entry(ceqn& doc, ceq* node, Pass first_pass) {
  ceqn::layout_pass_state& pass = doc.layout_pass;
  const bool outermost = pass.depth == 0;
  if (outermost) start_pass(pass);
  ++pass.depth;
  first_pass();
  if (outermost) {
    for (int32_t i = 0; i < k_max_settling_passes && pass_read_stale_values(pass); ++i) {
      start_pass(pass);
      relayout_full_pass(doc, node);
    }
    start_pass(pass);
  }
  --pass.depth;
}

}  // namespace

void ceqn::note_row_baseline_read(ceq* reader, int32_t baseline) {
  layout_pass.row_baseline_reads.emplace_back(reader, baseline);
}

void ceqn::relayout(ceq* node) {
  if (!node) return;
  run_entry(*this, node, [&] {
    if (zoom == layout_zoom)
      relayout_partial(*this, node);
    else
      relayout_full_pass(*this, node);
  });
  mark_laid_out(node);
}

void ceqn::relayout_full(ceq* node) {
  if (!node) return;
  run_entry(*this, node, [&] { relayout_full_pass(*this, node); });
  mark_laid_out(node);
}
