// The metafile stand-in: what the EMF device context records, the header it
// writes, reading outside EMF bytes record by record, and Windows metafiles
// (plain and placeable) taken in through their comments.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/fonts/fake_font_engine.h"
#include "platform/metafile/emf_builder.h"
#include "platform/metafile/emf_dc.h"
#include "platform/metafile/enhanced_metafile.h"
#include "platform/metafile/metafile_bytes.h"
#include "platform/metafile/metafile_records.h"

namespace {

using namespace vq::platform;

// Keeps file order and repeats, so a test can compare the whole sequence or count one type.
std::vector<uint32_t> types_of(const enhanced_metafile& emf) {
  std::vector<uint32_t> out;
  for (const metafile_record& r : emf.records()) out.push_back(r.type);
  return out;
}

// The pointer leads into the metafile's own records and is good only while that object lives.
// Callers read through it at once, so they ask for types that their drawing has produced.
const metafile_record* first_of(const enhanced_metafile& emf, uint32_t type) {
  for (const metafile_record& r : emf.records())
    if (r.type == type) return &r;
  return nullptr;
}

TEST(EmfDc, RecordsDrawingInDeviceUnitsWithAnExactHeader) {
  emf_dc dc;
  // The origin is added to each coordinate before it is recorded, so the values checked below are
  // the drawn ones plus (10, 20).
  dc.set_viewport_origin({10, 20});
  dc.select_pen(solid_pen(0x0000FF, 2));
  dc.move_to(1, 2);
  dc.line_to(30, 2);
  dc.select_brush(solid_brush(0x00FF00));
  dc.rectangle({0, 0, 5, 6});
  const std::vector<uint8_t> comment = {'a', 'b', 'c'};
  dc.add_comment(comment);
  const std::vector<uint8_t> bytes = dc.finish({0, 0, 1000, 500});
  auto emf = enhanced_metafile::from_emf(bytes);
  ASSERT_TRUE(emf);
  const std::vector<uint32_t> types = types_of(*emf);
  // The four state records after the header appear although the test sets none of those states. A
  // pen or brush takes two records, one to create it and one to select it, and both stand before
  // the drawing that uses it.
  const std::vector<uint32_t> expected = {emr::header,        emr::set_text_color, emr::set_bk_color,
                                          emr::set_bk_mode,   emr::set_rop2,       emr::create_pen,
                                          emr::select_object, emr::move_to_ex,     emr::line_to,
                                          emr::create_brush_indirect, emr::select_object, emr::rectangle,
                                          emr::gdi_comment,   emr::eof};
  EXPECT_EQ(types, expected);
  metafile_byte_reader in(bytes);
  // Both totals cover the whole file, the header and end records included.
  EXPECT_EQ(in.u32(48), bytes.size());   // nBytes
  EXPECT_EQ(in.u32(52), types.size());   // nRecords
  EXPECT_EQ(emf->frame(), (irect{0, 0, 1000, 500}));
  // The bounds join the shifted shapes: the line runs from (11, 22) to (40, 22) and the rectangle
  // from (10, 20) to (15, 26), which gives 10, 20, 40, 26. The pen's width of 2 does not widen
  // them.
  EXPECT_EQ((irect{in.i32(8), in.i32(12), in.i32(16), in.i32(20)}), (irect{10, 20, 40, 26}));  // bounds
  // The line's end in device units; the pen with its width and colour.
  metafile_byte_reader line(first_of(*emf, emr::line_to)->bytes);
  // Each record opens with 8 bytes of type and size, so its own fields start at 8: 30 + 10 = 40
  // across and 2 + 20 = 22 down.
  EXPECT_EQ(line.i32(8), 40);
  EXPECT_EQ(line.i32(12), 22);
  metafile_byte_reader pen(first_of(*emf, emr::create_pen)->bytes);
  EXPECT_EQ(pen.i32(16), 2);
  EXPECT_EQ(pen.u32(24), 0x0000FFu);
  metafile_byte_reader note(first_of(*emf, emr::gdi_comment)->bytes);
  // The length counts the data alone, 3 bytes, without the padding that brings the record to a
  // multiple of 4.
  EXPECT_EQ(note.u32(8), 3u);
  EXPECT_EQ(note.u8(12), 'a');
}

TEST(EmfDc, ObjectsAreMadeOnceAndReplacedOnChange) {
  emf_dc dc;
  dc.select_pen(solid_pen(0));
  dc.move_to(0, 0);
  dc.line_to(1, 1);
  dc.line_to(2, 2);  // same pen: no new object, no move
  dc.select_pen(solid_pen(0xFF));
  // The new pen starts where the last line ended, so the current point outlives the change of pen
  // and the count of moves stays at 1.
  dc.line_to(3, 3);
  auto emf = enhanced_metafile::from_emf(dc.finish({0, 0, 1, 1}));
  ASSERT_TRUE(emf);
  const auto types = types_of(*emf);
  EXPECT_EQ(std::count(types.begin(), types.end(), emr::create_pen), 2);
  EXPECT_EQ(std::count(types.begin(), types.end(), emr::move_to_ex), 1);
  EXPECT_EQ(std::count(types.begin(), types.end(), emr::delete_object), 1);  // the first pen, once replaced
}

// A byte code goes as the face's own bytes; a character beyond the code
// page as UTF-16 (two units beyond 16 bits), each with the glyph's advance
// on its first unit.
TEST(EmfDc, ACharacterBeyondTheCodePageIsWrittenAsUtf16) {
  fake_face face = default_fake_face();
  face.characters = {0x0101, 0x1D400};
  fake_font_engine fonts({face});
  emf_dc dc;
  dc.select_font(fonts.create_font({"VQFake", 100}));
  dc.text_out(0, 0, "A");
  dc.unicode_text_out(0, 0, 0x0101);
  dc.unicode_text_out(0, 0, 0x1D400);
  auto emf = enhanced_metafile::from_emf(dc.finish({0, 0, 1, 1}));
  ASSERT_TRUE(emf);
  struct row {
    uint32_t type;
    std::vector<uint16_t> units;  // bytes of a narrow record, UTF-16 units of a wide one
  };
  // 0x1D400 less 0x10000 is 0xD400: its upper ten bits, 0x35, give 0xD835 and its lower ten, 0,
  // give 0xDC00.
  const row rows[] = {{emr::ext_text_out_a, {'A'}},
                      {emr::ext_text_out_w, {0x0101}},
                      {emr::ext_text_out_w, {0xD835, 0xDC00}}};
  size_t i = 0;
  for (const metafile_record& r : emf->records()) {
    if (r.type != emr::ext_text_out_a && r.type != emr::ext_text_out_w) continue;
    // Stops at a surplus text record before the table is overrun; the check after the loop catches
    // a missing one.
    ASSERT_LT(i, std::size(rows));
    const row& want = rows[i++];
    EXPECT_EQ(r.type, want.type);
    metafile_byte_reader in(r.bytes);
    const uint32_t count = in.u32(44);
    ASSERT_EQ(count, want.units.size());
    // The offsets of the string and of the advances are counted from the start of the record, so
    // they index r.bytes directly.
    const uint32_t at = in.u32(48);
    const bool wide = r.type == emr::ext_text_out_w;
    for (uint32_t k = 0; k < count; ++k) {
      EXPECT_EQ(wide ? in.u16(at + 2 * k) : in.u8(at + k), want.units[k]) << i << " " << k;
    }
    const uint32_t advances = in.u32(72);
    EXPECT_GT(in.i32(advances), 0) << i;
    // The second half of a surrogate pair adds nothing, or the one glyph would advance twice.
    if (count == 2) EXPECT_EQ(in.i32(advances + 4), 0);
  }
  EXPECT_EQ(i, std::size(rows));
}

// The undamaged bytes are accepted first, so each refusal below comes from the damage its row
// makes to a copy of them.
TEST(EnhancedMetafile, RefusesBrokenBytes) {
  emf_builder b;
  b.add_comment(std::vector<uint8_t>{1, 2, 3, 4});
  const std::vector<uint8_t> good = b.finish({0, 0, 10, 10}, {1, 1}, {1, 1});
  ASSERT_TRUE(enhanced_metafile::from_emf(good));
  struct row {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  auto with_u32 = [&](size_t at, uint32_t v) {
    std::vector<uint8_t> out = good;
    metafile_byte_writer(out).put_u32_at(at, v);
    return out;
  };
  // The comment is the first record after the header and has its size 4 bytes in. A size of 0
  // would keep a reader on the same record for ever; 0x7FFFFFF0 is a multiple of 4, so only its
  // reach past the end is wrong.
  const size_t comment_at = emr::header_size;
  const row rows[] = {
      {"empty", {}},
      {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 4)},
      {"no end record", std::vector<uint8_t>(good.begin(), good.end() - 20)},
      {"wrong signature", with_u32(40, 0x12345678)},
      {"record size 0", with_u32(comment_at + 4, 0)},
      {"record size not a multiple of 4", with_u32(comment_at + 4, 18)},
      {"record past the end", with_u32(comment_at + 4, 0x7FFFFFF0)},
  };
  for (const row& r : rows) EXPECT_FALSE(enhanced_metafile::from_emf(r.bytes)) << r.name;
}

// A Windows metafile: header, records of (words, function, parameters), end.
std::vector<uint8_t> make_wmf(const std::vector<std::vector<uint8_t>>& comments) {
  // Sizes in this format count 16-bit words. The header takes 18 bytes, so the first record starts
  // at offset 18, which the tests below rely on when they patch bytes. The header's total size and
  // largest record stay 0.
  std::vector<uint8_t> out;
  metafile_byte_writer w(out);
  w.u16(1);
  w.u16(9);
  w.u16(0x0300);
  w.u32(0);
  w.u16(0);
  w.u32(0);
  w.u16(0);
  w.u32(3);  // a record comments pass over
  w.u16(0x001E);
  for (const auto& c : comments) {
    // Data is padded to whole words, while the byte count keeps the true length: "one" takes 4
    // bytes in a record of 5 + 2 = 7 words but is still counted as 3. The 5 words are the size
    // (two), the function, the escape and the count.
    const size_t padded = (c.size() + 1) / 2 * 2;
    w.u32(uint32_t(5 + padded / 2));
    w.u16(wmf::escape);
    w.u16(wmf::escape_mfcomment);
    w.u16(uint16_t(c.size()));
    w.bytes(c);
    w.zeros(padded - c.size());
  }
  w.u32(3);
  w.u16(wmf::eof);
  return out;
}

// One comment has an odd length and one an even length, so a padding byte carried over would show
// in the first. A plain metafile has no frame of its own, so the caller's is kept.
TEST(EnhancedMetafile, WindowsMetafileCommentsBecomeGdiComments) {
  const std::vector<uint8_t> first = {'o', 'n', 'e'}, second = {'t', 'w', 'o', '!'};
  auto emf = enhanced_metafile::from_wmf(make_wmf({first, second}), {0, 0, 1000, 1000});
  ASSERT_TRUE(emf);
  std::vector<std::vector<uint8_t>> found;
  emf->enumerate([&](const metafile_record& r) {
    if (r.type == emr::gdi_comment) {
      metafile_byte_reader in(r.bytes);
      const auto data = in.bytes(12, in.u32(8));
      found.emplace_back(data.begin(), data.end());
    }
    // Returning true asks for the next record.
    return true;
  });
  EXPECT_EQ(found, (std::vector<std::vector<uint8_t>>{first, second}));
  EXPECT_EQ(emf->frame(), (irect{0, 0, 1000, 1000}));
  // Broken ones are refused.
  std::vector<uint8_t> broken = make_wmf({first});
  broken.resize(broken.size() - 6);  // no end record
  EXPECT_FALSE(enhanced_metafile::from_wmf(broken, {}));
  std::vector<uint8_t> tiny = make_wmf({});
  metafile_byte_writer(tiny).put_u32_at(18, 1);  // a record of fewer than 3 words
  EXPECT_FALSE(enhanced_metafile::from_wmf(tiny, {}));
  std::vector<uint8_t> huge = make_wmf({first});
  // 18 bytes of header, 6 of the first record, then 8 of size, function and escape lead to the
  // comment's byte count.
  metafile_byte_writer(huge).put_u16_at(18 + 6 + 8, 0xFFFF);  // comment longer than its record
  EXPECT_FALSE(enhanced_metafile::from_wmf(huge, {}));
  // Ten bytes cannot hold even the 18-byte header.
  EXPECT_FALSE(enhanced_metafile::from_wmf(std::vector<uint8_t>(10, 0), {}));
}

// The frame comes from the box divided by the units per inch, in hundredths of a millimetre: 1440
// / 1440 is one inch, 2540, and 720 / 1440 is half of one, 1270.
TEST(EnhancedMetafile, PlaceableHeaderGivesTheFrame) {
  std::vector<uint8_t> bytes;
  metafile_byte_writer w(bytes);
  w.u32(wmf::placeable_key);
  w.u16(0);
  for (int16_t v : {int16_t(0), int16_t(0), int16_t(1440), int16_t(720)}) w.i16(v);
  w.u16(1440);
  w.zeros(6);
  const auto h = read_placeable_header(bytes);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->x_extent(), 2540u);
  EXPECT_EQ(h->y_extent(), 1270u);
  // Offset 14 holds the units per inch, after the key (4), the handle (2) and the box (8). It is
  // the divisor of both extents, so 0 is refused.
  metafile_byte_writer(bytes).put_u16_at(14, 0);
  EXPECT_FALSE(read_placeable_header(bytes));
  // The header is 22 bytes long; 21 is one short.
  EXPECT_FALSE(read_placeable_header(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 21)));
}

}  // namespace
