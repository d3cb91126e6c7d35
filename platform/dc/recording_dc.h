#pragma once
// A device context that records every call as a comparable dc_record and draws
// nothing (see null_dc). Metrics queries answer from the selected font.
#include <string>
#include <vector>

#include "platform/dc/null_dc.h"

namespace vq::platform {

class recording_dc : public null_dc {
 public:
  recording_dc() = default;

  const std::vector<dc_record>& records() const { return records_; }
  // The records as text, one entry per call ("line_to 10 20").
  std::vector<std::string> record_texts() const;
  void clear() { records_.clear(); }

 protected:
  bool wants_calls() const override { return true; }
  void on_call(const dc_record& r) override { records_.push_back(r); }

 private:
  std::vector<dc_record> records_;
};

}  // namespace vq::platform
