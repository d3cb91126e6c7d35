/*
 * Joins the toolkit's document to the core document that holds the equation. Menu events go
 * through one command table filled by four command groups, which work on the core through the port
 * and call back into this class as their host for refreshes, dialogs and clipboard access. Opening
 * and saving run in the core first, and sync_from_core then copies path, title and modified flag
 * to the toolkit side. The core is thus the source of truth, and code that changes it directly has
 * to sync afterwards.
 */
#include "app/CVelmorantDocument.h"

#include <algorithm>
#include <vector>

#include <wx/app.h>

#include "app/CChildFrameInDesign.h"
#include "app/CVelmorantApp.h"
#include "app/CVelmorantView.h"
#include "app/CViewCanvas.h"
#include "app/ceqn_editor_port.h"
#include "app/command_ids.h"
#include "app/edit_commands.h"
#include "app/format_commands.h"
#include "app/main_frame_interface.h"
#include "app/shell_service.h"
#include "app/speech_commands.h"
#include "app/template_commands.h"
#include "app/window_accessors.h"
#include "app/wx_commands.h"
#include "app/wx_document_dialogs.h"
#include "app/dialogs/wx_format_dialogs.h"
#include "app/core/document/CVelmorantDoc.h"
#include "core/base/mystring.h"
#include "core/native/ceqn_export_mgr.h"
#include "editor/ceqn_editor.h"
#include "editor/clipboard_hooks.h"
#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/notifier.h"

wxIMPLEMENT_DYNAMIC_CLASS(CVelmorantDocument, wxDocument);

// The order matters: the port refers to the core document, the command groups to the port, and the
// dialogs to the template commands as well. Members are destroyed in reverse order of declaration,
// so each goes before what it refers to.
CVelmorantDocument::CVelmorantDocument()
    : doc_(std::make_unique<CVelmorantDoc>()), port_(std::make_unique<ceqn_editor_port>(*doc_)) {
  formats_ = std::make_unique<format_commands>(*port_, *this);
  templates_ = std::make_unique<template_commands>(*port_, *this);
  edits_ = std::make_unique<edit_commands>(*port_, *this);
  speech_ = std::make_unique<speech_commands>(*port_, *this);
  // The top window may be null, as when a document is made before the main frame is set.
  wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  dialogs_ = std::make_unique<wx_format_dialogs>(top, *templates_, *port_, *doc_, *this,
                                                 std::make_unique<wx_document_dialogs>(top, *templates_));
  formats_->add_to(commands_);
  templates_->add_to(commands_);
  edits_->add_to(commands_);
  speech_->add_to(commands_);
  Bind(wxEVT_MENU, &CVelmorantDocument::OnCommand, this);
  Bind(wxEVT_UPDATE_UI, &CVelmorantDocument::OnUpdateCommand, this);
}

CVelmorantDocument::~CVelmorantDocument() = default;

void CVelmorantDocument::OnCommand(wxCommandEvent& e) {
  // An id the table doesn't know is skipped, so the event travels on to the next handler, such as
  // the application's.
  if (!commands_.run(cmd::command_of(e.GetId()))) e.Skip();
}

void CVelmorantDocument::OnUpdateCommand(wxUpdateUIEvent& e) {
  const auto state = commands_.update(cmd::command_of(e.GetId()));
  // No state means the command is not in the table; skipping leaves the item to other handlers
  // instead of disabling it.
  if (!state) {
    e.Skip();
    return;
  }
  e.Enable(state->enabled);
  if (e.IsCheckable()) e.Check(state->checked);
  if (state->text) e.SetText(wxString::FromUTF8(*state->text));
}

bool CVelmorantDocument::is_document_command(std::int32_t command) {
  // Every document fills the same table: one that no window sees lists its ids.
  static const std::vector<std::int32_t> ids = [] {
    const CVelmorantDocument probe;
    return probe.commands().ids();
  }();
  return std::binary_search(ids.begin(), ids.end(), command);
}

CVelmorantView* CVelmorantDocument::first_view() const { return dynamic_cast<CVelmorantView*>(GetFirstView()); }

ceqn_editor& CVelmorantDocument::editor() { return *doc_; }

// Compares addresses, not contents, among the documents the manager currently holds; a document
// not registered there is not found.
CVelmorantDocument* CVelmorantDocument::of(const CVelmorantDoc* core) {
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  if (!manager || !core) return nullptr;
  for (wxDocument* doc : manager->GetDocumentsVector()) {
    auto* velmorant = dynamic_cast<CVelmorantDocument*>(doc);
    if (velmorant && velmorant->doc_.get() == core) return velmorant;
  }
  return nullptr;
}

