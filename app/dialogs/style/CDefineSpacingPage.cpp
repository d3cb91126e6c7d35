#include "app/dialogs/style/CDefineSpacingPage.h"

#include <algorithm>

#include <wx/imaglist.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "app/core/dialogs/style/spacing_pages.h"
#include "app/dialogs/style/CPageTeXRule.h"
#include "app/dialogs/style/CSpacingPage.h"
#include "app/dialogs/style/style_pictures.h"
#include "ui/palettes/palette_pictures.h"

namespace {
constexpr int k_tab_image = 30;
constexpr picture_sample k_tex_rule_sample{palette_kind::symbol_items, 5, 0};  // a relation between parts

// Whether a page's tab picture could be taken for another's: pages whose samples come
// from one template group, and pages whose sample draws nothing (its items act on a
// character, and the sample equation is empty). Those tabs carry the page's name too.
bool looks_alike(const spacing_page& page) {
  if (palette_pictures::content_of(palette_kind::template_items, page.sample_group, 0) != cell_content::item) {
    return true;
  }
  const auto pages = ::spacing_pages();
  return std::count_if(pages.begin(), pages.end(),
                       [&page](const spacing_page& p) { return p.sample_group == page.sample_group; }) > 1;
}

}  // namespace

CDefineSpacingPage::CDefineSpacingPage(wxWindow* parent, ceqn* doc) : wxPanel(parent) {
  tabs_ = new wxNotebook(this, wxID_ANY);
  auto* images = new wxImageList(k_tab_image, k_tab_image);
  const wxColour ground = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  for (const spacing_page& table : ::spacing_pages()) {
    auto* page = new CSpacingPage(tabs_, table, doc);
    pages_.push_back(page);
    images->Add(sample_picture({palette_kind::template_items, table.sample_group, 0}, wxSize(k_tab_image, k_tab_image),
                               ground));
  }
  tex_rule_ = new CPageTeXRule(tabs_, doc);
  images->Add(sample_picture(k_tex_rule_sample, wxSize(k_tab_image, k_tab_image), ground));
  tabs_->AssignImageList(images);
  int image = 0;
  for (CSpacingPage* page : pages_) {
    const spacing_page& table = page->table();
    tabs_->AddPage(page, looks_alike(table) ? wxString::FromUTF8(table.heading) : wxString(), false, image++);
  }
  tabs_->AddPage(tex_rule_, wxString(), false, image);
  tabs_->SetSelection(0);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(tabs_, 1, wxEXPAND);
  SetSizerAndFit(top);
}

void CDefineSpacingPage::read_into(style_sheet_controls& controls) const {
  for (const CSpacingPage* page : pages_) page->read_into(controls);
}

void CDefineSpacingPage::refill(const style_refill& source) {
  for (CSpacingPage* page : pages_) page->refill(source);
}
