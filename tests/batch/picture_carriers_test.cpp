// The equation carried inside BMP, JPEG, GIF and PNG pictures: the bytes each
// carrier inserts, the window scan that finds them again, and hostile files.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "batch/picture/CImageEquationData.h"
#include "tests/batch/raster_test_images.h"

namespace {

using vq::test::read_bytes;
using vq::test::temp_path;
using vq::test::write_bytes;
namespace fs = std::filesystem;

using inserter = bool (*)(const fs::path&, const fs::path&, std::string_view);
using finder = bool (*)(const fs::path&, std::string&);

// A stand-in picture: the bytes an encoder would have written.
fs::path source_of(const std::vector<uint8_t>& bytes) {
  const auto path = temp_path("source");
  write_bytes(path, bytes);
  return path;
}

// n must not exceed the size of bytes, because the start is found by stepping back from the end
// with no check.
std::vector<uint8_t> tail(const std::vector<uint8_t>& bytes, size_t n) {
  return std::vector<uint8_t>(bytes.end() - long(n), bytes.end());
}

std::vector<uint8_t> as_bytes(std::string_view s) { return std::vector<uint8_t>(s.begin(), s.end()); }

const std::string k_payload = "VQF.some+armoured/text.vqf";

TEST(PictureCarriers, BmpAppendsTagAndPayload) {
  const std::vector<uint8_t> picture = {'B', 'M', 1, 2, 3};
  const auto target = temp_path("eq.bmp");
  ASSERT_TRUE(CImageEquationData::append_to_bmp(source_of(picture), target, k_payload));
  std::vector<uint8_t> expected = picture;
  // The tag is 12 bytes with its closing blank, so the file here is 5 + 12 + 26 = 43 bytes. The
  // blank belongs to the tag and does not come back with the payload.
  for (uint8_t b : as_bytes(std::string("VelmoranVQF ") + k_payload)) expected.push_back(b);
  EXPECT_EQ(read_bytes(target), expected);
  std::string found;
  ASSERT_TRUE(CImageEquationData::find_in_bmp(target, found));
  EXPECT_EQ(found, k_payload);
}

TEST(PictureCarriers, JpegCommentSegmentBeforeTheEndMarker) {
  const std::vector<uint8_t> picture = {0xFF, 0xD8, 7, 7, 0xFF, 0xD9};
  const auto target = temp_path("eq.jpg");
  ASSERT_TRUE(CImageEquationData::insert_into_jpeg(source_of(picture), target, k_payload));
  const auto bytes = read_bytes(target);
  // The 14 added bytes are the marker (2), the length field (2), "Velmorant" (9) and the zero
  // after the payload (1).
  ASSERT_EQ(bytes.size(), picture.size() + k_payload.size() + 14);
  // A JPEG segment length counts its own two bytes but not the marker: 2 + 9 + payload + 1. For
  // the 26-byte payload that is 38, stored high byte first as 00 26.
  const size_t n = k_payload.size() + 12;
  const std::vector<uint8_t> head = {0xFF, 0xD8, 7, 7, 0xFF, 0xFE, uint8_t(n >> 8), uint8_t(n)};
  EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
  EXPECT_EQ(tail(bytes, 3), (std::vector<uint8_t>{0x00, 0xFF, 0xD9}));
  std::string found;
  ASSERT_TRUE(CImageEquationData::find_in_jpeg(target, found));
  EXPECT_EQ(found, k_payload + std::string(1, '\0'));  // the payload and its zero byte
}

// Walks a GIF's blocks as any reader does: true when every block and
// sub-block chain lies inside the file and the trailer is its last byte.
bool gif_blocks_are_valid(const std::vector<uint8_t>& b) {
  // The GIF signature takes 6 bytes and the screen descriptor 7, so the first block cannot start
  // before offset 13. This check also makes the read of the flags at b[10] valid.
  if (b.size() < 13) return false;
  size_t at = 13;
  // The low three bits N give a table of 2^(N+1) colours of three bytes: N = 7 adds 3 << 8 = 768
  // bytes.
  if (b[10] & 0x80) at += 3u << ((b[10] & 7) + 1);  // global colour table
  auto sub_blocks = [&] {
    while (at < b.size() && b[at] != 0) at += 1 + b[at];
    // Steps over the zero that ends the chain. If a count led past the end of the file, the loop
    // stopped without a zero and this yields false.
    return at++ < b.size();
  };
  while (at < b.size()) {
    const uint8_t introducer = b[at];
    if (introducer == 0x3B) return at + 1 == b.size();
    if (introducer == 0x21) {
      // Skips the introducer and the label. An application extension's 11-byte name has a count in
      // front of it like any sub-block, so the chain walk covers it too.
      at += 2;
      if (!sub_blocks()) return false;
    } else if (introducer == 0x2C) {
      // The image descriptor is 10 bytes with its flags in the last one, so the whole of it must
      // be present before b[at + 9] is read.
      if (at + 10 > b.size()) return false;
      const uint8_t flags = b[at + 9];
      at += 10;
      if (flags & 0x80) at += 3u << ((flags & 7) + 1);
      at += 1;  // LZW minimum code size
      if (!sub_blocks()) return false;
    } else {
      return false;
    }
  }
  // The walk ran off the end without meeting a trailer, for instance after a colour table larger
  // than the bytes left.
  return false;
}

TEST(PictureCarriers, GifApplicationExtensionInSubBlocks) {
  // Payloads that fill no, one and several sub-blocks, around the sizes that matter.
  CRasterImage image;
  vq::test::make_palette_image(image, 5, 4, 8);
  const auto picture_path = temp_path("picture.gif");
  ASSERT_EQ(image.SaveFile(picture_path, raster_gif), 1) << image.GetErrorText();
  const std::vector<uint8_t> picture = read_bytes(picture_path);
  // The source has to pass the same walk first, so that a failure after the insertion can be put
  // down to the insertion.
  ASSERT_TRUE(gif_blocks_are_valid(picture));
  for (size_t length : {size_t(1), size_t(254), size_t(255), size_t(300), size_t(508), size_t(600)}) {
    // The payload is four bytes longer than length: 5, 258, 259, 304, 512 and 604 bytes, which
    // take 1, 2, 2, 2, 3 and 3 sub-blocks of at most 254 bytes.
    const std::string payload = "VQF." + std::string(length - 1, 'a') + "b";
    const auto target = temp_path("eq.gif");
    ASSERT_TRUE(CImageEquationData::insert_into_gif(picture_path, target, payload)) << length;
    const auto bytes = read_bytes(target);
    EXPECT_TRUE(gif_blocks_are_valid(bytes)) << length;
    // The leading zero is the end of the picture's own last block. The comparison therefore starts
    // two bytes before the old end of the file, and the extension begins where the trailer stood.
    std::vector<uint8_t> head = {0x00, 0x21, 0xFF, 0x0B};
    for (uint8_t b : as_bytes("VelmoranVQF")) head.push_back(b);
    // A count capped at 254 can never be the FF that stands in this place in the older form tested
    // below.
    head.push_back(uint8_t(std::min<size_t>(payload.size(), 254)));
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin() + long(picture.size() - 2))) << length;
    // The fixed 15 bytes are 21 FF 0B, the 11-byte name and the closing zero. The division rounds
    // up to one count byte per sub-block: 258 payload bytes add 15 + 258 + 2 = 275.
    EXPECT_EQ(bytes.size(), picture.size() + 15 + payload.size() + (payload.size() + 253) / 254) << length;
    EXPECT_EQ(tail(bytes, 2), (std::vector<uint8_t>{0x00, 0x3B}));
    std::string found;
    ASSERT_TRUE(CImageEquationData::find_in_gif(target, found)) << length;
    EXPECT_EQ(found, payload) << length;
  }
}

