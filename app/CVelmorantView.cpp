/*
 * Ties one document's equation editor to the window that shows it and decides when the equation is
 * laid out, rendered and copied to the backing image. OnCreate connects editor, renderer, core
 * document and child frame; OnClose and the destructor undo this through forget. The refresh
 * methods are variations of one sequence: hide the caret, lay out, scroll to the caret, render,
 * copy, show the caret, present. Which view and document are active is shared through the app
 * context, set in OnActivateView and cleared in forget.
 */
#include "app/CVelmorantView.h"

#include <wx/aui/auibook.h>

#include "app/CChildFrame.h"
#include "app/CVelmorantApp.h"
#include "app/CVelmorantDocument.h"
#include "app/CViewCanvas.h"
#include "app/CViewPrintout.h"
#include "app/core/context/app_context.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/command_ids.h"
#include "app/main_frame_interface.h"
#include "app/window_accessors.h"
#include "app/wx_commands.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/cairo_dc.h"
#include "platform/profile_store.h"

wxIMPLEMENT_DYNAMIC_CLASS(CVelmorantView, wxView);

CVelmorantView::CVelmorantView() = default;

// After OnClose(true) child_ is already null, so only forget runs again; after OnClose(false) the
// frame is still here to be destroyed.
CVelmorantView::~CVelmorantView() {
  forget();
  if (child_) {
    CChildFrame* child = child_;
    child_ = nullptr;
    child->detach_view();
    wxGetApp().destroy_child_frame(child);
  }
}

CVelmorantDocument* CVelmorantView::document() const { return dynamic_cast<CVelmorantDocument*>(GetDocument()); }

ceqn_editor* CVelmorantView::editor() const {
  CVelmorantDocument* doc = document();
  return doc ? &doc->editor() : nullptr;
}

bool CVelmorantView::OnCreate(wxDocument* doc, long flags) {
  // The document is checked first because editor() is dereferenced below and the canvas
  // constructor uses the view's document without a test.
  if (!wxView::OnCreate(doc, flags) || !document()) return false;
  ceqn_editor& ed = *editor();
  renderer_.set_editor(&ed);
  // Every command leaves the caret in the document's tree.
  renderer_.caret_kept_in_tree = true;
  document()->core().AddView(this);
  const std::int32_t zoom = vq::platform::get_profile().get_int("VQSetting", "Zoom", 300);
  ed.zoom = ed.layout_zoom = zoom;
  ed.set_view_rate(zoom);
  child_ = wxGetApp().create_child_frame(this);
  if (!child_) return false;
  canvas_ = child_->canvas();
  SetFrame(child_);
  if (main_frame_interface* f = get_main_frame(); f && !wxGetApp().launch().ole_launch()) f->SetZoomCombo(zoom);
  // Needs child_ to be set: activation ends in OnActivateView, which looks up the frame's notebook
  // page.
  Activate(true);
  return true;
}

bool CVelmorantView::OnClose(bool delete_window) {
  // False means the close was refused; nothing has been taken apart yet, so the view goes on
  // working.
  if (!wxView::OnClose(delete_window)) return false;
  Activate(false);
  forget();
  if (delete_window && child_) {
    CChildFrame* child = child_;
    // Both pointers are cleared before the frame goes, so a call that arrives meanwhile finds no
    // page to retitle and gets no view DC.
    child_ = nullptr;
    canvas_ = nullptr;
    child->detach_view();
    wxGetApp().destroy_child_frame(child);
  }
  SetFrame(nullptr);
  return true;
}

// Empty because the canvas paints itself from the backing image in its own paint handler.
void CVelmorantView::OnDraw(wxDC*) {}

void CVelmorantView::forget() {
  app_context& context = get_app_context();
  // A view that closes in the background must not clear the entry of the one that is active.
  if (context.active_view == this) {
    context.active_view = nullptr;
    context.active_document = nullptr;
  }
  if (CVelmorantDocument* doc = document()) doc->core().RemoveView(this);
}

void CVelmorantView::render_image() {
  // The margin line is the document's switch; the renderer draws what it is told.
  if (CVelmorantDocument* doc = document()) {
    renderer_.view().max_width_margin = doc->core().show_max_width_margin == 1;
  }
  renderer_.render();
}

void CVelmorantView::redraw() {
  vq::platform::dc* dc = GetViewDC();
  if (dc) renderer_.hide_cursor(dc);
  render_image();
  if (dc) {
    renderer_.blit_to_dc(dc);
    renderer_.show_cursor(dc);
    // A non-null dc implies a canvas, as GetViewDC returns null without one.
    canvas_->present();
  }
}

void CVelmorantView::rescroll() { update_scroll_bars(); }

