// Saving an equation as a BMP, JPEG, GIF or PNG picture and opening it again:
// the same native text comes back, the picture itself decodes, its size
// follows the zoom and the margins, and PNG backgrounds turn transparent.
#include <gtest/gtest.h>
#include <cairo.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>

#include "batch/picture/picture_formats.h"
#include "batch/raster/CRasterImage.h"
#include "core/model/picture_limits.h"
#include "core/model/picture_margins.h"
#include "core/native/native_document_io.h"
#include "core/services/import_export_options.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_tiff_preview.h"
#include "platform/dc/cairo_dc.h"
#include "platform/fonts/font_service.h"
#include "platform/memory_profile_store.h"
#include "platform/profile_store.h"
#include "tests/batch/raster_test_images.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;
using vq::test::temp_path;

class PictureFormats : public ::testing::Test {
 protected:
  void SetUp() override {
    vq::test::install_fake_services();
    vq::platform::reset_font_service();  // the project's real fonts
    vq::platform::set_profile(std::make_unique<vq::platform::memory_profile_store>());
    reset_import_export_options();
    std::ifstream in(vq::test::data_dir() / "render" / "accent_sum.vqf", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(read_native_document(doc, text));
    native = write_native_document(doc);
  }
  void TearDown() override {
    vq::platform::reset_profile();
    reset_import_export_options();
    vq::test::reset_fake_services();
  }
  ceqn_editor doc;
  std::string native;
};

using writer = io_result (*)(ceqn_editor&, const fs::path&);
using reader = io_result (*)(const fs::path&, int32_t, std::string&);

struct kind {
  const char* name;
  writer write;
  reader read;
  int32_t format;
};
const kind k_kinds[] = {
    {"bmp", write_bmp_picture_file, read_bmp_picture_file, raster_bmp},
    {"jpg", write_jpeg_picture_file, read_jpeg_picture_file, raster_jpeg},
    {"gif", write_gif_picture_file, read_gif_picture_file, raster_gif},
    {"png", write_png_picture_file, read_png_picture_file, raster_png},
};

// What the user reads when the picture of `doc` at `zoom` would be too large.
std::string too_large_message(ceqn_editor& doc, int32_t zoom) {
  const auto [width, height] = equation_picture_size(doc, zoom, 0);
  const myrect m = picture_margins(doc, zoom);
  return "The picture of this equation would be " + std::to_string(width + m.left + m.right) + " x " +
         std::to_string(height + m.top + m.bottom) +
         " pixels, larger than the 20000 pixels a side a picture may have.\n\nLower the export resolution, or "
         "save the equation as EPS, PDF or SVG.";
}

// A picture may be 20,000 pixels wide and not one more: the margin makes up the rest.
TEST_F(PictureFormats, APictureMayBeTwentyThousandPixelsWideAndNoWider) {
  vq::platform::get_profile().write_int("VQSetting", "ExportRate", 100);
  const std::size_t content = native.find("\\CONTENT");
  ASSERT_NE(content, std::string::npos);
  ceqn_editor wide;
  ASSERT_TRUE(read_native_document(wide, native.substr(0, content) + "\\CONTENT{\\B{\\C(" + std::string(1500, 'x') + ")}}"));
  for (int32_t s = 57; s <= 60; ++s) wide.get_spacing(s) = cunit(cunit::points, 0.0f);
  const auto bare = render_equation_picture(wide, 100, 0);
  ASSERT_TRUE(bare);
  ASSERT_LT(bare->width(), 20000);
  // At 100 percent a point of margin is a pixel.
  wide.get_spacing(57) = cunit(cunit::points, float(20000 - bare->width()));
  const auto widest = temp_path("widest.png");
  ASSERT_TRUE(write_png_picture_file(wide, widest).succeeded());
  CRasterImage picture;
  ASSERT_EQ(picture.LoadFile(widest, raster_png), 1);
  EXPECT_EQ(picture.GetWidth(), 20000);
  EXPECT_EQ(picture.GetHeight(), bare->height());
  wide.get_spacing(57) = cunit(cunit::points, float(20001 - bare->width()));
  const io_result r = write_png_picture_file(wide, temp_path("wider.png"));
  EXPECT_FALSE(r.succeeded());
  EXPECT_EQ(r.message, "The picture of this equation would be 20001 x " + std::to_string(bare->height()) +
                           " pixels, larger than the 20000 pixels a side a picture may have.\n\nLower the export "
                           "resolution, or save the equation as EPS, PDF or SVG.");
}

// And 20,000 pixels tall, the top margin making up the rest.
TEST_F(PictureFormats, APictureMayBeTwentyThousandPixelsTallAndNoTaller) {
  vq::platform::get_profile().write_int("VQSetting", "ExportRate", 100);
  for (int32_t s = 57; s <= 60; ++s) doc.get_spacing(s) = cunit(cunit::points, 0.0f);
  const auto bare = render_equation_picture(doc, 100, 0);
  ASSERT_TRUE(bare);
  doc.get_spacing(59) = cunit(cunit::points, float(20000 - bare->height()));
  const auto tallest = temp_path("tallest.png");
  ASSERT_TRUE(write_png_picture_file(doc, tallest).succeeded());
  CRasterImage picture;
  ASSERT_EQ(picture.LoadFile(tallest, raster_png), 1);
  EXPECT_EQ(picture.GetWidth(), bare->width());
  EXPECT_EQ(picture.GetHeight(), 20000);
  doc.get_spacing(59) = cunit(cunit::points, float(20001 - bare->height()));
  const io_result r = write_png_picture_file(doc, temp_path("taller.png"));
  EXPECT_FALSE(r.succeeded());
  EXPECT_EQ(r.message, "The picture of this equation would be " + std::to_string(bare->width()) +
                           " x 20001 pixels, larger than the 20000 pixels a side a picture may have.\n\nLower the "
                           "export resolution, or save the equation as EPS, PDF or SVG.");
  EXPECT_FALSE(fs::exists(temp_path("taller.png")));
}

TEST_F(PictureFormats, AnEquationTooWideForAPictureSaysSo) {
  // 3,000 letters at the default export resolution: far wider than a picture may be.
  const std::size_t content = native.find("\\CONTENT");
  ASSERT_NE(content, std::string::npos);
  ceqn_editor wide;
  ASSERT_TRUE(read_native_document(wide, native.substr(0, content) + "\\CONTENT{\\B{\\C(" + std::string(3000, 'x') + ")}}"));
  for (const kind& k : k_kinds) {
    const io_result r = k.write(wide, temp_path(std::string("wide.") + k.name));
    EXPECT_FALSE(r.succeeded()) << k.name;
    EXPECT_EQ(r.message, too_large_message(wide, 200)) << k.name;
  }
  // A failure of another cause keeps its plain message.
  ceqn_editor empty;
  EXPECT_EQ(write_png_picture_file(empty, temp_path("empty.png")).message, "");
}

// A picture may have 89 million pixels in all, what the raster writers hold,
// and not one row more; the side limit stays as it was.
TEST(PictureLimits, APictureMayHave89MillionPixelsAndNotOneRowMore) {
  const std::string over_count = "more than the 89 million pixels a picture may have.";
  const std::string over_side = "larger than the 20000 pixels a side a picture may have.";
  const struct {
    int64_t width, height;
    std::string said;
  } cases[] = {
      {8900, 10000, ""},
      {8900, 10001, "The picture of this equation would be 8900 x 10001 pixels, " + over_count},
      {10001, 8900, "The picture of this equation would be 10001 x 8900 pixels, " + over_count},
      {9433, 9433, ""},
      {9434, 9434, "The picture of this equation would be 9434 x 9434 pixels, " + over_count},
      {20000, 4450, ""},
      {20000, 4451, "The picture of this equation would be 20000 x 4451 pixels, " + over_count},
      {20001, 1, "The picture of this equation would be 20001 x 1 pixels, " + over_side},
      {1, 20001, "The picture of this equation would be 1 x 20001 pixels, " + over_side},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(picture_too_large_text(c.width, c.height), c.said) << c.width << " x " << c.height;
    EXPECT_EQ(picture_too_large(c.width, c.height), !c.said.empty()) << c.width << " x " << c.height;
  }
}

// The largest of a process's resident sizes so far, in kB.
long peak_rss_kb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// An equation whose picture is within the side limit but past the count is
// refused by every writer with its size, before a pixel of it is drawn: the
// process does not grow by its pixels (four bytes each), and no file is left.
TEST_F(PictureFormats, AnEquationPastThePixelLimitIsRefusedBeforeItIsDrawn) {
  // A sum with its limits, nearly as tall as wide, at the zoom that makes its
  // picture 18,000 pixels wide: about twice the pixels a picture may have.
  std::ifstream in(vq::test::data_dir() / "render" / "sum_with_limits.vqf", std::ios::binary);
  ceqn_editor sum;
  ASSERT_TRUE(read_native_document(sum, std::string(std::istreambuf_iterator<char>(in), {})));
  const int32_t zoom = int32_t(1000 * 18000 / equation_picture_size(sum, 1000, 0).first);
  vq::platform::get_profile().write_int("VQSetting", "ExportRate", zoom);
  const auto [drawn_width, drawn_height] = equation_picture_size(sum, zoom, 0);
  const myrect m = picture_margins(sum, zoom);
  const int64_t width = drawn_width + m.left + m.right, height = drawn_height + m.top + m.bottom;
  ASSERT_LE(width, 20000);
  ASSERT_LE(height, 20000);
  ASSERT_GT(width * height, 150'000'000);
  const long before = peak_rss_kb();
  for (const kind& k : k_kinds) {
    const fs::path path = temp_path(std::string("past.") + k.name);
    const io_result r = k.write(sum, path);
    EXPECT_FALSE(r.succeeded()) << k.name;
    EXPECT_EQ(r.message, "The picture of this equation would be " + std::to_string(width) + " x " +
                             std::to_string(height) +
                             " pixels, more than the 89 million pixels a picture may have.\n\nLower the export "
                             "resolution, or save the equation as EPS, PDF or SVG.")
        << k.name;
    EXPECT_FALSE(fs::exists(path)) << k.name;
  }
  EXPECT_EQ(render_equation_bitmap(sum, zoom), nullptr);
  EXPECT_LT(peak_rss_kb() - before, 128 * 1024);
}

TEST_F(PictureFormats, AnEquationWithNothingToDrawSaysSo) {
  // A strut alone has the height of its row and no width.
  const std::size_t content = native.find("\\CONTENT");
  ASSERT_NE(content, std::string::npos);
  ceqn_editor strut;
  ASSERT_TRUE(read_native_document(strut, native.substr(0, content) + "\\CONTENT{\\B{\\MSA}}"));
  for (const kind& k : k_kinds) {
    const fs::path path = temp_path(std::string("strut.") + k.name);
    const io_result r = k.write(strut, path);
    EXPECT_FALSE(r.succeeded()) << k.name;
    EXPECT_EQ(r.message,
              "This equation has no width to draw, so it has no picture.\n\nPut something visible in it, or save it "
              "as EPS, PDF or SVG.")
        << k.name;
    EXPECT_FALSE(fs::exists(path)) << k.name;
  }
}

TEST_F(PictureFormats, EachKindOpensAgainAsTheSameEquation) {
  const auto bitmap = render_equation_bitmap(doc, 200);
  ASSERT_TRUE(bitmap);
  for (const kind& k : k_kinds) {
    const auto path = temp_path(std::string("eq.") + k.name);
    ASSERT_TRUE(k.write(doc, path).succeeded()) << k.name;
    std::string back;
    ASSERT_TRUE(k.read(path, 1, back).succeeded()) << k.name;
    EXPECT_EQ(back, native) << k.name;
    CRasterImage picture;  // still a picture of its kind
    ASSERT_EQ(picture.LoadFile(path, k.format), 1) << k.name;
    EXPECT_EQ(picture.GetWidth(), bitmap->width()) << k.name;
    EXPECT_EQ(picture.GetHeight(), bitmap->height()) << k.name;
  }
}

TEST_F(PictureFormats, PicturesWithoutDataDoNotOpen) {
  CRasterImage plain;
  vq::test::make_rgb_image(plain, 4, 4, 1);
  for (const kind& k : k_kinds) {
    if (k.format == raster_gif) continue;  // 24 bits: no GIF
    const auto path = temp_path(std::string("plain.") + k.name);
    ASSERT_EQ(plain.SaveFile(path, k.format), 1);
    std::string back = "untouched";
    EXPECT_FALSE(k.read(path, 1, back).succeeded()) << k.name;
  }
}

// A pipe named like a picture: opening it must not wait for a writer that never
// comes. Should the reader wait, the test opens the writer end to set it free.
TEST_F(PictureFormats, APipeNamedLikeAPictureIsRefusedAtOnce) {
  for (const kind& k : k_kinds) {
    const auto path = temp_path(std::string("pipe.") + k.name);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << k.name;
    auto read = std::async(std::launch::async, [&] {
      std::string back;
      return k.read(path, 1, back).succeeded();
    });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << k.name << ": the reader waits on the pipe";
      const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    EXPECT_FALSE(read.get()) << k.name;
  }
}

TEST_F(PictureFormats, SizeFollowsZoomAndMargins) {
  for (int32_t s = 57; s <= 60; ++s) doc.get_spacing(s) = cunit(cunit::points, 0.0f);
  const auto bare = render_equation_bitmap(doc, 100);
  ASSERT_TRUE(bare);
  const auto doubled = render_equation_bitmap(doc, 200);
  ASSERT_TRUE(doubled);
  EXPECT_NEAR(doubled->width(), 2 * bare->width(), bare->width() / 10) << bare->width() << " " << doubled->width();
  // Margins are lengths at 2 points, scaled by the picture's zoom: 10 and 4 points
  // across, 6 and 2 down, at 200 percent.
  doc.get_spacing(57) = cunit(cunit::points, 10.0f);
  doc.get_spacing(58) = cunit(cunit::points, 4.0f);
  doc.get_spacing(59) = cunit(cunit::points, 6.0f);
  doc.get_spacing(60) = cunit(cunit::points, 2.0f);
  const auto framed = render_equation_bitmap(doc, 200);
  ASSERT_TRUE(framed);
  EXPECT_EQ(framed->width(), doubled->width() + 20 + 8);
  EXPECT_EQ(framed->height(), doubled->height() + 12 + 4);
  EXPECT_EQ(framed->pixel(0, 0), 0xFFFFFFu);  // the margin band is white
  // A margin in percent is of the 2-point base: 500 percent is the same 10 points.
  doc.get_spacing(57) = cunit(cunit::percent, 500.0f);
  const auto in_percent = render_equation_bitmap(doc, 200);
  ASSERT_TRUE(in_percent);
  EXPECT_EQ(in_percent->width(), framed->width());
}

// Alpha of the picture's top-left pixel and the least alpha of all.
std::pair<int, int> corner_and_least_alpha(const fs::path& path) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  const auto* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  int least = 255;
  for (int y = 0; y < cairo_image_surface_get_height(s); ++y)
    for (int x = 0; x < cairo_image_surface_get_width(s); ++x)
      least = std::min<int>(least, reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24);
  const int corner = int(reinterpret_cast<const uint32_t*>(data)[0] >> 24);
  cairo_surface_destroy(s);
  return {corner, least};
}

