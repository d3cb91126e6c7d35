/*
 * Collects records in one byte buffer while counting them and tracking the drawn bounds, then puts
 * a header before them and an end record after them. The header comes last because it holds the
 * total size and record count. Finishing changes nothing here, so it can be repeated.
 */
#include "platform/metafile/emf_builder.h"

#include <algorithm>

#include "platform/metafile/metafile_bytes.h"
#include "platform/metafile/metafile_records.h"

namespace vq::platform {

emf_builder::emf_builder() = default;

void emf_builder::add(uint32_t type, std::span<const uint8_t> body) {
  metafile_byte_writer w(records_);
  const size_t start = w.size();
  w.u32(type);
  // The size is a placeholder until the padding is known: a 5-byte body makes 8 + 5 = 13 bytes,
  // padded to 16, and 16 is written here.
  w.u32(0);
  w.bytes(body);
  w.pad_from(start, 4);
  w.put_u32_at(start + 4, uint32_t(w.size() - start));
  ++count_;
}

void emf_builder::add_comment(std::span<const uint8_t> data) {
  std::vector<uint8_t> body;
  metafile_byte_writer w(body);
  // The exact data length, which lets a reader tell the data from the padding that add puts after
  // it.
  w.u32(uint32_t(data.size()));
  w.bytes(data);
  add(emr::gdi_comment, body);
}

void emf_builder::include(ipoint p) {
  // The first point sets the box; growing from the zero box would wrongly take in the origin.
  // Points (5,7) and (2,9) give {2,7,5,9}.
  if (!has_bounds_) {
    bounds_ = {p.x, p.y, p.x, p.y};
    has_bounds_ = true;
    return;
  }
  bounds_.left = std::min(bounds_.left, p.x);
  bounds_.top = std::min(bounds_.top, p.y);
  bounds_.right = std::max(bounds_.right, p.x);
  bounds_.bottom = std::max(bounds_.bottom, p.y);
}

std::vector<uint8_t> emf_builder::finish(const irect& frame, ipoint device_pixels,
                                         ipoint device_millimetres) const {
  std::vector<uint8_t> out;
  metafile_byte_writer w(out);
  // Five 4-byte fields, the last of which repeats this size.
  const uint32_t eof_size = 20;
  const uint32_t total = emr::header_size + uint32_t(records_.size()) + eof_size;
  w.u32(emr::header);
  w.u32(emr::header_size);
  const irect b = has_bounds_ ? bounds_ : irect{0, 0, -1, -1};  // no drawing: an empty box
  for (int32_t v : {b.left, b.top, b.right, b.bottom}) w.i32(v);
  for (int32_t v : {frame.left, frame.top, frame.right, frame.bottom}) w.i32(v);
  w.u32(emr::signature);
  w.u32(emr::version);
  w.u32(total);
  w.u32(count_ + 2);  // with the header and the end record
  w.u16(uint16_t(std::min<uint32_t>(handles_, 0xFFFF)));
  w.u16(0);
  w.u32(0);  // no description
  w.u32(0);
  w.u32(0);  // no palette
  w.i32(device_pixels.x);
  w.i32(device_pixels.y);
  w.i32(device_millimetres.x);
  w.i32(device_millimetres.y);
  w.u32(0);  // no pixel format
  w.u32(0);
  w.u32(0);  // no OpenGL
  w.i32(device_millimetres.x * 1000);
  w.i32(device_millimetres.y * 1000);
  w.bytes(records_);
  w.u32(emr::eof);
  w.u32(eof_size);
  w.u32(0);
  w.u32(16);
  w.u32(eof_size);
  return out;
}

}  // namespace vq::platform
