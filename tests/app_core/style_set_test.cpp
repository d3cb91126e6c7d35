// Style sets and the default settings file; the missing-font check with its partners.
#include <filesystem>

#include "app/core/context/app_context.h"
#include "core/model/ceqn_settings_hook.h"
#include "core/services/font_installed.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "core/services/user_data_folders.h"
#include "platform/fonts/fake_font_engine.h"
#include "platform/fonts/font_service.h"
#include "tests/app_core/app_fixture.h"

namespace {

namespace fs = std::filesystem;
using vq::test::AppCoreTest;
using vq::test::sample_native;

using StyleSets = AppCoreTest;

// Settings travel from one document through a file to others: SaveDefaultSettings writes it into
// the style sets folder, new documents start from it, and ApplyStyleSetFile lays it over an
// existing document without touching its equation. The missing-font tests then fill a document's
// font slots, run CheckMissingFonts and read the resulting messages from the recorded notes. That
// check depends on the list built by load_installed_fonts, so the list has to be loaded again
// whenever the faces change.
TEST_F(StyleSets, SaveDefaultsThenApplyToAnotherDocument) {
  CVelmorantDoc& source = new_document();
  // This spacing and the font name below serve as markers: both are looked for later in the
  // target, which can get them only by way of the saved file.
  source.get_spacing(5) = cunit(2, 7.5f);
  source.get_font_name(20).assign_text("VQFake");
  ASSERT_TRUE(source.SaveDefaultSettings());
  const fs::path file = get_style_sets_folder() / k_settings_file_name;
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(slurp(file).find("\\CONTENT"), std::string::npos);  // settings only
  EXPECT_EQ(new_document().get_spacing(5), cunit(2, 7.5f)) << "new documents take the saved settings";

  CVelmorantDoc& target = new_document();
  ASSERT_EQ(target.LoadFromNativeText(sample_native("keep")), 1);
  // The chained assignment sets the target's background and keeps the same 3 for the comparison
  // after the style set is applied.
  const std::int32_t background = target.background_color = 3;
  const std::int32_t colours = target.colors.get_count();
  ASSERT_TRUE(target.ApplyStyleSetFile(file.string()));
  EXPECT_EQ(target.get_spacing(5), cunit(2, 7.5f));
  EXPECT_STREQ(target.get_font_name(20).data(), "VQFake");
  // Its equation, colours and background stay; it is modified.
  EXPECT_NE(native_of(target).find("\\C(keep)"), std::string::npos);
  EXPECT_EQ(target.background_color, background);
  EXPECT_EQ(target.colors.get_count(), colours);
  EXPECT_TRUE(target.IsModified());
  EXPECT_EQ(target.modified, 1);
  EXPECT_EQ(target.autosave_pending, 1);
}

TEST_F(StyleSets, TheTargetDocumentIsTheOneLaidOut) {
  CVelmorantDoc& active = new_document();
  CVelmorantDoc& target = new_document();
  // The other document is made active on purpose: if applying worked on the active document
  // instead of its own, the wrong view would redraw and the wrong document would be marked
  // modified.
  get_app_context().active_document = &active;
  ASSERT_TRUE(target.SaveDefaultSettings());
  // Views are taken in the order their documents were created, 0 for active and 1 for target.
  // Counting starts after the save, so just the redraws of the apply are measured.
  const int active_redraws = frame.views[0]->redraws;
  const int target_redraws = frame.views[1]->redraws;
  ASSERT_TRUE(target.ApplyStyleSetFile((get_style_sets_folder() / k_settings_file_name).string()));
  EXPECT_EQ(frame.views[0]->redraws, active_redraws);
  EXPECT_GT(frame.views[1]->redraws, target_redraws);
  EXPECT_FALSE(active.IsModified());
}

TEST_F(StyleSets, FilesShorterThan1500BytesAreRefused) {
  CVelmorantDoc& doc = new_document();
  ASSERT_TRUE(doc.SaveDefaultSettings());
  const std::string text = slurp(get_style_sets_folder() / k_settings_file_name);
  // Without this check substr could return less than asked, and the two cut files would no longer
  // sit on either side of the limit.
  ASSERT_GT(text.size(), 1500u);
  spit(file("short.vqs"), text.substr(0, 1499));
  // One byte decides: 1499 bytes are refused and 1500 accepted, even though this text is cut off
  // before its end.
  spit(file("enough.vqs"), text.substr(0, 1500));
  CVelmorantDoc& target = new_document();
  EXPECT_FALSE(target.ApplyStyleSetFile(file("short.vqs").string()));
  // A refused file must leave the document unmodified as well as report the error.
  EXPECT_FALSE(target.IsModified());
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, "The specified StyleSet file is not found or invalid.\n\n   " +
                                          file("short.vqs").string() + "   \n");
  EXPECT_TRUE(target.ApplyStyleSetFile(file("enough.vqs").string()));
  EXPECT_TRUE(target.IsModified());
  EXPECT_FALSE(target.ApplyStyleSetFile(file("missing.vqs").string()));
  // The short file gave one message, the accepted file none and the missing file one more, hence
  // two.
  EXPECT_EQ(notes->entries().size(), 2u);
}

