/*
 * Carries the recent-file list between the profile and the toolkit's history, registers the
 * document template, and numbers new documents. new_document needs add_equation_template to have
 * run, and draws its number from one shared counter that the give_back methods lower again.
 * Loading and saving use the same four profile entries, so the order written is the order
 * restored.
 */
#include "app/CMyDocManager.h"

#include <wx/filehistory.h>
#include <wx/utils.h>

#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/string_table.h"
#include "platform/notifier.h"
#include "platform/profile_store.h"

namespace {

std::int32_t& counter() {
  static std::int32_t n = 0;
  return n;
}

}  // namespace

wxFileHistory* CMyDocManager::OnCreateFileHistory() { return new wxFileHistory(4); }

void CMyDocManager::load_recent_files() {
  wxFileHistory* history = GetFileHistory();
  if (!history) return;
  const vq::platform::profile_store& profile = vq::platform::get_profile();
  // File1 is the newest: add from the oldest on.
  for (int i = 4; i >= 1; --i) {
    const std::string path = profile.get_string("Recent File List", "File" + std::to_string(i), "");
    if (!path.empty()) history->AddFileToHistory(wxString::FromUTF8(path));
  }
}

void CMyDocManager::save_recent_files() {
  wxFileHistory* history = GetFileHistory();
  if (!history) return;
  vq::platform::profile_store& profile = vq::platform::get_profile();
  for (size_t i = 0; i < 4; ++i) {
    // Slots past the end of the history get an empty value, so a shorter list leaves no old names
    // behind: with two files, File3 and File4 are blanked, and loading skips them.
    const std::string value = i < history->GetCount() ? history->GetHistoryFile(i).utf8_string() : std::string();
    profile.write_string("Recent File List", "File" + std::to_string(i + 1), value);
  }
}

void CMyDocManager::add_equation_template() {
  // The constructor registers the template with this manager, which then owns it.
  new wxDocTemplate(this, "Velmorant", "*", "", "vqf", "Velmorant", "Velmorant View", CLASSINFO(CVelmorantDocument),
                    CLASSINFO(CVelmorantView));
}

std::int32_t CMyDocManager::title_counter() { return counter(); }

void CMyDocManager::reset_title_counter_for_tests() { counter() = 0; }

void CMyDocManager::give_back_title_number() {
  if (counter() > 0) --counter();
}

// Only the latest number can return: with the counter at 3, "Equation-3" lowers it to 2, while
// "Equation-2" changes nothing.
void CMyDocManager::give_back_title_of(const std::string& title) {
  const std::string number = "-" + std::to_string(counter());
  if (counter() > 0 && title.size() > number.size() && title.ends_with(number)) --counter();
}

wxDocument* CMyDocManager::new_document() {
  if (GetTemplates().empty()) {
    vq::platform::get_notifier().show_ok(load_string(61700), vq::platform::message_style::error);
    return nullptr;
  }
  auto* first = static_cast<wxDocTemplate*>(GetTemplates().GetFirst()->GetData());
  wxDocument* doc = first->CreateDocument(wxString(), wxDOC_NEW);
  if (!doc || !doc->OnNewDocument()) {
    // Deleting the views also deletes the document, so it must not be touched afterwards.
    if (doc) doc->DeleteAllViews();
    wxBell();
    return nullptr;
  }
  // The number follows the title the new document gave itself ("Equation").
  auto* velmorant = dynamic_cast<CVelmorantDocument*>(doc);
  const wxString base = velmorant ? wxString::FromUTF8(velmorant->core().GetTitle()) : doc->GetTitle();
  // The counter rises only here, after every failure exit, so a failed File New uses up no number.
  const wxString title = wxString::Format("%s-%d", base, ++counter()).Left(127);
  if (velmorant) {
    // The core must get the title too, or the next sync_from_core would put its old one back.
    velmorant->set_document_title(title);
  } else {
    doc->SetTitle(title);
  }
  return doc;
}
