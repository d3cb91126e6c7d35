/*
 * Builds a notebook with one CSpacingPage per entry of the spacing table, followed by the TeX rule
 * page, and gives each tab a picture. Pages, pictures and the image list share one order, so
 * position i means the same tab in all three. read_into and refill pass through the spacing pages
 * only; the TeX rule page is reached through tex_rule().
 */
#include "app/dialogs/style/CDefineSpacingPage.h"

#include <algorithm>
#include <vector>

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

// Whether a tab picture could be taken for another tab's: the same pixels (pages whose
// samples come from one template group, or whose samples draw alike). Such tabs carry
// the page's name too.
bool same_pixels(const wxBitmap& a, const wxBitmap& b) {
  // This test must come first: the comparison below takes its length from the first picture alone,
  // 2700 bytes for 30 by 30 pixels at three bytes each.
  if (a.GetSize() != b.GetSize()) return false;
  const wxImage ia = a.ConvertToImage();
  const wxImage ib = b.ConvertToImage();
  return std::equal(ia.GetData(), ia.GetData() + 3 * ia.GetWidth() * ia.GetHeight(), ib.GetData());
}

bool looks_alike(const std::vector<wxBitmap>& pictures, size_t index) {
  for (size_t other = 0; other < pictures.size(); ++other) {
    // A picture always equals itself, so its own position is left out.
    if (other != index && same_pixels(pictures[index], pictures[other])) return true;
  }
  return false;
}

}  // namespace

CDefineSpacingPage::CDefineSpacingPage(wxWindow* parent, ceqn* doc) : wxPanel(parent) {
  tabs_ = new wxNotebook(this, wxID_ANY);
  const wxColour ground = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  std::vector<wxBitmap> pictures;
  // The leading :: picks the free function that returns the table; the member of the same name
  // would hide it.
  for (const spacing_page& table : ::spacing_pages()) {
    pages_.push_back(new CSpacingPage(tabs_, table, doc));
    pictures.push_back(sample_picture({palette_kind::template_items, table.sample_group, 0},
                                      wxSize(k_tab_image, k_tab_image), ground));
  }
  tex_rule_ = new CPageTeXRule(tabs_, doc);
  pictures.push_back(sample_picture(k_tex_rule_sample, wxSize(k_tab_image, k_tab_image), ground));
  auto* images = new wxImageList(k_tab_image, k_tab_image);
  for (const wxBitmap& picture : pictures) images->Add(picture);
  // AssignImageList gives the list to the notebook, which deletes it.
  tabs_->AssignImageList(images);
  for (size_t i = 0; i < pages_.size(); ++i) {
    const spacing_page& table = pages_[i]->table();
    // A picture that no other tab repeats stands alone; otherwise the heading is added as text.
    // The last argument is the picture's position in the image list.
    tabs_->AddPage(pages_[i], looks_alike(pictures, i) ? wxString::FromUTF8(table.heading) : wxString(), false,
                   int(i));
  }
  // The TeX picture was pushed last, so its index equals the number of spacing pages: 17 after
  // pages 0 to 16.
  tabs_->AddPage(tex_rule_, looks_alike(pictures, pages_.size()) ? wxString("Customizing TeX Spacing Rule") : wxString(), false,
                 int(pages_.size()));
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
