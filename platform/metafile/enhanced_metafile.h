#pragma once
// An enhanced metafile read from outside bytes, as a list of records. Windows
// metafiles (plain and placeable) are taken in as an enhanced metafile made
// of their comments, which is all this program reads of them; a placeable
// metafile's box gives the picture frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/dc/dc_types.h"

namespace vq::platform {

struct metafile_record {
  uint32_t type = 0;
  std::span<const uint8_t> bytes;  // the whole record, type and size included
};

class enhanced_metafile {
 public:
  // Checks the header and every record's size; nothing when the bytes are no
  // enhanced metafile or a record does not fit.
  static std::optional<enhanced_metafile> from_emf(std::vector<uint8_t> bytes);
  // A Windows metafile (its 18-byte header first); nothing when it holds no
  // valid header or its records do not fit. `frame` becomes the header's frame.
  static std::optional<enhanced_metafile> from_wmf(std::span<const uint8_t> bytes, const irect& frame);

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  const std::vector<metafile_record>& records() const { return records_; }
  irect frame() const;
  // Calls `visit` for every record in order while it answers true.
  void enumerate(const std::function<bool(const metafile_record&)>& visit) const;

  enhanced_metafile(enhanced_metafile&&) noexcept = default;
  enhanced_metafile& operator=(enhanced_metafile&&) noexcept = default;

 private:
  enhanced_metafile() = default;
  std::vector<uint8_t> bytes_;
  std::vector<metafile_record> records_;
};

// Size of a placeable metafile's picture in 0.01 mm: the box's width and
// height times 2540 over its units per inch (unsigned division).
struct placeable_header {
  int16_t left = 0, top = 0, right = 0, bottom = 0;
  uint16_t units_per_inch = 0;
  uint32_t x_extent() const;
  uint32_t y_extent() const;
};
// The header of a placeable metafile; nothing without the key 9AC6CDD7h, for
// fewer than 22 bytes or 0 units per inch.
std::optional<placeable_header> read_placeable_header(std::span<const uint8_t> bytes);

}  // namespace vq::platform
