// The armoured text and the EPS data block: the encoding's vectors, the reader's line
// rules and limits, and the whole carrier chain over the native corpus.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/armour/armoured_text.h"
#include "core/armour/eps_data_block.h"
#include "core/base/compressed_block.h"
#include "core/base/input_refusal.h"
#include "core/base/native_text_bound.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_format.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

std::string bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(char(v));
  return s;
}

TEST(ArmouredText, PacksEncodesAndDecodesTheVectors) {
  struct row {
    std::string data;
    std::string digits;
    std::string armoured;
  };
  const row rows[] = {
      {"abc", "HF9S", "VQF.HF9S.vqf"},
      {bytes({0xFF}), "o`", "VQF.o`.vqf"},                         // 63, then 48 + 48
      {bytes({0x10, 0x44, 0x30}), "44@`", "VQF.44*`.vqf"},         // the at sign armoured
      {bytes({0x30, 0xEB, 0x10}), "<>\\@", "VQF.()|*.vqf"},         // all four armoured
      {bytes({0x38, 0xE0}), ">>0", "VQF.))0.vqf"},                   // two bytes, three digits
      {"", "", "VQF..vqf"},
  };
  for (const row& r : rows) {
    EXPECT_EQ(pack_six_bit(r.data), r.digits) << r.armoured;
    EXPECT_EQ(encode_armoured_text(r.data), r.armoured);
    EXPECT_EQ(decode_armoured_text(r.armoured), r.data) << r.armoured;
    EXPECT_EQ(decode_armoured_text(r.digits), r.data) << r.digits;  // bare digits
  }
}

// Digits made bit by bit, as the format defines them.
std::string digits_by_bits(const std::string& data, bool armoured) {
  std::string out;
  const std::size_t bits = data.size() * 8;
  for (std::size_t at = 0; at < bits; at += 6) {
    int value = 0;
    for (std::size_t b = at; b < at + 6; ++b) {
      const int bit = b < bits ? (std::uint8_t(data[b / 8]) >> (7 - b % 8)) & 1 : 0;
      value = value * 2 + bit;
    }
    char digit = char('0' + value);
    if (armoured) {
      const std::string_view from = "<>@\\", to = "()*|";
      if (const std::size_t k = from.find(digit); k != std::string_view::npos) digit = to[k];
    }
    out.push_back(digit);
  }
  return out;
}

// Every length up to some sixty bytes, so that the packing's steps of each width
// meet each remainder, and bytes that give every digit in each of the sixteen
// places of a step.
TEST(ArmouredText, LongDataPacksAsItsBitsAtEveryLength) {
  std::string data;
  std::uint32_t seed = 12345;
  for (int i = 0; i < 64; ++i) {
    seed = seed * 1103515245u + 12345u;
    data.push_back(char(seed >> 16));
  }
  std::string all_digits;  // each value 0..63 in each group of a step, in each place of a group
  for (int g = 0; g < 256; ++g) {
    const int v = g / 4;
    const std::uint32_t group = std::uint32_t(v) << 18 | std::uint32_t(63 - v) << 12 | std::uint32_t(v) << 6 | (63u - v);
    all_digits += bytes({int(group >> 16), int((group >> 8) & 255), int(group & 255)});
  }
  for (const std::string& source : {data, all_digits}) {
    for (std::size_t n = 0; n <= source.size(); n += (n < 64 ? 1 : 31)) {
      const std::string part = source.substr(0, n);
      EXPECT_EQ(pack_six_bit(part), digits_by_bits(part, false)) << n;
      EXPECT_EQ(encode_armoured_text(part), "VQF." + digits_by_bits(part, true) + ".vqf") << n;
    }
  }
}

