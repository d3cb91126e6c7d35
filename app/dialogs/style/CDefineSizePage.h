#pragma once
// The "Define Size" page of the Define Style sheet: the document's 11 sizes, each a
// number and a unit, and the switch that gives integral signs sizes of their own. Two
// of its controls act on the document at once: that switch (an option bit of the gap
// table) and the full size, when its field loses the focus.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include <wx/panel.h>

class ceqn;
class cunit;
class length_row;
class picture_frame;
class wxCheckBox;
struct style_refill;
struct style_sheet_controls;

class CDefineSizePage : public wxPanel {
 public:
  // `full_size_left` gets the full size (number and unit) whenever its field loses the
  // focus; the sheet puts it into the document.
  using full_size_sink = std::function<void(const cunit&)>;
  CDefineSizePage(wxWindow* parent, ceqn* doc, full_size_sink full_size_left);
  ~CDefineSizePage() override;

  // The rows in screen order (row 0 is the full size).
  length_row& row(std::int32_t k) const { return *rows_[static_cast<std::size_t>(k)]; }
  wxCheckBox* integral_box() const { return integral_; }
  std::int32_t picture_selector() const { return selector_; }
  picture_frame* picture() const { return picture_; }

  void read_into(style_sheet_controls& controls) const;
  void refill(const style_refill& source);
  // The switch's rule: the integral rows follow it, and so does the document's option bit.
  void OnSeparateIntegral();

 private:
  void select_picture(std::int32_t selector);

  ceqn* doc_;
  full_size_sink full_size_left_;
  std::array<std::unique_ptr<length_row>, 11> rows_;
  wxCheckBox* integral_ = nullptr;
  picture_frame* picture_ = nullptr;
  std::int32_t selector_ = 0;
};
