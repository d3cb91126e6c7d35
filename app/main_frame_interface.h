#pragma once
// What the rest of the window asks of the main frame, whichever it is (the
// multi-document CMainFrame, or CMainFrame2 of a launch by an OLE container).
#include <cstdint>

#include <string>

class ceqn_editor;
class CVelmorantDocument;
class wxFrame;

class main_frame_interface {
 public:
  virtual ~main_frame_interface() = default;
  virtual wxFrame* frame() = 0;
  virtual void SetZoomCombo(std::int32_t percent) = 0;
  virtual void UpdateFormatBars(ceqn_editor* editor) = 0;
  virtual void ShowPaletteKeyLetters() = 0;
  virtual void HidePaletteKeyLetters() = 0;
  virtual bool OpenTemplateGroupByKey(std::int32_t x, std::int32_t y) = 0;
  virtual bool OpenSymbolGroupByKey(std::int32_t x, std::int32_t y) = 0;
  virtual void ClosePalettePopups() = 0;
  // Colour lists, size information and nudge bars (after a paste or an insertion).
  virtual void RedrawColorLists() = 0;
  virtual void UpdateSizeInfo() = 0;
  virtual void UpdateNudgeValues() = 0;
  // hide_palette_popups: bit 1 template popup, 2 symbol popup, 4 user-item mark.
  virtual void HidePalettePopups(std::int32_t flags) = 0;
  // Palette cell width of the docked strips, for the keyboard access of the view.
  virtual std::int32_t PaletteCellWidth() const = 0;
  // A palette item into the user-item row (no second copy of an item already there).
  virtual void AddUserItem(std::int32_t kind, std::int32_t group, std::int32_t item) = 0;
  // The colour bar's document list shows the document's colours (null: none).
  virtual void SetDocumentColors(CVelmorantDocument* doc) = 0;
  // A clip of the clip palette made from native text (no name, at the end).
  virtual void MakeClip(const std::string& native_text) = 0;
  // The view's wheel over a bar: true when a bar under the screen point scrolled.
  virtual bool ScrollBarAt(std::int32_t rows, std::int32_t x, std::int32_t y) = 0;
  // Shows the tear-off window of a palette group floating at a screen point.
  virtual void TearOffPalette(std::int32_t kind, std::int32_t group, std::int32_t x, std::int32_t y) = 0;
};
