/*
 * Checks how a style sheet session carries the dialog's settings into a document and back out
 * again. The fixture keeps a document with a view and a snapshot of its opening settings; helpers
 * build the control values the pages would show, and the tests change a few before calling the
 * session. Preview, OK, Make Default and Cancel are then judged by the document, its undo history,
 * the user settings and the stored profile. Some edits bypass the controls and reach the document
 * at once, so a session has to be created before them for its opening state to be the right one.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "app/core/context/document_view.h"
#include "app/core/dialogs/style/define_style_session.h"
#include "app/core/dialogs/style/length_field.h"
#include "app/core/dialogs/style/spacing_pages.h"
#include "app/core/dialogs/style/style_rows.h"
#include "app/core/document/CVelmorantDoc.h"
#include "core/model/ceqn_settings_file.h"
#include "core/model/ceqn_settings_hook.h"
#include "core/model/ceqn_table.h"
#include "core/native/ceqn_document_settings.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/services/space_kinds.h"
#include "core/services/user_data_folders.h"
#include "platform/fonts/font_service.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace vq::test {
namespace {

// Counts redraws, so a test can tell that a session refreshed the document's views. Its presence
// also matters: a session on a document without a view holds no document.
class counting_view : public document_view {
 public:
  void redraw() override { ++redraws; }
  void rescroll() override {}
  int redraws = 0;
};

// Indices of spacings that have no row on the pages. OK must leave them as the document holds
// them, even after a refill from another source.
constexpr std::int32_t k_unedited[] = {38, 52, 53, 54, 123, 133, 134, 140, 141, 142};

class DefineStyleSession : public DialogModelTest {
 protected:
  // The snapshot is taken last, before a test changes anything, and is what Cancel and Undo are
  // compared with.
  void SetUp() override {
    DialogModelTest::SetUp();
    doc.AddView(&view);
    opening.take_from(doc);
  }
  // The view is declared after the document and so is destroyed before it; it is taken off the
  // document here while both still live.
  void TearDown() override {
    doc.RemoveView(&view);
    DialogModelTest::TearDown();
  }

  // What the pages show right after they opened on the document.
  static style_sheet_controls controls_of(const ceqn& d) {
    style_sheet_controls c;
    for (const spacing_page& page : spacing_pages()) {
      for (const spacing_row& row : page.rows) {
        // Each length passes through a field as on the page, opened and read back, so the controls
        // hold what the field makes of the value and not a plain copy.
        length_field f(row.units, row.check, &d);
        f.open(d.spacings[row.index]);
        c.spacing_rows.emplace_back(row.index, f.read());
      }
    }
    // Two spacings are not lengths: 143 is a check box, set for anything above zero, and 121 is a
    // choice counted from 1, so a stored 3 is list position 2.
    c.under_over_script_gaps = d.spacings[143].value > 0.0f;
    c.baseline_position = static_cast<std::int32_t>(d.spacings[121].value) - 1;
    c.styles.emplace();
    std::copy(std::begin(d.styles), std::end(d.styles), c.styles->begin());
    c.font_set = matching_font_set(d.font_names);
    c.sizes.emplace();
    std::copy(std::begin(d.sizes), std::end(d.sizes), c.sizes->begin());
    style_sheet_controls::shape_controls shape;
    // The space bar codes come from the user settings, not from the document, and are turned into
    // list positions. The sum and integral shapes are counted from 1 in the document and from 0 in
    // their lists.
    shape.space_position = space_code_to_index(get_user_settings().Space2);
    shape.shift_space_position = space_code_to_index(get_user_settings().SpaceShift);
    shape.sum_position = d.sum_variant - 1;
    shape.integral_position = d.integral_variant - 1;
    shape.head = measures_of(d.left_arrowhead);
    c.shape = shape;
    return c;
  }
  // The pages after a refill from a source.
  static style_sheet_controls refilled_controls(const ceqn& d, const style_refill& s) {
    // Starts from the document's controls and replaces only rows, styles, font set and sizes. The
    // check box, the baseline choice and the shapes stay the document's, and the gaps are not
    // among the controls: take_refill_gaps brings those over.
    style_sheet_controls c = controls_of(d);
    c.spacing_rows.clear();
    for (const spacing_page& page : spacing_pages()) {
      for (const spacing_row& row : page.rows) {
        length_field f(row.units, row.check, &d);
        f.refill(s.spacings[static_cast<std::size_t>(row.index)]);
        c.spacing_rows.emplace_back(row.index, f.read());
      }
    }
    c.styles = s.styles;
    c.font_set = s.font_set;
    c.sizes = s.sizes;
    return c;
  }
  // An index without a row changes nothing, so a test has to name a spacing that the pages show.
  static void set_row(style_sheet_controls& c, std::int32_t index, cunit length) {
    for (auto& [i, l] : c.spacing_rows) {
      if (i == index) l = length;
    }
  }
  // Takes a second snapshot of the document and compares the two. Of a style only the name and the
  // face count.
  static bool same(const ceqn& d, const style_sheet_settings& s) {
    style_sheet_settings now;
    now.take_from(d);
    for (std::int32_t r = 0; r < k_gap_rows; ++r) {
      for (std::int32_t c = 0; c < k_gap_columns; ++c) {
        if (now.gaps[r][c] != s.gaps[r][c]) return false;
      }
    }
    for (std::size_t i = 0; i < s.styles.size(); ++i) {
      if (!(now.styles[i].name == s.styles[i].name) || now.styles[i].face != s.styles[i].face) return false;
    }
    return now.spacings == s.spacings && now.sizes == s.sizes && now.font_names == s.font_names &&
           now.sum_shape == s.sum_shape && now.integral_shape == s.integral_shape &&
           now.left_arrowhead == s.left_arrowhead && now.right_arrowhead == s.right_arrowhead;
  }

  // A new document reads the default settings file: the tests start without one.
  static std::unique_ptr<CVelmorantDoc> fresh_document() {
    // The file must be gone and its remembered contents forgotten before the document is made,
    // because the constructor is what reads them. This runs as the fixture's members are
    // initialised, ahead of SetUp.
    std::filesystem::remove(get_style_sets_folder() / k_settings_file_name);
    forget_settings_file();
    return std::make_unique<CVelmorantDoc>();
  }

  std::unique_ptr<CVelmorantDoc> owned_ = fresh_document();
  CVelmorantDoc& doc = *owned_;
  counting_view view;
  style_sheet_settings opening;
};

// Every call is made on a session without a document: none may change the document it was given,
// and Make Default reports failure.
TEST_F(DefineStyleSession, WithoutAViewNothingIsTouched) {
  CVelmorantDoc alone;
  define_style_session session(&alone);
  EXPECT_EQ(session.document(), nullptr);
  style_sheet_controls c = controls_of(alone);
  set_row(c, 4, cunit(cunit::points, 9.0f));
  session.ok(c);
  session.preview(c);
  EXPECT_FALSE(session.make_default(c));
  session.cancel();
  EXPECT_NE(alone.spacings[4], cunit(cunit::points, 9.0f));
  EXPECT_FALSE(alone.IsModified());
}

TEST_F(DefineStyleSession, OkIsOneUndoStepForSizesStylesSpacingsAndGaps) {
  define_style_session session(&doc);
  style_sheet_controls c = controls_of(doc);
  // A row switched to picas that shows 1p6.
  length_field pica_row(unit_list_kind::all_units, k_by_unit, &doc);
  pica_row.open(cunit(cunit::points, 18.0f));
  // 18 points are 1.5 picas, shown as 1p6: one pica and 6 of its 12 points. Reading the row must
  // give 1.5 picas and not 1.6.
  pica_row.choose_unit(5);
  ASSERT_EQ(pica_row.text(), "1p6");
  set_row(c, 4, pica_row.read());
  (*c.sizes)[1] = cunit(cunit::points, 7.0f);
  (*c.styles)[3].face = ceqn_style::bold | ceqn_style::italic;
  c.font_set = 2;
  // Written straight to the document after the session opened, so OK finds the 6 already there.
  // Undo must still bring back the gap from the opening snapshot.
  doc.gap_table[3][4] = 6;  // a live edit of the TeX rule page
  const std::int32_t opening_gap = opening.gaps[3][4];

  session.ok(c);
  EXPECT_EQ(doc.spacings[4], cunit(cunit::picas, 1.5f));
  EXPECT_EQ(doc.sizes[1], cunit(cunit::points, 7.0f));
  EXPECT_EQ(doc.styles[3].face, 3);
  EXPECT_EQ(doc.gap_table[3][4], 6);
  EXPECT_TRUE(doc.font_names[20] == ceqn_table::get_font_set_name(2, 20));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_GT(view.redraws, 0);
  // None of the spacings without a row may move, although OK installs a whole set of settings.
  for (std::int32_t i : k_unedited) EXPECT_EQ(doc.spacings[i], opening.spacings[std::size_t(i)]) << i;

  ASSERT_TRUE(doc.undo());
  EXPECT_EQ(doc.spacings[4], opening.spacings[4]);
  EXPECT_EQ(doc.sizes[1], opening.sizes[1]);
  EXPECT_EQ(doc.styles[3].face, opening.styles[3].face);
  EXPECT_EQ(doc.gap_table[3][4], opening_gap);
  // The font names are set beside the undo step.
  EXPECT_TRUE(doc.font_names[20] == ceqn_table::get_font_set_name(2, 20));
  ASSERT_TRUE(doc.redo());
  EXPECT_EQ(doc.gap_table[3][4], 6);
  EXPECT_EQ(doc.spacings[4], cunit(cunit::picas, 1.5f));
}

// Entries that are not valid must not keep the valid ones from being installed. They are put in
// the document before the session opens, so they are part of its opening settings.
TEST_F(DefineStyleSession, OkInstallsEvenWhenTheDocumentHeldEntriesTheStepRefuses) {
  doc.styles[5].face = 6;                       // a bit beyond bold and italic
  doc.spacings[70] = cunit(9, 3.0f);            // no such unit
  doc.sizes[7] = cunit(cunit::points, std::nanf(""));
  define_style_session session(&doc);
  style_sheet_controls c = controls_of(doc);
  // The row for 70 is dropped so that the document's own bad value reaches OK, instead of what a
  // length field would read from it.
  c.spacing_rows.erase(std::remove_if(c.spacing_rows.begin(), c.spacing_rows.end(),
                                      [](const auto& r) { return r.first == 70; }),
                       c.spacing_rows.end());
  set_row(c, 4, cunit(cunit::points, 9.0f));
  session.ok(c);
  EXPECT_EQ(doc.spacings[4], cunit(cunit::points, 9.0f));
  // Only the bold and italic bits, together 3, are kept: 6 is 2 + 4, and the 2 that remains is
  // italic. A length with an unknown unit or a value that is not a number becomes zero without a
  // unit.
  EXPECT_EQ(doc.styles[5].face, ceqn_style::italic);
  EXPECT_EQ(doc.spacings[70], cunit(cunit::none, 0.0f));
  EXPECT_EQ(doc.sizes[7], cunit(cunit::none, 0.0f));
}

TEST_F(DefineStyleSession, PreviewThenCancelRestoresTheOpeningSettings) {
  define_style_session session(&doc);
  style_sheet_controls c = controls_of(doc);
  set_row(c, 12, cunit(cunit::millimetres, 2.0f));
  (*c.sizes)[0] = cunit(cunit::points, 30.0f);
  c.shape->space_position = 3;  // "1/6 Em Space", code 2
  c.shape->sum_position = 3;
  // The gap is a live edit outside the controls; Cancel has to take it back along with what
  // Preview installed.
  doc.gap_table[0][0] = 4;
  session.preview(c);
  EXPECT_EQ(doc.spacings[12], cunit(cunit::millimetres, 2.0f));
  EXPECT_EQ(doc.sizes[0].value, 30.0f);
  EXPECT_EQ(doc.sum_variant, 4);
  EXPECT_EQ(get_user_settings().Space2, 2);
  EXPECT_EQ(stored("Space2"), 2);
  // The count is kept after Preview, so the last check proves that Cancel redraws the view by
  // itself.
  const int redraws = view.redraws;

  session.cancel();
  EXPECT_TRUE(same(doc, opening));
  EXPECT_EQ(get_user_settings().Space2, 5);
  EXPECT_EQ(stored("Space2"), 2);  // the profile keeps what the preview wrote
  EXPECT_TRUE(doc.IsModified());
  EXPECT_GT(view.redraws, redraws);
}

// The undo step starts from two different moments. The spacing goes from 11 back to the 9 that
// Preview installed, while the gap goes from 4 back to its opening value, because gaps are edited
// live and Preview does not set a new starting point for them.
TEST_F(DefineStyleSession, UndoAfterPreviewAndOkGivesThePreviewAndTheOpeningGaps) {
  define_style_session session(&doc);
  style_sheet_controls c = controls_of(doc);
  set_row(c, 4, cunit(cunit::points, 9.0f));
  doc.gap_table[0][0] = 4;
  session.preview(c);
  set_row(c, 4, cunit(cunit::points, 11.0f));
  session.ok(c);
  EXPECT_EQ(doc.spacings[4], cunit(cunit::points, 11.0f));
  EXPECT_EQ(doc.gap_table[0][0], 4);
  ASSERT_TRUE(doc.undo());
  EXPECT_EQ(doc.spacings[4], cunit(cunit::points, 9.0f));
  EXPECT_EQ(doc.gap_table[0][0], opening.gaps[0][0]);
}

TEST_F(DefineStyleSession, UndoAfterOkGivesTheFullSizeFromBeforeItsLiveEdit) {
  // The Define Size page writes the full size as its field is left, before OK reads the
  // pages: Undo still gives the size the document held before, the opening one or the
  // one the last Preview or Make Default installed.
  enum class before_ok { nothing, preview, make_default };
  const cunit typed(cunit::points, 24.0f);
  const cunit installed(cunit::picas, 1.5f);
  ASSERT_NE(doc.sizes[0], typed);
  for (const before_ok step : {before_ok::nothing, before_ok::preview, before_ok::make_default}) {
    SCOPED_TRACE(static_cast<int>(step));
    // Without an earlier step Undo returns to the size the document opened with; after Preview or
    // Make Default it returns to the 1.5 picas those installed.
    const cunit before = step == before_ok::nothing ? doc.sizes[0] : installed;
    define_style_session session(&doc);
    style_sheet_controls c = controls_of(doc);
    (*c.sizes)[0] = installed;
    if (step == before_ok::preview) session.preview(c);
    if (step == before_ok::make_default) ASSERT_TRUE(session.make_default(c));
    // The document holds 24 points from here on, before OK runs. A step that took its old value
    // from the document at OK would undo to 24 and lose the earlier size.
    session.live_full_size(typed);  // the field was left
    (*c.sizes)[0] = typed;
    session.ok(c);
    EXPECT_EQ(doc.sizes[0], typed);
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(doc.sizes[0], before);
    ASSERT_TRUE(doc.redo());
    EXPECT_EQ(doc.sizes[0], typed);
    ASSERT_TRUE(doc.undo());
    // After Preview or Make Default the undo leaves 1.5 picas in the document, so the opening size
    // is put back for the next pass to start alike.
    doc.sizes[0] = opening.sizes[0];
  }
}

TEST_F(DefineStyleSession, TheLiveFullSizeIsIgnoredOnceTheSheetEnded) {
  const cunit typed(cunit::points, 24.0f);
  for (const bool by_ok : {false, true}) {
    SCOPED_TRACE(by_ok);
    define_style_session session(&doc);
    const style_sheet_controls c = controls_of(doc);
    // The size is noted before the sheet ends. The controls are unchanged, so OK and Cancel both
    // leave it as it is, and any difference afterwards comes from the late call.
    const cunit ended_with = doc.sizes[0];
    if (by_ok) {
      session.ok(c);
    } else {
      session.cancel();
    }
    session.live_full_size(typed);  // the field losing the focus as the window goes
    EXPECT_EQ(doc.sizes[0], ended_with);
  }
  // The same call on a session still open does write the size, which shows that it was the ending
  // that stopped it above.
  define_style_session open(&doc);
  open.live_full_size(typed);
  EXPECT_EQ(doc.sizes[0], typed);
}

TEST_F(DefineStyleSession, MakeDefaultWritesTheFileAndCancelStillRestores) {
  define_style_session session(&doc);
  style_sheet_controls c = controls_of(doc);
  set_row(c, 5, cunit(cunit::points, 3.5f));
  // The control counts presets from 1 and the table from 0, so 7 here is entry 6 in the checks
  // below.
  c.shape->arrow_preset = 7;  // "Diamond 1": its stored outline is not the one its values build
  c.shape->head = arrow_preset_values(7, c.shape->head);
  ASSERT_TRUE(session.make_default(c));
  const std::string file = slurp(get_style_sets_folder() / k_settings_file_name);
  ceqn_import_mgr reader;
  reader.read_settings(file);
  EXPECT_EQ(reader.settings().spacings[5], cunit(cunit::points, 3.5f));
  ceqn_glyph built;
  // The file holds the arrowhead built from its measures, not the preset's stored outline. The
  // check that the two differ keeps these comparisons from passing for either one.
  built.make_left_head(60, 70, 100, 8, 28);
  EXPECT_EQ(reader.settings().left_arrowhead, built);
  EXPECT_FALSE(built == ceqn_table::get_preset_left_arrowhead(6));

  // Preview installs the preset's own outline.
  session.preview(c);
  EXPECT_EQ(doc.left_arrowhead, ceqn_table::get_preset_left_arrowhead(6));
  EXPECT_EQ(doc.right_arrowhead, ceqn_table::get_preset_right_arrowhead(6));
  // Neither Make Default nor Preview moves the point Cancel returns to: it is still the document
  // as the session opened on it.
  session.cancel();
  EXPECT_TRUE(same(doc, opening));
}

TEST_F(DefineStyleSession, UseDefaultWithoutTheFileIsTheFactorySetting) {
  define_style_session session(&doc);
  // With the file gone the source must still exist and match the factory settings in every part
  // compared, the gaps byte for byte.
  std::filesystem::remove(get_style_sets_folder() / k_settings_file_name);
  const auto source = session.default_file_source();
  ASSERT_TRUE(source);
  const style_refill factory = define_style_session::factory_source();
  EXPECT_EQ(source->spacings, factory.spacings);
  EXPECT_EQ(source->sizes, factory.sizes);
  EXPECT_EQ(source->font_set, 0);
  EXPECT_EQ(source->sum_shape, 2);
  EXPECT_EQ(source->integral_shape, 1);
  EXPECT_EQ(source->space_code, 5);
  EXPECT_EQ(source->shift_space_code, 6);
  EXPECT_EQ(source->left_arrowhead, ceqn_table::get_default_left_arrowhead());
  EXPECT_EQ(std::memcmp(source->gaps, factory.gaps, sizeof factory.gaps), 0);
}

TEST_F(DefineStyleSession, UseDefaultReadsTheFileAndFindsItsFontSet) {
  CVelmorantDoc source_doc;
  source_doc.spacings[9] = cunit(cunit::q, 4.0f);
  source_doc.set_sum_variant(3);
  // Every name is taken from set 2, because a set is recognised by its names: further down, one
  // foreign name at 30 is enough for no set to match.
  for (std::int32_t k = 0; k < k_font_name_count; ++k) {
    source_doc.font_names[k].assign_text(ceqn_table::get_font_set_name(2, k));
  }
  ASSERT_TRUE(source_doc.SaveDefaultSettings());
  // The space bar code is not taken from the document's settings: the 7 written to the profile
  // here is what the source reports.
  profile->write_int("VQSetting", "Space2", 7);
  define_style_session session(&doc);
  auto source = session.default_file_source();
  ASSERT_TRUE(source);
  EXPECT_EQ(source->spacings[9], cunit(cunit::q, 4.0f));
  EXPECT_EQ(source->sum_shape, 3);
  EXPECT_EQ(source->font_set, 2);
  EXPECT_EQ(source->space_code, 7);

  // Names of no set: "Document defined ..." keeps the names the document opened with.
  source_doc.font_names[30].assign_text("Some Other Face");
  ASSERT_TRUE(source_doc.SaveDefaultSettings());
  source = session.default_file_source();
  EXPECT_EQ(source->font_set, k_document_font_set);
  // With the document's own font set chosen, OK installs the names from the opening snapshot and
  // not the ones in the file, so the foreign face does not come across.
  session.ok(refilled_controls(doc, *source));
  EXPECT_TRUE(std::equal(std::begin(doc.font_names), std::end(doc.font_names), opening.font_names.begin()));
}

TEST_F(DefineStyleSession, FactoryThenOkKeepsTheTenParametersWithoutARow) {
  // 77 points serves as a mark: were a factory value written to one of these spacings, the mark
  // would be gone. The marks, the 55 and the gap of 9 are set before the session opens, so they
  // are its opening state.
  for (std::int32_t i : k_unedited) doc.spacings[i] = cunit(cunit::points, 77.0f);
  doc.spacings[4] = cunit(cunit::points, 55.0f);
  doc.gap_table[3][4] = 9;
  define_style_session session(&doc);
  const style_refill factory = define_style_session::factory_source();
  // The gaps of a refill reach the document at once, like a live edit, while its other values wait
  // in the controls for OK.
  session.take_refill_gaps(factory);
  EXPECT_EQ(doc.gap_table[3][4], factory.gaps[3][4]);
  session.ok(refilled_controls(doc, factory));
  for (std::int32_t i : k_unedited) EXPECT_EQ(doc.spacings[i], cunit(cunit::points, 77.0f)) << i;
  // Spacing 4 has a row and so takes the factory value, unlike the marked ones. One undo brings
  // back both the 55 points and the gap of 9.
  EXPECT_EQ(doc.spacings[4], ceqn_table::get_default_spacing(4));
  EXPECT_EQ(doc.gap_table[3][4], factory.gaps[3][4]);
  ASSERT_TRUE(doc.undo());
  EXPECT_EQ(doc.gap_table[3][4], 9);  // the refill's gaps belong to the undo step
  EXPECT_EQ(doc.spacings[4], cunit(cunit::points, 55.0f));
}

TEST_F(DefineStyleSession, NonLengthRowsAndTheSpaceBarCodes) {
  doc.spacings[143] = cunit(cunit::percent, 0.5f);
  doc.spacings[121] = cunit(cunit::points, 3.0f);
  define_style_session session(&doc);
  style_sheet_controls c = controls_of(doc);
  EXPECT_TRUE(*c.under_over_script_gaps);  // 0.5 opens with the box set
  EXPECT_EQ(*c.baseline_position, 2);       // "Last line's baseline"
  // Position 4 is stored as 5, one more than the list position. The check box stores a full 1 when
  // set, so the 0.5 it opened with is not kept.
  c.baseline_position = 4;                  // "Top of equation"
  // A list position is not the code: position 7 stands for code 6 and position 19 for code 1.
  // Reading the controls already stores these codes in the profile.
  c.shape->space_position = 7;
  c.shape->shift_space_position = 19;
  session.read_controls(c);
  EXPECT_EQ(session.working().spacings[143], cunit(cunit::percent, 1.0f));
  EXPECT_EQ(session.working().spacings[121], cunit(cunit::points, 5.0f));
  EXPECT_EQ(stored("Space2"), 6);
  EXPECT_EQ(stored("SpaceShift"), 1);
  // Read, not yet installed: the space bar keeps its code.
  EXPECT_EQ(get_user_settings().Space2, 5);
  // The second reading starts from the working settings of the first, so the number kept is 5 and
  // not the 3 in the document.
  c.baseline_position = -1;  // no selection keeps the number
  session.read_controls(c);
  EXPECT_EQ(session.working().spacings[121].value, 5.0f);
}

// A style whose face is not installed shows the face that draws it; its own face,
// when listed, wins; the search begins with the second entry.
TEST(DefineStyleFontLists, RowsShowTheFaceThatIsUsed) {
  // The results below depend on the installed fonts, so the font service is reset first in case an
  // earlier test changed it.
  vq::platform::reset_font_service();  // the real faces
  const std::vector<std::string> entries{"DejaVu Sans", "Liberation Mono", "Liberation Sans", "Liberation Serif"};
  // The plain lookup finds only listed names, so a missing face gives -1. The shown entry goes on
  // to the face that stands in for it: Liberation Serif at 3 for Times New Roman.
  EXPECT_EQ(find_font_entry(entries, "Times New Roman"), -1);
  EXPECT_EQ(shown_font_entry(entries, "Times New Roman"), 3);
  EXPECT_EQ(shown_font_entry(entries, "Courier New"), 1);
  // Names are compared without regard to case. In the next check the same name stands at 0 and 1,
  // and the search that begins with the second entry gives 1.
  EXPECT_EQ(shown_font_entry(entries, "liberation sans"), 2);
  EXPECT_EQ(shown_font_entry({"Liberation Serif", "Liberation Serif"}, "Liberation Serif"), 1);
}

}  // namespace
}  // namespace vq::test