// A result of 0 from the core means failure, and the flags are then left as they were.
bool CVelmorantDocument::load_native_text(const std::string& text) {
  if (doc_->LoadFromNativeText(text) == 0) return false;
  sync_modified();
  return true;
}

bool CVelmorantDocument::write_native_text(std::string& out) {
  mystring text;
  if (!ceqn_export_mgr::write_document(*doc_, text)) return false;
  out.assign(text.c_str(), text.length());
  return true;
}

void CVelmorantDocument::sync_modified() { Modify(doc_->modified != 0); }

// Answers from the core, not from the toolkit's own flag, so a close prompt sees the state of the
// equation itself.
bool CVelmorantDocument::IsModified() const { return doc_->IsModified(); }

// Writes both flags together; calling only the base class would leave IsModified, which reads the
// core, unchanged.
void CVelmorantDocument::Modify(bool modified) {
  doc_->SetModifiedFlag(modified);
  wxDocument::Modify(modified);
}

// Copies one way, from core to toolkit, so it calls the base class's SetTitle and Modify and
// writes nothing back. An empty path or title in the core leaves the toolkit's value standing, and
// a caller that wants the file name cleared must do that itself.
void CVelmorantDocument::sync_from_core() {
  const std::string& path = doc_->GetPathName();
  if (!path.empty() && GetFilename().utf8_string() != path) {
    // False keeps the views from being notified of the new name; the title step below tells the
    // view when the title changes.
    SetFilename(wxString::FromUTF8(path), false);
    SetDocumentSaved(true);
  }
  const wxString title = wxString::FromUTF8(doc_->GetTitle());
  if (!title.empty() && GetTitle() != title) {
    wxDocument::SetTitle(title);
    if (CVelmorantView* view = first_view()) view->title_changed();
  }
  wxDocument::Modify(doc_->IsModified());
}

void CVelmorantDocument::SetZoom(std::int32_t percent) { formats_->SetZoom(percent); }

// Sets the title in the core and in the toolkit, so a later sync_from_core finds them equal and
// changes nothing.
void CVelmorantDocument::set_document_title(const wxString& title) {
  doc_->SetTitle(title.utf8_string());
  wxDocument::SetTitle(title);
  if (CVelmorantView* view = first_view()) view->title_changed();
}

// The toolkit's part runs first and the core's second; the flag is copied last, once the core has
// settled its own state.
bool CVelmorantDocument::OnNewDocument() {
  if (!wxDocument::OnNewDocument()) return false;
  if (!doc_->OnNewDocument()) return false;
  wxDocument::Modify(doc_->IsModified());
  return true;
}

// The core can report success and still have no path. The file name is then cleared here, before
// the sync, because sync_from_core skips an empty path and the name of the unread file would stay.
bool CVelmorantDocument::OnOpenDocument(const wxString& file) {
  const bool ok = doc_->OnOpenDocument(file.utf8_string());
  if (ok && doc_->GetPathName().empty()) {
    // The file could not be read and the document did not take its name.
    SetFilename(wxEmptyString, false);
    SetDocumentSaved(false);
  }
  sync_from_core();
  return ok;
}

// Setting a link destroys the one held before; passing null just ends it.
void CVelmorantDocument::set_host_link(std::unique_ptr<CChildFrameInDesign> link) { host_link_ = std::move(link); }

bool CVelmorantDocument::OnCloseDocument() {
  // The window closes: its host link ends, with an exchange it may be running.
  host_link_.reset();
  doc_->OnCloseDocument();
  return wxDocument::OnCloseDocument();
}

// A document that has no path yet passes an empty name, exactly as SaveAs does. The sync runs
// after a failed save too, so the toolkit side matches whatever state the core was left in.
bool CVelmorantDocument::Save() {
  const bool ok = doc_->DoSave(doc_->GetPathName(), true);
  sync_from_core();
  return ok;
}

bool CVelmorantDocument::SaveAs() {
  const bool ok = doc_->DoSave(std::string(), true);
  sync_from_core();
  return ok;
}

bool CVelmorantDocument::DoOpenDocument(const wxString& file) { return OnOpenDocument(file); }

bool CVelmorantDocument::DoSaveDocument(const wxString& file) {
  const bool ok = doc_->DoSave(file.utf8_string(), true);
  sync_from_core();
  return ok;
}

// --- document_host ----------------------------------------------------------------

bool CVelmorantDocument::has_first_view() const { return first_view() != nullptr; }
bool CVelmorantDocument::has_main_window() const { return get_main_frame() != nullptr; }

