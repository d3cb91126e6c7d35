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
  ASSERT_EQ(bytes.size(), picture.size() + k_payload.size() + 14);
  const size_t n = k_payload.size() + 12;
  const std::vector<uint8_t> head = {0xFF, 0xD8, 7, 7, 0xFF, 0xFE, uint8_t(n >> 8), uint8_t(n)};
  EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
  EXPECT_EQ(tail(bytes, 3), (std::vector<uint8_t>{0x00, 0xFF, 0xD9}));
  std::string found;
  ASSERT_TRUE(CImageEquationData::find_in_jpeg(target, found));
  EXPECT_EQ(found, k_payload + std::string(1, '\0'));  // the payload and its zero byte
}

TEST(PictureCarriers, GifApplicationExtensionInOnePiece) {
  const std::string long_payload = "VQF." + std::string(600, 'a') + ".vqf";  // longer than a sub-block
  const std::vector<uint8_t> picture = {'G', 'I', 'F', '8', '7', 'a', 9, 0x00, 0x3B};
  const auto target = temp_path("eq.gif");
  ASSERT_TRUE(CImageEquationData::insert_into_gif(source_of(picture), target, long_payload));
  const auto bytes = read_bytes(target);
  ASSERT_EQ(bytes.size(), picture.size() + long_payload.size() + 16);
  std::vector<uint8_t> inserted = {0x00, 0x21, 0xFF, 0x0B};
  for (uint8_t b : as_bytes("VelmoranVQF")) inserted.push_back(b);
  inserted.push_back(0xFF);
  EXPECT_TRUE(std::equal(inserted.begin(), inserted.end(), bytes.begin() + 7));
  EXPECT_EQ(tail(bytes, 2), (std::vector<uint8_t>{0x00, 0x3B}));
  std::string found;
  ASSERT_TRUE(CImageEquationData::find_in_gif(target, found));
  EXPECT_EQ(found, long_payload + std::string(1, '\0'));
}

TEST(PictureCarriers, PngTextChunkBeforeIend) {
  std::vector<uint8_t> picture = {0x89, 'P', 'N', 'G', 13, 10, 26, 10};
  const std::vector<uint8_t> iend = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  picture.insert(picture.end(), iend.begin(), iend.end());
  const auto target = temp_path("eq.png");
  ASSERT_TRUE(CImageEquationData::insert_into_png(source_of(picture), target, k_payload));
  const auto bytes = read_bytes(target);
  ASSERT_EQ(bytes.size(), picture.size() + k_payload.size() + 22);
  EXPECT_EQ(tail(bytes, 12), iend);
  const uint8_t* chunk = bytes.data() + 8;
  const uint32_t length = uint32_t(chunk[0]) << 24 | uint32_t(chunk[1]) << 16 | uint32_t(chunk[2]) << 8 | chunk[3];
  EXPECT_EQ(length, k_payload.size() + 10);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(chunk + 4), 14), std::string("tEXtVelmorant\0", 14));
  const uLong crc = crc32(0, chunk + 4, uInt(length + 4));
  const uint8_t* stored = chunk + 8 + length;
  EXPECT_EQ(uint32_t(stored[0]) << 24 | uint32_t(stored[1]) << 16 | uint32_t(stored[2]) << 8 | stored[3], crc);
  std::string found;
  ASSERT_TRUE(CImageEquationData::find_in_png(target, found));
  EXPECT_EQ(found, k_payload);
  // A wrong CRC is not looked at.
  auto broken = bytes;
  broken[8 + 8 + length] ^= 0xFF;
  write_bytes(target, broken);
  ASSERT_TRUE(CImageEquationData::find_in_png(target, found));
  EXPECT_EQ(found, k_payload);
}

TEST(PictureCarriers, WindowScanFindsTagsAtAndAcrossWindowEdges) {
  // Tag starting 12 bytes before the end of the first window, inside the
  // overlap, across the edge, and in a later window.
  for (size_t at : {size_t(8180), size_t(8181), size_t(8185), size_t(8191), size_t(8192), size_t(20000)}) {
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
  const std::vector<uint8_t> segment = {0xFF, 0xFE, 0, 15};
  jpeg.insert(jpeg.end(), segment.begin(), segment.end());
  for (uint8_t b : as_bytes("Velmorantabc")) jpeg.push_back(b);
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
  const row rows[] = {
      {"shorter than the tag", CImageEquationData::find_in_bmp, as_bytes("VelmoranVQ")},
      {"empty", CImageEquationData::find_in_png, {}},
      {"jpeg tag at the start", CImageEquationData::find_in_jpeg, as_bytes("Velmorant and more")},
      {"jpeg segment length below 12", CImageEquationData::find_in_jpeg, with({0xFF, 0xFE, 0, 11}, "Velmorant..")},
      {"jpeg segment past the end", CImageEquationData::find_in_jpeg, with({0xFF, 0xFE, 0xFF, 0xFF}, "Velmorant..")},
      {"gif without the extension head", CImageEquationData::find_in_gif, with({0, 0x21, 0xFE, 0x0B}, "VelmoranVQF..")},
      {"gif with nothing after the tag", CImageEquationData::find_in_gif, with({0, 0x21, 0xFF, 0x0B}, "VelmoranVQF")},
      {"png without tEXt", CImageEquationData::find_in_png, with({0, 0, 0, 20, 'z', 'T', 'X', 't'}, "Velmorant\0ab")},
      {"png data length below 10", CImageEquationData::find_in_png, with({0, 0, 0, 9, 't', 'E', 'X', 't'}, "Velmorant\0ab")},
      {"png data past the end", CImageEquationData::find_in_png, with({0x7F, 0, 0, 0, 't', 'E', 'X', 't'}, "Velmorant\0ab")},
  };
  for (const row& r : rows) {
    const auto path = temp_path("hostile");
    write_bytes(path, r.bytes);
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
  EXPECT_TRUE(CImageEquationData::insert_into_jpeg(jpeg, target, std::string(65523, 'a')));
  std::string found;
  ASSERT_TRUE(CImageEquationData::find_in_jpeg(target, found));
  EXPECT_EQ(found.size(), 65524u);
  EXPECT_FALSE(CImageEquationData::insert_into_jpeg(jpeg, target, std::string(65524, 'a')));
}

}  // namespace