TEST_F(PictureFormats, PngBackgroundTransparentUnlessWhiteIsAsked) {
  const auto path = temp_path("clear.png");
  ASSERT_TRUE(write_png_picture_file(doc, path).succeeded());
  EXPECT_EQ(corner_and_least_alpha(path).first, 0);
  get_import_export_options().PNGWhiteBackground = 1;
  const auto white = temp_path("white.png");
  ASSERT_TRUE(write_png_picture_file(doc, white).succeeded());
  EXPECT_EQ(corner_and_least_alpha(white).second, 255);
}

}  // namespace

namespace {

// The document's background colour fills the equation's area; the margin band
// around it stays white.
// The document with a green background (colour 3) added to its settings.
bool read_green(const std::string& native, ceqn_editor& green) {
  std::string coloured = native;
  // The colour and the background at the end of the settings block.
  const std::size_t content = coloured.find("\\CONTENT");
  if (content == std::string::npos) return false;
  const std::size_t close = coloured.rfind('}', content);
  coloured.insert(close, "\\CLR(3,RGB-Green,1,1,0,65535,0,0,1.0,1)\r\\BKCLR(3)\r");
  return read_native_document(green, coloured) && green.background_color == 3;
}

TEST_F(PictureFormats, TheBackgroundColourFillsTheEquationArea) {
  ceqn_editor green;
  ASSERT_TRUE(read_green(native, green));
  for (int32_t s = 57; s <= 60; ++s) green.get_spacing(s) = cunit(cunit::points, 4.0f);
  const auto picture = render_equation_bitmap(green, 100);
  ASSERT_TRUE(picture);
  const int32_t left = 4, top = 4;  // 4 points at 100 percent
  ASSERT_GT(left, 1);
  EXPECT_EQ(picture->pixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(picture->pixel(left, top), 0x00FF00u);  // RGB, green
  EXPECT_EQ(picture->pixel(picture->width() - 1, picture->height() - 1), 0xFFFFFFu);
  // Without a background colour the equation's area is white as well.
  const auto plain = render_equation_bitmap(doc, 100);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->pixel(0, 0), 0xFFFFFFu);
}

}  // namespace

