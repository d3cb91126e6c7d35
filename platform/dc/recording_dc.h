#pragma once
// A device context that records every call as a comparable dc_record and draws
// nothing. Metrics queries answer from the selected font.
#include <string>
#include <vector>

#include "platform/dc/dc.h"

namespace vq::platform {

class recording_dc : public dc {
 public:
  recording_dc() = default;

  const std::vector<dc_record>& records() const { return records_; }
  // The records as text, one call per line entry ("line_to 10 20").
  std::vector<std::string> record_texts() const;
  void clear() { records_.clear(); }

 protected:
  bool wants_calls() const override { return true; }
  void on_call(const dc_record& r) override { records_.push_back(r); }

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
  void do_text_out(std::int32_t, std::int32_t, std::uint16_t, std::string_view) override {}
  void do_fill_region(const region&, const brush&) override {}
  void do_clip(const region*) override {}
  bool do_bit_blt(std::int32_t, std::int32_t, std::int32_t, std::int32_t, dc&, std::int32_t,
                  std::int32_t) override {
    return true;
  }

 private:
  std::vector<dc_record> records_;
};

}  // namespace vq::platform
