#pragma once
// "Velmorant Notice": a notice with "Do not show again.", shown while its profile key
// allows it ("NoticeFontWMF", "NoticeBitmapOLE", "NoticeFontOLE").
#include <string>

#include <wx/dialog.h>

class wxCheckBox;

class notice_box : public wxDialog {
 public:
  notice_box(wxWindow* parent, const std::string& text);
  wxCheckBox* do_not_show() const { return do_not_show_; }

 private:
  wxCheckBox* do_not_show_ = nullptr;
};

// Shows the notice unless its key is 0; OK stores the check box in the key.
void show_notice(wxWindow* parent, const std::string& text, const std::string& key);
