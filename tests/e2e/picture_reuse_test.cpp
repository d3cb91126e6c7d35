// The renderer's shortcuts leave exactly the pictures of its full path: each
// script runs once on images that track what they paint (only that is copied
// to the previous picture, and kept pixels are put back from it instead of
// being cleared around) and once on images that do not (the whole picture is
// copied, the changed area cleared rectangle by rectangle).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/first_editor_setup.h"
#include "editor/layout_check.h"
#include "platform/dc/cairo_dc.h"
#include "platform/notifier.h"
#include "platform/recording_notifier.h"
#include "tests/e2e/editor_script.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

class untracked_image : public vq::platform::cairo_dc {
 public:
  using cairo_dc::cairo_dc;
  void reset_damage() override {}
  std::optional<vq::platform::irect> damage() const override { return std::nullopt; }
};

using vq::test::read_file;

class PictureReuse : public ::testing::Test {
 protected:
  void SetUp() override {
    vq::platform::set_notifier(std::make_unique<vq::platform::recording_notifier>());
    first_editor_setup().done = true;
    reset_layout_check();
  }
  void TearDown() override {
    reset_layout_check();
    vq::platform::reset_notifier();
  }
};

TEST_F(PictureReuse, ShortcutsLeaveThePicturesOfTheFullPath) {
  const std::vector<fs::path> scripts = vq::test::data_files({"scripts"}, ".script");
  ASSERT_GE(scripts.size(), 4u);
  for (const fs::path& script : scripts) {
    SCOPED_TRACE(script.filename().string());
    const std::string text = read_file(script);
    editor_script tracked;
    ASSERT_TRUE(tracked.run(text)) << tracked.error;
    editor_script full([](int32_t w, int32_t h) -> std::unique_ptr<vq::platform::dc> {
      return std::make_unique<untracked_image>(w, h);
    });
    ASSERT_TRUE(full.run(text)) << full.error;
    ASSERT_EQ(tracked.picture_digests.size(), full.picture_digests.size());
    for (size_t i = 0; i < full.picture_digests.size(); ++i) {
      EXPECT_EQ(tracked.picture_digests[i], full.picture_digests[i])
          << (i % 2 ? "previous picture" : "current image") << " after render " << i / 2;
    }
  }
}

}  // namespace
