// Exported EPS and SVG name the program's own faces. Once tools/install-desktop has
// put the font set into the user's font folder, other programs on the desktop
// (Ghostscript, rsvg) find them through fontconfig with no help of ours, and draw
// the equation as the screen does: Greek letters, the integral, the minus and the
// root sign included.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/armour/armoured_text.h"
#include "core/model/ceq.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_tiff_preview.h"
#include "export/eps/eps_writer.h"
#include "export/svg/svg_writer.h"
#include "platform/codepage.h"
#include "platform/dc/cairo_dc.h"
#include "tests/export/eps_test_support.h"
#include "tests/export/picture_compare.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t k_zoom = 3200;
constexpr int32_t k_factor = 8;
constexpr double k_ink_tolerance = 0.04;
// beta = (integral from a to b of f dx) - root of x
constexpr const char* k_equation =
    R"(\INFORMATION{\VERSION(5, 7, 0)}\SETTING{}\CONTENT{\B{\S(81)\C(=)\T(34,0){\B{\C(f)\C(dx)}\B{\C(a)}\B{\C(b)})"
    R"(\I(0,1)}\C(-)\T(11,0){\B{\C(x)}\V(0)}}})";

class desktop_fonts : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = vq::test::sandbox_dir() / "desktop_fonts";
    fs::create_directories(dir_);
    ASSERT_TRUE(read_native_document(doc_, k_equation));
    // The user's font folder of the test's own HOME: nothing else names the faces.
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const fs::path script = vq::test::data_dir().parent_path().parent_path() / "tools" / "install-desktop";
    ASSERT_EQ(vq::test::run_command("VQ_FONT_DIR='" + vq::test::font_build_dir().string() + "' '" + script.string() +
                                    "' '" + self.string() + "' > '" + (dir_ / "install.log").string() + "' 2>&1"),
              0)
        << vq::test::read_file(dir_ / "install.log");
  }
  void TearDown() override {
    const fs::path script = vq::test::data_dir().parent_path().parent_path() / "tools" / "install-desktop";
    vq::test::run_command("'" + script.string() + "' --remove > /dev/null 2>&1");
  }

  // The screen's picture against another renderer's, laid over each other at the
  // offset of the equation's top-left corner (points) in that picture.
  double difference_from_screen(const fs::path& png, double left_at, double top_at) {
    vq::test::surface_ptr drawn = vq::test::load_png(png);
    EXPECT_TRUE(drawn) << png;
    if (!drawn) return 1.0;
    doc_.zoom = k_zoom;
    doc_.relayout_full(doc_.root);
    const myrect& b = doc_.root->box;
    const myrect& x = doc_.root->extent;
    const double left = std::min(b.left, b.left + x.left) / 32.0;
    const double top = std::min(b.top, b.top + x.top) / 32.0;
    auto screen = render_equation_picture(doc_, k_zoom, 0);
    EXPECT_TRUE(screen);
    if (!screen) return 1.0;
    const double scale = k_zoom / 100.0 / k_factor;
    const auto dx = static_cast<int32_t>(std::lround((left - left_at) * scale));
    const auto dy = static_cast<int32_t>(std::lround((top - top_at) * scale));
    const vq::test::ink_mask s = vq::test::ink_of(screen->surface(), k_factor);
    EXPECT_GT(s.count(), 0);
    return vq::test::compare_ink(s, vq::test::ink_of(drawn.get(), k_factor), dx, dy, 2).share;
  }

  vq::test::real_font_services services_;
  ceqn_editor doc_;
  fs::path dir_;
};

TEST_F(desktop_fonts, GhostscriptDrawsTheEpsLikeTheScreen) {
  eps_options options;
  options.rgb_color = true;
  std::string eps;
  ASSERT_TRUE(write_eps(&doc_, eps, nullptr, options));
  vq::test::eps_bounding_box bb;
  ASSERT_TRUE(vq::test::parse_bounding_box(eps, bb));
  const fs::path file = dir_ / "equation.eps", png = dir_ / "eps.png";
  vq::test::write_file(file, eps);
  // No font path: Ghostscript asks fontconfig.
  ASSERT_EQ(vq::test::run_command("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r" +
                                  std::to_string(72 * k_zoom / 100) + " -sOutputFile='" + png.string() + "' '" +
                                  file.string() + "' > '" + (dir_ / "gs.log").string() + "' 2>&1"),
            0)
      << vq::test::read_file(dir_ / "gs.log");
  // A layout point's page y is (bottom of the ink and box union) - y: the picture's top
  // row stands for layout y = bottom - (top of the bounding box).
  doc_.zoom = k_zoom;
  doc_.relayout_full(doc_.root);
  const myrect& b = doc_.root->box;
  const double bottom = std::max(b.bottom, b.top + doc_.root->extent.bottom) / 32.0;
  EXPECT_LE(difference_from_screen(png, bb.llx, bottom - bb.ury), k_ink_tolerance);
}

TEST_F(desktop_fonts, RsvgDrawsTheSvgLikeTheScreen) {
  std::string carrier;
  ASSERT_TRUE(armour_native_text(write_native_document(doc_), carrier));
  svg_options options;
  options.export_rate = 100;
  std::string svg;
  ASSERT_TRUE(export_svg(&doc_, carrier, svg, options));
  const fs::path file = dir_ / "equation.svg", png = dir_ / "svg.png";
  vq::test::write_file(file, vq::platform::cp1252_to_utf8(svg));
  const std::size_t at = svg.find("viewBox=\"");
  ASSERT_NE(at, std::string::npos);
  double v[4] = {0, 0, 0, 0};
  ASSERT_EQ(std::sscanf(svg.c_str() + at + 9, "%lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3]), 4);
  const double scale = k_zoom / 100.0;
  // No configuration of ours: rsvg asks fontconfig.
  ASSERT_EQ(vq::test::run_command("rsvg-convert -b white -w " + std::to_string(std::lround(v[2] * scale)) + " -h " +
                                  std::to_string(std::lround(v[3] * scale)) + " -o '" + png.string() + "' '" +
                                  file.string() + "' 2>&1"),
            0);
  EXPECT_LE(difference_from_screen(png, v[0], v[1]), k_ink_tolerance);
}

}  // namespace
