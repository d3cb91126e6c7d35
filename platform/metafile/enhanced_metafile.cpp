/*
 * Turns outside bytes into an owned buffer plus a list of records that point into it. from_wmf
 * walks records sized in 16-bit words, hands their comments to an emf_builder and passes the
 * result to from_emf, so both ways in end at the same checks. Fields are read first and the
 * reader's ok() is tested after, since a field that does not fit reads as 0.
 */
#include "platform/metafile/enhanced_metafile.h"

#include "platform/metafile/emf_builder.h"
#include "platform/metafile/metafile_bytes.h"
#include "platform/metafile/metafile_records.h"

namespace vq::platform {

namespace {

constexpr size_t k_emf_signature_at = 40;
constexpr size_t k_emf_min_header = 88;

}  // namespace

std::optional<enhanced_metafile> enhanced_metafile::from_emf(std::vector<uint8_t> bytes) {
  enhanced_metafile emf;
  // Moved in before any record is listed: the spans in records_ point into this buffer, which a
  // move of the object hands over without relocating it.
  emf.bytes_ = std::move(bytes);
  metafile_byte_reader in(emf.bytes_);
  if (in.u32(0) != emr::header || in.u32(4) < k_emf_min_header || in.u32(k_emf_signature_at) != emr::signature ||
      !in.ok())
    return std::nullopt;
  size_t at = 0;
  for (;;) {
    const uint32_t type = in.u32(at);
    const uint32_t size = in.u32(at + 4);
    // A size under 8 could not hold its own type and size, and a 0 would leave `at` standing still
    // forever.
    if (!in.ok() || size < 8 || size % 4 != 0 || !in.fits(at, size)) return std::nullopt;
    emf.records_.push_back({type, in.bytes(at, size)});
    at += size;
    if (type == emr::eof) break;
    if (at == emf.bytes_.size()) return std::nullopt;  // no end record
  }
  return emf;
}

std::optional<enhanced_metafile> enhanced_metafile::from_wmf(std::span<const uint8_t> bytes, const irect& frame) {
  metafile_byte_reader in(bytes);
  const uint16_t kind = in.u16(0);
  const uint16_t header_words = in.u16(2);
  if (!in.ok() || (kind != 1 && kind != 2) || header_words != wmf::header_size / 2) return std::nullopt;
  // Each record: its size in 16-bit words, its function, its parameters.
  // Comments (escape MFCOMMENT: function, byte count, bytes) become GDI comments.
  emf_builder builder;
  size_t at = wmf::header_size;
  bool ended = false;
  while (!ended) {
    const uint32_t words = in.u32(at);
    const uint16_t function = in.u16(at + 4);
    // Widened before doubling: 0x80000001 words would wrap to 2 bytes in 32 bits.
    if (!in.ok() || words < 3 || uint64_t(words) * 2 > in.size() - at) return std::nullopt;
    if (function == wmf::escape && in.u16(at + 6) == wmf::escape_mfcomment) {
      const uint16_t count = in.u16(at + 8);
      const std::span<const uint8_t> data = in.bytes(at + 10, count);
      // 10 bytes come before the data: size 4, function 2, escape 2, count 2. A 5-byte comment
      // needs 15, so a record of 8 words (16 bytes) passes and one of 7 does not.
      if (!in.ok() || 10u + count > uint64_t(words) * 2) return std::nullopt;
      builder.add_comment(data);
    }
    ended = function == wmf::eof;
    at += size_t(words) * 2;
    if (!ended && at >= in.size()) return std::nullopt;  // no end record
  }
  return from_emf(builder.finish(frame, {1920, 1080}, {677, 381}));
}

irect enhanced_metafile::frame() const {
  metafile_byte_reader in(bytes_);
  return {in.i32(24), in.i32(28), in.i32(32), in.i32(36)};
}

void enhanced_metafile::enumerate(const std::function<bool(const metafile_record&)>& visit) const {
  for (const metafile_record& r : records_)
    if (!visit(r)) return;
}

// 720 units at 1440 per inch: 720 * 2540 / 1440 = 1270, or 12.7 mm. Multiplying first keeps the
// fraction of an inch.
uint32_t placeable_header::x_extent() const { return uint32_t(right - left) * 2540u / units_per_inch; }
uint32_t placeable_header::y_extent() const { return uint32_t(bottom - top) * 2540u / units_per_inch; }

std::optional<placeable_header> read_placeable_header(std::span<const uint8_t> bytes) {
  metafile_byte_reader in(bytes);
  if (bytes.size() < wmf::placeable_header_size || in.u32(0) != wmf::placeable_key) return std::nullopt;
  placeable_header h{in.i16(6), in.i16(8), in.i16(10), in.i16(12), in.u16(14)};
  if (h.units_per_inch == 0) return std::nullopt;
  return h;
}

}  // namespace vq::platform
