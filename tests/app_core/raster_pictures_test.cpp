// The raster pictures of an equation, by the roads a user takes (File > Save
// Copy As through the registered writers, with the TIFF preview of an EPS,
// and Edit > Copy), show the equation as the render tool draws it at the
// picture's resolution, inside the margin band, on white or, for a PNG, on a
// transparent background.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/core/clipboard/equation_clipboard_writer.h"
#include "batch/raster/CRasterImage.h"
#include "core/model/ceq.h"
#include "core/model/picture_margins.h"
#include "core/services/import_export_options.h"
#include "core/services/layout_numbers.h"
#include "core/services/user_settings.h"
#include "editor/clipboard_hooks.h"
#include "export/eps/eps_geometry.h"
#include "export/eps/eps_tiff_preview.h"
#include "platform/clipboard/clipboard.h"
#include "platform/fonts/font_service.h"
#include "tests/app_core/app_fixture.h"
#include "tests/support/picture_pixels.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;
using vq::test::closeness;
using vq::test::framed_like;
using vq::test::k_gif;
using vq::test::k_jpeg;
using vq::test::k_lossless;
using vq::test::picture;
using vq::test::picture_match;

class RasterPictures : public vq::test::AppCoreTest {
 protected:
  void SetUp() override {
    AppCoreTest::SetUp();
    vq::platform::reset_font_service();  // the project's real fonts
    vq::platform::reset_clipboard();
    set_clipboard_writer(std::make_unique<equation_clipboard_writer>());
  }
  void TearDown() override {
    reset_clipboard_writer();
    vq::platform::reset_clipboard();
    AppCoreTest::TearDown();
  }
  // Runs `check` on each text of the picture corpus with the render tool's
  // picture of it at `zoom` (and `margin`) and a document holding it, as
  // opening the file gives it.
  template <class Check>
  void for_each_text(std::int32_t zoom, std::int32_t margin, Check check) {
    const std::vector<fs::path> corpus = vq::test::picture_corpus();
    ASSERT_GE(corpus.size(), 20u);
    for (const fs::path& text_file : corpus) {
      SCOPED_TRACE(text_file.filename().string());
      const std::string text = vq::test::read_file(text_file);
      const auto tool = vq::test::render_tool_picture(text, zoom, margin);
      ASSERT_TRUE(tool);
      CVelmorantDoc& doc = new_document();
      ASSERT_EQ(doc.LoadFromNativeText(text), 1);
      check(doc, *tool);
      frame.close_new_document(doc);
    }
  }
};

TEST_F(RasterPictures, SaveCopyAsDrawsTheEquationAsTheRenderToolDoes) {
  struct kind {
    const char* name;     // the file's, with its extension
    std::int32_t filter;  // of the Save Copy As dialog
    std::int32_t format;
    closeness close;
    bool white_png;
  };
  const kind kinds[] = {
      {"clear.png", 8, raster_png, k_lossless, false},  {"white.png", 8, raster_png, k_lossless, true},
      {"copy.bmp", 5, raster_bmp, k_lossless, false},  {"copy.jpg", 6, raster_jpeg, k_jpeg, false},
      {"copy.gif", 7, raster_gif, k_gif, false},
  };
  const std::int32_t zoom = get_export_rate();
  for_each_text(zoom, 0, [&](CVelmorantDoc& doc, const vq::test::tool_picture& tool) {
    const myrect margins = picture_margins(doc, zoom);
    for (const kind& k : kinds) {
      get_import_export_options().PNGWhiteBackground = k.white_png ? 1 : 0;
      const fs::path path = file(k.name);
      ASSERT_TRUE(doc.SaveCopyAs(path.string(), k.filter)) << k.name;
      const bool transparent = k.format == raster_png && !k.white_png;
      EXPECT_TRUE(framed_like(vq::test::picture_of_file(path, k.format), tool, margins, k.close, transparent))
          << k.name;
    }
  });
}

