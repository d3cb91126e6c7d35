#pragma once
// Builds the bytes of an enhanced metafile: the header record, the records
// added in order, and the end-of-file record. Sizes and counts in the header
// are filled in when the metafile is finished.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/dc/dc_types.h"

namespace vq::platform {

class emf_builder {
 public:
  emf_builder();
  // A record of `type` whose fields after the 8-byte type and size are
  // `body`; the record is padded to a multiple of 4 bytes.
  void add(uint32_t type, std::span<const uint8_t> body);
  // A GDI comment record carrying `data`.
  void add_comment(std::span<const uint8_t> data);
  // Grows the drawn bounds (device units, inclusive) by a point.
  void include(ipoint p);
  // Object table slots at the busiest moment, slot 0 included.
  void set_handle_count(uint32_t handles) { handles_ = handles; }
  // The finished metafile; `frame` is the picture's rectangle in 0.01 mm.
  std::vector<uint8_t> finish(const irect& frame, ipoint device_pixels, ipoint device_millimetres) const;

 private:
  std::vector<uint8_t> records_;
  uint32_t count_ = 0;
  uint32_t handles_ = 1;
  bool has_bounds_ = false;
  irect bounds_{};
};

}  // namespace vq::platform
