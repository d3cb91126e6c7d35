// Files refused at an equation limit: a small EPS whose equation data unpacks past
// the node budget (its data block compresses a million letters into a few kilobytes),
// and text files nested too deeply or holding too large a table. Each open says the
// limit once, in its words, quickly, and the document stays as it was. A block whose
// text would pass what any equation within the budget needs (a deflate bomb of 60 MB
// in an EPS or a PNG picture, a PNG carrying twelve million characters) is refused
// from its head, before it is unpacked.
#include <zlib.h>

#include <string>
#include <vector>

#include "app/core/io/open_dispatch.h"
#include "core/armour/armoured_text.h"
#include "core/armour/eps_data_block.h"
#include "batch/picture/picture_writers.h"
#include "platform/dc/cairo_dc.h"
#include "core/base/equation_limits.h"
#include "core/base/input_refusal.h"
#include "core/services/user_settings.h"
#include "tests/app_core/app_fixture.h"

namespace {

using vq::test::AppCoreTest;
using vq::test::minimal_native;

std::string eps_carrying(const std::string& native) {
  std::string digits, block;
  EXPECT_TRUE(pack_native_text(native, digits));
  write_eps_data_block(digits, block);
  return "%!PS-Adobe-3.0 EPSF-3.0\r%%BoundingBox: 0 0 10 12\r%%Baseline: 9\r" + block + "%%EndComments\r";
}

TEST_F(AppCoreTest, AnEquationThatUnpacksPastTheNodeBudgetIsRefusedByName) {
  get_user_settings().CheckMissingFont = 0;
  const std::string huge = minimal_native("\\B{\\C(" + std::string(5 * k_node_budget, 'x') + ")}");
  const std::string eps = eps_carrying(huge);
  ASSERT_LT(eps.size(), 100000u);
  spit(file("huge.eps"), eps);
  CVelmorantDoc& doc = new_document();
  const std::string before = native_of(doc);
  EXPECT_TRUE(doc.OnOpenDocument(file("huge.eps").string()));
  EXPECT_EQ(native_of(doc), before);
  ASSERT_FALSE(notes->entries().empty());
  EXPECT_EQ(notes->entries().back().text, input_refusal_message(input_refusal::too_large));

  // The same equation within the budget opens.
  spit(file("fits.eps"), eps_carrying(minimal_native("\\B{\\C(" + std::string(1000, 'x') + ")}")));
  notes->clear();
  CVelmorantDoc& fits = new_document();
  EXPECT_TRUE(fits.OnOpenDocument(file("fits.eps").string()));
  EXPECT_NE(native_of(fits).find(std::string(1000, 'x')), std::string::npos);
  EXPECT_TRUE(notes->entries().empty());
}

// A compressed block of the native text `head` + `letters` times "x" + `tail`,
// made piece by piece: the text itself is never in memory.
std::string deflate_bomb(const std::string& head, std::uint32_t letters, const std::string& tail) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_RLE), Z_OK);  // runs: quick, and as small
  const std::string run(1 << 20, 'x');
  std::string out(6, '\0');
  std::uint32_t crc = 0;
  std::string chunk(1 << 16, '\0');
  const auto feed = [&](const std::string& bytes, std::uint32_t count, int flush) {
    crc = static_cast<std::uint32_t>(crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), count));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = count;
    do {
      z.next_out = reinterpret_cast<Bytef*>(chunk.data());
      z.avail_out = static_cast<uInt>(chunk.size());
      deflate(&z, flush);
      out.append(chunk.data(), chunk.size() - z.avail_out);
    } while (z.avail_out == 0);
  };
  feed(head, static_cast<std::uint32_t>(head.size()), Z_NO_FLUSH);
  for (std::uint32_t left = letters; left > 0;) {
    const std::uint32_t n = std::min<std::uint32_t>(left, static_cast<std::uint32_t>(run.size()));
    feed(run, n, Z_NO_FLUSH);
    left -= n;
  }
  feed(tail, static_cast<std::uint32_t>(tail.size()), Z_FINISH);
  deflateEnd(&z);
  const std::uint32_t field = static_cast<std::uint32_t>(head.size() + letters + tail.size() + 10);
  out[0] = '\x1F';
  out[1] = '\x8B';
  for (int i = 0; i < 4; ++i) out[2 + i] = static_cast<char>(field >> (8 * i));
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(crc >> (8 * i)));
  return out;
}

