/*
 * Finds the picture in a sequence of OfficeArt records and writes it to a file when it is a
 * metafile. save_as() drives it: walk() goes through the top-level records, read_shape_container()
 * steps over shapes, and read_bse() fills kind_, compression_ and blip_, from which save_as()
 * picks the extension and inflates if needed. Each reading method opens its own reader over the
 * same data, so pos_ carries the position from one to the next.
 */
#include "import/word/officeart_picture.h"

#include <zlib.h>

#include <algorithm>

#include "import/word/memory_reader.h"
#include "import/word/word_files.h"
#include "import/word/word_import_log.h"

namespace {

struct record_header {
  uint16_t instance = 0;
  uint16_t type = 0;
  uint32_t length = 0;
};

// Takes eight bytes; the low four bits of the first word are dropped, so 0x3D40 gives instance
// 0x3D4.
record_header read_header(memory_reader& r) {
  record_header h;
  h.instance = static_cast<uint16_t>(r.read_u16() >> 4);
  h.type = r.read_u16();
  h.length = r.read_u32();
  return h;
}

// Bytes read after each child header of a shape container; -1: the child's length.
int child_payload(uint16_t type) {
  switch (type) {
    case 0xF009: return 16;
    case 0xF00A: return 8;
    case 0xF00C: case 0xF11D: case 0xF11F: return 0;
    case 0xF00D: case 0xF00E: case 0xF00F: case 0xF010: return 4;
    default: return -1;
  }
}

// Inflated metafiles larger than this are refused.
constexpr size_t k_inflate_limit = 64u << 20;

}  // namespace

// True only when the zlib stream reaches its end within `limit`; on false `output` may hold a
// partial result. The limit is checked after each chunk of 64 KiB, so the buffer can pass it by up
// to one chunk before the loop stops.
bool inflate_buffer(const uint8_t* input, size_t length, std::vector<uint8_t>& output, size_t limit) {
  output.clear();
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = const_cast<Bytef*>(input);
  z.avail_in = static_cast<uInt>(length);
  std::vector<uint8_t> chunk(64 * 1024);
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    z.next_out = chunk.data();
    z.avail_out = static_cast<uInt>(chunk.size());
    rc = inflate(&z, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    output.insert(output.end(), chunk.data(), chunk.data() + (chunk.size() - z.avail_out));
    if (output.size() > limit) break;
    if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) break;  // input ended early
  }
  const bool ended = inflateEnd(&z) == Z_OK;
  return rc == Z_STREAM_END && ended && output.size() <= limit;
}

officeart_picture::officeart_picture(const uint8_t* data, size_t length, bool rename, word_import_log* log)
    : data_(data), length_(length), rename_(rename), log_(log) {}

// Returns true with `saved` false when there is no metafile to write; once `saved` is set, the
// result is that of the write.
bool officeart_picture::save_as(const std::string& stem, bool& saved) {
  saved = false;
  bool walked = false;
  try {
    walked = walk();
  } catch (const read_past_end&) {
    // read_bse() sets kind_ before it reads the picture's bytes, so kind_ alone would not show
    // that the data ended midway.
    walked = false;
  }
  if (!walked) return true;
  static const char* const k_extensions[] = {nullptr, nullptr, ".emf", ".wmf", ".pict"};
  if (kind_ < 2 || kind_ > 4) return true;
  std::string bytes;
  if (compression_ != 0) {
    bytes.assign(blip_.begin(), blip_.end());
  } else {
    // A deflated picture that does not inflate whole is skipped, not cut.
    std::vector<uint8_t> inflated;
    const size_t limit = std::max<size_t>(k_inflate_limit, uncompressed_size_);
    // The declared size can raise the limit above 64 MiB but not past 256 MiB: 100 MiB declared
    // allows 100, 1 GiB allows 256.
    if (!inflate_buffer(blip_.data(), blip_.size(), inflated, std::min<size_t>(limit, 256u << 20))) return true;
    if (kind_ == 4) bytes.assign(512, '\0');  // the PICT file header
    bytes.append(inflated.begin(), inflated.end());
  }
  saved = true;
  return write_metafile(stem + k_extensions[kind_], bytes);
}

bool officeart_picture::walk() {
  memory_reader r(data_, length_);
  while (r.remaining() > 0) {
    const record_header h = read_header(r);
    pos_ = static_cast<size_t>(r.tell());
    if (h.type == 0xF004) {
      read_shape_container(h.length);
      // The container was read through another reader; this one still stands just after the
      // header.
      r.seek(static_cast<int64_t>(pos_), 0);
    } else if (h.type == 0xF007) {
      return read_bse();  // the BLIP takes the rest of the data
    } else {
      return false;
    }
  }
  return true;
}

void officeart_picture::read_shape_container(uint32_t length) {
  memory_reader r(data_, length_);
  r.seek(static_cast<int64_t>(pos_), 0);
  const size_t start = pos_;
  while (static_cast<size_t>(r.tell()) - start < length && r.remaining() >= 8) {
    const record_header child = read_header(r);
    const size_t child_start = static_cast<size_t>(r.tell());
    const int payload = child_payload(child.type);
    if (child.type == 0xF00B) {
      while (static_cast<size_t>(r.tell()) - child_start < child.length) r.skip(6);
    } else {
      r.skip(payload < 0 ? child.length : static_cast<size_t>(payload));
    }
  }
  pos_ = static_cast<size_t>(r.tell());
}

bool officeart_picture::read_bse() {
  memory_reader r(data_, length_);
  r.seek(static_cast<int64_t>(pos_), 0);
  r.skip(2 + 16 + 2 + 4 + 4 + 4);  // btWin32, btMacOS, rgbUid, tag, size, cRef, foDelay
  r.read_u8();
  const uint8_t cb_name = r.read_u8();
  r.skip(2);
  r.skip(2u * cb_name);
  const record_header blip = read_header(r);
  if (blip.type < 0xF01A || blip.type > 0xF01F) return true;
  // 0xF01A gives 2 and 0xF01C gives 4, the places of their extensions in save_as(), which writes
  // nothing for 5 to 7. The range check above also keeps the table indexes below within 0 to 2.
  kind_ = blip.type - 0xF018;
  if (kind_ <= 4) {
    static const uint16_t k_single_uid[] = {0x3D4, 0x216, 0x542};
    r.skip(16);
    if (blip.instance != k_single_uid[kind_ - 2]) r.skip(16);
    uncompressed_size_ = r.read_u32();
    r.skip(16 + 8 + 4);  // rcBounds, ptSize, cbSave
    compression_ = r.read_u8();
    r.read_u8();  // filter
    // Takes everything left, not blip.length: inflating stops at the stream's own end, so bytes
    // after a deflated picture are ignored.
    blip_.resize(r.remaining());
    r.read(blip_.data(), blip_.size());
  } else {
    static const uint16_t k_single_uid[] = {0x46A, 0x6E0, 0x7A8};
    r.skip(16);
    if (blip.instance != k_single_uid[kind_ - 5]) r.skip(16);
    r.read_u8();  // tag
    blip_.resize(std::min<size_t>(blip.length, r.remaining()));
    r.read(blip_.data(), blip_.size());
  }
  return true;
}

bool officeart_picture::write_metafile(const std::string& path, const std::string& bytes) {
  return write_picture_file(path, bytes, rename_, *log_);
}
