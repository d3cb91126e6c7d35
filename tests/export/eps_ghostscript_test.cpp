// End to end: Ghostscript renders the EPS of every equation of the export
// corpus without error, and for the render corpus and the box fills its
// picture shows the ink of the screen renderer's picture of the same equation.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "core/model/ceq.h"
#include "core/native/native_document_io.h"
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

using vq::test::parse_bounding_box;
using bounding_box = vq::test::eps_bounding_box;

bool compared_with_screen(const fs::path& vqf) {
  return vqf.parent_path().filename() == "render" || vqf.stem() == "box_fills";
}

// One Ghostscript run for many files (its start-up dominates): page i of the
// run is written to <prefix>NNN.png, NNN = i counted from 1.
std::string ghostscript(const std::vector<fs::path>& eps, const fs::path& prefix, int32_t zoom) {
  std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r" +
                        std::to_string(72 * zoom / 100) + " -sFONTPATH='" +
                        vq::test::project_font_dir().string() + "' -sOutputFile='" + prefix.string() + "%03d.png'";
  for (const fs::path& p : eps) command += " '" + p.string() + "'";
  return command + " > '" + prefix.string() + ".log' 2>&1";
}

fs::path page(const fs::path& prefix, size_t index) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%03zu", index + 1);
  return prefix.string() + digits + ".png";
}

struct exported {
  fs::path vqf;
  fs::path eps;
  std::string text;
  int32_t zoom = k_zoom;
  size_t page = 0;
};

TEST(eps_ghostscript, EveryEquationRendersLikeTheScreen) {
  vq::test::real_font_services services;
  ASSERT_EQ(vq::test::run_command("gs --version > /dev/null 2>&1"), 0) << "Ghostscript missing";
  const fs::path dir = vq::test::sandbox_dir() / "gs";
  fs::create_directories(dir);
  std::vector<exported> files;
  std::vector<fs::path> batches[2];  // full zoom, half zoom
  for (const fs::path& vqf : vq::test::export_corpus()) {
    SCOPED_TRACE(vqf.filename().string());
    ceqn_editor doc;
    ASSERT_TRUE(vq::test::load_document(doc, vqf));
    // RGB colours: the screen shows RGB, and CMYK would go through
    // Ghostscript's colour profiles.
    eps_options options;
    options.rgb_color = true;
    exported e;
    e.vqf = vqf;
    ASSERT_TRUE(write_eps(&doc, e.text, nullptr, options));
    bounding_box bb;
    ASSERT_TRUE(parse_bounding_box(e.text, bb));
    const bool wide = bb.urx - bb.llx > k_widest_picture_points;
    e.zoom = wide ? k_zoom / 2 : k_zoom;
    e.eps = dir / (vqf.stem().string() + ".eps");
    vq::test::write_file(e.eps, e.text);
    e.page = batches[wide].size();
    batches[wide].push_back(e.eps);
    files.push_back(std::move(e));
  }
  for (int wide = 0; wide < 2; ++wide) {
    if (batches[wide].empty()) continue;
    const fs::path prefix = dir / (wide ? "half-" : "full-");
    ASSERT_EQ(vq::test::run_command(ghostscript(batches[wide], prefix, wide ? k_zoom / 2 : k_zoom)), 0)
        << vq::test::read_file(prefix.string() + ".log");
    EXPECT_EQ(vq::test::read_file(prefix.string() + ".log"), "");
  }
  for (const exported& e : files) {
    SCOPED_TRACE(e.vqf.filename().string());
    const fs::path png = page(dir / (e.zoom == k_zoom ? "full-" : "half-"), e.page);
    vq::test::surface_ptr printed = vq::test::load_png(png);
    ASSERT_TRUE(printed) << png;
    // Every glyph and template with arbitrary partners, and hostile settings:
    // the screen and the export may differ by design, but Ghostscript reads them.
    if (!compared_with_screen(e.vqf)) continue;
    ceqn_editor doc;
    ASSERT_TRUE(vq::test::load_document(doc, e.vqf));
    const int32_t zoom = e.zoom;
    bounding_box bb;
    ASSERT_TRUE(parse_bounding_box(e.text, bb));

    // The screen picture's origin is the top-left of the root box's union
    // with its ink; the EPS page starts at the bounding box.
    doc.zoom = 3200;
    doc.relayout_full(doc.root);
    const myrect& b = doc.root->box;
    const myrect& x = doc.root->extent;
    const double left = std::min(b.left, b.left + x.left) / 32.0;
    const double top = std::min(b.top, b.top + x.top) / 32.0;
    const double bottom = std::max(b.bottom, b.top + x.bottom) / 32.0;
    auto screen = render_equation_picture(doc, zoom, 0);
    ASSERT_TRUE(screen);
    // Page x of a layout point: its x in points; page y: (bottom of the union) - y.
    const double scale = zoom / 100.0 / k_factor;
    const auto dx = static_cast<int32_t>(std::lround((left - bb.llx) * scale));
    const auto dy = static_cast<int32_t>(std::lround((bb.ury - bottom + top) * scale));
    const vq::test::ink_mask s = vq::test::ink_of(screen->surface(), k_factor);
    const vq::test::ink_mask g = vq::test::ink_of(printed.get(), k_factor);
    ASSERT_GT(s.count(), 0);
    const vq::test::ink_difference d = vq::test::compare_ink(s, g, dx, dy, 2);
    EXPECT_LE(d.share, k_ink_tolerance) << "offset " << d.dx << "," << d.dy << " expected near " << dx << "," << dy;
    std::printf("%-34s ink difference %.4f at %d,%d (expected %d,%d)\n", e.vqf.filename().c_str(), d.share, d.dx,
                d.dy, dx, dy);
  }
}

