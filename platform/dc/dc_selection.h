#pragma once
// RAII selections on a device context (dc.h includes this header, so the
// drawing code gets them with the DC).
#include "platform/dc/dc.h"

namespace vq::platform {

// RAII selections: select on construction, select the previous object back on
// destruction.
class selected_pen {
 public:
  selected_pen(dc& d, const pen& p) : dc_(d), previous_(d.select_pen(p)) {}
  ~selected_pen() { dc_.select_pen(previous_); }
  selected_pen(const selected_pen&) = delete;
  selected_pen& operator=(const selected_pen&) = delete;

 private:
  dc& dc_;
  pen previous_;
};

class selected_brush {
 public:
  selected_brush(dc& d, const brush& b) : dc_(d), previous_(d.select_brush(b)) {}
  ~selected_brush() { dc_.select_brush(previous_); }
  selected_brush(const selected_brush&) = delete;
  selected_brush& operator=(const selected_brush&) = delete;

 private:
  dc& dc_;
  brush previous_;
};

class selected_font {
 public:
  selected_font(dc& d, font_handle f) : dc_(d), previous_(d.select_font(std::move(f))) {}
  ~selected_font() { dc_.select_font(std::move(previous_)); }
  selected_font(const selected_font&) = delete;
  selected_font& operator=(const selected_font&) = delete;

 private:
  dc& dc_;
  font_handle previous_;
};

// Restores the mix, background mode and text colour on destruction.
class saved_dc_modes {
 public:
  explicit saved_dc_modes(dc& d)
      : dc_(d), mix_(d.mix()), bk_mode_(d.bk_mode()), text_color_(d.text_color()) {}
  ~saved_dc_modes() {
    dc_.set_mix_mode(mix_);
    dc_.set_bk_mode(bk_mode_);
    dc_.set_text_color(text_color_);
  }
  saved_dc_modes(const saved_dc_modes&) = delete;
  saved_dc_modes& operator=(const saved_dc_modes&) = delete;

 private:
  dc& dc_;
  mix_mode mix_;
  background_mode bk_mode_;
  vq_colorref text_color_;
};

// Restores the window and viewport origins on destruction: a drawing that
// moves them gives the DC back mapped as it found it.
class saved_dc_mapping {
 public:
  explicit saved_dc_mapping(dc& d) : dc_(d), window_(d.window_origin()), viewport_(d.viewport_origin()) {}
  ~saved_dc_mapping() {
    dc_.set_window_origin(window_);
    dc_.set_viewport_origin(viewport_);
  }
  saved_dc_mapping(const saved_dc_mapping&) = delete;
  saved_dc_mapping& operator=(const saved_dc_mapping&) = delete;

 private:
  dc& dc_;
  ipoint window_;
  ipoint viewport_;
};

}  // namespace vq::platform
