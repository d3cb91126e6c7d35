#include "app/CVelmorantDocument.h"

#include <fstream>
#include <iterator>

#include "app/CVelmorantView.h"
#include "app/ceqn_editor_port.h"
#include "app/main_frame_interface.h"
#include "app/window_accessors.h"
#include "core/base/mystring.h"
#include "core/model/ceq_tree.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"
#include "editor/ceqn_editor.h"

wxIMPLEMENT_DYNAMIC_CLASS(CVelmorantDocument, wxDocument);

CVelmorantDocument::CVelmorantDocument()
    : editor_(std::make_unique<ceqn_editor>()), port_(std::make_unique<ceqn_editor_port>(*editor_)) {}

CVelmorantDocument::~CVelmorantDocument() = default;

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

void CVelmorantDocument::OnRefresh() {
  if (CVelmorantView* view = first_view()) view->refresh();
}

void CVelmorantDocument::SetZoom(std::int32_t percent) {
  editor_->set_view_rate(percent);
  editor_->scroll_to_cursor();
  if (main_frame_interface* f = get_main_frame()) f->SetZoomCombo(percent);
  OnRefresh();
}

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
