#pragma once
// The "Define Spacing" page of the Define Style sheet: a tab strip of pictures holding
// the 17 spacing pages and the TeX spacing rule page.
#include <cstdint>
#include <vector>

#include <wx/panel.h>

class CPageTeXRule;
class CSpacingPage;
class ceqn;
class wxNotebook;
struct style_refill;
struct style_sheet_controls;

class CDefineSpacingPage : public wxPanel {
 public:
  // Every inner page reads the document now (none without one).
  CDefineSpacingPage(wxWindow* parent, ceqn* doc);

  wxNotebook* tabs() const { return tabs_; }
  const std::vector<CSpacingPage*>& spacing_pages() const { return pages_; }
  CPageTeXRule* tex_rule() const { return tex_rule_; }

  void read_into(style_sheet_controls& controls) const;
  // The rows of the spacing pages (the TeX rule page is refilled apart).
  void refill(const style_refill& source);

 private:
  wxNotebook* tabs_ = nullptr;
  std::vector<CSpacingPage*> pages_;
  CPageTeXRule* tex_rule_ = nullptr;
};
