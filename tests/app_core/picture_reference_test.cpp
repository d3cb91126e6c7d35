// Save Copy As PNG held to references made without the picture code it shares
// with the render tool (the ink bounds, the picture's size, the plain drawing
// walk, the margins): the margins by the test's own arithmetic from the
// lengths the document sets, and the ink as Ghostscript draws the EPS of the
// same equation at the same resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/model/cunit.h"
#include "core/services/import_export_options.h"
#include "platform/fonts/font_service.h"
#include "tests/app_core/app_fixture.h"
#include "tests/support/picture_pixels.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;
using vq::test::picture;

// The zoom of exported pictures, as the options set it: two pixels a point.
constexpr std::int32_t k_zoom = 200;
// Spacings 57-60 (left, right, top, bottom margins), in points.
constexpr float k_left = 2.75f, k_right = 5.0f, k_top = 2.0f, k_bottom = 4.0f;
// The margins in pixels at that zoom, whole pixels cut off: 5.5, 10, 4 and 8.
const myrect k_margins(5, 4, 10, 8);

constexpr std::int32_t k_png_filter = 8, k_eps_filter = 3;

class PictureReference : public vq::test::AppCoreTest {
 protected:
  void SetUp() override {
    AppCoreTest::SetUp();
    vq::platform::reset_font_service();  // the project's real fonts
    profile->write_int("VQSetting", "ExportRate", k_zoom);
    get_import_export_options().PNGWhiteBackground = 1;
  }

  // A document of a render corpus equation, its margins the ones above.
  CVelmorantDoc& document_of(const std::string& name) {
    text_ = vq::test::read_file(vq::test::data_dir() / "render" / name);
    CVelmorantDoc& doc = new_document();
    EXPECT_EQ(doc.LoadFromNativeText(text_), 1);
    const float sides[] = {k_left, k_right, k_top, k_bottom};
    for (int k = 0; k < 4; ++k) doc.get_spacing(57 + k) = cunit(cunit::points, sides[k]);
    return doc;
  }

  std::string text_;
};

const char* const k_equations[] = {"quadratic_formula.vqf", "sum_row.vqf", "nested_scripts.vqf"};

// The PNG is the render tool's picture at the stated zoom inside the margins
// the document's lengths make, pixel for pixel.
TEST_F(PictureReference, SaveCopyAsPngKeepsTheMarginsTheDocumentSets) {
  for (const char* name : k_equations) {
    SCOPED_TRACE(name);
    CVelmorantDoc& doc = document_of(name);
    const auto tool = vq::test::render_tool_picture(text_, k_zoom, 0);
    ASSERT_TRUE(tool);
    const fs::path path = file("margins.png");
    ASSERT_TRUE(doc.SaveCopyAs(path.string(), k_png_filter));
    EXPECT_TRUE(vq::test::framed_like(vq::test::picture_of_png(path), *tool, k_margins, vq::test::k_lossless,
                                      false));
    frame.close_new_document(doc);
  }
}

// Where a picture has ink: a channel below half.
bool dark(const vq::test::rgb_pixel& p) { return std::min({p.r, p.g, p.b}) < 128; }

struct ink_extent {
  std::int32_t left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;  // right and bottom past the ink
  std::int32_t width() const { return right - left; }
  std::int32_t height() const { return bottom - top; }
};
ink_extent ink_of(const picture& p) {
  ink_extent e;
  for (std::int32_t y = 0; y < p.height; ++y) {
    for (std::int32_t x = 0; x < p.width; ++x) {
      if (!dark(p.at(x, y))) continue;
      e.left = std::min(e.left, x), e.top = std::min(e.top, y);
      e.right = std::max(e.right, x + 1), e.bottom = std::max(e.bottom, y + 1);
    }
  }
  return e;
}

// The share of `a`'s ink (its extent's top-left on `b`'s) with no ink of `b`
// within `reach` pixels.
double ink_apart(const picture& a, const ink_extent& ea, const picture& b, const ink_extent& eb, std::int32_t reach) {
  std::int64_t ink = 0, apart = 0;
  for (std::int32_t y = ea.top; y < ea.bottom; ++y) {
    for (std::int32_t x = ea.left; x < ea.right; ++x) {
      if (!dark(a.at(x, y))) continue;
      ++ink;
      bool near = false;
      for (std::int32_t dy = -reach; dy <= reach && !near; ++dy) {
        for (std::int32_t dx = -reach; dx <= reach && !near; ++dx) {
          const std::int32_t bx = x - ea.left + eb.left + dx, by = y - ea.top + eb.top + dy;
          near = bx >= 0 && by >= 0 && bx < b.width && by < b.height && dark(b.at(bx, by));
        }
      }
      if (!near) ++apart;
    }
  }
  return ink == 0 ? 1.0 : static_cast<double>(apart) / static_cast<double>(ink);
}

// The PNG's ink is the ink Ghostscript draws from the EPS of the same equation
// at the same resolution. Both are laid out at the EPS's own zoom (32 times
// the normal size), where the two draw an equation of letters, scripts,
// stretched fences and a matrix alike: as wide and as tall within two pixels,
// each stroke within a pixel of the other's; and the PNG's ink lies inside its
// margins. (Rules, radicals and fraction bars are drawn apart by design.)
TEST_F(PictureReference, SaveCopyAsPngDrawsTheInkGhostscriptDrawsFromTheEps) {
  ASSERT_EQ(std::system("gs --version > /dev/null 2>&1"), 0) << "Ghostscript missing";
  constexpr std::int32_t zoom = 3200;
  profile->write_int("VQSetting", "ExportRate", zoom);
  const myrect margins(88, 64, 160, 128);  // the lengths above at 32 pixels a point
  for (const char* name : {"nested_scripts.vqf", "matrix_parens.vqf"}) {
    SCOPED_TRACE(name);
    CVelmorantDoc& doc = document_of(name);
    const fs::path png = file("ink.png"), eps = file("ink.eps"), drawn = file("ink-gs.png");
    ASSERT_TRUE(doc.SaveCopyAs(png.string(), k_png_filter));
    ASSERT_TRUE(doc.SaveCopyAs(eps.string(), k_eps_filter));
    frame.close_new_document(doc);
    const std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -dTextAlphaBits=4 "
                                "-dGraphicsAlphaBits=4 -r" + std::to_string(72 * zoom / 100) + " -sFONTPATH='" +
                                vq::test::font_build_dir().string() + "' -sOutputFile='" + drawn.string() + "' '" +
                                eps.string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const picture saved = vq::test::picture_of_png(png), reference = vq::test::picture_of_png(drawn);
    const ink_extent s = ink_of(saved), r = ink_of(reference);
    ASSERT_GT(r.width(), 0);
    EXPECT_NEAR(s.width(), r.width(), 2);
    EXPECT_NEAR(s.height(), r.height(), 2);
    EXPECT_LT(ink_apart(saved, s, reference, r, 1), 0.005);
    EXPECT_LT(ink_apart(reference, r, saved, s, 1), 0.005);
    EXPECT_GE(s.left, margins.left);
    EXPECT_GE(s.top, margins.top);
    EXPECT_LE(s.right, saved.width - margins.right);
    EXPECT_LE(s.bottom, saved.height - margins.bottom);
  }
}

}  // namespace
