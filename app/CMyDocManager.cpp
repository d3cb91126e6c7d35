#include "app/CMyDocManager.h"

#include <wx/utils.h>

#include "app/CVelmorantDocument.h"
#include "app/string_table.h"
#include "platform/notifier.h"

namespace {

std::int32_t& counter() {
  static std::int32_t n = 0;
  return n;
}

}  // namespace

std::int32_t CMyDocManager::title_counter() { return counter(); }

void CMyDocManager::reset_title_counter_for_tests() { counter() = 0; }

wxDocument* CMyDocManager::new_document() {
  if (GetTemplates().empty()) {
    vq::platform::get_notifier().show_ok(load_string(61700), vq::platform::message_style::error);
    return nullptr;
  }
  auto* first = static_cast<wxDocTemplate*>(GetTemplates().GetFirst()->GetData());
  wxDocument* doc = first->CreateDocument(wxString(), wxDOC_NEW);
  if (!doc || !doc->OnNewDocument()) {
    if (doc) doc->DeleteAllViews();
    wxBell();
    return nullptr;
  }
  const wxString title = wxString::Format("%s-%d", k_untitled, ++counter()).Left(127);
  if (auto* velmorant = dynamic_cast<CVelmorantDocument*>(doc)) {
    velmorant->set_document_title(title);
  } else {
    doc->SetTitle(title);
  }
  return doc;
}