TEST(PictureCarriers, GifReadsTheOlderOnePieceForm) {
  // As stored files hold it: FF, then the payload whatever its length.
  const std::string payload = "VQF." + std::string(600, 'a') + ".vqf";
  // There is no screen descriptor or image here: the finder goes by the tag and the bytes next to
  // it, not by walking the blocks.
  std::vector<uint8_t> bytes = {'G', 'I', 'F', '8', '7', 'a', 9, 0x00, 0x21, 0xFF, 0x0B};
  for (uint8_t b : as_bytes(std::string("VelmoranVQF") + "\xFF" + payload)) bytes.push_back(b);
  bytes.push_back(0x00);
  bytes.push_back(0x3B);
  const auto path = temp_path("old.gif");
  write_bytes(path, bytes);
  std::string found;
  ASSERT_TRUE(CImageEquationData::find_in_gif(path, found));
  // Everything between the FF and the trailer comes back, so the closing zero is part of the
  // result: 608 payload bytes give 609.
  EXPECT_EQ(found, payload + std::string(1, '\0'));
}

TEST(PictureCarriers, PngTextChunkBeforeIend) {
  std::vector<uint8_t> picture = {0x89, 'P', 'N', 'G', 13, 10, 26, 10};
  // A complete IEND chunk: zero data length, the type and its fixed CRC. These 12 bytes must
  // remain the end of the file after the insertion.
  const std::vector<uint8_t> iend = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  picture.insert(picture.end(), iend.begin(), iend.end());
  const auto target = temp_path("eq.png");
  ASSERT_TRUE(CImageEquationData::insert_into_png(source_of(picture), target, k_payload));
  const auto bytes = read_bytes(target);
  // The 22 added bytes are the length (4), the type (4), the keyword with its zero (10) and the
  // CRC (4).
  ASSERT_EQ(bytes.size(), picture.size() + k_payload.size() + 22);
  EXPECT_EQ(tail(bytes, 12), iend);
  // The picture is just the 8-byte signature and IEND, so the inserted chunk starts right after
  // the signature.
  const uint8_t* chunk = bytes.data() + 8;
  const uint32_t length = uint32_t(chunk[0]) << 24 | uint32_t(chunk[1]) << 16 | uint32_t(chunk[2]) << 8 | chunk[3];
  EXPECT_EQ(length, k_payload.size() + 10);
  // The size 14 is given explicitly because the text holds a zero byte, at which a plain literal
  // would be cut short.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(chunk + 4), 14), std::string("tEXtVelmorant\0", 14));
  // A PNG CRC covers the type and the data but not the length field, hence the start at chunk + 4
  // and the 4 extra bytes.
  const uLong crc = crc32(0, chunk + 4, uInt(length + 4));
  const uint8_t* stored = chunk + 8 + length;
  EXPECT_EQ(uint32_t(stored[0]) << 24 | uint32_t(stored[1]) << 16 | uint32_t(stored[2]) << 8 | stored[3], crc);
  std::string found;
  ASSERT_TRUE(CImageEquationData::find_in_png(target, found));
  EXPECT_EQ(found, k_payload);
  // A wrong CRC is not looked at.
  auto broken = bytes;
  // Signature (8), length and type (8), then the data: this is the first byte of the stored CRC.
  broken[8 + 8 + length] ^= 0xFF;
  write_bytes(target, broken);
  ASSERT_TRUE(CImageEquationData::find_in_png(target, found));
  EXPECT_EQ(found, k_payload);
}

