/*
 * Shifts an equation's text baseline and switches the baseline guide in its EPS. The values come
 * from the EPS header of the first selected equation: baseline B and box height H. The align
 * action applies the shift directly, while the dialog shows height plus current shift as a
 * position and subtracts the height again on apply. A changed guide is written to the EPS before
 * the shift is set, so a failure there leaves the text attribute alone. The registered command
 * only filters its items and sends change notifications.
 */
#include "plugin/shift_baseline.h"

#include <charconv>
#include <cstring>
#include <memory>

#include "plugin/IVQSuite.h"
#include "plugin/VQIDs.h"
#include "plugin/baseline_alignment.h"
#include "plugin/eps_show_baseline.h"
#include "plugin/host/IDocumentModel.h"
#include "plugin/host/IHostServices.h"
#include "plugin/host/IPMStream.h"
#include "plugin/host/ISelection.h"
#include "plugin/page_items.h"
#include "plugin/plugin_session.h"
#include "plugin/stream_bytes.h"

namespace w = shift_baseline_widget;

namespace {

constexpr std::int32_t k_fitting_option = 2;

// Null covers three cases for the callers: no text attributes, a selection that can't take them,
// or a refusal.
ITextAttributeSuite* usable_attributes() {
  ITextAttributeSuite* a = vq_session()->Selection()->TextAttributes();
  return a != nullptr && a->CanApply() && !a->IsRefused() ? a : nullptr;
}

bool first_equation(UIDRef& out) {
  host_ptr<IVQSuite> suite = active_suite();
  return suite && suite->GetFirstEquation(out);
}

}  // namespace

std::string format_g7(double v) {
  char out[32];
  // 32 characters are ample for seven digits with sign, point and exponent; 12.50 comes out as
  // 12.5.
  const auto r = std::to_chars(out, out + sizeof out, v, std::chars_format::general, 7);
  return std::string(out, r.ptr);
}

void align_first_equation_baseline(IActionContext* context) {
  host_ptr<IVQSuite> suite(context ? static_cast<IVQSuite*>(context->QuerySuite(IID_IVQSUITE)) : nullptr);
  UIDRef e;
  eps_header_values h;
  if (!suite || !suite->GetFirstEquation(e) || !read_frame_eps_header(e, h)) return;
  if (ITextAttributeSuite* a = usable_attributes()) a->SetBaselineShift(aligned_baseline_shift(h.baseline, h.box));
}

// Works in a fixed order: rewrite the file, update a stale link, change the guide flag, embed the
// graphic again, then refit the frame. An empty selection or an equation without a linked resource
// counts as success with nothing done, so the dialog still goes on to set the shift.
std::int32_t set_baseline_guide(const UIDRef& equation, bool on) {
  IHostSession* session = vq_session();
  host_ptr<IVQSuite> suite = active_suite();
  if (!suite || suite->CountSelectedItems() == 0) return 1;
  const UIDRef resource = graphic_link_resource(equation);
  if (!resource.IsValid()) return 1;
  IDataBase* db = equation.GetDataBase();
  const std::string path = db->ResourcePath(resource.GetUID());
  std::unique_ptr<IPMStream> in(open_eps_stream(equation));
  const std::optional<byte_buffer> data = read_stream_to_new_buffer(in.get());
  // The file is replaced only once the whole stream is in memory; a short read skips the rewrite
  // and the later steps still run.
  if (data) {
    std::unique_ptr<IPMStream> out(session->Streams()->CreateFileStreamWrite(path, WriteMode::replace));
    if (out) {
      // XferBytes takes a pointer to mutable bytes, hence the copy of the read-only view. The size
      // fits the 32-bit count because the reader refuses longer streams.
      std::string bytes(data->view());
      out->XferBytes(reinterpret_cast<std::uint8_t*>(bytes.data()), static_cast<std::int32_t>(bytes.size()));
      out->Close();
    }
  }
  const std::vector<UID> children = db->Children(equation.GetUID());
  // Only an item with exactly one child has its link looked up; otherwise the list is empty and
  // the update is skipped.
  const std::vector<UID> links = children.size() == 1 ? db->LinksOf(children[0]) : std::vector<UID>{};
  if (!links.empty() && db->LinkNeedsUpdate(links[0]) &&
      session->Commands()->UpdateLink(UIDRef(db, links[0])) != kSuccess)
    return 0;
  const bool e = set_eps_show_baseline(equation, path, on);
  // Embedding runs even when the flag could not be changed; that failure is reported just after
  // it.
  if (embed_equation_graphic(equation) != 0) return 0;
  if (!e) return 0;
  // Refitting is done only when the guide is switched on.
  if (!on) return 1;
  UIDRef frame;
  // The graphic frame is either the equation item itself or its only child; with neither there is
  // nothing to fit and the call fails.
  if (db->IsGraphicFrame(equation.GetUID())) {
    frame = equation;
  } else if (children.size() == 1 && db->IsGraphicFrame(children[0])) {
    frame = UIDRef(db, children[0]);
  }
  if (!frame.IsValid()) return 0;
  return session->Commands()->ApplyFrameFitting(frame, k_fitting_option) == kSuccess ? 1 : 0;
}

