/*
 * Answers the suite's calls for frames selected on the layout. Every method starts from
 * GetSelectedItems, so an override of that virtual method changes them all. The questions walk the
 * list and mostly stop at the first match, while editing starts jobs and alignment works inside a
 * command sequence.
 */
#include "plugin/VQSuiteLayoutCSB.h"

#include "plugin/VQHelper.h"
#include "plugin/baseline_alignment.h"
#include "plugin/host/ICommandProcessor.h"
#include "plugin/host/IDocumentModel.h"
#include "plugin/host/IHostSession.h"
#include "plugin/host/ISelection.h"
#include "plugin/job_starters.h"
#include "plugin/page_items.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"

namespace {

constexpr const char* k_shift_baseline_sequence = "Shift Baseline";

// The database pointer is tested first, because the last condition calls through it.
bool is_graphic_frame(const UIDRef& item) {
  IDataBase* db = item.GetDataBase();
  return db != nullptr && item.IsValid() && db->IsGraphicFrame(item.GetUID());
}

}  // namespace

// A selection without a layout target gives an empty list, which the callers treat as nothing
// selected.
UIDList VQSuiteLayoutCSB::GetSelectedItems() {
  host_ptr<ILayoutTarget> target(Boss(), IID_ILAYOUTTARGET);
  return target ? target->GetItems() : UIDList{};
}

std::int16_t VQSuiteLayoutCSB::SelectionHasEquation() {
  const UIDList items = GetSelectedItems();
  return !items.empty() && VQHelper().list_has_equation(items);
}

std::int32_t VQSuiteLayoutCSB::EditSelectedEquations() {
  const UIDList items = GetSelectedItems();
  if (items.empty()) return 1;
  // Stays 1 if no selected item has an EPS stream, so a selection with nothing to edit counts as a
  // failure.
  std::int32_t result = 1;
  for (const UIDRef& item : items) {
    if (!has_eps_stream(item)) continue;
    // An item already being edited ends the whole loop. With A, B and C selected and B in a job, A
    // is started, B brings the alert, and C is not reached.
    if (globals().jobs.is_target_in_job(item)) {
      alert_key("0x7D200kStrKeyEditNow");
      return 0;
    }
    result = start_edit_job(4, &item, nullptr) ? 0 : 1;
  }
  return result;
}

std::int16_t VQSuiteLayoutCSB::GetFirstEquation(UIDRef& out) {
  for (const UIDRef& item : GetSelectedItems()) {
    if (is_equation(item)) {
      out = item;
      return 1;
    }
  }
  return 0;
}

std::int32_t VQSuiteLayoutCSB::CountSelectedItems() { return static_cast<std::int32_t>(GetSelectedItems().size()); }

std::int16_t VQSuiteLayoutCSB::SelectionHasInlineEquation() {
  for (const UIDRef& item : GetSelectedItems()) {
    if (is_equation(item) && is_inline_item(item)) return 1;
  }
  return 0;
}

std::int16_t VQSuiteLayoutCSB::GetSingleSelectedItem(UIDRef& out) {
  const UIDList items = GetSelectedItems();
  if (items.size() != 1) return 0;
  out = items[0];
  return 1;
}

// One inline equation is enough, however many items are selected. Without one, the selection must
// be a single item that passes list_has_equation, so two equation frames that are not inline give
// 0.
std::int16_t VQSuiteLayoutCSB::CanActOnEquation() {
  if (SelectionHasInlineEquation()) return 1;
  const UIDList items = GetSelectedItems();
  return items.size() == 1 && VQHelper().list_has_equation(items);
}

std::int16_t VQSuiteLayoutCSB::SelectionHasGraphic() {
  for (const UIDRef& item : GetSelectedItems()) {
    if (is_graphic_frame(item)) return 1;
  }
  return 0;
}

std::int16_t VQSuiteLayoutCSB::GetFirstGraphic(UIDRef& out) {
  for (const UIDRef& item : GetSelectedItems()) {
    if (is_graphic_frame(item)) {
      out = item;
      return 1;
    }
  }
  return 0;
}

std::int16_t VQSuiteLayoutCSB::IsPointInSelectedEquation(const PMPoint& point) {
  for (const UIDRef& item : GetSelectedItems()) {
    if (!item.IsValid() || !is_equation(item)) continue;
    IDataBase* db = item.GetDataBase();
    // The item's bounds are in its own coordinates and are brought to the pasteboard first, so the
    // point must be given in pasteboard coordinates.
    const PMRect box = db->InnerToPasteboard(item.GetUID()).TransformBounds(db->InnerBounds(item.GetUID()));
    if (box.Contains(point.x, point.y)) return 1;
  }
  return 0;
}

std::int32_t VQSuiteLayoutCSB::AlignSelectedEquations() {
  const UIDList items = GetSelectedItems();
  ICommandProcessor* commands = Session()->Commands();
  // The empty test comes first, so that no sequence is opened and left open when there is nothing
  // to do.
  if (items.empty() || !commands->BeginSequence(k_shift_baseline_sequence)) return 1;
  UIDList equations;
  for (const UIDRef& item : items) {
    // Directly selected equation frames are not aligned here.
    if (!is_equation(item)) collect_equations(item, equations);
  }
  // Starts only after all equations are collected, so the search is finished before an alignment
  // changes anything. A failure leaves the loop but still reaches EndSequence, which must match
  // the begin above.
  for (const UIDRef& e : equations) {
    if (align_inline_equation(e) != 0) break;
  }
  commands->EndSequence();
  return 0;
}
