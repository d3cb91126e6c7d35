/*
 * Writes compound files with cfb_builder, opens them with compound_file and compares what it
 * returns with what was put in. The cases cover refused files, the 4096-byte border between mini
 * and regular streams, directory numbering, name lookups and damaged bytes. Several files carry no
 * tree links between entries, so their lookups have to work from directory order alone.
 */
#include "import/word/compound_file.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/word/cfb_builder.h"
#include "tests/word/word_test_support.h"

namespace {

// The shifted term keeps 256-byte blocks apart. Without it the values would repeat, as 256 * 7 is
// a multiple of 256, and a sector read from the wrong place could pass unnoticed.
std::vector<uint8_t> pattern(size_t n, uint8_t seed) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 8));
  return v;
}

std::vector<uint8_t> view_bytes(const compound_file::stream_view& v) { return {v.data, v.data + v.size}; }

TEST(compound_file, RefusesWhatIsNoCompoundFile) {
  const auto dir = fresh_folder("cfb_refuse");
  std::vector<uint8_t> valid;
  {
    cfb_builder b;
    b.add(root_entry());
    valid = b.build();
  }
  // One byte less than the 512-byte header.
  std::vector<uint8_t> short_file(valid.begin(), valid.begin() + 511);
  std::vector<uint8_t> no_signature(600, 0x41);
  struct {
    const char* name;
    const std::vector<uint8_t>* bytes;
    // A null pointer means the file is not written, which must give code 4; too short or unsigned
    // content gives 2.
    int32_t code;
  } cases[] = {{"missing", nullptr, 4}, {"short", &short_file, 2}, {"nosig", &no_signature, 2}, {"valid", &valid, 0}};
  for (const auto& c : cases) {
    const auto path = dir / c.name;
    if (c.bytes) write_bytes(path, *c.bytes);
    int32_t code = 0;
    compound_file file(path, &code);
    EXPECT_EQ(code, c.code) << c.name;
    EXPECT_EQ(file.is_open(), c.code == 0) << c.name;
  }
}

TEST(compound_file, ReadsMiniAndRegularStreamsAtTheCutoff) {
  const auto dir = fresh_folder("cfb_cutoff");
  cfb_builder b;
  b.add(root_entry(1));
  // 4095 bytes is the longest stream that still goes to the mini stream, and 4096 the shortest
  // that gets regular sectors. Small fills 64 mini sectors, so Tiny starts at mini sector 64, and
  // the mini stream itself spans nine regular sectors.
  b.add(stream_entry("Small", pattern(4095, 3), 2));
  b.add(stream_entry("Large", pattern(4096, 9), 3));
  b.add(stream_entry("Tiny", pattern(100, 1)));
  b.write(dir / "f.cfb");
  int32_t code = 0;
  compound_file file(dir / "f.cfb", &code);
  ASSERT_TRUE(file.is_open());
  struct {
    const char* name;
    std::vector<uint8_t> expected;
  } cases[] = {{"Small", pattern(4095, 3)}, {"Large", pattern(4096, 9)}, {"Tiny", pattern(100, 1)}};
  for (const auto& c : cases) {
    compound_file::stream_view v;
    const auto name = utf16_name(c.name, true);
    ASSERT_TRUE(file.find_stream(name.data(), name.size(), v)) << c.name;
    EXPECT_EQ(view_bytes(v), c.expected) << c.name;
  }
}

TEST(compound_file, UnusedEntryEndsItsSectorAndNumberingContinues) {
  const auto dir = fresh_folder("cfb_unused");
  cfb_builder b;
  b.add(root_entry());
  b.add(stream_entry("A", bytes_of("aaa")));
  // A directory sector holds four records. The root, A, this entry and Hidden fill the first, and
  // B opens the second. Reading stops at the unused entry, so Hidden gets no number and B becomes
  // 2, after the root as 0 and A as 1.
  b.add(unused_entry());
  b.add(stream_entry("Hidden", bytes_of("hhh")));
  b.add(stream_entry("B", bytes_of("bbb")));
  b.write(dir / "f.cfb");
  int32_t code = 0;
  compound_file file(dir / "f.cfb", &code);
  ASSERT_TRUE(file.is_open());
  compound_file::stream_view v;
  ASSERT_TRUE(file.stream_by_index(2, v));
  EXPECT_EQ(view_bytes(v), bytes_of("bbb"));
  EXPECT_FALSE(file.stream_by_index(3, v));
  const auto hidden = utf16_name("Hidden");
  EXPECT_FALSE(file.find_stream(hidden.data(), hidden.size(), v));
  compound_file::entry_bytes e;
  ASSERT_TRUE(file.entry_by_index(1, e));
  EXPECT_EQ(e[0], 'A');
}

