// Equation metafiles: saved with the equation comment, opened again as EMF,
// WMF and placeable WMF; the last carrying comment wins; broken comments.
#include <gtest/gtest.h>

#include <fstream>

#include "batch/picture/metafile_carrier.h"
#include "batch/picture/metafile_formats.h"
#include "batch/picture/picture_formats.h"
#include "core/base/compressed_block.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/cairo_dc.h"
#include "platform/fonts/font_service.h"
#include "platform/memory_profile_store.h"
#include "platform/metafile/emf_builder.h"
#include "platform/metafile/metafile_bytes.h"
#include "platform/metafile/metafile_records.h"
#include "platform/profile_store.h"
#include "tests/batch/raster_test_images.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;
using namespace vq::platform;
using vq::test::temp_path;

class MetafileFormats : public ::testing::Test {
 protected:
  void SetUp() override {
    vq::test::install_fake_services();
    reset_font_service();
    set_profile(std::make_unique<memory_profile_store>());
    std::ifstream in(vq::test::data_dir() / "render" / "accent_sum.vqf", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(read_native_document(doc, text));
    native = write_native_document(doc);
  }
  void TearDown() override {
    reset_profile();
    vq::test::reset_fake_services();
  }
  // The equation comment of a native text.
  static std::vector<uint8_t> comment_of(const std::string& text) {
    int32_t length = 0;
    block_holder* block = compress_block(text.data(), int32_t(text.size()), length);
    std::vector<uint8_t> out = make_equation_comment({block->data, size_t(length)});
    free_block(block);
    return out;
  }
  ceqn_editor doc;
  std::string native;
};

TEST_F(MetafileFormats, SavedMetafileOpensAgainAlsoAsWmf) {
  for (const char* name : {"eq.emf", "eq.wmf"}) {
    const fs::path path = temp_path(name);
    ASSERT_TRUE(write_metafile_file(doc, path).succeeded());
    std::string back;
    ASSERT_TRUE(read_metafile_file(path, 1, back).succeeded()) << name;
    EXPECT_EQ(back, native);
  }
  // The comment is the last record before the end; the frame is the picture
  // in 0.01 mm at 72 units an inch, the size of the bitmap of the same zoom.
  const auto bytes = render_equation_metafile(doc, 200);
  ASSERT_TRUE(bytes);
  const auto emf = enhanced_metafile::from_emf(*bytes);
  ASSERT_TRUE(emf);
  const auto& records = emf->records();
  ASSERT_GE(records.size(), 3u);
  EXPECT_EQ(records[records.size() - 2].type, emr::gdi_comment);
  EXPECT_GT(records.size(), 10u);  // the drawing itself
  const auto bitmap = render_equation_bitmap(doc, 200);
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(emf->frame(), (irect{0, 0, bitmap->width() * 2540 / 72, bitmap->height() * 2540 / 72}));
}

TEST_F(MetafileFormats, LastCarryingCommentWins) {
  emf_builder b;
  b.add_comment(comment_of("first"));
  b.add_comment(std::vector<uint8_t>{'n', 'o', 't', 'h', 'i', 'n', 'g'});
  std::vector<uint8_t> shifted = {'x', 'y'};  // the tag need not start the data
  const auto second = comment_of(native);
  shifted.insert(shifted.end(), second.begin(), second.end());
  b.add_comment(shifted);
  const fs::path path = temp_path("two.emf");
  vq::test::write_bytes(path, b.finish({0, 0, 1, 1}, {1, 1}, {1, 1}));
  std::string back;
  ASSERT_TRUE(read_metafile_file(path, 1, back).succeeded());
  EXPECT_EQ(back, native);
}

TEST_F(MetafileFormats, BrokenCommentStopsAndKeepsTheEarlierOne) {
  std::vector<uint8_t> broken = comment_of("second");
  metafile_byte_writer(broken).put_u32_at(9, uint32_t(-5));  // a negative length
  std::vector<uint8_t> too_long = comment_of("third");
  metafile_byte_writer(too_long).put_u32_at(9, 100000);      // runs past the record
  for (const auto& bad : {broken, too_long}) {
    emf_builder b;
    b.add_comment(comment_of(native));
    b.add_comment(bad);
    b.add_comment(comment_of("after the stop"));
    const fs::path path = temp_path("broken.emf");
    vq::test::write_bytes(path, b.finish({0, 0, 1, 1}, {1, 1}, {1, 1}));
    std::string back;
    ASSERT_TRUE(read_metafile_file(path, 1, back).succeeded());
    EXPECT_EQ(back, native);
  }
  // A comment whose block does not expand, and a file of no metafile kind.
  emf_builder b;
  std::vector<uint8_t> damaged = comment_of(native);
  damaged[20] ^= 0x55;
  b.add_comment(damaged);
  const fs::path path = temp_path("damaged.emf");
  vq::test::write_bytes(path, b.finish({0, 0, 1, 1}, {1, 1}, {1, 1}));
  std::string back = "untouched";
  EXPECT_FALSE(read_metafile_file(path, 1, back).succeeded());
  vq::test::write_bytes(path, {'n', 'o', 'n', 'e'});
  EXPECT_FALSE(read_metafile_file(path, 1, back).succeeded());
  EXPECT_FALSE(read_metafile_file(temp_path("missing.wmf"), 1, back).succeeded());
}

// A Windows metafile carrying the comment in an escape record; with a
// placeable header in front when `placeable`.
std::vector<uint8_t> wmf_with(const std::vector<uint8_t>& comment, bool placeable) {
  std::vector<uint8_t> out;
  metafile_byte_writer w(out);
  if (placeable) {
    w.u32(wmf::placeable_key);
    w.u16(0);
    for (int16_t v : {int16_t(0), int16_t(0), int16_t(1440), int16_t(1440)}) w.i16(v);
    w.u16(1440);
    w.zeros(6);
  }
  for (uint16_t v : {uint16_t(1), uint16_t(9), uint16_t(0x0300)}) w.u16(v);
  w.u32(0);
  w.u16(0);
  w.u32(0);
  w.u16(0);
  const size_t padded = (comment.size() + 1) / 2 * 2;
  w.u32(uint32_t(5 + padded / 2));
  w.u16(wmf::escape);
  w.u16(wmf::escape_mfcomment);
  w.u16(uint16_t(comment.size()));
  w.bytes(comment);
  w.zeros(padded - comment.size());
  w.u32(3);
  w.u16(wmf::eof);
  return out;
}

TEST_F(MetafileFormats, MathTypeDataThatDoesNotReadSaysWhy) {
  // Version-3 MTEF whose line holds a record of type 15, which no version-3 record is.
  const std::vector<uint8_t> refused = {3, 0, 0, 0, 0, 0x01, 0x0F, 0x00};
  std::string text = "untouched", why;
  EXPECT_FALSE(native_text_of_metafile_comment(refused, text, &why));
  EXPECT_NE(why.find("record type 15"), std::string::npos) << why;
  EXPECT_EQ(text, "untouched");
  // A comment that is no MathType data at all has nothing to explain.
  why.clear();
  EXPECT_FALSE(native_text_of_metafile_comment(std::vector<uint8_t>{9, 9, 9, 9}, text, &why));
  EXPECT_EQ(why, "");
}

TEST_F(MetafileFormats, WindowsMetafilesOpenThroughTheirComment) {
  for (bool placeable : {false, true}) {
    const fs::path path = temp_path("eq.wmf");
    vq::test::write_bytes(path, wmf_with(comment_of(native), placeable));
    const auto emf = open_metafile_as_emf(path);
    ASSERT_TRUE(emf) << placeable;
    EXPECT_EQ(emf->frame().right, placeable ? 2540 : 1000);
    std::string back;
    ASSERT_TRUE(read_metafile_file(path, 1, back).succeeded()) << placeable;
    EXPECT_EQ(back, native);
  }
}

}  // namespace
