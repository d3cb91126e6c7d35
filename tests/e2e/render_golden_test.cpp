// End to end: the render tool lays out each native text of tests/data/render
// with the project's fonts and its PNG matches the golden image beside it,
// within a small tolerance for anti-aliasing differences.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

// A channel differing by more than this counts as a different pixel ...
constexpr int k_channel_tolerance = 48;
// ... and at most this share of the pixels may differ.
constexpr double k_pixel_share = 0.01;

// Surfaces are reference counted by cairo, so the smart pointer must release them with its
// function.
struct surface_deleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using surface_ptr = std::unique_ptr<cairo_surface_t, surface_deleter>;

surface_ptr load_png(const fs::path& path) {
  surface_ptr s(cairo_image_surface_create_from_png(path.c_str()));
  // A failed read still yields a surface object, one in an error state. Its status decides, and
  // the caller sees null.
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return s;
}

// The render tool is built beside the test programs' folder.
fs::path render_tool() {
  // Resolves the link to the running program, so the result does not depend on the working
  // directory: a test at /b/tests/t looks for /b/render.
  return fs::canonical("/proc/self/exe").parent_path().parent_path() / "render";
}

// Counts mean something only when same_size is true. For different sizes both stay 0, and 0
// differing of 0 pixels would pass the share test, so callers must check the size first.
struct comparison {
  bool same_size = false;
  int64_t differing = 0;
  int64_t pixels = 0;
};

comparison compare(cairo_surface_t* a, cairo_surface_t* b) {
  comparison c;
  const int w = cairo_image_surface_get_width(a);
  const int h = cairo_image_surface_get_height(a);
  c.same_size = w == cairo_image_surface_get_width(b) && h == cairo_image_surface_get_height(b);
  if (!c.same_size) return c;
  // Pending drawing must reach the pixel memory before it is read directly.
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  const unsigned char* pa = cairo_image_surface_get_data(a);
  const unsigned char* pb = cairo_image_surface_get_data(b);
  // Each picture keeps its own stride, since rows may be padded and equal widths do not promise
  // equal row lengths.
  const int sa = cairo_image_surface_get_stride(a);
  const int sb = cairo_image_surface_get_stride(b);
  c.pixels = static_cast<int64_t>(w) * h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const unsigned char* qa = pa + y * sa + x * 4;
      const unsigned char* qb = pb + y * sb + x * 4;
      for (int ch = 0; ch < 3; ++ch) {
        if (std::abs(qa[ch] - qb[ch]) > k_channel_tolerance) {
          ++c.differing;
          // One channel over the limit settles the pixel, so it is counted once.
          break;
        }
      }
    }
  }
  return c;
}

std::vector<fs::path> golden_cases() { return vq::test::data_files({"render"}, ".vqf"); }

TEST(render_golden, RowsMatchTheirGoldenImages) {
  const fs::path tool = render_tool();
  ASSERT_TRUE(fs::exists(tool)) << "build the render tool first: " << tool;
  const std::vector<fs::path> cases = golden_cases();
  // A wrong data folder would otherwise give an empty loop and a passing test.
  ASSERT_GE(cases.size(), 3u);
  for (const fs::path& text : cases) {
    SCOPED_TRACE(text.filename().string());
    fs::path golden = text;
    golden.replace_extension(".png");
    const fs::path out = vq::test::sandbox_dir() / (text.stem().string() + ".png");
    // The single quotes keep a file path with spaces in one piece for the shell. Standard error is
    // not redirected, so the tool's messages show up in the test log.
    const std::string command = tool.string() + " --zoom 400 '" + text.string() + "' '" +
                                out.string() + "' > /dev/null";
    // Zero means that the shell ran and the tool exited with 0. Stopping here avoids comparing a
    // picture that was not written.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    surface_ptr expected = load_png(golden);
    surface_ptr actual = load_png(out);
    ASSERT_TRUE(expected) << golden;
    ASSERT_TRUE(actual) << out;
    const comparison c = compare(expected.get(), actual.get());
    ASSERT_TRUE(c.same_size) << "image size differs from " << golden;
    EXPECT_LE(static_cast<double>(c.differing), k_pixel_share * static_cast<double>(c.pixels))
        << c.differing << " of " << c.pixels << " pixels differ; new image kept at " << out;
  }
}

// Broken input must give both a failing exit status and no output file.
TEST(render_golden, RefusesBrokenInput) {
  const fs::path tool = render_tool();
  // Without this check a missing tool would also give a non-zero status and look like a refusal.
  ASSERT_TRUE(fs::exists(tool)) << tool;
  const fs::path bad = vq::test::sandbox_dir() / "broken.vqf";
  {
    FILE* f = std::fopen(bad.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // Neither the box nor its brace is closed, so the text ends in the middle of the structure.
    std::fputs("\\B{\\C(a)", f);
    // Closing writes out the buffered text; the tool, a separate process, must find it on disk.
    std::fclose(f);
  }
  const fs::path out = vq::test::sandbox_dir() / "broken.png";
  const std::string command = tool.string() + " '" + bad.string() + "' '" + out.string() + "' 2> /dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
