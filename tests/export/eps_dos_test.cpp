// DOS EPS binaries and their TIFF preview; the integer bounding box and the
// polygon points of the box shapes.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <unistd.h>
#include <string>

#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "app/core/io/native_formats.h"
#include "core/native/native_document_io.h"
#include "export/eps/eps_dos.h"
#include "export/eps/eps_file.h"
#include "export/eps/eps_geometry.h"
#include "export/eps/eps_tiff_preview.h"
#include "export/eps/eps_writer.h"
#include "platform/dc/cairo_dc.h"
#include "tests/export/eps_test_support.h"
#include "tests/export/picture_compare.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

uint32_t le32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

class eps_dos : public ::testing::Test {
 protected:
  fs::path dir() {
    const fs::path d = vq::test::sandbox_dir() / "dos";
    fs::create_directories(d);
    return d;
  }
  vq::test::real_font_services services_;
};

TEST_F(eps_dos, HeaderWithoutPreviews) {
  const std::string eps = "%!PS-Adobe-3.0 EPSF-3.0\r";
  const fs::path path = dir() / "plain.eps";
  vq::test::write_file(path, eps);
  ASSERT_TRUE(write_dos_eps_binary(path, {}, {}));
  const std::string bytes = vq::test::read_file(path);
  ASSERT_EQ(bytes.size(), 32 + eps.size());
  EXPECT_EQ(bytes.substr(0, 4), "\xC5\xD0\xD3\xC6");
  EXPECT_EQ(le32(bytes, 4), 32u);
  EXPECT_EQ(le32(bytes, 8), eps.size());
  EXPECT_EQ(le32(bytes, 12), 32u);
  EXPECT_EQ(le32(bytes, 16), 0u);
  EXPECT_EQ(le32(bytes, 20), 32u);
  EXPECT_EQ(le32(bytes, 24), 0u);
  EXPECT_EQ(bytes.substr(28, 4), std::string("\xFF\xFF\0\0", 4));
  EXPECT_EQ(dos_eps_postscript(bytes), eps);
}

