// The palette groups of an editor and the entry points of the palette commands.
#include <memory>

#include "editor/caction_symbol.h"
#include "editor/caction_template.h"
#include "editor/cdo_accent.h"
#include "editor/cdo_align.h"
#include "editor/cdo_arrow.h"
#include "editor/cdo_box.h"
#include "editor/cdo_cup.h"
#include "editor/cdo_dddot.h"
#include "editor/cdo_doteqdot.h"
#include "editor/cdo_etc.h"
#include "editor/cdo_fence.h"
#include "editor/cdo_fraction.h"
#include "editor/cdo_integral.h"
#include "editor/cdo_largeop.h"
#include "editor/cdo_leq.h"
#include "editor/cdo_lgreek.h"
#include "editor/cdo_limit.h"
#include "editor/cdo_longarrow.h"
#include "editor/cdo_mathbb.h"
#include "editor/cdo_mathcal.h"
#include "editor/cdo_mathfrak.h"
#include "editor/cdo_matrix.h"
#include "editor/cdo_ncup.h"
#include "editor/cdo_negate.h"
#include "editor/cdo_nleq.h"
#include "editor/cdo_oplus.h"
#include "editor/cdo_overarrow.h"
#include "editor/cdo_overbar.h"
#include "editor/cdo_phantom.h"
#include "editor/cdo_pm.h"
#include "editor/cdo_root.h"
#include "editor/cdo_sbspscript.h"
#include "editor/cdo_shap.h"
#include "editor/cdo_space.h"
#include "editor/cdo_sum.h"
#include "editor/cdo_therefore.h"
#include "editor/cdo_triangle.h"
#include "editor/cdo_ugreek.h"
#include "editor/ceqn_editor.h"
#include "editor/make_action.h"

namespace {

// Builds the two palette lists on first use, hands out groups by number, and runs the insert
// commands that take such a number. The fold appends from left to right, so a group's index is its
// place in the type list. Each accessor calls build_palette_groups() before reading a list, so
// callers need no setup call. The insert commands do not read the lists here; they pass group and
// item on to their action and let finish_undoable() close the command.
template <class... G>
void append_groups(ceqn_editor* ed, std::vector<std::unique_ptr<ceqn_do>>& list) {
  (list.push_back(std::make_unique<G>(ed)), ...);
}

// The sign is tested before the cast, since a negative index would turn into a huge size_t. The
// pointer returned is only borrowed: the list still owns the group.
ceqn_do* group_at(const std::vector<std::unique_ptr<ceqn_do>>& list, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(index)].get();
}

}  // namespace

// The template list alone serves as the guard for both lists, so the two must be filled in the
// same call. Without the guard a second call would append every group again and double the counts.
void ceqn_editor::build_palette_groups() const {
  if (!template_groups_.empty()) return;
  // The groups act on this editor; only their building happens in a const call.
  auto* self = const_cast<ceqn_editor*>(this);
  // The order is each group's number: stored in drag records and user item lists.
  append_groups<cdo_fence, cdo_fraction, cdo_sbspscript, cdo_accent, cdo_negate, cdo_root, cdo_integral,
                cdo_sum, cdo_largeop, cdo_limit, cdo_overbar, cdo_overarrow, cdo_longarrow, cdo_matrix,
                cdo_box, cdo_space, cdo_phantom, cdo_align>(self, template_groups_);
  // Symbol groups are numbered from 0 separately: 0 is cdo_ugreek here but cdo_fence among the
  // templates, and 17 is the last valid index in either list.
  append_groups<cdo_ugreek, cdo_lgreek, cdo_arrow, cdo_cup, cdo_ncup, cdo_leq, cdo_nleq, cdo_triangle,
                cdo_dddot, cdo_doteqdot, cdo_pm, cdo_oplus, cdo_therefore, cdo_etc, cdo_shap, cdo_mathbb,
                cdo_mathcal, cdo_mathfrak>(self, symbol_groups_);
}

ceqn_do* ceqn_editor::template_group(int32_t index) const {
  build_palette_groups();
  return group_at(template_groups_, index);
}

ceqn_do* ceqn_editor::symbol_group(int32_t index) const {
  build_palette_groups();
  return group_at(symbol_groups_, index);
}

int32_t ceqn_editor::template_group_count() const {
  build_palette_groups();
  return static_cast<int32_t>(template_groups_.size());
}

int32_t ceqn_editor::symbol_group_count() const {
  build_palette_groups();
  return static_cast<int32_t>(symbol_groups_.size());
}

// A missing action still goes through finish_undoable(), with a null command and a failed result.
// The action runs in a statement of its own because argument order is unspecified: inside the
// final call, it could already have been moved from.
bool ceqn_editor::insert_template(int32_t group, int32_t item) {
  auto action = make_action<caction_template>(this);
  if (!action) return finish_undoable(nullptr, false, false);
  const bool ok = action->do_action(group, item);
  return finish_undoable(std::move(action), ok, false);
}

bool ceqn_editor::insert_symbol(int32_t group, int32_t item) {
  auto action = make_action<caction_symbol>(this);
  if (!action) return finish_undoable(nullptr, false, false);
  const bool ok = action->do_action(group, item);
  return finish_undoable(std::move(action), ok, false);
}
