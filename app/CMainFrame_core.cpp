// The main frame as the headless document sees it (app_frame): format bars,
// zoom box, colour lists, new document windows, the Save As dialog, the
// recent-file list; and the recovery backups (timer 5 and start-up).
#include <filesystem>

#include <wx/filedlg.h>
#include <wx/timer.h>

#include "app/CMainFrame.h"
#include "app/CMyDocManager.h"
#include "app/dialogs/text/naming_save_dialog.h"
#include "app/dialogs/text/notice_box.h"
#include "app/CVelmorantApp.h"
#include "app/CVelmorantDocument.h"
#include "app/core/context/app_context.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/core/document/recovery_backup.h"
#include "app/file_filters.h"
#include "core/services/user_settings.h"
#include "platform/key_state.h"
#include "ui/controls/CKSFileDialog.h"

bool CMainFrame::update_format_bars(CVelmorantDoc& doc) {
  UpdateFormatBars(&doc);
  return true;
}

void CMainFrame::set_zoom_combo(std::int32_t zoom) { SetZoomCombo(zoom); }

void CMainFrame::set_document_colors(CVelmorantDoc* doc) { SetDocumentColors(CVelmorantDocument::of(doc)); }

CVelmorantDoc* CMainFrame::open_new_document() {
  auto* doc = dynamic_cast<CVelmorantDocument*>(wxGetApp().OnFileNew());
  return doc ? &doc->core() : nullptr;
}

void CMainFrame::close_new_document(CVelmorantDoc& doc) {
  CVelmorantDocument* wx_doc = CVelmorantDocument::of(&doc);
  wxDocManager* manager = GetDocumentManager();
  if (wx_doc == nullptr || manager == nullptr) return;
  // Nothing was loaded: closing asks nothing, and the window's number is free again.
  CMyDocManager::give_back_title_of(doc.GetTitle());
  doc.SetModifiedFlag(false);
  wx_doc->Modify(false);
  manager->CloseDocument(wx_doc, true);
}

std::vector<CVelmorantDoc*> CMainFrame::documents() {
  std::vector<CVelmorantDoc*> all;
  if (wxDocManager* manager = GetDocumentManager()) {
    for (wxDocument* doc : manager->GetDocumentsVector()) {
      if (auto* velmorant = dynamic_cast<CVelmorantDocument*>(doc)) all.push_back(&velmorant->core());
    }
  }
  return all;
}

std::optional<save_choice> CMainFrame::prompt_save_file(CVelmorantDoc& doc, bool copy, std::int32_t initial_type) {
  if (!copy) {
    // Save As proposes its name from the naming options and keeps the user's choice.
    const auto chosen = prompt_save_with_naming(this, "Save As", doc.GetTitle(), save_filter_list(), initial_type);
    if (!chosen) return std::nullopt;
    return save_choice{chosen->path, chosen->filter_index};
  }
  // A copy goes beside the document by default, not into the folder the program was started from.
  const std::filesystem::path saved(doc.GetPathName());
  const wxString folder = saved.has_parent_path() ? wxString::FromUTF8(saved.parent_path().string()) : wxString();
  CKSFileDialog dialog(this, "Save Copy As", folder, wxString::FromUTF8(doc.GetTitle()),
                       wxString::FromUTF8(save_filter_list()), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (initial_type >= 1 && initial_type <= 16) dialog.SetFilterIndex(initial_type - 1);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return save_choice{dialog.GetPath().utf8_string(), dialog.GetFilterIndex() + 1};
}

void CMainFrame::add_recent_file(const std::string& path) {
  if (wxDocManager* manager = GetDocumentManager()) manager->AddFileToHistory(wxString::FromUTF8(path));
}

void CMainFrame::show_notice(std::string_view text, std::string_view key) {
  ::show_notice(this, std::string(text), std::string(key));
}

void CMainFrame::OnAutosaveTick() {
  app_context& context = get_app_context();
  if (!context.autosave_armed) {
    context.autosave_armed = true;
    return;
  }
  CVelmorantDoc* doc = core_active_document();
  if (doc && doc->autosave_pending != 0) doc->GetRecoveryBackup().write_if_due();
}

void CMainFrame::OpenAutoRecoveryFiles() {
  const bool shift = vq::platform::get_key_state().is_down(vq::platform::modifier_key::shift);
  recover_auto_saved_files(shift);
  for (CVelmorantDoc* doc : documents()) {
    if (CVelmorantDocument* wx_doc = CVelmorantDocument::of(doc)) wx_doc->sync_from_core();
  }
}