TEST_F(RasterPictures, CopyPutsTheEquationAsTheRenderToolDrawsItOnTheClipboard) {
  const std::int32_t zoom = get_copy_rate();
  for_each_text(zoom, 0, [&](CVelmorantDoc& doc, const vq::test::tool_picture& tool) {
    const myrect margins = picture_margins(doc, zoom);
    ASSERT_TRUE(doc.select_all());
    ASSERT_TRUE(doc.copy_to_clipboard());
    auto& board = vq::platform::get_clipboard();
    std::vector<uint8_t> png, dib;
    ASSERT_TRUE(board.get_data("image/png", png));
    ASSERT_TRUE(board.get_data("CF_BITMAP", dib));
    const fs::path path = file("clip.png");
    spit(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    EXPECT_TRUE(framed_like(vq::test::picture_of_png(path), tool, margins, k_lossless, true)) << "image/png";
    EXPECT_TRUE(framed_like(vq::test::picture_of_dib(dib), tool, margins, k_lossless, false)) << "bitmap";
  });
}

// A few anti-aliased pixels come out some levels apart where a shape lies at
// another place of a picture of another size.
constexpr int k_edges = 8;

// A little-endian 32-bit field of a DOS EPS header.
uint32_t le32(const std::string& bytes, size_t at) {
  return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 | uint32_t(uint8_t(bytes[at + 2])) << 16 |
         uint32_t(uint8_t(bytes[at + 3])) << 24;
}

// An equation of a strut alone has no width: Save Copy As to a picture says
// why, in a message box, and writes nothing.
TEST_F(RasterPictures, SaveCopyAsOfAnEquationWithNothingToDrawSaysWhy) {
  CVelmorantDoc& doc = new_document();
  ASSERT_EQ(doc.LoadFromNativeText("\\INFORMATION{\\VERSION(5, 7, 0)}\\SETTING{}\\CONTENT{\\B{\\MSA}}"), 1);
  const fs::path path = file("strut.png");
  EXPECT_FALSE(doc.SaveCopyAs(path.string(), 8));
  EXPECT_FALSE(fs::exists(path));
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text,
            "This equation has no width to draw, so it has no picture.\n\nPut something visible in it, or save it as "
            "EPS, PDF or SVG.");
  // The same copy as EPS is written, without a word.
  EXPECT_TRUE(doc.SaveCopyAs(file("strut.eps").string(), 3));
  EXPECT_EQ(notes->entries().size(), 1u);
  frame.close_new_document(doc);
}

// The EPS carries a TIFF preview of its box in whole points at the export
// resolution (at least twice the point size): the equation in it is the
// render tool's at that resolution, where the layout puts it in the box. The
// box's margins show what ink reaches past the root's extent, as the tool's
// margin does.
TEST_F(RasterPictures, SaveCopyAsEpsPreviewsTheEquationAsTheRenderToolDrawsIt) {
  ASSERT_EQ(get_import_export_options().EPSIncludeTIFF, 1);
  const double scale = std::max(get_export_rate() / 100.0, 2.0);
  const std::int32_t zoom = round_to_int(scale * 100);
  for_each_text(zoom, 8, [&](CVelmorantDoc& doc, const vq::test::tool_picture& tool) {
    const myrect box = compute_eps_bounding_box(doc);
    const fs::path path = file("copy.eps");
    ASSERT_TRUE(doc.SaveCopyAs(path.string(), 3));
    const std::string eps = slurp(path);
    ASSERT_GE(eps.size(), 32u);
    ASSERT_EQ(le32(eps, 0), 0xC6D3D0C5u);  // a DOS EPS
    const uint32_t at = le32(eps, 20), length = le32(eps, 24);
    ASSERT_GT(length, 0u);
    ASSERT_LE(uint64_t(at) + length, eps.size());
    const fs::path tiff = file("preview.tif");
    spit(tiff, std::string_view(eps).substr(at, length));
    const picture p = vq::test::picture_of_file(tiff, raster_tiff);
    EXPECT_EQ(p.width, round_to_int(box.width() * scale));
    EXPECT_EQ(p.height, round_to_int(box.height() * scale));
    const picture_match m = vq::test::compare_with(p, tool.pixels, tool.ink.left - round_to_int(box.left * scale),
                                                   tool.ink.top - round_to_int(box.top * scale), k_edges);
    EXPECT_EQ(m.differing, 0) << m.describe();
  });
}

