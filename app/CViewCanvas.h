#pragma once
// The window of a view: shows the view's backing image, keeps the scroll bars,
// and turns keys, characters, mouse and wheel into calls of the document's
// editor (through the key dispatcher) and commands of the frames.
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/timer.h>
#include <wx/window.h>

#include "app/accelerator_resource.h"
#include "app/view_keys.h"

class CVelmorantView;
namespace vq::platform {
class cairo_dc;
}

class CViewCanvas : public wxWindow, public view_key_host {
 public:
  CViewCanvas(wxWindow* parent, CVelmorantView* view);
  ~CViewCanvas() override;

  // The window's backing image (client size; null before the first size).
  vq::platform::cairo_dc* backing() { return backing_.get(); }
  // Shows the backing image on the screen now.
  void present();
  // Scroll bars: ranges (equation size + margin), pages (client size), positions.
  void set_scroll_bars(std::int32_t width, std::int32_t height, std::int32_t x, std::int32_t y);
  bool AcceptsFocus() const override { return true; }

  // Mouse helpers of the drop target and the tests (client coordinates).
  void PlaceCaretAt(std::int32_t x, std::int32_t y);
  bool IsInSelection(std::int32_t x, std::int32_t y) const;
  // The frame's accelerators, applied before a key reaches the view.
  void set_accelerators(const std::vector<accelerator>* table) { accelerators_ = table; }
  bool own_drag() const { return own_drag_; }
  CVelmorantView* view() const { return view_; }
  // Shift+Enter: the TeX run before the caret becomes an equation.
  bool convert_inline_tex() { return keys_->convert_inline_tex(); }
  // The input method changed its conversion mode. Native-language input (1)
  // opens "Input local statement", whose text is then typed into the equation.
  // GTK reports no conversion modes, so on this platform nothing calls it yet.
  void OnConversionModeChanged(std::int32_t mode);

  // view_key_host
  bool ole_launch() const override;
  bool host_mode() const override;
  bool has_main_frame() const override;
  bool application_key_switch() const override;
  void close_palette_popups() override;
  void show_palette_key_letters() override;
  void hide_palette_key_letters() override;
  void open_palette_cell(bool symbol_strip, std::int32_t cell) override;
  void key_repaint() override;
  void layout_repaint() override;
  void update_format_bars() override;
  void refresh_bars_after_paste() override;
  void send_command(std::int32_t id) override;
  void send_command_to_main_frame(std::int32_t id) override;
  void zoom_step(bool up) override;
  void clear_paste_state() override;
  void set_paste_as_tex(bool on) override;
  void show_message(const char* text) override;

 private:
  void OnPaint(wxPaintEvent& e);
  void OnSize(wxSizeEvent& e);
  void OnScroll(wxScrollWinEvent& e);
  void OnKeyDown(wxKeyEvent& e);
  void OnChar(wxKeyEvent& e);
  void OnKeyUp(wxKeyEvent& e);
  void OnLeftDown(wxMouseEvent& e);
  void OnLeftUp(wxMouseEvent& e);
  void OnLeftDClick(wxMouseEvent& e);
  void OnMotion(wxMouseEvent& e);
  void OnRightUp(wxMouseEvent& e);
  void OnWheel(wxMouseEvent& e);
  void OnSetFocus(wxFocusEvent& e);
  void OnKillFocus(wxFocusEvent& e);
  void OnCaretTimer(wxTimerEvent& e);
  void OnScrollTimer(wxTimerEvent& e);
  void OnCaptureLost(wxMouseCaptureLostEvent& e);

  key_press key_of(const wxKeyEvent& e) const;
  // OnScrollBy: moves the editor's scroll origin; false when nothing moved.
  bool ScrollBy(std::int32_t dx, std::int32_t dy);
  // The selection follows a drag to a client point (margin not yet removed).
  void DragTo(wxPoint client);
  void start_caret_timer();
  void stop_caret_timer();

  CVelmorantView* view_;
  std::unique_ptr<vq::platform::cairo_dc> backing_;
  std::unique_ptr<view_key_dispatcher> keys_;
  const std::vector<accelerator>* accelerators_ = nullptr;
  wxTimer caret_timer_;
  wxTimer scroll_timer_;
  bool button_down_ = false;
  bool press_in_selection_ = false;
  bool own_drag_ = false;
  bool apps_held_ = false;
  bool double_click_ = false;  // the double-click and release flags of the click state
  bool released_ = false;
  wxPoint press_;
  wxPoint last_drag_{-1, -1};
};
