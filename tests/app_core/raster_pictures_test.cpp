// The raster pictures of an equation, by the roads a user takes (File > Save
// Copy As through the registered writers, Edit > Copy), show the equation as
// the render tool draws it at the picture's resolution, inside the margin band,
// on white or, for a PNG, on a transparent background.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/clipboard/equation_clipboard_writer.h"
#include "batch/raster/CRasterImage.h"
#include "core/model/ceq.h"
#include "core/model/picture_margins.h"
#include "core/services/import_export_options.h"
#include "core/services/user_settings.h"
#include "editor/clipboard_hooks.h"
#include "platform/clipboard/clipboard.h"
#include "platform/fonts/font_service.h"
#include "tests/app_core/app_fixture.h"
#include "tests/support/picture_pixels.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;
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
  // A document with the text, as opening the file gives it.
  CVelmorantDoc& open(const std::string& text) {
    CVelmorantDoc& doc = new_document();
    EXPECT_EQ(doc.LoadFromNativeText(text), 1);
    return doc;
  }
};

// How closely a picture of a kind follows the render tool's: a channel may
// differ by `tolerance`, and at most `share` of the pixels by more.
struct closeness {
  int tolerance;
  double share;
};
constexpr closeness k_lossless{0, 0.0};
// JPEG blurs the edges, coloured ones most; a GIF's palette takes the nearest
// of at most 256 colours for each anti-aliased grey.
constexpr closeness k_jpeg{96, 0.005};
constexpr closeness k_gif{48, 0.001};

// `p`, which holds the margins around the tool's picture, follows it.
void expect_follows(const picture& p, const vq::test::tool_picture& tool, const myrect& margins, closeness c,
                    bool transparent, const std::string& what) {
  ASSERT_EQ(p.width, tool.pixels.width + margins.left + margins.right) << what;
  ASSERT_EQ(p.height, tool.pixels.height + margins.top + margins.bottom) << what;
  const picture_match m = vq::test::compare_with(p, tool.pixels, margins.left, margins.top, c.tolerance);
  EXPECT_LE(double(m.differing), c.share * double(m.pixels)) << what << ": " << m.describe();
  if (transparent) {
    EXPECT_EQ(m.opaque_background, 0) << what << ": " << m.describe();
    EXPECT_EQ(m.transparent_ink, 0) << what << ": " << m.describe();
  }
}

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
  const std::vector<fs::path> corpus = vq::test::picture_corpus();
  ASSERT_GE(corpus.size(), 20u);
  const std::int32_t zoom = get_export_rate();
  for (const fs::path& text_file : corpus) {
    SCOPED_TRACE(text_file.filename().string());
    const std::string text = vq::test::read_file(text_file);
    const auto tool = vq::test::render_tool_picture(text, zoom);
    ASSERT_TRUE(tool);
    CVelmorantDoc& doc = open(text);
    const myrect margins = picture_margins(doc, zoom);
    for (const kind& k : kinds) {
      get_import_export_options().PNGWhiteBackground = k.white_png ? 1 : 0;
      const fs::path path = file(k.name);
      ASSERT_TRUE(doc.SaveCopyAs(path.string(), k.filter)) << k.name;
      const picture p = vq::test::picture_of_file(path, k.format);
      expect_follows(p, *tool, margins, k.close, k.format == raster_png && !k.white_png, k.name);
    }
    frame.close_new_document(doc);
  }
}

TEST_F(RasterPictures, CopyPutsTheEquationAsTheRenderToolDrawsItOnTheClipboard) {
  const std::int32_t zoom = get_copy_rate();
  for (const fs::path& text_file : vq::test::picture_corpus()) {
    SCOPED_TRACE(text_file.filename().string());
    const std::string text = vq::test::read_file(text_file);
    const auto tool = vq::test::render_tool_picture(text, zoom);
    ASSERT_TRUE(tool);
    CVelmorantDoc& doc = open(text);
    const myrect margins = picture_margins(doc, zoom);
    ASSERT_TRUE(doc.select_all());
    ASSERT_TRUE(doc.copy_to_clipboard());
    auto& board = vq::platform::get_clipboard();
    std::vector<uint8_t> png, dib;
    ASSERT_TRUE(board.get_data("image/png", png));
    ASSERT_TRUE(board.get_data("CF_BITMAP", dib));
    const fs::path path = file("clip.png");
    spit(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    expect_follows(vq::test::picture_of_png(path), *tool, margins, k_lossless, true, "image/png");
    expect_follows(vq::test::picture_of_dib(dib), *tool, margins, k_lossless, false, "bitmap");
    frame.close_new_document(doc);
  }
}

}  // namespace