class MissingFonts : public AppCoreTest {
 protected:
  // Adds one face from each partner pair to the fake service, then loads the list last so that it
  // includes both. The base SetUp has to run first, since the cast is unchecked and relies on the
  // installed service being the fake engine.
  void SetUp() override {
    AppCoreTest::SetUp();
    auto& fonts = static_cast<vq::platform::fake_font_engine&>(vq::platform::font_service());
    for (const char* name : {"VQVariable2", "VQa Variable"}) {
      vq::platform::fake_face f = vq::platform::default_fake_face();
      f.family = name;
      fonts.add_face(f);
    }
    load_installed_fonts();
  }
  // Puts the installed VQFake in all 48 slots before applying the given names, so a report can
  // come only from the slots a test lists.
  CVelmorantDoc& document_with(std::initializer_list<std::pair<int, const char*>> slots) {
    CVelmorantDoc& doc = new_document();
    for (int i = 0; i < 48; ++i) doc.get_font_name(i).assign_text("VQFake");
    for (const auto& [slot, name] : slots) doc.get_font_name(slot).assign_text(name);
    return doc;
  }
  // Returns the first message, or an empty string when nothing was reported, so a failed
  // expectation prints a plain difference instead of reading past the end.
  std::string report() const {
    return notes->entries().empty() ? std::string() : notes->entries()[0].text;
  }
};

// Substitution works in both directions: a name without the 2 finds the one with it, and the
// reverse. The slot itself is rewritten, yet the document does not count as modified.
TEST_F(MissingFonts, PartnersStandInSilently) {
  CVelmorantDoc& doc = document_with({{9, "VQVariable"}, {30, "VQa Variable2"}});
  doc.CheckMissingFonts();
  EXPECT_STREQ(doc.get_font_name(9).data(), "VQVariable2");
  EXPECT_STREQ(doc.get_font_name(30).data(), "VQa Variable");
  EXPECT_TRUE(notes->entries().empty());
  EXPECT_FALSE(doc.IsModified());
}

// The name left by the reader comes first, followed by the slots in order. Slots 4 and 5 share a
// name that is listed once, and Gone0 and Gone2 never appear. "VQVariable Bold" is still reported
// although VQVariable2 is installed.
TEST_F(MissingFonts, EachMissingNameOnceAndSlotsZeroToTwoNever) {
  CVelmorantDoc& doc =
      document_with({{0, "Gone0"}, {2, "Gone2"}, {4, "VQVariable Bold"}, {5, "VQVariable Bold"},
                     {6, "Other"}});
  get_run_state().missing_fonts = "FromReader";
  doc.CheckMissingFonts();
  ASSERT_EQ(notes->entries().size(), 2u);
  EXPECT_EQ(report(),
            "The following fonts are used in this docoument but not found in the current "
            "system.  \n\n  FromReader, VQVariable Bold, Other \n\n");
  // Comparing rfind from position 0 with 0 tests that the second message starts with this text.
  EXPECT_EQ(notes->entries()[1].text.rfind("One or more of used fonts are not found", 0), 0u);
}

TEST_F(MissingFonts, ALongReportIsCut) {
  CVelmorantDoc& doc = new_document();
  for (int i = 0; i < 48; ++i) {
    // A name with a one-digit number has 21 characters, 23 with its separator: five names make 115
    // and six make 138. The cut therefore falls after a whole name, and "..." stands for the rest.
    doc.get_font_name(i).assign_text(("Missing Face Number " + std::to_string(i)).c_str());
  }
  doc.CheckMissingFonts();
  // Slots 3 to 8: the sixth name takes the text past 120 characters.
  EXPECT_EQ(report(),
            "The following fonts are used in this docoument but not found in the current "
            "system.  \n\n  Missing Face Number 3, Missing Face Number 4, Missing Face Number 5, "
            "Missing Face Number 6, Missing Face Number 7, Missing Face Number 8, ... \n\n");
}

TEST_F(MissingFonts, OffBySettingOrInAnEmbeddingLaunch) {
  CVelmorantDoc& doc = document_with({{9, "Gone"}});
  get_user_settings().CheckMissingFont = 0;
  doc.CheckMissingFonts();
  EXPECT_TRUE(notes->entries().empty());
  // The setting is switched on again so that the second silence can come only from the embedding
  // launch.
  get_user_settings().CheckMissingFont = 1;
  set_ole_launch();
  doc.CheckMissingFonts();
  EXPECT_TRUE(notes->entries().empty());
}

TEST_F(MissingFonts, AnyNonEmptyListIsSearched) {
  // The list of one family (the fake service's substitute face only).
  vq::platform::set_font_service_for_tests(std::make_unique<vq::platform::fake_font_engine>());
  // Replacing the service does not by itself show that the list changed; this load rebuilds it
  // from the new engine before the lookups.
  ASSERT_TRUE(load_installed_fonts());
  EXPECT_TRUE(is_font_installed("VQFake"));
  EXPECT_FALSE(is_font_installed("Other"));
  // Empty and null names are valid arguments and count as not installed.
  EXPECT_FALSE(is_font_installed(""));
  EXPECT_FALSE(is_font_installed(nullptr));
}

TEST_F(MissingFonts, FacesWithAMetricTwinCountAsInstalledWithIt) {
  // Start-up loads the list: the faces the font service answers by their twins
  // ("Times New Roman" by "Liberation Serif") must not turn up as missing.
  auto engine = std::make_unique<vq::platform::fake_font_engine>();
  vq::platform::fake_face serif = vq::platform::default_fake_face();
  serif.family = "Liberation Serif";
  engine->add_face(serif);
  // The face is added before this move, because ownership passes to the service and the local
  // pointer is null afterwards.
  vq::platform::set_font_service_for_tests(std::move(engine));
  ASSERT_TRUE(load_installed_fonts());
  EXPECT_TRUE(is_font_installed("Times New Roman"));
  EXPECT_TRUE(is_font_installed("Liberation Serif"));
  EXPECT_FALSE(is_font_installed("Arial"));  // its twin is not there
}

}  // namespace
