#include "app/CVelmorantDocument.h"

#include <fstream>
#include <iterator>

#include <wx/app.h>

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
#include "core/base/mystring.h"
#include "core/model/ceq_tree.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"
#include "editor/ceqn_editor.h"
#include "editor/clipboard_hooks.h"
#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/notifier.h"

wxIMPLEMENT_DYNAMIC_CLASS(CVelmorantDocument, wxDocument);

CVelmorantDocument::CVelmorantDocument()
    : editor_(std::make_unique<ceqn_editor>()), port_(std::make_unique<ceqn_editor_port>(*editor_)) {
  formats_ = std::make_unique<format_commands>(*port_, *this);
  templates_ = std::make_unique<template_commands>(*port_, *this);
  edits_ = std::make_unique<edit_commands>(*port_, *this);
  speech_ = std::make_unique<speech_commands>(*port_, *this);
  dialogs_ = std::make_unique<wx_document_dialogs>(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, *templates_);
  formats_->add_to(commands_);
  templates_->add_to(commands_);
  edits_->add_to(commands_);
  speech_->add_to(commands_);
  Bind(wxEVT_MENU, &CVelmorantDocument::OnCommand, this);
  Bind(wxEVT_UPDATE_UI, &CVelmorantDocument::OnUpdateCommand, this);
}

CVelmorantDocument::~CVelmorantDocument() = default;

void CVelmorantDocument::OnCommand(wxCommandEvent& e) {
  if (!commands_.run(cmd::command_of(e.GetId()))) e.Skip();
}

void CVelmorantDocument::OnUpdateCommand(wxUpdateUIEvent& e) {
  const auto state = commands_.update(cmd::command_of(e.GetId()));
  if (!state) {
    e.Skip();
    return;
  }
  e.Enable(state->enabled);
  if (e.IsCheckable()) e.Check(state->checked);
  if (state->text) e.SetText(wxString::FromUTF8(*state->text));
}

CVelmorantView* CVelmorantDocument::first_view() const { return dynamic_cast<CVelmorantView*>(GetFirstView()); }

bool CVelmorantDocument::load_native_text(const std::string& text) {
  ceqn_import_mgr reader;
  ceq* root = reader.read(text, 0);
  if (!root) return false;
  ceqn_editor& ed = *editor_;
  ed.apply_settings(reader.settings());
  ceq* old = ed.root;
  ed.set_root(root);
  ed.caret_to_root_start();
  delete_node_tree(old);
  ed.relayout_full(ed.root);
  ed.update_caret_rects();
  ed.remember_caret_x();
  ed.modified = 0;
  ed.autosave_pending = 0;
  Modify(false);
  return true;
}

bool CVelmorantDocument::write_native_text(std::string& out) {
  mystring text;
  if (!ceqn_export_mgr::write_document(*editor_, text)) return false;
  out.assign(text.c_str(), text.length());
  return true;
}

void CVelmorantDocument::sync_modified() { Modify(editor_->modified != 0); }

void CVelmorantDocument::SetZoom(std::int32_t percent) { formats_->SetZoom(percent); }

void CVelmorantDocument::set_document_title(const wxString& title) {
  SetTitle(title);
  if (CVelmorantView* view = first_view()) view->title_changed();
}

bool CVelmorantDocument::OnNewDocument() {
  if (!wxDocument::OnNewDocument()) return false;
  Modify(false);
  return true;
}

bool CVelmorantDocument::DoOpenDocument(const wxString& file) {
  std::ifstream in(file.utf8_string(), std::ios::binary);
  if (!in) return false;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return load_native_text(text);
}

bool CVelmorantDocument::DoSaveDocument(const wxString& file) {
  std::string text;
  if (!write_native_text(text)) return false;
  const std::string path = file.utf8_string();
  const std::string temp = path + ".saving";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush()) return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  editor_->modified = 0;
  return true;
}

// --- document_host ----------------------------------------------------------------

bool CVelmorantDocument::has_first_view() const { return first_view() != nullptr; }
bool CVelmorantDocument::has_main_window() const { return get_main_frame() != nullptr; }

void CVelmorantDocument::hide_caret() {
  if (CVelmorantView* view = first_view()) {
    if (auto* dc = view->GetViewDC()) view->renderer().hide_cursor(dc);
  }
}

void CVelmorantDocument::refresh() {
  if (CVelmorantView* view = first_view()) view->refresh();
}

void CVelmorantDocument::local_refresh() {
  if (CVelmorantView* view = first_view()) view->local_refresh();
}

void CVelmorantDocument::zoom_refresh() {
  if (CVelmorantView* view = first_view()) view->zoom_changed();
}

void CVelmorantDocument::set_zoom_combo(std::int32_t percent) {
  if (main_frame_interface* f = get_main_frame()) f->SetZoomCombo(percent);
}

void CVelmorantDocument::update_format_bars() {
  if (main_frame_interface* f = get_main_frame()) f->UpdateFormatBars(editor_.get());
}

void CVelmorantDocument::message(const std::string& text) {
  vq::platform::get_notifier().show_ok(text, vq::platform::message_style::information);
}

void CVelmorantDocument::beep() { vq::platform::get_notifier().beep(); }

document_dialogs& CVelmorantDocument::dialogs() { return *dialogs_; }

bool CVelmorantDocument::clipboard_has_text() {
  return vq::platform::get_clipboard().has_format(vq::platform::clipboard_format::text);
}

bool CVelmorantDocument::clipboard_has_equation() {
  namespace f = vq::platform::clipboard_format;
  const vq::platform::clipboard& c = vq::platform::get_clipboard();
  return c.has_format(f::native) || c.has_format(f::embedded_object) || c.has_format(f::png) ||
         c.has_format(f::mime_png);
}

void CVelmorantDocument::set_paste_mode(bool as_text, bool as_tex) {
  editor_->paste_req = {};
  editor_->paste_req.as_text = as_text;
  editor_->paste_req.convert_tex = as_tex;
}

bool CVelmorantDocument::write_clipboard(const std::string& native_text, std::uint32_t flags) {
  return write_equation_to_clipboard(native_text, *editor_, flags);
}

void CVelmorantDocument::make_clip(const std::string&) {}

bool CVelmorantDocument::host_mode() const { return wxGetApp().launch().host_mode; }

void CVelmorantDocument::close_document() {
  if (main_frame_interface* f = get_main_frame()) send_command(f->frame(), cmd::file_close);
}

void CVelmorantDocument::host_update() {}

bool CVelmorantDocument::convert_inline_tex() {
  CVelmorantView* view = first_view();
  return view && view->canvas() && view->canvas()->convert_inline_tex();
}

bool CVelmorantDocument::open_address(const std::string& address) { return get_shell().open(address); }
