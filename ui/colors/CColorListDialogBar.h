#pragma once
// The colour bar ("Color"): the application-wide colours (kept in
// "UserDefaultColor") and the active document's colours side by side, arrows
// that copy a colour across, New / Delete / ReAssign, Apply as text colour,
// and the box and full backgrounds; the name and value of the colour at hand.
#include <array>
#include <cstdint>
#include <ctime>

#include "core/model/ceqn_color_table.h"
#include "ui/bars/COccupiedBar.h"

class CColorList;
class CVelmorantDocument;
class wxButton;

class CColorListDialogBar : public COccupiedBar {
 public:
  explicit CColorListDialogBar(wxWindow* parent);
  ~CColorListDialogBar() override;

  void SetDocumentColors(ceqn_color_table* table);
  void SetHostSwatches(ceqn_color_table* table, std::uint32_t mask);
  void RedrawColorLists();
  void SetCurrentColor(std::int32_t text_color, std::int32_t background);
  void EnableApply(bool on);
  bool ScrollListAt(int rows, int x, int y);
  // Writes "UserDefaultColor"; done whenever the application-wide colours change,
  // so a crash loses none of them.
  void SaveUserColors();

  CColorList* application_list() const { return app_list_; }
  CColorList* document_list() const { return doc_list_; }
  ceqn_color_table& application_colors() { return app_colors_; }
  bool left_arrow_active() const { return left_active_; }
  bool right_arrow_active() const { return right_active_; }
  wxButton* button(int i) const { return buttons_[static_cast<std::size_t>(i)]; }

  // The commands of the buttons and arrows.
  void OnNew();
  void OnDelete();
  void OnReAssign();
  void OnApply();
  void OnBoxBackground();
  void OnFullBackground();
  void copy_left();
  void copy_right();

 private:
  void on_select(std::uint32_t mask, bool double_click);
  void select_current(std::int32_t id);
  void update_arrows();
  // The colour id for Apply and the backgrounds; -1 when there is none to use.
  std::int32_t chosen_id(bool for_background);
  void paint(wxDC& dc) override;
  void OnDown(wxMouseEvent& e);
  void OnUp(wxMouseEvent& e);

  ceqn_color_table app_colors_;
  CColorList* app_list_ = nullptr;
  CColorList* doc_list_ = nullptr;
  std::array<wxButton*, 6> buttons_{};
  bool left_active_ = false;
  bool right_active_ = false;
  bool pressed_on_arrow_ = false;
  std::int32_t current_color_ = 2097151;
  std::int32_t current_background_ = 2097151;
  std::time_t last_click_ = 0;
};