TEST_F(AppCoreTest, ADeflateBombInAnEpsOrAPngPictureIsRefusedByNameBeforeItIsUnpacked) {
  get_user_settings().CheckMissingFont = 0;
  const std::string whole = minimal_native("\\B{\\C(#)}");
  const std::size_t mark = whole.find('#');
  const std::string bomb = deflate_bomb(whole.substr(0, mark), 60000000, whole.substr(mark + 1));
  ASSERT_LT(bomb.size(), 200000u);
  std::string block;
  write_eps_data_block(pack_six_bit(bomb), block);
  spit(file("bomb.eps"), "%!PS-Adobe-3.0 EPSF-3.0\r%%BoundingBox: 0 0 10 12\r%%Baseline: 9\r" + block + "%%EndComments\r");
  const vq::platform::cairo_dc picture(8, 8);
  ASSERT_TRUE(write_png_with_equation(file("bomb.png"), picture, encode_armoured_text(bomb)));
  // Twelve million characters whose block claims as much: refused from its head.
  std::string long_block = bomb.substr(0, 6);
  long_block.resize(9000000);
  for (std::size_t i = 6; i < long_block.size(); ++i) long_block[i] = static_cast<char>((i * 2654435761u) >> 24);
  ASSERT_TRUE(write_png_with_equation(file("long.png"), picture, encode_armoured_text(long_block)));
  for (const char* name : {"bomb.eps", "bomb.png", "long.png"}) {
    notes->clear();
    CVelmorantDoc& doc = new_document();
    const std::string before = native_of(doc);
    doc.OnOpenDocument(file(name).string());
    EXPECT_EQ(native_of(doc), before) << name;
    ASSERT_FALSE(notes->entries().empty()) << name;
    EXPECT_EQ(notes->entries().back().text,
              "The equation is too large: Velmorant opens equations of at most 200000 parts.")
        << name;
  }
}

}  // namespace

namespace {

std::string repeated(const std::string& piece, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

struct refused_file {
  const char* name;
  std::int32_t filter;  // of the Open dialog: 11 TeX, 12 AsciiMath, 13 speech, 14 all files
  std::string text;
  input_refusal why;
};

// Files whose readers refuse them at a limit: the user reads the limit once, in
// its words (no converter's name), and no reader of another kind reads the file instead.
std::vector<refused_file> refused_files() {
  return {
      {"chain.amath", 14, repeated("sqrt ", 20000) + "x", input_refusal::too_deep},
      {"chain.txt", 12, repeated("sqrt ", 20000) + "x", input_refusal::too_deep},
      {"fences.tex", 11, "$" + repeated("\\left(", 3000) + "x" + repeated("\\right)", 3000) + "$",
       input_refusal::too_deep},
      {"grid.tex", 14, "$\\begin{matrix}" + repeated("a\\\\", 40) + "a\\end{matrix}$", input_refusal::table_too_large},
      {"roots.mathtxt", 13, repeated("squareroot ", 3000) + "x", input_refusal::too_deep},
  };
}

TEST_F(AppCoreTest, ATextFileRefusedAtALimitIsToldTheLimitOnceByEitherOpen) {
  get_user_settings().CheckMissingFont = 0;
  for (const refused_file& f : refused_files()) {
    SCOPED_TRACE(f.name);
    spit(file(f.name), f.text);
    notes->clear();
    const size_t windows = frame.owned.size();
    EXPECT_FALSE(open_file_from_dialog(file(f.name).string(), f.filter));
    ASSERT_EQ(notes->entries().size(), 1u);
    EXPECT_EQ(notes->entries()[0].text, input_refusal_message(f.why));
    EXPECT_EQ(frame.owned.size(), windows);  // the window made for it is gone

    notes->clear();
    CVelmorantDoc& doc = new_document();
    const std::string before = native_of(doc);
    doc.OnOpenDocument(file(f.name).string());
    EXPECT_EQ(native_of(doc), before);
    ASSERT_EQ(notes->entries().size(), 1u);
    EXPECT_EQ(notes->entries()[0].text, input_refusal_message(f.why));
    EXPECT_EQ(take_input_refusal(), input_refusal::none);
  }
}

}  // namespace
