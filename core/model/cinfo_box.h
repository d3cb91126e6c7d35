#pragma once
#include <cstdint>
#include <memory>

#include "core/base/myrect.h"
#include "core/model/ceq_info.h"
#include "core/model/cunit.h"
#include "core/model/row_tail.h"

class ceq;

// What the row layout read of the box's first children, up to `last`, the
// last time it laid the row out: a change further on reads only the children
// after them, so a key typed at the end of a long row costs the same as in a
// short one.
struct row_prefix {
  const ceq* last = nullptr;  // the last child read; null: nothing kept
  int32_t baseline = 0;       // their greatest baseline
  int32_t bottom = 0;         // their greatest bottom
  myrect ink;                 // the union of their ink
};

// What the row layout knows of its children's places across, for a walk
// that looks only at the children near one place (the view's repaint of a
// long row): while `ordered`, no child stands left of the one before it, and
// none is wider than `widest`. Kept from layout to layout: a layout that
// places some children again adds what it saw of them, so a child that once
// stepped back (a negative space) leaves the row unordered until the next
// layout of the whole row.
struct row_order {
  bool ordered = false;
  int32_t widest = 0;
};

// Box (kind 1): where the row layout restarts, what it kept of the row's
// start and tail, and the line spacings before and after the box's line
// ("\LS" indices 1 and 2).
class cinfo_box final : public ceq_info {
 public:
  static constexpr const char* class_name = "cinfo_box";
  bool is_a(const char* name) const override { return name_is(name, class_name) || ceq_info::is_a(name); }
  // Copies both spacings; the restart point belongs to the source's tree.
  void copy_from(const cinfo_box* src) {
    if (!src) return;
    line_spacing_1 = src->line_spacing_1;
    line_spacing_2 = src->line_spacing_2;
    relayout_from = nullptr;
    prefix = {};
    tail.reset();
    order = {};
    walked_render = 0;
    passed_children = false;
  }

  ceq* relayout_from = nullptr;
  row_prefix prefix;
  // Null unless the last layout kept the row's tail (core/model/row_tail.h).
  std::unique_ptr<row_tail> tail;
  row_order order;
  // The number of the last screen repaint that walked the row's children,
  // and whether it passed some of them by (editor/ceqn_draw.h): the places
  // those remember are older than the row's picture.
  uint32_t walked_render = 0;
  bool passed_children = false;
  cunit line_spacing_1{cunit::points, 0.0f};
  cunit line_spacing_2{cunit::points, 0.0f};
};
