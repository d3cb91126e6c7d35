#pragma once
// "Other Size" (a free font size in one of five units, 0..127 pt) and "Change Size
// Unit" (the unit the Size menu shows, with "&Make Default").
#include <cstdint>
#include <functional>

#include <wx/dialog.h>

class ceqn;
class wxChoice;
class wxTextCtrl;

class other_size_dialog : public wxDialog {
 public:
  // `keep(points)`: the editor's other size, set when the edit loses the focus
  // (sizes of 0 or less are not kept).
  other_size_dialog(wxWindow* parent, const ceqn& doc, float shown_points, std::function<void(float)> keep = {});
  // After OK: the size in points.
  float points() const { return points_; }
  wxTextCtrl* edit() const { return edit_; }
  void choose_unit(std::int32_t index);

 private:
  void on_text();
  const ceqn& doc_;
  std::function<void(float)> keep_;
  wxTextCtrl* edit_ = nullptr;
  wxChoice* unit_ = nullptr;
  std::int32_t shown_unit_ = 2;
  float points_ = 12.0f;
};

class size_unit_dialog : public wxDialog {
 public:
  // `doc_unit` is set at once by "&Make Default".
  size_unit_dialog(wxWindow* parent, std::int32_t& doc_unit);
  std::int32_t unit() const;
  void make_default();
  wxChoice* list() const { return list_; }

 private:
  std::int32_t& doc_unit_;
  wxChoice* list_ = nullptr;
};
