// The scans that find an equation in pictures and URL text stay inside the
// bytes they are given, however the bytes are cut or forged.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/paste_scan.h"

namespace {

std::vector<uint8_t> bytes_of(const std::string& s) { return {s.begin(), s.end()}; }

void put_be32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(v >> shift));
}

// A PNG-like byte run holding one "tEXt" chunk "Velmorant\0" + data, whose
// length field says `claimed` data bytes.
std::vector<uint8_t> png_with(const std::string& data, uint32_t claimed, const std::string& before = "\x89PNG\r\n\x1a\n") {
  std::vector<uint8_t> out = bytes_of(before);
  put_be32(out, claimed + 10);
  for (char c : std::string("tEXtVelmorant")) out.push_back(static_cast<uint8_t>(c));
  out.push_back(0);
  for (char c : data) out.push_back(static_cast<uint8_t>(c));
  put_be32(out, 0x12345678);  // CRC, not checked
  return out;
}

TEST(PasteScan, PngChunkIsFoundAndBoundedByTheBytes) {
  const std::string data = "VQF." + std::string(120, 'A') + ".vqf";
  const auto whole = png_with(data, static_cast<uint32_t>(data.size()));
  ASSERT_EQ(paste_scan::png_armoured_text(whole), data);

  struct {
    const char* name;
    std::vector<uint8_t> png;
    bool found;
  } cases[] = {
      // The length field claims more than the file holds: skipped, no read past the end.
      {"claims too much", png_with(data, 100000), false},
      {"claims 2^32 - 1", png_with(data, 0xFFFFFFF5u), false},
      // Cut inside the data.
      {"cut short", std::vector<uint8_t>(whole.begin(), whole.begin() + 40), false},
      // Cut inside the keyword: the 13 bytes never fit.
      {"cut in the keyword", std::vector<uint8_t>(whole.begin(), whole.begin() + 20), false},
      // The keyword at the very start: no room for the length before it.
      {"keyword at offset 0", bytes_of("tEXtVelmorant" + std::string(200, 'x')), false},
      {"keyword at offset 3", bytes_of("abctEXtVelmorant" + std::string(200, 'x')), false},
      // Below 100 data bytes the search stops, even with a good chunk later.
      {"short data stops", [&] {
         auto first = png_with(std::string(50, 'B'), 50);
         auto second = png_with(data, static_cast<uint32_t>(data.size()), "");
         first.insert(first.end(), second.begin(), second.end());
         return first;
       }(), false},
      // A forged chunk that runs past the end is skipped; a later good one is found.
      {"forged first chunk", [&] {
         auto first = png_with("x", 5000);
         first.resize(first.size() - 4);
         auto second = png_with(data, static_cast<uint32_t>(data.size()), "");
         first.insert(first.end(), second.begin(), second.end());
         return first;
       }(), true},
      {"empty", {}, false},
  };
  for (auto& c : cases) {
    // A copy of exactly the bytes, so that AddressSanitizer sees any over-read.
    std::vector<uint8_t> exact(c.png.begin(), c.png.end());
    exact.shrink_to_fit();
    const auto got = paste_scan::png_armoured_text(exact);
    EXPECT_EQ(got.has_value(), c.found) << c.name;
  }
}

TEST(PasteScan, MetafileTextEndsAtItsZeroByteOrTheBlock) {
  const std::string native = "\\INFORMATION\r{\r}\r\\CONTENT\r{\r\\B{}\r}\r";
  std::string block(4100, 'x');
  block.replace(1000, native.size(), native);
  block[1000 + native.size()] = '\0';
  block.replace(1000 + native.size() + 1, 7, "garbage");
  EXPECT_EQ(paste_scan::metafile_native_text(bytes_of(block)), native);
  // No zero byte: the text runs to the end of the block and no further.
  std::string open(4100, 'x');
  open.replace(4100 - 20, 12, "\\INFORMATION");
  const auto tail = bytes_of(open);
  EXPECT_EQ(paste_scan::metafile_native_text(tail), open.substr(4100 - 20));
  // The marker cut by the end of the block, and small blocks, give nothing.
  std::string cut(4100, 'x');
  cut.replace(4100 - 6, 6, "\\INFOR");
  EXPECT_FALSE(paste_scan::metafile_native_text(bytes_of(cut)));
  EXPECT_FALSE(paste_scan::metafile_native_text(bytes_of(native + std::string(3000, 'x'))));
}

TEST(PasteScan, UrlEncodedMath) {
  struct {
    const char* in;
    std::optional<std::string> out;
  } cases[] = {
      {"q=%24x%2By%24&z", std::string("$x+y$")},
      {"%24a%00%24", std::string("$a $")},        // a zero byte becomes a blank
      {"%24%zz%41%24", std::string("$ A$")},       // a non-hex digit counts as 0
      {"%24%24", std::string("$$")},
      {"only %24 once", std::nullopt},
      {"no dollars", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(paste_scan::url_decoded_math(c.in), c.out) << c.in;
}

TEST(PasteScan, TagWithoutALaterElement) {
  EXPECT_EQ(paste_scan::find_without_later("x <math>a</math>", "<math>", "<m"), 2u);
  EXPECT_EQ(paste_scan::find_without_later("<math><mi>a</mi></math>", "<math>", "<m"), std::string::npos);
  EXPECT_EQ(paste_scan::find_without_later("none", "<math>", "<m"), std::string::npos);
  EXPECT_EQ(paste_scan::trim(" \t\r\nab c\r\n"), "ab c");
}

// An HTML offer's text in either encoding a browser places, and the MathML
// element in it, whatever comes around it.
TEST(PasteScan, MathMLInAnHtmlOffer) {
  const std::string math = "<math display=\"block\"><mi>x</mi></math>";
  std::vector<uint8_t> utf16 = {0xFF, 0xFE};
  for (char c : "<b>" + math) utf16.insert(utf16.end(), {static_cast<uint8_t>(c), 0});
  utf16.insert(utf16.end(), {0, 0, 'z', 0});
  const std::vector<uint8_t> big = {0xFE, 0xFF, 0, '<', 0, 'i', 0, '>', 0x03, 0xB1};  // "<i>" and alpha
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string text;
  } texts[] = {
      {"UTF-8 with its mark", bytes_of("\xEF\xBB\xBF<p>\xCE\xB1</p>"), "<p>\xCE\xB1</p>"},
      {"UTF-8 to its zero byte", bytes_of(std::string("<p>a</p>\0<p>b</p>", 17)), "<p>a</p>"},
      {"UTF-16 little-endian to its zero unit", utf16, "<b>" + math},
      {"UTF-16 big-endian", big, "<i>\xCE\xB1"},
      {"nothing", {}, ""},
  };
  for (const auto& t : texts) EXPECT_EQ(paste_scan::html_text(t.bytes), t.text) << t.what;

  const struct {
    std::string html;
    std::optional<std::string> math;
  } cases[] = {
      {"<meta charset='utf-8'>" + math + "<br>", math},
      {"<p><mml:math xmlns:mml=\"m\"><mml:mi>y</mml:mi></mml:math></p>",
       std::string("<mml:math xmlns:mml=\"m\"><mml:mi>y</mml:mi></mml:math>")},
      {"<math><mi>x</mi>", std::string("<math><mi>x</mi>")},  // cut: the reader says so
      {"<mathematics>x</mathematics><p>no math</p>", std::nullopt},
      {"<p>5 &lt; 6</p>", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(paste_scan::html_math(c.html), c.math) << c.html;
}

}  // namespace