TEST(ArmouredText, RawFormsReportLengthsAndTerminate) {
  const std::uint8_t abc[] = {'a', 'b', 'c', 'd'};
  char out[32];
  std::fill(std::begin(out), std::end(out), '#');
  EXPECT_EQ(encode_armoured_text(abc, out, 4), 6 + 8);
  EXPECT_STREQ(out, "VQF.HF9SI0.vqf");
  std::uint8_t back[16];
  EXPECT_EQ(decode_armoured_text(out, back, 14), 4);
  EXPECT_EQ(back[4], 0);
  EXPECT_EQ(encode_armoured_text(nullptr, out, 3), 0);
  EXPECT_EQ(encode_armoured_text(abc, nullptr, 3), 0);
  EXPECT_EQ(decode_armoured_text(nullptr, back, 3), 0);
  EXPECT_EQ(pack_six_bit(abc, out, 3), 4);
  for (int n = 0; n <= 7; ++n) {
    EXPECT_EQ(six_bit_length(n), std::int32_t(pack_six_bit(std::string(std::size_t(n), 'x')).size()));
  }
}

TEST(ArmouredText, BrokenLinesWithPercentAndBlanksDecodeAlike) {
  std::string data;
  for (int i = 0; i < 200; ++i) data.push_back(char(i * 37 + 11));
  const std::string whole = encode_armoured_text(data);
  std::string broken = whole.substr(0, 4);
  for (std::size_t i = 4; i < whole.size(); i += 30) {
    broken += "\r\n%  \t" + whole.substr(i, 30);
  }
  EXPECT_EQ(decode_armoured_text(broken), data);
  // A final digit alone yields nothing.
  EXPECT_EQ(decode_armoured_text("HF9S0"), "abc");
}

// A block whose text would be longer than an equation within the node budget can
// need is refused as too large from its head, before anything is unpacked; at the
// bound itself the size is no reason (this block fails the other checks).
TEST(ArmouredText, ABlockClaimingMoreThanTheBudgetNeedsIsRefusedAsTooLarge) {
  EXPECT_EQ(k_max_native_text, 200000u * 256u + (1u << 20));
  const auto block_claiming = [](uint32_t text) {
    std::string b = bytes({0x1F, 0x8B});
    const uint32_t field = text + 10;
    for (int i = 0; i < 4; ++i) b.push_back(char(field >> (8 * i)));
    return b + bytes({0x03, 0x00, 0, 0, 0, 0});  // an empty deflate stream, a CRC
  };
  take_input_refusal();
  std::string out;
  EXPECT_FALSE(unarmour_native_text(encode_armoured_text(block_claiming(k_max_native_text)), out));
  EXPECT_EQ(take_input_refusal(), input_refusal::none);
  EXPECT_FALSE(unarmour_native_text(encode_armoured_text(block_claiming(k_max_native_text + 1)), out));
  EXPECT_EQ(take_input_refusal(), input_refusal::too_large);
  // The bare digits of an EPS data block, the same.
  EXPECT_FALSE(unarmour_native_text(pack_six_bit(block_claiming(k_max_native_text + 1)), out));
  EXPECT_EQ(take_input_refusal(), input_refusal::too_large);
  EXPECT_TRUE(out.empty());
}

