#pragma once
// A device context that keeps the state (selections, modes, origins, path
// bracket) and draws nothing: for headless layout runs and fuzzing.
#include "platform/dc/dc.h"

namespace vq::platform {

class null_dc : public dc {
 public:
  null_dc() = default;

 protected:
  void do_line(ipoint, ipoint) override {}
  void do_polyline(std::span<const ipoint>) override {}
  void do_polygon(std::span<const ipoint>) override {}
  void do_rectangle(const irect&) override {}
  void do_ellipse(const irect&) override {}
  void do_round_rect(const irect&, std::int32_t, std::int32_t) override {}
  void do_arc(const irect&, ipoint, ipoint) override {}
  void do_move_in_path(ipoint) override {}
  void do_fill_rect(const irect&, const brush&) override {}
  void do_begin_path() override {}
  void do_end_path() override {}
  void do_fill_path() override {}
  void do_stroke_path() override {}
  void do_stroke_and_fill_path() override {}
  void do_text_out(std::int32_t, std::int32_t, font_code, std::string_view) override {}
  void do_fill_region(const region&, const brush&) override {}
  void do_clip(const region*) override {}
  // Copying needs no pixels here: reported as done.
  bool do_bit_blt(std::int32_t, std::int32_t, std::int32_t, std::int32_t, dc&, std::int32_t,
                  std::int32_t) override {
    return true;
  }
};

}  // namespace vq::platform
