#pragma once
#include "core/model/ceq_info.h"
#include "core/model/cunit.h"

class ceq;

// Box (kind 1): where the row layout restarts and the line spacings before
// and after the box's line ("\LS" indices 1 and 2).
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
  }

  ceq* relayout_from = nullptr;
  cunit line_spacing_1{cunit::points, 0.0f};
  cunit line_spacing_2{cunit::points, 0.0f};
};
