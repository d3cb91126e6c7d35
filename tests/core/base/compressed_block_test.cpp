#include "core/base/compressed_block.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

uint32_t le32(const uint8_t* p) { return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24; }
void put_le32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

std::vector<uint8_t> pack(const std::string& text) {
  int32_t n = -1;
  block_ptr b(compress_block(text.data(), static_cast<int32_t>(text.size()), n));
  EXPECT_TRUE(b);
  if (!b) return {};
  EXPECT_EQ(static_cast<size_t>(n), b->size);
  return std::vector<uint8_t>(b->data, b->data + n);
}

// Expands and checks the terminated-buffer contract; returns null on refusal.
block_ptr unpack(const std::vector<uint8_t>& block, int32_t& out) {
  out = -1;
  return block_ptr(uncompress_block(block.data(), static_cast<uint32_t>(block.size()), out));
}

// Pseudo-random letters: compressible, but not to almost nothing.
std::string sample_text(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, ' ');
  for (char& c : s) c = static_cast<char>('a' + rng() % 26);
  return s;
}

void expect_round_trip(const std::string& text) {
  const std::vector<uint8_t> block = pack(text);
  ASSERT_GE(block.size(), 12u);
  EXPECT_EQ(block[0], 0x1F);
  EXPECT_EQ(block[1], 0x8B);
  EXPECT_EQ(le32(block.data() + 2), text.size() + 10);
  EXPECT_EQ(le32(block.data() + block.size() - 4),
            crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
  int32_t out = 0;
  block_ptr back = unpack(block, out);
  ASSERT_TRUE(back);
  ASSERT_EQ(out, static_cast<int32_t>(text.size() + 10));
  ASSERT_EQ(back->size, static_cast<size_t>(out));
  EXPECT_EQ(std::memcmp(back->data, text.data(), text.size()), 0);
  for (size_t i = text.size(); i <= back->size; ++i) ASSERT_EQ(back->data[i], 0) << "at " << i;  // 11 zero bytes
}

TEST(CompressedBlock, EmptyInputMakesMinimalBlock) {
  int32_t n = -1;
  block_ptr b(compress_block(nullptr, 0, n));
  ASSERT_TRUE(b);
  ASSERT_EQ(n, 12);  // header, the empty final deflate block (2 bytes), CRC
  EXPECT_EQ(le32(b->data + 2), 10u);
  EXPECT_EQ(le32(b->data + 8), 0u);
  EXPECT_EQ(b->data[12], 0);  // the extra byte
  expect_round_trip("");
}

TEST(CompressedBlock, RoundTripsOneByteAndOneMegabyte) {
  expect_round_trip("x");
  const std::string big = sample_text(1000000, 3);
  const std::vector<uint8_t> block = pack(big);
  EXPECT_GT(block.size(), 32u * 1024u);  // larger than one deflate window
  expect_round_trip(big);
  expect_round_trip(std::string(1000000, '\0'));  // highly compressible, inflates far past the first chunk
}

TEST(CompressedBlock, CompressRefusesBadArguments) {
  int32_t n = 5;
  EXPECT_EQ(compress_block(nullptr, 4, n), nullptr);
  EXPECT_EQ(compress_block("abc", -1, n), nullptr);
  EXPECT_EQ(compress_block("abc", static_cast<int32_t>(k_block_max_text) + 1, n), nullptr);
  EXPECT_EQ(n, 0);
  free_block(nullptr);
}

// One room serves many blocks: after a long text a short one gets its own
// size, the room keeps its length, and the bytes are compress_block's.
TEST(CompressedBlock, ABlockIntoAKeptRoomIsTheBlockAndItsSize) {
  const std::string head = "\\SETTING{" + sample_text(6000, 3) + "}";
  struct row {
    std::string text;
    uint32_t head;
  };
  const row rows[] = {
      {sample_text(200000, 1), 0}, {head + "\\CONTENT{x}", static_cast<uint32_t>(head.size())}, {"x", 0}, {"", 0}};
  std::vector<uint8_t> room;
  for (const row& r : rows) {
    const size_t before = room.size();
    const int32_t n = compress_block_into(r.text.data(), static_cast<int32_t>(r.text.size()), room, r.head);
    int32_t expected = 0;
    const block_ptr b(compress_block(r.text.data(), static_cast<int32_t>(r.text.size()), expected, r.head));
    ASSERT_TRUE(b);
    ASSERT_EQ(n, expected) << r.text.size();
    EXPECT_TRUE(std::equal(b->data, b->data + n, room.begin())) << r.text.size();
    EXPECT_GE(room.size(), before);
  }
  EXPECT_EQ(compress_block_into(nullptr, 4, room), 0);
  EXPECT_EQ(compress_block_into("abc", -1, room), 0);
}

TEST(CompressedBlock, CorruptBlocksAreRefused) {
  const std::string text = sample_text(5000, 9) + std::string(3000, 'q');
  const std::vector<uint8_t> good = pack(text);
  const size_t size = good.size();
  struct Case {
    const char* what;
    void (*edit)(std::vector<uint8_t>&);
  };
  const Case cases[] = {
      {"magic 0", [](std::vector<uint8_t>& b) { b[0] = 0x1E; }},
      {"magic 1", [](std::vector<uint8_t>& b) { b[1] = 0x8C; }},
      {"length + 1", [](std::vector<uint8_t>& b) { put_le32(&b[2], le32(&b[2]) + 1); }},
      {"length - 1", [](std::vector<uint8_t>& b) { put_le32(&b[2], le32(&b[2]) - 1); }},
      {"length 0xFFFFFFFF", [](std::vector<uint8_t>& b) { put_le32(&b[2], 0xFFFFFFFFu); }},
      {"length 0x7FFFFFFF", [](std::vector<uint8_t>& b) { put_le32(&b[2], 0x7FFFFFFFu); }},
      {"length 9", [](std::vector<uint8_t>& b) { put_le32(&b[2], 9); }},
      {"length 0", [](std::vector<uint8_t>& b) { put_le32(&b[2], 0); }},
      {"length 10", [](std::vector<uint8_t>& b) { put_le32(&b[2], 10); }},
      {"last byte (CRC)", [](std::vector<uint8_t>& b) { b.back() ^= 0x01; }},
      {"first CRC byte", [](std::vector<uint8_t>& b) { b[b.size() - 4] ^= 0x80; }},
      {"deflate middle", [](std::vector<uint8_t>& b) { b[b.size() / 2] ^= 0x55; }},
      {"deflate first", [](std::vector<uint8_t>& b) { b[6] = 0xFF; }},
      {"CRC missing", [](std::vector<uint8_t>& b) { b.resize(b.size() - 4); }},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = good;
    c.edit(bad);
    int32_t out = 0;
    block_ptr r = unpack(bad, out);
    EXPECT_FALSE(r) << c.what;
    EXPECT_EQ(out, 0) << c.what;
  }
  for (size_t cut = 0; cut < size; ++cut) {
    std::vector<uint8_t> part(good.begin(), good.begin() + static_cast<long>(cut));
    int32_t out = 0;
    ASSERT_FALSE(unpack(part, out)) << "cut at " << cut;
    ASSERT_EQ(out, 0);
  }
  int32_t out = 1;
  EXPECT_EQ(uncompress_block(nullptr, 100, out), nullptr);
  EXPECT_EQ(out, 0);
  int32_t ok = 0;
  EXPECT_TRUE(unpack(good, ok));
}

// A claim past 1 MB is inflated once into a small buffer and takes its room
// only when stream, length and CRC agree: damaged, it fails the same way, and
// whole, it comes back whole.
TEST(CompressedBlock, ALargeClaimIsCheckedBeforeItIsUnpacked) {
  std::string text;
  while (text.size() < (3u << 20) / 2) text += sample_text(4096, static_cast<unsigned>(text.size()));
  expect_round_trip(text);
  const std::vector<uint8_t> good = pack(text);
  struct Case {
    const char* what;
    void (*edit)(std::vector<uint8_t>&);
  };
  const Case cases[] = {
      {"length + 1", [](std::vector<uint8_t>& b) { put_le32(&b[2], le32(&b[2]) + 1); }},
      {"length - 1", [](std::vector<uint8_t>& b) { put_le32(&b[2], le32(&b[2]) - 1); }},
      {"last byte (CRC)", [](std::vector<uint8_t>& b) { b.back() ^= 0x01; }},
      {"deflate middle", [](std::vector<uint8_t>& b) { b[b.size() / 2] ^= 0x55; }},
      {"CRC missing", [](std::vector<uint8_t>& b) { b.resize(b.size() - 4); }},
      {"cut in the middle", [](std::vector<uint8_t>& b) { b.resize(b.size() / 2); }},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = good;
    c.edit(bad);
    int32_t out = 0;
    EXPECT_FALSE(unpack(bad, out)) << c.what;
    EXPECT_EQ(out, 0) << c.what;
  }
}

TEST(CompressedBlock, StreamLongerThanClaimedStopsEarly) {
  // 8 MB of zeros deflate to a few kilobytes; a block claiming 20 bytes must
  // be refused without expanding them all.
  std::vector<uint8_t> block = pack(std::string(8u << 20, '\0'));
  put_le32(&block[2], 30);
  int32_t out = 0;
  EXPECT_FALSE(unpack(block, out));
}

TEST(CompressedBlock, ALimitOnTheTextRefusesLongerClaimsUnpackedOrNot) {
  int32_t n = 0;
  block_ptr packed(compress_block("abcdef", 6, n));
  ASSERT_TRUE(packed);
  EXPECT_EQ(compressed_block_claim(packed->data, uint32_t(n)), std::optional<uint32_t>(6));
  EXPECT_FALSE(compressed_block_claim(packed->data, 5));  // no whole head
  EXPECT_FALSE(compressed_block_claim("\x1F\x8B\x09\0\0\0", 6));  // a length field below 10
  int32_t length = -1;
  EXPECT_EQ(uncompress_block(packed->data, uint32_t(n), length, 5), nullptr);
  EXPECT_EQ(length, 0);
  block_ptr fits(uncompress_block(packed->data, uint32_t(n), length, 6));
  ASSERT_TRUE(fits);
  EXPECT_EQ(length, 16);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(fits->data), 6), "abcdef");
}

