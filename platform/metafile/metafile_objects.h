#pragma once
// What the metafile writers and players share about GDI objects: the object
// table's slots, the pen and brush style codes, and font face names in the
// files' two encodings (UTF-16 in EMF, Windows-1252 in WMF).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dc/dc_types.h"

namespace vq::platform {

// Slots of a metafile's object table; a new object takes the lowest free one.
class metafile_handle_table {
 public:
  // EMF keeps slot 0 for the metafile itself; WMF starts at 0.
  explicit metafile_handle_table(uint32_t first) : first_(first) {}
  uint32_t allocate();
  void release(uint32_t slot);
  // Slots in use at the busiest moment, counting the reserved ones.
  uint32_t high_water() const { return high_water_; }

 private:
  uint32_t first_;
  std::vector<bool> used_;
  uint32_t high_water_ = 0;
};

uint32_t pen_style_code(pen_style style);
pen_style pen_style_from_code(uint32_t code);  // unknown styles draw solid
uint32_t brush_style_code(brush_style style);
brush_style brush_style_from_code(uint32_t code);  // anything but BS_NULL fills

// Face name of a font request (UTF-8, or Windows-1252 bytes when not valid
// UTF-8) in a file's encoding, and back to UTF-8.
std::u16string face_to_utf16(std::string_view face);
std::string face_to_ansi(std::string_view face);
std::string face_from_utf16(std::u16string_view face);
std::string face_from_ansi(std::string_view face);

}  // namespace vq::platform
