#pragma once
// The list of the style-set dialogs: an owner-drawn list whose entries are kept
// sorted, each with room for a 16-pixel icon at its left when an image list is
// attached (an entry's image index, -1 for none). Entries are 16 pixels high.
#include <vector>

#include <wx/imaglist.h>
#include <wx/vlbox.h>

class CIconListBox : public wxVListBox {
 public:
  CIconListBox(wxWindow* parent, wxWindowID id, const wxSize& size);

  // Adds an entry in its sorted place without an image; its index.
  int AddTextItem(const wxString& text);
  // Adds an entry at `index` (the end for -1) without an image; its index.
  int InsertTextItem(int index, const wxString& text);
  void SetImageList(wxImageList* images) { images_ = images; }
  void SetItemImage(int index, int image);

  unsigned GetCount() const { return static_cast<unsigned>(entries_.size()); }
  wxString GetString(unsigned index) const { return entries_[index].text; }
  // The entry of exactly this text (in any case unless `case_sensitive`); wxNOT_FOUND otherwise.
  int FindString(const wxString& text, bool case_sensitive = false) const;
  void Clear();

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
  void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
  wxCoord OnMeasureItem(size_t) const override { return 16; }

 private:
  // The item's rectangle without the icon column when an image list is attached.
  wxRect text_area(const wxRect& item) const;

  struct entry {
    wxString text;
    int image = -1;
  };
  std::vector<entry> entries_;
  wxImageList* images_ = nullptr;
};
