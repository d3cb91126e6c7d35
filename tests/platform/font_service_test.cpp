/*
 * Exercises the one font service the whole process shares, with a fake back end put in by the test
 * or with the real one and the folder named in VQ_FONT_DIR. Both the service and the variable
 * outlive a test, so the fixture puts them back. A change of the variable is followed by
 * reset_font_service before the next lookup, so that the service is set up anew from it.
 */
#include "platform/fonts/font_service.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/services/font_installed.h"
#include "platform/dc/dc.h"
#include "platform/fonts/fake_font_engine.h"
#include "tests/support/test_env.h"

namespace vq::platform {
namespace {

// Each test leaves the font folder named as the test program found it.
class FontService : public testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string because a later setenv may invalidate what getenv returned; an empty
    // optional means the variable was not set at all.
    if (const char* named = std::getenv("VQ_FONT_DIR")) named_ = named;
  }
  void TearDown() override {
    if (named_)
      ::setenv("VQ_FONT_DIR", named_->c_str(), 1);
    else
      ::unsetenv("VQ_FONT_DIR");
    // Comes after the variable is restored, so that a service made later sees the original folder.
    reset_font_service();
  }

 private:
  std::optional<std::string> named_;
};

// A test program that finds the fonts as the program does names no folder;
// one away from its build (copied, linked) names the build's.
TEST_F(FontService, ATestProgramAwayFromItsBuildNamesTheBuildsFonts) {
  EXPECT_EQ(vq::test::font_dir_to_name({}), vq::test::font_build_dir());
  EXPECT_EQ(vq::test::font_dir_to_name({"/elsewhere/fonts"}), std::nullopt);
}

TEST_F(FontService, TestsInstallTheirOwnBackEnd) {
  auto fake = std::make_unique<fake_font_engine>();
  // Ownership moves to the service below; this pointer serves only to compare addresses.
  fake_font_engine* raw = fake.get();
  set_font_service_for_tests(std::move(fake));
  EXPECT_EQ(&font_service(), raw);
  EXPECT_TRUE(::is_font_installed("VQFake"));
  EXPECT_FALSE(::is_font_installed(nullptr));
  EXPECT_FALSE(::is_font_installed(""));
  reset_font_service();
  EXPECT_NE(dynamic_cast<fake_font_engine*>(&font_service()), raw);
}

TEST_F(FontService, RegistersTheFolderNamedByTheEnvironment) {
  ::setenv("VQ_FONT_DIR", VQ_TEST_FONT_DIR, 1);
  reset_font_service();
  EXPECT_TRUE(::is_font_installed("VQSymbolTest"));
  ::unsetenv("VQ_FONT_DIR");
  reset_font_service();
  // The folder's faces must go with the service that registered them, not linger in the process.
  EXPECT_FALSE(::is_font_installed("VQSymbolTest"));
}

TEST_F(FontService, ScreenDcMeasuresTheSelectedFont) {
  set_font_service_for_tests(std::make_unique<fake_font_engine>());
  dc& screen = font_service().screen_dc();
  EXPECT_EQ(&screen, &font_service().screen_dc());
  selected_font f(screen, font_service().create_font({"VQFake", 100}));
  // The fake face's ascent is 800 of 1000 units, so 80 at height 100.
  EXPECT_EQ(screen.get_text_metrics()->ascent, 80);
}

TEST_F(FontService, ProjectFontSetIsInstalled) {
  const auto dir = vq::test::font_build_dir();
  std::error_code ec;
  ASSERT_TRUE(std::filesystem::exists(dir / "VQTimes.ttf", ec)) << "the build makes the font set before the tests";
  ::setenv("VQ_FONT_DIR", dir.c_str(), 1);
  reset_font_service();
  EXPECT_TRUE(::is_font_installed("VQTimes"));
  // Its symbol faces map byte codes through their own symbol cmap.
  const auto variable = font_service().create_font({"VQVariable2", 100});
  ASSERT_TRUE(variable);
  EXPECT_EQ(variable->family(), "VQVariable2");
  EXPECT_TRUE(variable->is_symbol_encoded());
  int glyphs = 0;
  // Counts codes 32 to 255 that have a glyph; one is enough to show that byte codes reach the
  // symbol map.
  for (std::uint16_t code = 32; code < 256; ++code) glyphs += variable->glyph_metrics_for(code) ? 1 : 0;
  EXPECT_GT(glyphs, 0);
  EXPECT_FALSE(font_service().create_font({"VQTimes", 100})->is_symbol_encoded());
}

}  // namespace
}  // namespace vq::platform