TEST(eps_ghostscript, InkLeftOfAndAboveTheRootBoxStaysInsideTheBoundingBox) {
  // Symbol 676 reaches left of its box; z is nudged up and left out of the
  // root box; no margins.
  vq::test::real_font_services services;
  ceqn_editor doc;
  ASSERT_TRUE(read_native_document(doc, "\\INFORMATION{}\\SETTING{\\SPACING(57,2,0)\\SPACING(58,2,0)"
                                        "\\SPACING(59,2,0)\\SPACING(60,2,0)}\\CONTENT{\\B{\\S(676)\\C(xyz)}}"));
  ceq* z = doc.root->child->next->next->next;
  ASSERT_EQ(z->value, 'z');
  z->nudge.set(-900, -700);  // nudged in the editor
  doc.nudges.add(z);
  std::string eps;
  ASSERT_TRUE(write_eps(&doc, eps, nullptr, eps_options{}));
  bounding_box declared;
  ASSERT_TRUE(parse_bounding_box(eps, declared));
  const fs::path dir = vq::test::sandbox_dir() / "gs";
  fs::create_directories(dir);
  const fs::path file = dir / "overhang.eps";
  vq::test::write_file(file, eps);
  // The bbox device measures the ink in the EPS page's own coordinates,
  // moved by 200 points so that none falls below the device's origin.
  const fs::path log = dir / "overhang.bbox";
  ASSERT_EQ(vq::test::run_command("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox -sFONTPATH='" +
                                  vq::test::project_font_dir().string() + "' -c '200 200 translate' -f '" +
                                  file.string() + "' > '" + log.string() + "' 2>&1"),
            0);
  std::smatch m;
  const std::string text = vq::test::read_file(log);
  ASSERT_TRUE(std::regex_search(text, m, std::regex("%%HiResBoundingBox: (\\S+) (\\S+) (\\S+) (\\S+)"))) << text;
  const double llx = std::stod(m[1]) - 200, lly = std::stod(m[2]) - 200;
  const double urx = std::stod(m[3]) - 200, ury = std::stod(m[4]) - 200;
  EXPECT_GE(llx, declared.llx - 0.1) << text;
  EXPECT_GE(lly, declared.lly - 0.1) << text;
  EXPECT_LE(urx, declared.urx + 0.1) << text;
  EXPECT_LE(ury, declared.ury + 0.1) << text;
  // The nudged z is the leftmost ink, at the box's left edge.
  EXPECT_LT(llx, declared.llx + 1) << text;
}

}  // namespace
