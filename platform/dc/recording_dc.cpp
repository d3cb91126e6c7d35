/*
 * Formats the kept records afresh on each request, in the order the calls came.
 */
#include "platform/dc/recording_dc.h"

namespace vq::platform {

std::vector<std::string> recording_dc::record_texts() const {
  std::vector<std::string> out;
  out.reserve(records_.size());
  for (const auto& r : records_) out.push_back(r.to_string());
  return out;
}

}  // namespace vq::platform
