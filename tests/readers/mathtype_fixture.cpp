/*
 * Builds MTEF equations and their PICT and metafile wrappings as bytes, and converts them to text
 * that tests can compare. Record lists get a version header in front, then pass through one
 * conversion helper that gives the content on success and the error text on failure, so either
 * outcome is checked as one string. The wrappers only build bytes, which a test then hands to the
 * converter or the reader.
 */
#include "tests/readers/mathtype_fixture.h"

#include <cstring>
#include <vector>

#include "convert/tree/entry/conversion_entry_points.h"
#include "platform/metafile/metafile_bytes.h"
#include "platform/metafile/metafile_records.h"

namespace readers_test {

bytes v3_header() { return {3, 1, 1, 3, 0}; }

std::string mtef(const bytes& data, const ImportSettings& settings) {
  std::string native;
  // The reader gets a buffer of exactly the data's size: the sanitizers see any read beyond it.
  std::vector<uint8_t> exact(data);
  if (!convert_mtef_to_vqf(exact.data(), static_cast<int32_t>(exact.size()), native, settings)) return error_text();
  // Not fatal: a text the editor refuses fails the test, but its content is still returned for
  // comparison.
  EXPECT_TRUE(editor_reads(native)) << native;
  return content_of(native);
}

std::string mtef5(std::initializer_list<bytes> records, const ImportSettings& settings) {
  bytes data = v5::header();
  for (const bytes& r : records) data.insert(data.end(), r.begin(), r.end());
  return mtef(data, settings);
}

std::string mtef3(std::initializer_list<bytes> records, const ImportSettings& settings) {
  bytes data = v3_header();
  for (const bytes& r : records) data.insert(data.end(), r.begin(), r.end());
  return mtef(data, settings);
}

// A mismatch does not stop the loop; the printed record bytes tell which case failed.
void expect_mtef5(std::initializer_list<mtef_case> cases, const ImportSettings& settings) {
  for (const mtef_case& c : cases) {
    EXPECT_EQ(mtef(cat({v5::header(), c.records}), settings), c.content) << ::testing::PrintToString(c.records);
  }
}

void expect_mtef3(std::initializer_list<mtef_case> cases, const ImportSettings& settings) {
  for (const mtef_case& c : cases) {
    EXPECT_EQ(mtef(cat({v3_header(), c.records}), settings), c.content) << ::testing::PrintToString(c.records);
  }
}

// The offset must be at least 514, so that the size word at 512 lands in filler. With the default
// 600 the tag is at 600, flag at 604, length at 606, checksum at 608 and data at 610.
bytes pict_with(const bytes& mtef, uint16_t flag, int32_t checksum_change, size_t offset) {
  bytes out(offset, 0x11);
  uint16_t sum = 0;
  for (uint8_t b : mtef) sum = static_cast<uint16_t>(sum + b);
  // The sum wraps at 16 bits; a nonzero change such as 1 makes the stored checksum wrong on
  // purpose.
  sum = static_cast<uint16_t>(sum + checksum_change);
  const uint16_t length = static_cast<uint16_t>(mtef.size());
  for (char c : std::string("MATH")) out.push_back(static_cast<uint8_t>(c));
  for (uint16_t value : {flag, length, sum}) {
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value & 0xFF));
  }
  out.insert(out.end(), mtef.begin(), mtef.end());
  // The picture-size word after the file header counts the picture bytes (low 16 bits).
  const uint16_t picture = static_cast<uint16_t>((out.size() - 512) & 0xFFFF);
  out[512] = static_cast<uint8_t>(picture >> 8);
  out[513] = static_cast<uint8_t>(picture & 0xFF);
  return out;
}

bytes metafile_with(const bytes& mtef, bool placeable, bool long_signature) {
  namespace wmf = vq::platform::wmf;
  bytes out;
  vq::platform::metafile_byte_writer w(out);
  if (placeable) {
    w.u32(wmf::placeable_key);
    w.u16(0);                                // handle
    for (int16_t v : {0, 0, 200, 100}) w.i16(v);  // bounding box
    w.u16(1440);                             // units per inch
    w.u32(0);                                // reserved
    uint16_t sum = 0;
    // XOR of the ten little-endian words written so far, so it must run before the checksum itself
    // is appended.
    for (size_t i = 0; i < 20; i += 2) sum ^= static_cast<uint16_t>(out[i] | out[i + 1] << 8);
    w.u16(sum);
  }
  // 0 for a plain file, 22 behind the placeable prefix.
  const size_t header = out.size();
  w.u16(1);  // in memory
  w.u16(9);  // header words
  w.u16(0x0300);
  w.u32(0);  // file size in words, set below
  w.u16(0);
  w.u32(0);
  w.u16(0);
  // A record the reader skips.
  w.u32(4);
  w.u16(wmf::set_bk_mode);
  w.u16(1);
  // The escape record: escape function, byte count, then the signature and the data.
  bytes parameters;
  vq::platform::metafile_byte_writer p(parameters);
  p.u16(wmf::escape_mfcomment);
  p.u16(0);
  if (long_signature) {
    p.zeros(14);
    p.u16(static_cast<uint16_t>(mtef.size()));
    p.zeros(2);
    p.bytes(std::string_view("Design Science, Inc."));
    p.u8(0);
  } else {
    p.bytes(std::string_view("MathTypeUU"));
    p.u16(static_cast<uint16_t>(mtef.size()));
  }
  p.bytes(mtef);
  // Record sizes count 16-bit words, so an odd length gets a pad byte that the stored data length
  // leaves out.
  if (parameters.size() % 2) p.u8(0);
  // The 3 covers the size field and the function word. Five data bytes behind the short signature
  // make 21 parameter bytes, padded to 22: 3 + 11 = 14 words.
  w.u32(static_cast<uint32_t>(3 + parameters.size() / 2));
  w.u16(wmf::escape);
  w.bytes(parameters);
  w.u32(3);
  w.u16(wmf::eof);
  // The file size leaves out the placeable prefix, and is known only after the last record.
  w.put_u32_at(header + 6, static_cast<uint32_t>((out.size() - header) / 2));
  return out;
}

}  // namespace readers_test