void ShiftBaselineDialogController::InitializeDialogFields() {
  UIDRef e;
  if (!first_equation(e)) return;
  ITextAttributeSuite* a = Session()->Selection()->TextAttributes();
  float s = 0;
  eps_header_values h;
  if (a == nullptr || a->IsRefused() || !a->GetBaselineShift(s) || !read_frame_eps_header(e, h)) return;
  const auto height = static_cast<float>(h.box.Height());
  const auto width = static_cast<float>(h.box.Width());
  IDialogPanel* panel = Panel();
  // The position is height plus shift: height 12 with shift -3 shows 9, and ApplyFields turns 9
  // back into 9 - 12 = -3.
  panel->SetText(w::position, format_g7(height + s));
  panel->SetText(w::baseline, format_g7(h.baseline) + " pt");
  panel->SetText(w::height, format_g7(height) + " pt");
  panel->SetText(w::width, format_g7(width) + " pt");
  panel->SetState(w::guide, h.show_baseline ? 1 : 0);
  // Remembered so that ApplyFields can tell whether the user changed the check box.
  shown_guide_ = h.show_baseline ? 1 : 0;
}

void ShiftBaselineDialogController::ApplyFields(WidgetID) {
  IDialogPanel* panel = Panel();
  const PMString text(panel->GetText(w::position));
  UIDRef e;
  eps_header_values h;
  if (!first_equation(e) || !read_frame_eps_header(e, h)) return;
  // Checked before the guide is touched, so the EPS isn't rewritten when the shift could not be
  // applied afterwards.
  ITextAttributeSuite* a = usable_attributes();
  if (a == nullptr) return;
  const bool guide = panel->GetState(w::guide) != 0;
  // An unchanged check box leaves the EPS as it is; a failed change ends the apply without a new
  // shift.
  if (guide != (shown_guide_ != 0) && set_baseline_guide(e, guide) == 0) return;
  a->SetBaselineShift(static_cast<float>(text.GetAsDouble()) - static_cast<float>(h.box.Height()));
}

void ShiftBaselineDialogObserver::AutoAttach() {
  CDialogObserver::AutoAttach();
  Panel()->Watch(w::watched);
  Panel()->Watch(w::use_own);
}

void ShiftBaselineDialogObserver::AutoDetach() {
  CDialogObserver::AutoDetach();
  Panel()->Unwatch(w::watched);
  Panel()->Unwatch(w::use_own);
}

void ShiftBaselineDialogObserver::Update(WidgetID widget, std::int32_t) {
  if (widget != w::use_own) return;
  UIDRef e;
  eps_header_values h;
  if (!first_equation(e) || !read_frame_eps_header(e, h)) return;
  // With B as the position, applying gives B - H, the same shift as the align action. The field
  // only changes on screen until then.
  Panel()->SetText(w::position, format_g7(h.baseline));
  Panel()->SetState(w::guide, 0);
}

bool ShiftBaselineCmd::SetData(const std::uint8_t* data, std::int32_t size) {
  // Exactly 16 bytes are accepted, the size of two 64-bit words. A refused call keeps earlier
  // data.
  if (data == nullptr || size != static_cast<std::int32_t>(sizeof data_)) return false;
  std::memcpy(data_, data, sizeof data_);
  has_data_ = true;
  return true;
}

void ShiftBaselineCmd::Do() {
  UIDList& items = ItemList();
  for (auto it = items.rbegin(); it != items.rend();) {
    IDataBase* db = it->GetDataBase();
    if (db != nullptr && db->IsLocked(it->GetUID())) {
      // A reverse iterator's base lies one past its element, so next(it).base() points at the item
      // itself. With A, B, C and B locked, erase returns the place of C, and the new reverse
      // iterator goes on with A.
      it = UIDList::reverse_iterator(items.erase(std::next(it).base()));
    } else {
      ++it;
    }
  }
  // With every item locked, or no data set, the command fails and sends no notifications.
  if (items.empty() || !has_data_) {
    Session()->Commands()->SetGlobalErrorCode(kFailure);
    return;
  }
  DoNotify();
}

void ShiftBaselineCmd::DoNotify() {
  const UIDList& items = ItemList();
  for (auto it = items.rbegin(); it != items.rend(); ++it) Session()->Commands()->NotifyItemChanged(*it);
  if (!items.empty()) Session()->Commands()->BroadcastDatabaseChange(items.front().GetDataBase());
}