// Needs both a view and its device context; without either there is no caret to hide and nothing
// happens.
void CVelmorantDocument::hide_caret() {
  if (CVelmorantView* view = first_view()) {
    if (auto* dc = view->GetViewDC()) view->renderer().hide_cursor(dc);
  }
}

// The editor's modified mark and the document's flag are separate. This only raises the flag,
// never lowers it, so a refresh can't make unsaved work look saved.
void CVelmorantDocument::follow_modified_mark() {
  if (doc_->modified != 0 && !IsModified()) Modify(true);
}

// The mark is followed even when there is no view, so edits to a document without a window still
// count as changes.
void CVelmorantDocument::refresh() {
  follow_modified_mark();
  if (CVelmorantView* view = first_view()) view->refresh();
}

void CVelmorantDocument::local_refresh() {
  follow_modified_mark();
  if (CVelmorantView* view = first_view()) view->local_refresh();
}

void CVelmorantDocument::zoom_refresh() {
  follow_modified_mark();
  if (CVelmorantView* view = first_view()) view->zoom_changed();
}

void CVelmorantDocument::set_zoom_combo(std::int32_t percent) {
  if (main_frame_interface* f = get_main_frame()) f->SetZoomCombo(percent);
}

void CVelmorantDocument::update_format_bars() {
  if (main_frame_interface* f = get_main_frame()) f->UpdateFormatBars(doc_.get());
}

void CVelmorantDocument::message(const std::string& text) {
  vq::platform::get_notifier().show_ok(text, vq::platform::message_style::information);
}

void CVelmorantDocument::beep() { vq::platform::get_notifier().beep(); }

document_dialogs& CVelmorantDocument::dialogs() { return *dialogs_; }

bool CVelmorantDocument::clipboard_has_text() {
  return vq::platform::get_clipboard().has_format(vq::platform::clipboard_format::text);
}

// A PNG picture in either format counts as an equation here, alongside native data and embedded
// objects.
bool CVelmorantDocument::clipboard_has_equation() {
  namespace f = vq::platform::clipboard_format;
  const vq::platform::clipboard& c = vq::platform::get_clipboard();
  return c.has_format(f::native) || c.has_format(f::embedded_object) || c.has_format(f::png) ||
         c.has_format(f::mime_png);
}

void CVelmorantDocument::set_paste_mode(bool as_text, bool as_tex) {
  // Clears the whole request first, so no setting of an earlier paste carries over into this one.
  doc_->paste_req = {};
  doc_->paste_req.as_text = as_text;
  doc_->paste_req.convert_tex = as_tex;
}

bool CVelmorantDocument::write_clipboard(const std::string& native_text, std::uint32_t flags) {
  return write_equation_to_clipboard(native_text, *doc_, flags);
}

void CVelmorantDocument::make_clip(const std::string& native_text) {
  if (main_frame_interface* f = get_main_frame()) f->MakeClip(native_text);
}

bool CVelmorantDocument::host_mode() const { return wxGetApp().launch().host_mode; }

// Goes through the main frame's close command instead of closing the document directly; without a
// main frame nothing happens.
void CVelmorantDocument::close_document() {
  if (main_frame_interface* f = get_main_frame()) send_command(f->frame(), cmd::file_close);
}

void CVelmorantDocument::host_update() { host_link_update(*this); }

// False when there is no view or no canvas yet, the same answer as when the canvas converts
// nothing.
bool CVelmorantDocument::convert_inline_tex() {
  CVelmorantView* view = first_view();
  return view && view->canvas() && view->canvas()->convert_inline_tex();
}

void CVelmorantDocument::toggle_switch(document_switch which) {
  switch (which) {
    case document_switch::controls: doc_->ToggleShowControls(); break;
    case document_switch::empty_slots: doc_->ToggleShowEmptySlots(); break;
    case document_switch::max_width_margin: doc_->ToggleShowMaxWidthMargin(); break;
  }
}

// Returns whether the switch is on and sets enabled separately. Only the margin switch can come
// back disabled, since there the core decides both values.
bool CVelmorantDocument::switch_on(document_switch which, bool& enabled) {
  enabled = true;
  switch (which) {
    case document_switch::controls: return doc_->screen_marks != 0;
    case document_switch::empty_slots: return doc_->show_empty_slots != 0;
    case document_switch::max_width_margin: {
      bool checked = false;
      enabled = doc_->OnUpdateShowMaxWidthMargin(checked);
      return checked;
    }
  }
  return false;
}

bool CVelmorantDocument::open_address(const std::string& address) { return open_web_address(address); }