TEST(PictureCarriers, WindowScanFindsTagsAtAndAcrossWindowEdges) {
  // Tag starting 12 bytes before the end of the first window, inside the
  // overlap, across the edge, and in a later window.
  for (size_t at : {size_t(8180), size_t(8181), size_t(8185), size_t(8191), size_t(8192), size_t(20000)}) {
    // The tag with its blank is 12 bytes: at 8180 it ends exactly at 8192, at 8181 its blank falls
    // past the edge, and at 8192 it starts there.
    std::vector<uint8_t> bytes(at, 'x');
    for (uint8_t b : as_bytes("VelmoranVQF payload")) bytes.push_back(b);
    const auto path = temp_path("scan.bmp");
    write_bytes(path, bytes);
    std::string found;
    ASSERT_TRUE(CImageEquationData::find_in_bmp(path, found)) << at;
    EXPECT_EQ(found, "payload") << at;
  }
}

TEST(PictureCarriers, OnlyTheFirstTagCounts) {
  const auto path = temp_path("two.bmp");
  write_bytes(path, as_bytes("BMVelmoranVQF firstVelmoranVQF second"));
  std::string found;
  ASSERT_TRUE(CImageEquationData::find_in_bmp(path, found));
  EXPECT_EQ(found, "firstVelmoranVQF second");
  // A JPEG whose first tag is not in a comment segment yields nothing, even
  // with a valid segment after it.
  std::vector<uint8_t> jpeg = as_bytes("..Velmorant..");
  // The length 15 is 2 for itself, 9 for "Velmorant", 3 for "abc" and 1 for the zero, so this
  // segment would be accepted if it held the first tag.
  const std::vector<uint8_t> segment = {0xFF, 0xFE, 0, 15};
  jpeg.insert(jpeg.end(), segment.begin(), segment.end());
  for (uint8_t b : as_bytes("Velmorantabc")) jpeg.push_back(b);
  // Pushed by hand because as_bytes ends a literal at its first zero byte.
  jpeg.push_back(0);
  write_bytes(path, jpeg);
  EXPECT_FALSE(CImageEquationData::find_in_jpeg(path, found));
}

