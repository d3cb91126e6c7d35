// The first editor of a process builds the importer's indexes and checks the
// fonts, once; later editors do neither.
#include <gtest/gtest.h>

#include <string>

#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"
#include "editor/first_editor_setup.h"
#include "platform/fonts/fake_font_engine.h"
#include "platform/fonts/font_service.h"
#include "platform/recording_notifier.h"
#include "tests/support/fake_services.h"

namespace {

// A global, because count_build is handed over as a plain function without state of its own. SetUp
// sets it back to zero for each test.
int g_builds = 0;
void count_build() { ++g_builds; }

class FirstEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    notes = vq::test::install_fake_services();
    reset_first_editor_setup();
    g_builds = 0;
  }
  void TearDown() override {
    // The set-up state outlives the fixture. Marking it done and dropping the builders keeps
    // editors made by later tests from checking fonts or calling count_build.
    first_editor_setup().done = true;
    first_editor_setup().index_builders.clear();
    vq::test::reset_fake_services();
  }
  vq::platform::recording_notifier* notes = nullptr;
};

TEST_F(FirstEditor, OnlyTheFirstEditorSetsUp) {
  first_editor_setup().index_builders = {&count_build, &count_build};
  get_user_settings().CheckMissingFont = 0;
  { ceqn_editor first; }
  { ceqn_editor second; }
  // Two builders ran once each. A repeat for the second editor would give 4.
  EXPECT_EQ(g_builds, 2);
  EXPECT_TRUE(notes->entries().empty());
}

TEST_F(FirstEditor, MissingFontsAreNamedOnceAndTheListIsCut) {
  ceqn_editor ed;  // the check runs here: no face of the fake engine is installed
  ASSERT_EQ(notes->count(vq::platform::recording_notifier::kind::ok), 2u);
  const std::string list = notes->entries()[0].text;
  // rfind with position 0 can match only at the very start, which makes this a prefix test.
  EXPECT_EQ(list.rfind("The following Velmorant fonts are not found.  \n\n  ", 0), 0u);
  EXPECT_NE(list.find(", ... \n\n"), std::string::npos);
  // Each name once.
  const std::string first = ed.get_font_name(3).c_str();
  const size_t at = list.find(first);
  ASSERT_NE(at, std::string::npos);
  // The comma keeps a longer name that merely begins with this one from counting as a repeat.
  EXPECT_EQ(list.find(first + ",", at + 1), std::string::npos);
  EXPECT_EQ(notes->entries()[1].text.rfind("One or more of required Velmorant fonts", 0), 0u);
}

TEST_F(FirstEditor, AnInstalledPartnerFaceTakesTheSlot) {
  auto engine = std::make_unique<vq::platform::fake_font_engine>();
  ceqn_editor probe;  // set-up done: nothing checked
  notes->clear();
  auto add = [&engine](const char* family) {
    vq::platform::fake_face f = vq::test::box_face();
    f.family = family;
    engine->add_face(f);
  };
  for (int32_t slot = 3; slot <= 47; ++slot) add(probe.get_font_name(slot).c_str());
  add("VQVariable2");
  // The lambda add holds engine by reference, so it must not be called after this move.
  vq::platform::set_font_service_for_tests(std::move(engine));
  // Renamed only after the faces were added, so the slot asks for VQVariable while the face added
  // for it by hand is VQVariable2.
  probe.get_font_name(9).assign_text("VQVariable");
  check_required_fonts(probe);
  EXPECT_TRUE(probe.get_font_name(9) == "VQVariable2");
  EXPECT_TRUE(notes->entries().empty());
}

}  // namespace