// The compressor keeps its state after a text's head: the bytes ahead of its
// first "\CONTENT", none when it has none.
TEST(ArmouredText, TheHeadIsEverythingAheadOfTheFirstContent) {
  const struct {
    std::string_view text;
    uint32_t head;
  } cases[] = {
      {"\\INFORMATION\r{\r}\r\\SETTING\r{\r}\r\\CONTENT\r{\\B{}}\r", 30},
      {"ab\\CONTENT\\CONTENT", 2},
      {"\\CONTENT{}", 0},
      {"\\SETTING{}\\CONTEN", 0},
      {"", 0},
      {{}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(native_head_length(c.text), c.head) << c.text;
}

TEST(EpsDataBlock, WritesOneLinePerHundredDigits) {
  std::string digits(250, '0');
  for (std::size_t i = 0; i < digits.size(); ++i) digits[i] = char('0' + i % 64);
  std::string block;
  write_eps_data_block(digits, block);
  std::vector<std::string> lines;
  std::stringstream in(block);
  for (std::string line; std::getline(in, line, '\r');) lines.push_back(line);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "%%VQFDataBegin");
  EXPECT_EQ(lines[1], "%% " + digits.substr(0, 100));
  EXPECT_EQ(lines[2], "%% " + digits.substr(100, 100));
  EXPECT_EQ(lines[3], "%% " + digits.substr(200, 50));
  EXPECT_EQ(lines[4], "%%VQFDataEnd");
  EXPECT_EQ(block.back(), '\r');

  std::string empty;
  write_eps_data_block("", empty);
  EXPECT_EQ(empty, "%%VQFDataBegin\r%%VQFDataEnd\r");

  std::string found;
  ASSERT_TRUE(extract_eps_native_data("%!PS\r" + block + "showpage\r", found));
  EXPECT_EQ(found, digits);
}

std::string eps_with_block(std::string_view digits, std::string_view eol) {
  std::string block;
  write_eps_data_block(digits, block);
  std::string text = "%!PS-Adobe-3.0 EPSF-3.0\r%%BoundingBox: 0 0 10 10\r" + block + "%%EOF\r";
  std::string out;
  for (char c : text) {
    if (c == '\r') {
      out += eol;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

TEST(EpsDataBlock, LineEndsOfEveryKindExtractAlike) {
  const std::string digits = pack_six_bit(std::string(300, 'q'));
  for (std::string_view eol : {"\r", "\r\n", "\n"}) {
    std::string found;
    ASSERT_TRUE(extract_eps_native_data(eps_with_block(digits, eol), found));
    EXPECT_EQ(found, digits);
  }
}

TEST(EpsDataBlock, RefusesWhatItCannotFind) {
  std::string found = "stale";
  // The begin line is the last line of the text: no line break after it.
  EXPECT_FALSE(extract_eps_native_data("%!PS\r%%VQFDataBegin", found));
  EXPECT_EQ(found, "");
  EXPECT_FALSE(extract_eps_native_data("%!PS\rshowpage\r", found));
  // The begin marker must start its line.
  EXPECT_FALSE(extract_eps_native_data("%!PS x%%VQFDataBegin\r%% 00\r%%VQFDataEnd\r", found));
  // Without an end line the block runs to the end of the text.
  ASSERT_TRUE(extract_eps_native_data("%%VQFDataBegin\r%% HF9S\r%% I0", found));
  EXPECT_EQ(found, "HF9SI0");
  // Lines of three characters or fewer add nothing.
  ASSERT_TRUE(extract_eps_native_data("%%VQFDataBegin\r%% \r%%\r%% AB\r%%VQFDataEnd\r", found));
  EXPECT_EQ(found, "AB");
}

TEST(EpsDataBlock, TextsOverTheLimitAreRefusedWholeOrRaw) {
  const std::string digits = pack_six_bit(std::string("abc"));
  std::string text = eps_with_block(digits, "\r");
  text.resize(std::size_t(k_eps_data_text_limit), '%');
  std::string found;
  ASSERT_TRUE(extract_eps_native_data(text, found));
  text.push_back('%');  // 204801 bytes
  EXPECT_FALSE(extract_eps_native_data(text, found));

  std::vector<char> out(text.size() + 1, '#');
  EXPECT_FALSE(extract_eps_native_data(text.data(), out.data(), std::int32_t(text.size())));
  EXPECT_TRUE(extract_eps_native_data(text.data(), out.data(), k_eps_data_text_limit));
  EXPECT_STREQ(out.data(), digits.c_str());
}

TEST(EpsDataBlock, WholeFileSearchFindsTheBlockAnywhere) {
  const std::string digits = pack_six_bit(std::string(500, 'z'));
  std::string block;
  write_eps_data_block(digits, block);
  // A PDF of 300 KB with the block appended after its end.
  std::string pdf = "%PDF-1.4\n" + std::string(300 * 1024, 'x') + "\n%%EOF\n" + block;
  std::string found;
  EXPECT_FALSE(extract_eps_native_data(pdf, found));
  ASSERT_TRUE(extract_trailing_native_data(pdf, found));
  EXPECT_EQ(found, digits);
  // The marker inside a line is not a block.
  EXPECT_FALSE(extract_trailing_native_data("%PDF x%%VQFDataBegin\r%% 00\r", found));

  // An EPS whose header block is followed by a body of 300 KB.
  const std::string eps = "%!PS-Adobe-3.0 EPSF-3.0\r" + block + std::string(300 * 1024, 'b');
  EXPECT_FALSE(extract_eps_native_data(eps, found));
  ASSERT_TRUE(extract_first_native_data(eps, found));
  EXPECT_EQ(found, digits);
  // A block that is itself over the limit stays refused.
  std::string huge;
  write_eps_data_block(std::string(std::size_t(k_eps_data_text_limit), 'A'), huge);
  EXPECT_FALSE(extract_first_native_data("%!PS\r" + huge, found));
}

using vq::test::read_file;

class ArmourCorpus : public ::testing::Test {
 protected:
  void SetUp() override { vq::test::install_fake_services(); }
  void TearDown() override { vq::test::reset_fake_services(); }
};

TEST_F(ArmourCorpus, NativeTextsSurviveEveryCarrier) {
  const std::vector<fs::path> files = vq::test::data_files({"native", "render"}, ".vqf");
  ASSERT_GE(files.size(), 20u);
  for (const fs::path& f : files) {
    const std::string text = read_file(f);
    std::string armoured;
    ASSERT_TRUE(armour_native_text(text, armoured)) << f;
    EXPECT_TRUE(armoured.starts_with("VQF.") && armoured.ends_with(".vqf"));
    EXPECT_EQ(armoured.find_first_of("<>@\\"), std::string::npos) << f;
    std::string back;
    ASSERT_TRUE(unarmour_native_text(armoured, back)) << f;
    EXPECT_EQ(back, text) << f;

    // The EPS data block path: bare digits in comment lines.
    std::string digits;
    ASSERT_TRUE(pack_native_text(text, digits));
    std::string found;
    ASSERT_TRUE(extract_eps_native_data(eps_with_block(digits, "\r\n"), found));
    ASSERT_TRUE(unarmour_native_text(found, back)) << f;
    EXPECT_EQ(back, text) << f;

    ceqn_import_mgr reader;
    ceq_ptr root(reader.read(back, 0));
    EXPECT_NE(root, nullptr) << f;
  }
}

// The armour and the digits are those of the text's own block, whatever
// longer text was armoured before it.
TEST(ArmouredText, EachTextGetsTheDigitsOfItsOwnBlock) {
  const std::string head = "\\INFORMATION{" + std::string(5000, 'i') + "}";
  for (const std::string& text : {head + std::string(90000, 'x') + "\\CONTENT{}", head + "\\CONTENT{y}",
                                  std::string("\\CONTENT{z}")}) {
    std::int32_t length = 0;
    const block_ptr block = compress_native_text(text, length);
    ASSERT_TRUE(block);
    const std::string_view bytes(reinterpret_cast<const char*>(block->data), std::size_t(length));
    std::string armoured, digits;
    ASSERT_TRUE(armour_native_text(text, armoured));
    ASSERT_TRUE(pack_native_text(text, digits));
    EXPECT_EQ(armoured, encode_armoured_text(bytes)) << text.size();
    EXPECT_EQ(digits, pack_six_bit(bytes)) << text.size();
  }
}

TEST(ArmouredText, DamagedCarrierIsCaughtByTheBlockChecks) {
  std::string armoured;
  ASSERT_TRUE(armour_native_text("\\INFORMATION{}", armoured));
  std::string back;
  std::string damaged = armoured;
  damaged[10] = damaged[10] == 'A' ? 'B' : 'A';
  EXPECT_FALSE(unarmour_native_text(damaged, back));
  EXPECT_EQ(back, "");
  EXPECT_FALSE(unarmour_native_text(armoured.substr(0, armoured.size() / 2), back));
  EXPECT_FALSE(unarmour_native_text("", back));
  EXPECT_FALSE(unarmour_native_text("VQF.", back));
}

}  // namespace