TEST(PictureCarriers, HostileFilesYieldNothing) {
  struct row {
    const char* name;
    finder find;
    std::vector<uint8_t> bytes;
  };
  auto with = [](std::vector<uint8_t> head, std::string_view rest) {
    head.insert(head.end(), rest.begin(), rest.end());
    return head;
  };
  // Lengths are set just outside what fits: a JPEG length of 11 leaves no room for the closing
  // zero, and the GIF count 9 has four bytes behind it. The literals are split after \x09 and \x02
  // because the letters a, b and c would otherwise be read as further hex digits.
  const row rows[] = {
      {"shorter than the tag", CImageEquationData::find_in_bmp, as_bytes("VelmoranVQ")},
      {"empty", CImageEquationData::find_in_png, {}},
      {"jpeg tag at the start", CImageEquationData::find_in_jpeg, as_bytes("Velmorant and more")},
      {"jpeg segment length below 12", CImageEquationData::find_in_jpeg, with({0xFF, 0xFE, 0, 11}, "Velmorant..")},
      {"jpeg segment past the end", CImageEquationData::find_in_jpeg, with({0xFF, 0xFE, 0xFF, 0xFF}, "Velmorant..")},
      {"gif without the extension head", CImageEquationData::find_in_gif, with({0, 0x21, 0xFE, 0x0B}, "VelmoranVQF..")},
      {"gif with nothing after the tag", CImageEquationData::find_in_gif, with({0, 0x21, 0xFF, 0x0B}, "VelmoranVQF")},
      {"gif sub-block past the end", CImageEquationData::find_in_gif, with({0, 0x21, 0xFF, 0x0B}, "VelmoranVQF\x09" "abc\x3B")},
      {"gif chain without its end", CImageEquationData::find_in_gif, with({0, 0x21, 0xFF, 0x0B}, "VelmoranVQF\x02" "ab")},
      {"png without tEXt", CImageEquationData::find_in_png, with({0, 0, 0, 20, 'z', 'T', 'X', 't'}, "Velmorant\0ab")},
      {"png data length below 10", CImageEquationData::find_in_png, with({0, 0, 0, 9, 't', 'E', 'X', 't'}, "Velmorant\0ab")},
      {"png data past the end", CImageEquationData::find_in_png, with({0x7F, 0, 0, 0, 't', 'E', 'X', 't'}, "Velmorant\0ab")},
  };
  for (const row& r : rows) {
    const auto path = temp_path("hostile");
    write_bytes(path, r.bytes);
    // A finder that fails must leave the caller's string as it was, so it starts with a value that
    // would show a change.
    std::string found = "untouched";
    EXPECT_FALSE(r.find(path, found)) << r.name;
    EXPECT_EQ(found, "untouched") << r.name;
  }
  std::string found;
  EXPECT_FALSE(CImageEquationData::find_in_bmp(temp_path("missing"), found));
}

TEST(PictureCarriers, InsertionRefusals) {
  const auto target = temp_path("refused");
  // Sources shorter than the tail they must keep.
  EXPECT_FALSE(CImageEquationData::insert_into_png(source_of({1, 2, 3}), target, k_payload));
  EXPECT_FALSE(CImageEquationData::insert_into_jpeg(source_of({0xD9}), target, k_payload));
  EXPECT_FALSE(CImageEquationData::insert_into_gif(temp_path("missing"), target, k_payload));
  // The 16-bit segment length holds 65523 payload bytes at most.
  const auto jpeg = source_of({0xFF, 0xD8, 0xFF, 0xD9});
  // 65523 + 12 = 65535, the largest value two bytes hold.
  EXPECT_TRUE(CImageEquationData::insert_into_jpeg(jpeg, target, std::string(65523, 'a')));
  std::string found;
  ASSERT_TRUE(CImageEquationData::find_in_jpeg(target, found));
  // One more than was put in, for the zero byte that the JPEG finder returns with the payload.
  EXPECT_EQ(found.size(), 65524u);
  // One byte more would need a length of 65536, which two bytes would store as 0, so the insertion
  // has to be refused.
  EXPECT_FALSE(CImageEquationData::insert_into_jpeg(jpeg, target, std::string(65524, 'a')));
}

}  // namespace