// An equation far larger than a page: its EPS keeps a preview of at most
// 2,000 pixels a side, drawn at the zoom that brings it there, which shows the
// equation as the render tool draws it at that zoom; the EPS opens again as
// the same equation.
TEST_F(RasterPictures, SaveCopyAsEpsOfALargeEquationKeepsItsPreviewSmall) {
  ASSERT_EQ(get_import_export_options().EPSIncludeTIFF, 1);
  CVelmorantDoc& doc = new_document();
  ASSERT_TRUE(doc.OnOpenDocument((vq::test::data_dir() / "export" / "picture-9131x9902.tex").string()));
  const myrect box = compute_eps_bounding_box(doc);
  const std::int32_t asked = round_to_int(std::max(get_export_rate() / 100.0, 2.0) * 100);
  const std::int32_t zoom = eps_preview_zoom(box, asked);
  ASSERT_GT(zoom, 0);
  ASSERT_LT(zoom, asked);
  const fs::path path = file("large.eps");
  ASSERT_TRUE(doc.SaveCopyAs(path.string(), 3));
  EXPECT_TRUE(notes->entries().empty());
  const std::string eps = slurp(path);
  ASSERT_GE(eps.size(), 32u);
  ASSERT_EQ(le32(eps, 0), 0xC6D3D0C5u);
  const uint32_t at = le32(eps, 20), length = le32(eps, 24);
  ASSERT_GT(length, 0u);
  ASSERT_LE(uint64_t(at) + length, eps.size());
  // An uncompressed preview of at most 2,000 x 2,000 pixels and a header.
  EXPECT_LE(length, 2000u * 2000u * 3u + 4096u);
  const fs::path tiff = file("preview.tif");
  spit(tiff, std::string_view(eps).substr(at, length));
  const picture p = vq::test::picture_of_file(tiff, raster_tiff);
  const double scale = zoom / 100.0;
  EXPECT_EQ(p.width, round_to_int(box.width() * scale));
  EXPECT_EQ(p.height, round_to_int(box.height() * scale));
  EXPECT_LE(std::max(p.width, p.height), 2000);
  const auto tool = vq::test::render_tool_picture(native_of(doc), zoom, 8);
  ASSERT_TRUE(tool);
  const picture_match m = vq::test::compare_with(p, tool->pixels, tool->ink.left - round_to_int(box.left * scale),
                                                 tool->ink.top - round_to_int(box.top * scale), k_edges);
  EXPECT_EQ(m.differing, 0) << m.describe();
  CVelmorantDoc& again = new_document();
  ASSERT_TRUE(again.OnOpenDocument(path.string()));
  const std::string content = native_of(doc).substr(native_of(doc).find("\\CONTENT"));
  EXPECT_EQ(native_of(again).substr(native_of(again).find("\\CONTENT")), content);
  frame.close_new_document(again);
  frame.close_new_document(doc);
}

// Save Copy As of an equation whose picture passes the pixel count says its
// size and the limit and leaves no file, where it said only that the file could
// not be saved.
TEST_F(RasterPictures, SaveCopyAsOfAPictureTooLargeSaysItsSize) {
  CVelmorantDoc& doc = new_document();
  ASSERT_TRUE(doc.OnOpenDocument((vq::test::data_dir() / "export" / "picture-9131x9902.tex").string()));
  const char* names[] = {"large.png", "large.bmp", "large.jpg", "large.gif"};
  const std::int32_t filters[] = {8, 5, 6, 7};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(doc.SaveCopyAs(file(names[i]).string(), filters[i])) << names[i];
    EXPECT_FALSE(fs::exists(file(names[i]))) << names[i];
  }
  ASSERT_EQ(notes->entries().size(), 4u);
  for (const auto& e : notes->entries()) {
    EXPECT_EQ(e.text,
              "The picture of this equation would be 9139 x 9906 pixels, more than the 89 million pixels a picture "
              "may have.\n\nLower the export resolution, or save the equation as EPS, PDF or SVG.");
  }
  // Nothing else is left in the folder (no temporary file).
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 0);
  frame.close_new_document(doc);
}

}  // namespace