void CVelmorantView::OnActivateView(bool activate, wxView* activated, wxView* deactivated) {
  wxView::OnActivateView(activate, activated, deactivated);
  // The active document's window is the notebook's current page.
  if (activate && child_) {
    if (auto* book = dynamic_cast<wxAuiNotebook*>(child_->GetParent())) {
      const int index = book->GetPageIndex(child_);
      if (index != wxNOT_FOUND && book->GetSelection() != index) book->SetSelection(static_cast<size_t>(index));
    }
  }
  if (activate && document()) {
    app_context& context = get_app_context();
    // The view that gives way to this one may save its document first.
    if (auto* before = dynamic_cast<CVelmorantView*>(context.active_view); before && before != this) before->Suspend();
    // Overwritten only after Suspend, since this entry is what names the view to be suspended.
    context.active_view = this;
    context.active_document = &document()->core();
  }
  if (main_frame_interface* f = get_main_frame()) {
    if (activate) f->SetDocumentColors(document());
    f->RedrawColorLists();
    f->UpdateSizeInfo();
    if (!wxGetApp().launch().ole_launch()) f->UpdateNudgeValues();
    if (activate) f->UpdateFormatBars(editor());
  }
}

void CVelmorantView::Suspend() {
  CVelmorantDocument* doc = document();
  if (!doc) return;
  switch (doc->core().WhenSuspended()) {
    case CVelmorantDoc::suspend_action::none: break;
    case CVelmorantDoc::suspend_action::update_container:
      if (main_frame_interface* f = get_main_frame()) send_command(f->frame(), cmd::file_update);
      break;
    case CVelmorantDoc::suspend_action::save: doc->Save(); break;
  }
}

wxPrintout* CVelmorantView::OnCreatePrintout() { return new CViewPrintout(this); }

vq::platform::dc* CVelmorantView::GetViewDC() {
  vq::platform::cairo_dc* dc = canvas_ ? canvas_->backing() : nullptr;
  // Equation point (0, 0) therefore lands on pixel (3, 3); the mouse handlers of the canvas
  // subtract the same margin.
  if (dc) dc->set_window_origin({-k_margin, -k_margin});
  return dc;
}

void CVelmorantView::update_scroll_bars(bool margin) {
  ceqn_editor* ed = editor();
  if (!ed || !ed->root || !canvas_) return;
  // An equation 200 wide gives a range of 203, or 200 without the margin.
  const std::int32_t extra = margin ? k_margin : 0;
  canvas_->set_scroll_bars(ed->root->box.width() + extra, ed->root->box.height() + extra, ed->scroll_origin.x,
                           ed->scroll_origin.y);
}

std::int32_t CVelmorantView::UpdateLayout() {
  ceqn_editor* ed = editor();
  if (!ed || !ed->root) return 0;
  ed->relayout(ed->root);
  ed->scroll_to_cursor();
  update_scroll_bars();
  render_image();
  if (vq::platform::dc* dc = GetViewDC()) renderer_.blit_to_dc(dc);
  return 1;
}

void CVelmorantView::repaint() {
  vq::platform::dc* dc = GetViewDC();
  if (!dc) return;
  renderer_.hide_cursor(dc);
  renderer_.blit_to_dc(dc);
  renderer_.show_cursor(dc);
  canvas_->present();
}

void CVelmorantView::render_and_repaint() {
  render_image();
  repaint();
}

void CVelmorantView::refresh() {
  ceqn_editor* ed = editor();
  if (!ed || !ed->root) return;
  vq::platform::dc* dc = GetViewDC();
  if (dc) renderer_.hide_cursor(dc);
  ed->relayout(ed->root);
  ed->scroll_to_cursor();
  update_scroll_bars();
  // Clearing the flag on the whole tree makes the renderer draw every node again instead of
  // keeping those already drawn.
  ed->mark_subtree(ed->root, ceq_flag_drawn, false);
  render_image();
  if (dc) {
    renderer_.blit_to_dc(dc);
    renderer_.show_cursor(dc);
    canvas_->present();
  }
  if (main_frame_interface* f = get_main_frame()) f->UpdateFormatBars(ed);
}

void CVelmorantView::local_refresh() {
  ceqn_editor* ed = editor();
  if (!ed || !ed->root) return;
  ed->relayout(ed->root);
  ed->scroll_to_cursor();
  render_and_repaint();
  update_scroll_bars(false);
}

void CVelmorantView::zoom_changed() {
  ceqn_editor* ed = editor();
  if (!ed || !ed->root) return;
  vq::platform::dc* dc = GetViewDC();
  if (dc) renderer_.hide_cursor(dc);
  // ed->zoom must already hold the new value. A zoom changes every node's size, so all are flagged
  // before the full layout, and the caret rectangles are taken from that layout before scrolling
  // to the caret.
  ed->mark_subtree(ed->root, ceq_flag_needs_layout | ceq_flag_new, true);
  ed->relayout_full(ed->root);
  ed->update_caret_rects();
  ed->remember_caret_x();
  ed->scroll_to_cursor();
  update_scroll_bars();
  render_image();
  if (dc) {
    renderer_.blit_to_dc(dc);
    renderer_.show_cursor(dc);
    canvas_->present();
  }
}

void CVelmorantView::title_changed() {
  if (!child_ || !GetDocument()) return;
  if (auto* book = dynamic_cast<wxAuiNotebook*>(child_->GetParent())) {
    const int index = book->GetPageIndex(child_);
    if (index != wxNOT_FOUND) book->SetPageText(static_cast<size_t>(index), GetDocument()->GetUserReadableName());
  }
}
