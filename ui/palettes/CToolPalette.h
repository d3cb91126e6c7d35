#pragma once
// A palette strip: 18 group buttons. Pressing one opens the group's pop-up
// below it; moving over the buttons switches the pop-up; a right click (or
// Ctrl+click) tears the group off into a floating window.
#include <cstdint>
#include <memory>

#include <wx/window.h>

#include "ui/palettes/hover_mark.h"
#include "ui/palettes/palette_groups.h"
#include "ui/palettes/palette_strip_logic.h"

class CToolPopup;
struct palette_setup;

class CToolPalette : public wxWindow {
 public:
  CToolPalette(wxWindow* parent, wxWindowID id, palette_kind kind, palette_setup& setup);
  ~CToolPalette() override;

  palette_kind kind() const { return kind_; }
  CToolPopup* popup() const { return popup_; }
  // The button under a client point, -1 when none.
  std::int32_t HitButton(std::int32_t x, std::int32_t y) const;
  wxRect ButtonRect(std::int32_t index) const;
  bool OpenPopupAt(std::int32_t x, std::int32_t y);
  bool OpenPopupByKey(std::int32_t x, std::int32_t y);
  void ClosePopup();
  // The key letters of the buttons (keyboard access while the Apps key is held).
  void ShowKeyLetters(bool on);
  wxSize preferred_size() const;
  // Buttons in a row: all 18, or, floating and narrower than that, as many as fit.
  std::int32_t buttons_per_row() const;
  // The height the strip needs at a width while floating: its rows of buttons.
  int height_for_width(int width) const;
  const palette_strip_logic& state() const { return logic_; }

 private:
  void OnPaint(wxPaintEvent& e);
  void OnLeftDown(wxMouseEvent& e);
  void OnLeftUp(wxMouseEvent& e);
  void OnRightDown(wxMouseEvent& e);
  void OnRightUp(wxMouseEvent& e);
  void OnMotion(wxMouseEvent& e);
  void OnLeave(wxMouseEvent& e);
  void open_group(std::int32_t group);
  void tear_off(std::int32_t group);

  palette_kind kind_;
  palette_setup& setup_;
  CToolPopup* popup_ = nullptr;
  palette_strip_logic logic_;
  hover_mark hover_;
  std::int32_t right_pressed_ = -1;
  bool key_letters_ = false;
};
