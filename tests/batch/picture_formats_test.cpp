// Saving an equation as a BMP, JPEG, GIF or PNG picture and opening it again:
// the same native text comes back, the picture itself decodes, its size
// follows the zoom and the margins, and PNG backgrounds turn transparent.
#include <gtest/gtest.h>
#include <cairo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>

#include "batch/picture/picture_formats.h"
#include "batch/raster/CRasterImage.h"
#include "core/native/native_document_io.h"
#include "core/services/import_export_options.h"
#include "editor/ceqn_editor.h"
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

TEST_F(PictureFormats, AnEquationTooWideForAPictureSaysSo) {
  // 3,000 letters at the default export resolution: far wider than a picture may be.
  const std::size_t content = native.find("\\CONTENT");
  ASSERT_NE(content, std::string::npos);
  ceqn_editor wide;
  ASSERT_TRUE(read_native_document(wide, native.substr(0, content) + "\\CONTENT{\\B{\\C(" + std::string(3000, 'x') + ")}}"));
  for (const kind& k : k_kinds) {
    const io_result r = k.write(wide, temp_path(std::string("wide.") + k.name));
    EXPECT_FALSE(r.succeeded()) << k.name;
    EXPECT_NE(r.message.find("larger than the 20000 pixels a side a picture may have"), std::string::npos)
        << k.name << ": " << r.message;
  }
  // A failure of another cause keeps its plain message.
  ceqn_editor empty;
  EXPECT_EQ(write_png_picture_file(empty, temp_path("empty.png")).message, "");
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
  // Margins are lengths at 2 points, scaled by the zoom.
  doc.get_spacing(57) = cunit(cunit::points, 10.0f);
  doc.get_spacing(58) = cunit(cunit::points, 4.0f);
  doc.get_spacing(59) = cunit(cunit::points, 6.0f);
  doc.get_spacing(60) = cunit(cunit::points, 2.0f);
  const auto framed = render_equation_bitmap(doc, 200);
  ASSERT_TRUE(framed);
  const int32_t left = int32_t(doc.unit_to_device(doc.get_spacing(57), 2.0f) * 2.0f);
  ASSERT_GT(left, 0);
  EXPECT_EQ(framed->width(), doubled->width() + left + int32_t(doc.unit_to_device(doc.get_spacing(58), 2.0f) * 2.0f));
  EXPECT_EQ(framed->height(),
            doubled->height() + int32_t(doc.unit_to_device(doc.get_spacing(59), 2.0f) * 2.0f) +
                int32_t(doc.unit_to_device(doc.get_spacing(60), 2.0f) * 2.0f));
  EXPECT_EQ(framed->pixel(0, 0), 0xFFFFFFu);  // the margin band is white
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
TEST_F(PictureFormats, TheBackgroundColourFillsTheEquationArea) {
  std::string coloured = native;
  // The colour and the background at the end of the settings block.
  const std::size_t content = coloured.find("\\CONTENT");
  ASSERT_NE(content, std::string::npos);
  const std::size_t close = coloured.rfind('}', content);
  coloured.insert(close, "\\CLR(3,RGB-Green,1,1,0,65535,0,0,1.0,1)\r\\BKCLR(3)\r");
  ceqn_editor green;
  ASSERT_TRUE(read_native_document(green, coloured));
  ASSERT_EQ(green.background_color, 3);
  for (int32_t s = 57; s <= 60; ++s) green.get_spacing(s) = cunit(cunit::points, 4.0f);
  const auto picture = render_equation_bitmap(green, 100);
  ASSERT_TRUE(picture);
  const int32_t left = int32_t(green.unit_to_device(green.get_spacing(57), 2.0f));
  const int32_t top = int32_t(green.unit_to_device(green.get_spacing(59), 2.0f));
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
