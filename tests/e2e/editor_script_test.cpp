// End to end: each script of tests/data/scripts runs through the editor's
// entry points with the renderer drawing after every command; the written
// content and the view's picture must match the golden files beside it.
// VQ_UPDATE_GOLDEN=1 writes the goldens instead (review them like code).
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "editor/first_editor_setup.h"
#include "editor/layout_check.h"
#include "platform/notifier.h"
#include "platform/recording_notifier.h"
#include "tests/e2e/editor_script.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

// The limit is inclusive: channels 48 apart still count as equal, 49 apart do not.
constexpr int k_channel_tolerance = 48;
// Of a 300 by 100 picture's 30000 pixels, up to 300 may differ.
constexpr double k_pixel_share = 0.01;

using vq::test::read_file;

// Lets unique_ptr give a surface back through cairo, which counts references, instead of through
// delete.
struct surface_deleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using surface_ptr = std::unique_ptr<cairo_surface_t, surface_deleter>;

// Cairo reports a missing or broken file through the status of an error surface, not through a
// null pointer. Turning that into null lets the caller test the result as a plain condition.
surface_ptr load_png(const fs::path& path) {
  surface_ptr s(cairo_image_surface_create_from_png(path.c_str()));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return s;
}

// Pixels whose colour differs by more than the tolerance; -1 for another size.
int64_t differing_pixels(cairo_surface_t* a, cairo_surface_t* b) {
  const int w = cairo_image_surface_get_width(a);
  const int h = cairo_image_surface_get_height(a);
  // The sizes must agree before the loop, because it walks both pictures with the width and height
  // of the first.
  if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return -1;
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  const unsigned char* pa = cairo_image_surface_get_data(a);
  const unsigned char* pb = cairo_image_surface_get_data(b);
  int64_t n = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const unsigned char* qa = pa + y * cairo_image_surface_get_stride(a) + x * 4;
      const unsigned char* qb = pb + y * cairo_image_surface_get_stride(b) + x * 4;
      // Leaves at the first channel over the limit, so a pixel counts once even if all three
      // differ. The fourth byte is not compared.
      for (int c = 0; c < 3; ++c) {
        if (std::abs(qa[c] - qb[c]) > k_channel_tolerance) {
          ++n;
          break;
        }
      }
    }
  }
  return n;
}

class EditorScripts : public ::testing::Test {
 protected:
  // These settings are shared by the whole process. The counters start from a reset so that the
  // totals checked at the end belong to this test alone.
  void SetUp() override {
    vq::platform::set_notifier(std::make_unique<vq::platform::recording_notifier>());
    first_editor_setup().done = true;
    reset_layout_check();
    layout_check().enabled = true;
  }
  // Undoes the shared state, so that tests run later in the same process do not inherit the layout
  // check or the recording notifier.
  void TearDown() override {
    reset_layout_check();
    vq::platform::reset_notifier();
  }
};

TEST_F(EditorScripts, ContentAndPictureMatchTheGoldens) {
  // Only the presence of the variable counts; setting it to 0 also switches to writing.
  const bool update = std::getenv("VQ_UPDATE_GOLDEN") != nullptr;
  const std::vector<fs::path> scripts = vq::test::data_files({"scripts"}, ".script");
  // Keeps the test from passing with an empty loop when the scripts are not found.
  ASSERT_GE(scripts.size(), 4u);
  for (const fs::path& script : scripts) {
    SCOPED_TRACE(script.filename().string());
    // Each script gets its own editor and renderer, so the order of the files does not matter.
    editor_script runner;
    ASSERT_TRUE(runner.run(read_file(script))) << runner.error;
    fs::path text_golden = script;
    text_golden.replace_extension(".vqf");
    fs::path image_golden = script;
    image_golden.replace_extension(".png");
    const fs::path image = vq::test::sandbox_dir() / (script.stem().string() + ".png");
    ASSERT_TRUE(runner.write_png(image.string()));
    // Writing skips the comparisons with the goldens, but the layout checks after the loop still
    // apply.
    if (update) {
      std::ofstream(text_golden, std::ios::binary) << runner.content();
      fs::copy_file(image, image_golden, fs::copy_options::overwrite_existing);
      continue;
    }
    EXPECT_EQ(runner.content(), read_file(text_golden));
    surface_ptr expected = load_png(image_golden);
    surface_ptr actual = load_png(image);
    ASSERT_TRUE(expected && actual) << image_golden;
    const int64_t diff = differing_pixels(expected.get(), actual.get());
    // A negative count stands for another size. It has to be caught here, as it would pass the
    // upper limit below.
    ASSERT_GE(diff, 0) << "image size differs from " << image_golden;
    const int64_t pixels = int64_t{cairo_image_surface_get_width(actual.get())} * cairo_image_surface_get_height(actual.get());
    EXPECT_LE(static_cast<double>(diff), k_pixel_share * static_cast<double>(pixels)) << diff << " pixels differ";
  }
  // After every command the partial layout and the reused picture agreed
  // with a full layout and a full redraw.
  EXPECT_GT(layout_check().checks, 0);
  // Zero mismatches carry weight only together with the line above, which proves that checks ran
  // at all.
  EXPECT_EQ(layout_check().layout_mismatches, 0);
  EXPECT_EQ(layout_check().image_mismatches, 0);
}

}  // namespace
