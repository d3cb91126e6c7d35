/*
 * Hosts the four pages in a notebook and turns buttons and keys into calls on a
 * define_style_session. OK, Preview and Make Default collect the pages' values with ReadControls
 * and pass them to the session; Use Default and Factory Setting run the other way, sending a
 * style_refill out to the pages; Cancel passes no values. The session is created before the pages,
 * which take their document from it, and must outlive them because the size page calls back into
 * it.
 */
#include "app/dialogs/style/CDefineStyleSheet.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include "app/CVelmorantDocument.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/dialogs/style/CDefineShapePage.h"
#include "app/dialogs/style/CDefineSizePage.h"
#include "app/dialogs/style/CDefineSpacingPage.h"
#include "app/dialogs/style/CDefineStylePage.h"
#include "app/dialogs/style/CPageTeXRule.h"
#include "app/string_table.h"
#include "app/window_accessors.h"

namespace {

constexpr std::int32_t k_caption = 57660;  // "Equation Preferences"

// clang-format off
struct button_row {
  // These are the sheet's own numbers, not wxID_OK or wxID_CANCEL, so the dialog's standard button
  // handling does not act on them and each needs its own Bind.
  int id;
  const char* label;
};
constexpr button_row k_buttons[2][3] = {
    {{CDefineStyleSheet::id_factory, "&Factory Setting"}, {CDefineStyleSheet::id_make_default, "&Make Default"},
     {CDefineStyleSheet::id_use_default, "&Use Default"}},
    {{CDefineStyleSheet::id_preview, "&Preview"}, {CDefineStyleSheet::id_ok, "OK"},
     {CDefineStyleSheet::id_cancel, "Cancel"}},
};
// clang-format on

}  // namespace

CDefineStyleSheet::CDefineStyleSheet(wxWindow* parent, CVelmorantDoc* doc, std::int32_t start_page)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(load_string(k_caption)), wxPoint(100, 100), wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      session_(std::make_unique<define_style_session>(doc)) {
  CVelmorantDoc* target = session_->document();
  pages_ = new wxNotebook(this, wxID_ANY);
  spacing_ = new CDefineSpacingPage(pages_, target);
  style_ = new CDefineStylePage(pages_, target);
  size_ = new CDefineSizePage(pages_, target, [this](const cunit& size) { session_->live_full_size(size); });
  shape_ = new CDefineShapePage(pages_, target);
  pages_->AddPage(spacing_, "Define Spacing");
  pages_->AddPage(style_, "Define Style");
  pages_->AddPage(size_, "Define Size");
  pages_->AddPage(shape_, "Define Shape");
  // A start page of 2 opens Define Size; -1 or 7 falls back to page 0.
  pages_->SetSelection(start_page >= style_page && start_page <= shape_page ? start_page : spacing_page);

  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(pages_, 1, wxEXPAND | wxALL, 4);
  SetSizer(top);
  // Without a document there are no buttons, but the keys and the close box still end the sheet.
  if (target) add_buttons();
  // Must follow add_buttons, so that the minimum size leaves room for the button grid.
  GetSizer()->SetSizeHints(this);

  // The dialog gets this event before the focused control handles the key, which lets Return and
  // Escape work from inside a field or list.
  Bind(wxEVT_CHAR_HOOK, &CDefineStyleSheet::OnKey, this);
  // The event is not skipped, so closing the window takes the same path as the Cancel button.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancelButton(); });
}

// The pages call into the session (the full size as its field loses the focus): they
// go before it.
CDefineStyleSheet::~CDefineStyleSheet() { DestroyChildren(); }

// Adds to the sheet's sizer, so SetSizer must have been called first.
void CDefineStyleSheet::add_buttons() {
  auto* grid = new wxGridSizer(2, 3, 6, 7);
  for (const auto& row : k_buttons) {
    for (const button_row& b : row) grid->Add(new wxButton(this, b.id, b.label), 0, wxEXPAND);
  }
  GetSizer()->Add(grid, 0, wxEXPAND | wxALL, 7);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnFactorySetting(); }, id_factory);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnMakeDefault(); }, id_make_default);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnUseDefault(); }, id_use_default);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOkButton(); }, id_ok);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancelButton(); }, id_cancel);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPreview(); }, id_preview);
}

void CDefineStyleSheet::OnKey(wxKeyEvent& e) {
  // Whichever control has the focus.
  switch (e.GetKeyCode()) {
    case WXK_ESCAPE: OnCancelButton(); return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: OnOkButton(); return;
    // Other keys must be passed on, or the focused control would receive no typing.
    default: e.Skip();
  }
}

style_sheet_controls CDefineStyleSheet::ReadControls() const {
  style_sheet_controls controls;
  // Returns default values when there is no document to describe.
  if (!session_->document()) return controls;
  spacing_->read_into(controls);
  style_->read_into(controls);
  size_->read_into(controls);
  shape_->read_into(controls);
  return controls;
}

void CDefineStyleSheet::OnOkButton() {
  session_->ok(ReadControls());
  // EndModal is valid only while the dialog runs modally, hence the test. The session is called
  // first, while the pages still exist.
  if (IsModal()) EndModal(wxID_OK);
}

void CDefineStyleSheet::OnCancelButton() {
  session_->cancel();
  if (IsModal()) EndModal(wxID_CANCEL);
}

void CDefineStyleSheet::OnPreview() { session_->preview(ReadControls()); }

void CDefineStyleSheet::OnMakeDefault() { session_->make_default(ReadControls()); }

void CDefineStyleSheet::OnUseDefault() {
  if (!session_->document()) return;
  // When the session yields no source, the pages keep what they show.
  if (const auto source = session_->default_file_source()) refill(*source);
}

void CDefineStyleSheet::OnFactorySetting() {
  if (!session_->document()) return;
  refill(define_style_session::factory_source());
}

void CDefineStyleSheet::refill(const style_refill& source) {
  size_->refill(source);
  style_->refill(source);
  spacing_->refill(source);
  session_->take_refill_gaps(source);
  // The spacing page's refill leaves out its TeX rule page, so that page gets the option bits
  // here, after the session has taken the source's gaps.
  spacing_->tex_rule()->refill(source.option_bits());
  shape_->refill(source);
}

void run_define_style_sheet(wxWindow* parent, std::int32_t start_page) {
  CVelmorantDocument* doc = get_active_document();
  // A document without an active view counts as none, and the sheet then gets null.
  CDefineStyleSheet sheet(parent, doc && get_active_view() ? &doc->core() : nullptr, start_page);
  sheet.ShowModal();
  // Runs however the sheet was closed, because some controls and Preview act on the document
  // before OK.
  if (doc) doc->sync_modified();
}
