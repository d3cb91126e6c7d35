// End to end: Ghostscript renders the EPS of every equation of the export
// corpus without error, and for the render corpus and the box fills its
// picture shows the ink of the screen renderer's picture of the same equation.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_tiff_preview.h"
#include "export/eps/eps_writer.h"
#include "platform/dc/cairo_dc.h"
#include "tests/export/eps_test_support.h"
#include "tests/export/picture_compare.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

// Both pictures are drawn at the export's own layout zoom (3200 percent, so
// that the screen lays the equation out exactly as the EPS does) and
// compared at 400 percent, each block of 8 x 8 pixels averaged.
constexpr int32_t k_zoom = 3200;
constexpr int32_t k_factor = 8;
// Wider equations are drawn at half the zoom, so no picture passes 20000 pixels.
constexpr double k_widest_picture_points = 600;
// At most this share of the ink of both pictures may lie more than one pixel
// away from ink of the other: anti-aliasing and outline rendering differ at
// edges, while a missing or misplaced character costs far more.
constexpr double k_ink_tolerance = 0.04;

struct bounding_box {
  double llx = 0, lly = 0, urx = 0, ury = 0;
};

bool parse_bounding_box(const std::string& eps, bounding_box& b) {
  std::smatch m;
  const std::regex line("%%BoundingBox: (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+)\r");
  if (!std::regex_search(eps, m, line)) return false;
  b = {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
  return true;
}

bool compared_with_screen(const fs::path& vqf) {
  return vqf.parent_path().filename() == "render" || vqf.stem() == "box_fills";
}

std::string ghostscript(const fs::path& eps, const fs::path& png, int32_t zoom) {
  return "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r" + std::to_string(72 * zoom / 100) +
         " -sFONTPATH='" + vq::test::project_font_dir().string() + "' -sOutputFile='" + png.string() + "' '" +
         eps.string() + "' > '" + png.string() + ".log' 2>&1";
}

TEST(eps_ghostscript, EveryEquationRendersLikeTheScreen) {
  vq::test::real_font_services services;
  ASSERT_EQ(vq::test::run_command("gs --version > /dev/null 2>&1"), 0) << "Ghostscript missing";
  const fs::path dir = vq::test::sandbox_dir() / "gs";
  fs::create_directories(dir);
  for (const fs::path& vqf : vq::test::export_corpus()) {
    SCOPED_TRACE(vqf.filename().string());
    ceqn_editor doc;
    ASSERT_TRUE(vq::test::load_document(doc, vqf));
    // RGB colours: the screen shows RGB, and CMYK would go through
    // Ghostscript's colour profiles.
    eps_options options;
    options.rgb_color = true;
    std::string eps;
    ASSERT_TRUE(write_eps(&doc, eps, nullptr, options));
    bounding_box bb;
    ASSERT_TRUE(parse_bounding_box(eps, bb));
    const int32_t zoom = bb.urx - bb.llx > k_widest_picture_points ? k_zoom / 2 : k_zoom;
    const fs::path eps_path = dir / (vqf.stem().string() + ".eps");
    const fs::path png = dir / (vqf.stem().string() + ".png");
    vq::test::write_file(eps_path, eps);
    ASSERT_EQ(vq::test::run_command(ghostscript(eps_path, png, zoom)), 0) << vq::test::read_file(png.string() + ".log");
    EXPECT_EQ(vq::test::read_file(png.string() + ".log"), "");
    vq::test::surface_ptr printed = vq::test::load_png(png);
    ASSERT_TRUE(printed);
    // Every glyph and template with arbitrary partners, and hostile settings:
    // the screen and the export may differ by design, but Ghostscript reads them.
    if (!compared_with_screen(vqf)) continue;

    // The screen picture's origin is the top-left of the root box's union
    // with its ink; the EPS page starts at the bounding box.
    doc.zoom = 3200;
    doc.relayout_full(doc.root);
    const myrect& b = doc.root->box;
    const myrect& e = doc.root->extent;
    const double left = std::min(b.left, b.left + e.left) / 32.0;
    const double top = std::min(b.top, b.top + e.top) / 32.0;
    const double bottom = std::max(b.bottom, b.top + e.bottom) / 32.0;
    auto screen = render_equation_picture(doc, zoom, 0);
    ASSERT_TRUE(screen);
    // Page x of a layout point: its x in points; page y: (bottom of the union) - y.
    const double scale = zoom / 100.0 / k_factor;
    const auto dx = static_cast<int32_t>(std::lround((2 * left - bb.llx) * scale));
    const auto dy = static_cast<int32_t>(std::lround((bb.ury - bottom + top) * scale));
    const vq::test::ink_mask s = vq::test::ink_of(screen->surface(), k_factor);
    const vq::test::ink_mask g = vq::test::ink_of(printed.get(), k_factor);
    ASSERT_GT(s.count(), 0);
    const vq::test::ink_difference d = vq::test::compare_ink(s, g, dx, dy, 2);
    EXPECT_LE(d.share, k_ink_tolerance) << "offset " << d.dx << "," << d.dy << " expected near " << dx << "," << dy;
    std::printf("%-34s ink difference %.4f at %d,%d (expected %d,%d)\n", vqf.filename().c_str(), d.share, d.dx,
                d.dy, dx, dy);
  }
}

}  // namespace