TEST(CompressedBlock, TrailingBytesAfterTheCrcAreIgnored) {
  std::vector<uint8_t> block = pack("hello");
  block.push_back(0xAA);
  int32_t out = 0;
  block_ptr r = unpack(block, out);
  ASSERT_TRUE(r);
  EXPECT_EQ(out, 15);
  EXPECT_STREQ(reinterpret_cast<const char*>(r->data), "hello");
}

// The raw deflate stream a brand-new zlib state makes of the text (level 6,
// 32 KiB window, default memory and strategy).
std::vector<uint8_t> fresh_deflate(const std::string& text) {
  z_stream s{};
  EXPECT_EQ(deflateInit2(&s, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
  std::vector<uint8_t> out(deflateBound(&s, static_cast<uLong>(text.size())));
  s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  s.avail_in = static_cast<uInt>(text.size());
  s.next_out = out.data();
  s.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
  out.resize(s.total_out);
  deflateEnd(&s);
  return out;
}

// The compressor and expander keep their states between calls; whatever ran
// before (a large text, a refused block cut off mid-stream), a block holds
// exactly the bytes a new state writes and expands as before.
TEST(CompressedBlock, ReusedStatesWriteTheBytesOfNewOnes) {
  const std::string big = sample_text(300000, 7), small = "\\B{\\C(x)\\T(6,\\B{\\C(1)},\\B{\\C(2)})}";
  std::vector<uint8_t> cut = pack(big);
  cut.resize(cut.size() / 2);
  for (int round = 0; round < 2; ++round) {
    int32_t out = 0;
    EXPECT_FALSE(unpack(cut, out));
    for (const std::string& text : {small, big, small}) {
      const std::vector<uint8_t> block = pack(text);
      const std::vector<uint8_t> deflated = fresh_deflate(text);
      ASSERT_EQ(block.size(), deflated.size() + 10);
      EXPECT_TRUE(std::equal(deflated.begin(), deflated.end(), block.begin() + 6));
      expect_round_trip(text);
    }
  }
}

// A text compressed after a kept head is the block of the whole text
// compressed at once: the first time a head is seen, again with the same
// head, after another head of the same length, past the 32 KiB window, and
// after a short head with more symbols than a small state holds.
TEST(CompressedBlock, AKeptHeadChangesNoByte) {
  const std::string settings = "\\SETTING{" + std::string(6000, 'k') + sample_text(400, 3) + "}";
  const std::string other = "\\SETTING{" + std::string(6000, 'q') + sample_text(400, 4) + "}";
  const std::string long_head = sample_text(40000, 5);
  struct shape {
    std::string head;
    std::string body;
  };
  const shape shapes[] = {
      {settings, "\\CONTENT{\\B{\\C(x)}}"},
      {settings, "\\CONTENT{\\B{\\C(y)\\C(+)\\C(1)}}"},  // the same head again
      {other, "\\CONTENT{\\B{\\C(x)}}"},                     // another head of the same length
      {settings, "x"},                                              // a body shorter than the lookahead
      {long_head, sample_text(50000, 6)},                           // the window slides
      {sample_text(7000, 8), "\\CONTENT{\\B{\\C(x)}}"},             // a head of many symbols
      {sample_text(7000, 8), "\\CONTENT{\\B{\\C(y)}}"},             // and the same again
      {"a", "b"},
  };
  for (const shape& c : shapes) {
    const std::string text = c.head + c.body;
    int32_t n = 0;
    const block_ptr kept(compress_block(text.data(), static_cast<int32_t>(text.size()), n, static_cast<uint32_t>(c.head.size())));
    ASSERT_TRUE(kept);
    const std::vector<uint8_t> whole = pack(text);
    EXPECT_EQ(std::vector<uint8_t>(kept->data, kept->data + n), whole) << c.head.size() << " + " << c.body.size();
  }
  // A head as long as the text, or longer, is no head.
  const std::string text = settings;
  int32_t n = 0;
  for (const uint32_t head : {static_cast<uint32_t>(text.size()), static_cast<uint32_t>(text.size() + 1)}) {
    const block_ptr b(compress_block(text.data(), static_cast<int32_t>(text.size()), n, head));
    ASSERT_TRUE(b);
    EXPECT_EQ(std::vector<uint8_t>(b->data, b->data + n), pack(text));
  }
}

// A text whose last 40 bytes repeat bytes 1..40 and whose bytes between
// match nothing far: a window too small for the text misses that match.
std::string far_match_text(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, ' ');
  for (char& c : s) c = static_cast<char>(rng());
  std::copy_n(s.begin() + 1, 40, s.end() - 40);
  return s;
}

// Texts after a kept head are written with the smallest window their length
// allows: at and around the longest text of each window, and past the length
// from which a match at the far end would fall out of it, the bytes are those
// of the full window. A text without a head after them still gets the full one.
TEST(CompressedBlock, TheWindowOfATextAfterAHeadChangesNoByte) {
  for (int bits = 9; bits <= 15; ++bits) {
    const size_t window = size_t{1} << bits, longest = window - 262;
    for (const size_t n : {longest - 1, longest, longest + 1, window - 220, window, window + 300}) {
      const std::string text = far_match_text(n, static_cast<unsigned>(n));
      int32_t length = 0;
      const block_ptr b(compress_block(text.data(), static_cast<int32_t>(text.size()), length, 100));
      ASSERT_TRUE(b);
      const std::vector<uint8_t> deflated = fresh_deflate(text);
      ASSERT_EQ(static_cast<size_t>(length), deflated.size() + 10) << "window " << window << ", text " << n;
      EXPECT_TRUE(std::equal(deflated.begin(), deflated.end(), b->data + 6)) << "window " << window << ", text " << n;
      const std::string whole = far_match_text(40000, 1);
      const std::vector<uint8_t> full = fresh_deflate(whole);
      const std::vector<uint8_t> packed = pack(whole);
      ASSERT_EQ(packed.size(), full.size() + 10);
      EXPECT_TRUE(std::equal(full.begin(), full.end(), packed.begin() + 6)) << "after window " << window;
    }
  }
}

TEST(Crc32, RunningRegisterMatchesOneShot) {
  EXPECT_EQ(crc32_update(nullptr, 0), 0u);
  EXPECT_EQ(crc32_update("123456789", 9), 0xCBF43926u);
  crc32_update(nullptr, 0);
  crc32_update("1234", 4);
  EXPECT_EQ(crc32_update("56789", 5), 0xCBF43926u);
  crc32_update(nullptr, 0);
  EXPECT_EQ(crc32_update("", 0), 0u);
}

}  // namespace