namespace {

// The white band is the picture's, at the picture's zoom: 2 points at 200 % are 4
// pixels whether the document is viewed at 100 % or at 300 %, and the view keeps
// its zoom.
TEST_F(PictureFormats, MarginsAreThePicturesAtItsOwnZoomWhateverTheViewZoom) {
  ceqn_editor green;
  ASSERT_TRUE(read_green(native, green));
  for (int32_t s = 57; s <= 60; ++s) green.get_spacing(s) = cunit(cunit::points, 2.0f);
  green.zoom = 100;
  green.relayout_full(green.root);
  const auto bare = render_equation_picture(green, 200, 0);
  ASSERT_TRUE(bare);
  for (const int32_t view_zoom : {100, 300}) {
    green.zoom = view_zoom;
    green.relayout_full(green.root);
    const auto picture = render_equation_bitmap(green, 200);
    ASSERT_TRUE(picture) << view_zoom;
    EXPECT_EQ(picture->width(), bare->width() + 8) << view_zoom;
    EXPECT_EQ(picture->height(), bare->height() + 8) << view_zoom;
    // Whether a column (or a row) of the picture is all white, or holds the green of the equation's area.
    const auto column = [&](int32_t x, uint32_t colour) {
      bool all = true, any = false;
      for (int32_t y = 0; y < picture->height(); ++y) {
        all = all && picture->pixel(x, y) == colour;
        any = any || picture->pixel(x, y) == colour;
      }
      return colour == 0xFFFFFFu ? all : any;
    };
    const auto row = [&](int32_t y, uint32_t colour) {
      bool all = true, any = false;
      for (int32_t x = 0; x < picture->width(); ++x) {
        all = all && picture->pixel(x, y) == colour;
        any = any || picture->pixel(x, y) == colour;
      }
      return colour == 0xFFFFFFu ? all : any;
    };
    constexpr uint32_t white = 0xFFFFFFu, green_rgb = 0x00FF00u;
    const int32_t right = picture->width() - 1, bottom = picture->height() - 1;
    EXPECT_TRUE(column(3, white) && column(4, green_rgb)) << view_zoom;
    EXPECT_TRUE(column(right - 3, white) && column(right - 4, green_rgb)) << view_zoom;
    EXPECT_TRUE(row(3, white) && row(4, green_rgb)) << view_zoom;
    EXPECT_TRUE(row(bottom - 3, white) && row(bottom - 4, green_rgb)) << view_zoom;
    EXPECT_EQ(green.zoom, view_zoom);
  }
}

}  // namespace
