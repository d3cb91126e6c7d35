#pragma once
// The font lists of the Define Style page: a drop-down list of faces whose items
// each own a font record (the font-type word and the font's request, as the
// page's enumeration found them). TrueType faces carry the "TT" mark.
#include <cstdint>

#include <wx/odcombo.h>

#include "platform/fonts/font_types.h"

// Bit of the font-type word that marks a TrueType face.
inline constexpr std::uint32_t k_truetype_font_type = 4;

struct font_record {
  std::uint32_t font_type = 0;
  vq::platform::font_request font;
};

class CFontComboBox : public wxOwnerDrawnComboBox {
 public:
  CFontComboBox(wxWindow* parent, wxWindowID id, const wxSize& size, long style = wxCB_READONLY | wxCB_SORT);

  // Adds the face with a copy of its record; -1 (and nothing added) when an item's
  // text already begins with the face name. The item's index otherwise.
  int AddFont(const vq::platform::font_request& font, std::uint32_t font_type);
  // An item's record; for -1 the selected item's, or without a selection the first
  // item that begins with the box's text (item 0 when none does). Null without items.
  const font_record* GetFontRecord(int index) const;
  // One item as the list draws it: the "TT" mark for a TrueType face, then the name.
  void DrawFontItem(wxDC& dc, const wxRect& rect, int item, bool selected) const;

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
};

// The lists of the Define Style page's rows.
class CFontComboBoxEx : public CFontComboBox {
 public:
  using CFontComboBox::CFontComboBox;
};

// The first entry that begins with the text, in any case; -1 when none does (or the
// text is empty). The combo boxes find and complete their entries with it.
int find_entry_beginning_with(const wxArrayString& entries, const wxString& text);