TEST(compound_file, PrefixAndExactNameLookups) {
  const auto dir = fresh_folder("cfb_names");
  cfb_builder b;
  b.add(root_entry());
  b.add(stream_entry("DataX", bytes_of("prefix")));
  b.add(stream_entry("1Table", bytes_of("first table")));
  b.add(stream_entry("Data", bytes_of("exact")));
  b.add(stream_entry("1Table", bytes_of("second table")));
  b.write(dir / "f.cfb");
  int32_t code = 0;
  compound_file file(dir / "f.cfb", &code);
  ASSERT_TRUE(file.is_open());
  compound_file::stream_view v;
  // A name built without the second argument also matches as a prefix, so DataX, which comes
  // first, wins. With it the lookup reaches the entry Data; the sizes tell them apart, 6 bytes for
  // "prefix" and 5 for "exact".
  const auto data = utf16_name("Data");
  ASSERT_TRUE(file.find_stream(data.data(), data.size(), v));
  EXPECT_EQ(view_bytes(v), bytes_of("prefix"));
  const auto data_field = utf16_name("Data", true);
  compound_file::entry_bytes e;
  ASSERT_TRUE(file.entry_by_name(data_field.data(), data_field.size(), e));
  EXPECT_EQ(compound_file::stream_size(e), 5u);
  const auto table = utf16_name("1Table");
  ASSERT_TRUE(file.find_stream(table.data(), table.size(), v));
  EXPECT_EQ(view_bytes(v), bytes_of("first table"));
  ASSERT_TRUE(file.find_stream_last(table.data(), table.size(), v));
  EXPECT_EQ(view_bytes(v), bytes_of("second table"));
}

TEST(compound_file, DamagedFilesNeitherHangNorReachOutside) {
  const auto dir = fresh_folder("cfb_damaged");
  cfb_builder b;
  b.add(root_entry(1));
  b.add(stream_entry("Large", pattern(9000, 5), 2));
  b.add(stream_entry("Small", pattern(300, 2)));
  const std::vector<uint8_t> valid = b.build();

  // A FAT whose every entry points back at itself: each chain stops after one sector.
  std::vector<uint8_t> looping = valid;
  // The first FAT sector number in the header; two of its bytes are enough for a file this short.
  // Here it is 21, after one mini stream sector, 18 for Large, one mini FAT and one directory
  // sector, which puts the FAT at byte 11264.
  const uint32_t fat_sector = looping[0x4C] | (looping[0x4D] << 8);
  for (uint32_t i = 0; i < 128; ++i) put32(looping, 512 + 512 * fat_sector + 4 * i, i);
  write_bytes(dir / "loop.cfb", looping);
  int32_t code = 0;
  compound_file loop(dir / "loop.cfb", &code);
  EXPECT_TRUE(loop.is_open());

  // A file cut inside its last sector still opens; the missing bytes read as zero.
  std::vector<uint8_t> cut(valid.begin(), valid.end() - 100);
  write_bytes(dir / "cut.cfb", cut);
  code = 0;
  compound_file truncated(dir / "cut.cfb", &code);
  EXPECT_EQ(code, 0);

  // Random damage: whatever happens, the sanitizers see nothing.
  std::mt19937 rng(7);
  for (int round = 0; round < 200; ++round) {
    std::vector<uint8_t> bytes = valid;
    for (int k = 0; k < 8; ++k) {
      // Odd rounds keep to the header and the 128 bytes after it, even rounds reach the whole
      // file. The fixed seed makes a failing round repeatable.
      const size_t at = rng() % (round % 2 ? 512 + 128 : bytes.size());
      bytes[at] = static_cast<uint8_t>(rng());
    }
    write_bytes(dir / "rnd.cfb", bytes);
    code = 0;
    compound_file file(dir / "rnd.cfb", &code);
    compound_file::stream_view v;
    for (uint32_t i = 0; i < 4; ++i)
      if (file.stream_by_index(i, v) && v.size) ASSERT_NE(v.data, nullptr);
  }
}

}  // namespace