TEST_F(eps_dos, TiffPreviewOpensAndThePostScriptIsFoundAgain) {
  ceqn_editor doc;
  ASSERT_TRUE(vq::test::load_document(doc, vq::test::data_dir() / "render" / "quadratic_formula.vqf"));
  const int32_t zoom = doc.zoom;
  std::string eps;
  ASSERT_TRUE(write_eps(&doc, eps, nullptr, eps_options{}));
  const fs::path path = dir() / "preview.eps";
  const fs::path tiff = dir() / "preview.tif";
  vq::test::write_file(path, eps);
  // The preview covers the box in whole points with the margins: one pixel a
  // point at 100 percent, scaled at other zooms.
  const myrect box = compute_eps_bounding_box(doc);
  ASSERT_GT(box.width(), 90);
  for (const int32_t preview_zoom : {250, 100}) {
    SCOPED_TRACE(preview_zoom);
    ASSERT_TRUE(write_eps_tiff_preview(doc, tiff, preview_zoom));
    EXPECT_EQ(doc.zoom, zoom);
    TIFF* t = TIFFOpen(tiff.c_str(), "r");
    ASSERT_NE(t, nullptr);
    uint32_t w = 0, h = 0;
    uint16_t samples = 0;
    TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(t, TIFFTAG_IMAGELENGTH, &h);
    TIFFGetField(t, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFClose(t);
    EXPECT_EQ(samples, 3);
    EXPECT_EQ(w, static_cast<uint32_t>(std::lround(box.width() * preview_zoom / 100.0)));
    EXPECT_EQ(h, static_cast<uint32_t>(std::lround(box.height() * preview_zoom / 100.0)));
  }
  const uint32_t tiff_size = static_cast<uint32_t>(fs::file_size(tiff));
  ASSERT_TRUE(write_dos_eps_binary(path, {}, tiff));
  const std::string bytes = vq::test::read_file(path);
  EXPECT_EQ(le32(bytes, 4), 32u + tiff_size);
  EXPECT_EQ(le32(bytes, 16), 0u);
  EXPECT_EQ(le32(bytes, 20), 32u);
  EXPECT_EQ(le32(bytes, 24), tiff_size);
  EXPECT_EQ(bytes.substr(32, 2), "II");  // the TIFF follows the header
  EXPECT_EQ(dos_eps_postscript(bytes), eps);
}

TEST_F(eps_dos, PreviewPlacesTheEquationInsideItsMargins) {
  // Wide margins make a misplaced or margin-less picture plain.
  ceqn_editor doc;
  ASSERT_TRUE(read_native_document(doc, "\\INFORMATION{}\\SETTING{\\SPACING(57,2,9)\\SPACING(58,2,3)"
                                        "\\SPACING(59,2,7)\\SPACING(60,2,2)}\\CONTENT{\\B{\\C(xy)\\S(450)}}"));
  constexpr int32_t k_zoom = 400;
  const myrect box = compute_eps_bounding_box(doc);
  int32_t left = 0, top = 0;
  {
    doc.zoom = k_zoom;
    doc.relayout_full(doc.root);
    const myrect& b = doc.root->box;
    const myrect& e = doc.root->extent;
    left = std::min(b.left, b.left + e.left);
    top = std::min(b.top, b.top + e.top);
  }
  const auto screen = render_equation_picture(doc, k_zoom, 0);
  const auto preview = render_eps_preview_picture(doc, k_zoom);
  ASSERT_TRUE(screen && preview);
  EXPECT_EQ(preview->width(), box.width() * 4);
  EXPECT_EQ(preview->height(), box.height() * 4);
  const vq::test::ink_mask a = vq::test::ink_of(screen->surface());
  const vq::test::ink_mask b = vq::test::ink_of(preview->surface());
  ASSERT_GT(a.count(), 0);
  const int32_t dx = left - box.left * 4, dy = top - box.top * 4;
  ASSERT_GE(dx, 9 * 4 - 4);  // the left margin stays clear
  const vq::test::ink_difference d = vq::test::compare_ink(a, b, dx, dy, 0);
  EXPECT_LE(d.share, 0.01);
  EXPECT_EQ(b.count(), a.count());
}

// A preview may be 2,000 pixels a side and not one more: a larger box is
// previewed at the highest zoom that keeps both sides within that.
TEST(EpsPreviewZoom, APreviewMayBeTwoThousandPixelsASideAndNoMore) {
  // At 200 percent a point of the box is two pixels.
  EXPECT_EQ(eps_preview_zoom(myrect(0, 0, 1000, 500), 200), 200);
  EXPECT_EQ(eps_preview_zoom(myrect(0, 0, 500, 1000), 200), 200);
  EXPECT_EQ(eps_preview_zoom(myrect(-10, -20, 990, 480), 200), 200);
  // 1001 points: 2002 pixels at 200, 1992 at 199.
  EXPECT_EQ(eps_preview_zoom(myrect(0, 0, 1001, 500), 200), 199);
  EXPECT_EQ(eps_preview_zoom(myrect(0, 0, 500, 1001), 200), 199);
  // Rounded: 1333 points are 1999.5 pixels at 150 percent, 2000; 1334 are 2001.
  EXPECT_EQ(eps_preview_zoom(myrect(0, 0, 1333, 10), 150), 150);
  EXPECT_EQ(eps_preview_zoom(myrect(0, 0, 1334, 10), 150), 149);
  // A box of 4,951 points down is previewed at 40 percent, 1,980 pixels.
  EXPECT_EQ(eps_preview_zoom(myrect(0, 0, 4566, 4951), 200), 40);
  // A box longer than 200,000 points has no preview even at 1 percent.
  EXPECT_EQ(eps_preview_zoom(myrect(0, 0, 200000, 10), 200), 1);
  EXPECT_EQ(eps_preview_zoom(myrect(0, 0, 200100, 10), 200), 0);
}

// The preview of a box too large for 2,000 pixels a side at its zoom is drawn
// at the lower zoom, the equation scaled with it.
TEST_F(eps_dos, ALargePreviewIsDrawnAtTheLowerZoom) {
  ceqn_editor doc;
  ASSERT_TRUE(read_native_document(doc, "\\INFORMATION{}\\SETTING{}\\CONTENT{\\B{\\C(xy)\\S(450)}}"));
  const myrect box = compute_eps_bounding_box(doc);
  ASSERT_GT(box.width(), 0);
  // The zoom at which the box is 3,000 pixels wide.
  const int32_t asked = 300000 / box.width();
  const int32_t zoom = eps_preview_zoom(box, asked);
  ASSERT_LT(zoom, asked);
  const auto preview = render_eps_preview_picture(doc, asked);
  const auto lower = render_eps_preview_picture(doc, zoom);
  ASSERT_TRUE(preview && lower);
  EXPECT_LE(std::max(preview->width(), preview->height()), k_max_preview_side);
  EXPECT_EQ(preview->width(), lower->width());
  EXPECT_EQ(preview->height(), lower->height());
  const vq::test::ink_mask a = vq::test::ink_of(lower->surface());
  const vq::test::ink_mask b = vq::test::ink_of(preview->surface());
  ASSERT_GT(a.count(), 0);
  EXPECT_EQ(b.count(), a.count());
  EXPECT_EQ(vq::test::compare_ink(a, b, 0, 0, 0).share, 0.0);
}

TEST_F(eps_dos, UnreadablePreviewsAreLeftOutAndBrokenTargetsFail) {
  const fs::path path = dir() / "missing-preview.eps";
  vq::test::write_file(path, "%!PS\r");
  // An unreadable WMF leaves the TIFF out too.
  vq::test::write_file(dir() / "real.tif", "II*\0");
  ASSERT_TRUE(write_dos_eps_binary(path, dir() / "no.wmf", dir() / "real.tif"));
  const std::string bytes = vq::test::read_file(path);
  EXPECT_EQ(le32(bytes, 16), 0u);
  EXPECT_EQ(le32(bytes, 24), 0u);
  // A missing EPS: false, and nothing is created.
  EXPECT_FALSE(write_dos_eps_binary(dir() / "none.eps", {}, {}));
  EXPECT_FALSE(fs::exists(dir() / "none.eps"));
  // A folder that cannot take the temporary file: false, the EPS unchanged.
  const fs::path locked = dir() / "locked";
  fs::create_directories(locked);
  vq::test::write_file(locked / "a.eps", "%!PS\r");
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  const bool can_write_anyway = ::access(locked.c_str(), W_OK) == 0;  // running as root
  if (!can_write_anyway) {
    EXPECT_FALSE(write_dos_eps_binary(locked / "a.eps", {}, {}));
    EXPECT_EQ(vq::test::read_file(locked / "a.eps"), "%!PS\r");
  }
  fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(eps_dos, MalformedDosHeadersAreRefused) {
  EXPECT_FALSE(dos_eps_postscript("short"));
  std::string bytes = make_dos_eps("%!PS", "", "");
  EXPECT_TRUE(dos_eps_postscript(bytes));
  bytes[8] = '\x7F';  // PostScript length past the end
  EXPECT_FALSE(dos_eps_postscript(bytes));
}

TEST_F(eps_dos, IntegerBoundingBoxUsesTheRootBoxAndMargins) {
  ceqn_editor doc;
  ASSERT_TRUE(vq::test::load_document(doc, vq::test::data_dir() / "render" / "sum_row.vqf"));
  doc.zoom = 3200;
  doc.relayout_full(doc.root);
  const myrect root = doc.root->box;
  doc.zoom = 250;
  doc.relayout_full(doc.root);
  const myrect b = compute_eps_bounding_box(doc);
  EXPECT_EQ(doc.zoom, 250);
  EXPECT_EQ(b.left, static_cast<int32_t>(std::floor(root.left / 32.0 - 2)));
  EXPECT_EQ(b.top, static_cast<int32_t>(std::floor(root.top / 32.0 - 1)));
  EXPECT_EQ(b.right, static_cast<int32_t>(std::ceil(root.right / 32.0 + 2)));
  EXPECT_EQ(b.bottom, static_cast<int32_t>(std::ceil(root.bottom / 32.0 + 1)));
}

TEST(eps_geometry, RegularPolygonStartsOneStepPastTheStartAngle) {
  const auto p = regular_polygon_points(10, 20, 2, -std::numbers::pi / 2, 4);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_NEAR(p[0].first, 12, 1e-5);
  EXPECT_NEAR(p[0].second, 20, 1e-5);
  EXPECT_NEAR(p[1].first, 10, 1e-5);
  EXPECT_NEAR(p[1].second, 22, 1e-5);
  EXPECT_TRUE(regular_polygon_points(0, 0, 1, 0, 0).empty());
}

}  // namespace

namespace {

TEST_F(eps_dos, SaveTypeWritesADosEpsThatOpensAgain) {
  ceqn_editor doc;
  ASSERT_TRUE(vq::test::load_document(doc, vq::test::data_dir() / "render" / "fraction_forms.vqf"));
  const fs::path file = dir() / "saved.eps";
  vq::test::write_file(file, "");
  ASSERT_TRUE(write_eps_file(doc, file).succeeded());
  const std::string bytes = vq::test::read_file(file);
  ASSERT_EQ(bytes.substr(0, 4), "\xC5\xD0\xD3\xC6");  // "EPSIncludeTIFF" is on by default
  EXPECT_GT(le32(bytes, 24), 0u);
  const std::optional<std::string_view> eps = dos_eps_postscript(bytes);
  ASSERT_TRUE(eps);
  EXPECT_EQ(eps->substr(0, 23), "%!PS-Adobe-3.0 EPSF-3.0");
  std::string native;
  ASSERT_TRUE(read_eps_native_data(file, 1, native).succeeded());
  EXPECT_EQ(native, write_native_document(doc));
}

}  // namespace
