// The information and setting blocks: version rules, colours, fonts,
// arrowheads and the version alert.
#include <gtest/gtest.h>

#include <string>

#include "core/model/ceqn.h"
#include "core/native/ceqn_document_settings.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "tests/native/native_fixture.h"

namespace {

using vq::platform::recording_notifier;

// Most tests fill the one reader through read_settings and look at the result through s(). Tests
// that compare two texts build a reader for each, so that one read can't colour the other.
class NativeSettings : public NativeTest {
 protected:
  // Reads settings only; the reader keeps the tables.
  bool read_settings(std::string_view settings, std::string_view version = "5, 7, 0") {
    return reader.read_settings(native_text("\\B{}", settings, version));
  }
  // Refers to the reader's own record, so it shows the state after the latest read and not a copy
  // of it.
  const ceqn_document_settings& s() { return reader.settings(); }
  ceqn_import_mgr reader;
};

// Turns a null data pointer into an empty text. The view borrows the characters of m, so it must
// not outlive it.
std::string_view name_of(const mystring& m) { return {m.data() ? m.data() : "", m.length()}; }

TEST_F(NativeSettings, StylesReorderedOnlyAboveVersion388) {
  const std::string line = "\\STYLE(10,Moved, 1)\r";
  // The version counts as major * 100 + minor * 10 + patch, so "3, 8, 9" is 389, just above the
  // limit, and "3, 8, 8" is 388, the last one whose style indices are taken as they stand.
  ceqn_import_mgr v389, v388;
  ASSERT_TRUE(v389.read_settings(native_text("\\B{}", line, "3, 8, 9")));
  ASSERT_TRUE(v388.read_settings(native_text("\\B{}", line, "3, 8, 8")));
  EXPECT_EQ(name_of(v389.settings().styles[11].name), "Moved");  // file 10 = table 11
  EXPECT_EQ(v389.settings().styles[11].face, 1);
  EXPECT_EQ(name_of(v388.settings().styles[10].name), "Moved");
}

TEST_F(NativeSettings, StyleFileOrderMapsEveryIndexOnce) {
  // Marks the table slots already hit. With 33 file indices, 33 slots and no slot hit twice, the
  // mapping leaves no slot out.
  bool seen[33] = {};
  for (int f = 0; f < 33; ++f) {
    int t = style_table_index_of_file_index(f);
    ASSERT_GE(t, 0);
    ASSERT_LT(t, 33);
    EXPECT_FALSE(seen[t]) << t;
    seen[t] = true;
  }
  // The loop would accept any shuffle of the indices, so two known pairs pin down the order
  // itself.
  EXPECT_EQ(style_table_index_of_file_index(30), 10);
  EXPECT_EQ(style_table_index_of_file_index(31), 21);
}

TEST_F(NativeSettings, Spacing129IsZeroPercentUpToVersion510) {
  ceqn_import_mgr old_text, new_text;
  // "5, 1, 0" counts as 510 and is still inside the old rule, so the 3.5 points in the text give
  // way to 0 percent. "5, 2, 0" counts as 520 and keeps them.
  ASSERT_TRUE(old_text.read_settings(native_text("\\B{}", "\\SPACING(129,2,3.5)\r", "5, 1, 0")));
  ASSERT_TRUE(new_text.read_settings(native_text("\\B{}", "\\SPACING(129,2,3.5)\r", "5, 2, 0")));
  EXPECT_EQ(old_text.settings().spacings[129], cunit(cunit::percent, 0));
  EXPECT_EQ(new_text.settings().spacings[129], cunit(cunit::points, 3.5f));
  // A major version of 0 carries no version: the value stands.
  ceqn_import_mgr no_version;
  // As a plain number this version is 10, well below 510, so it would fall under the old rule if a
  // major version of 0 were not treated apart.
  ASSERT_TRUE(no_version.read_settings(native_text("\\B{}", "\\SPACING(129,2,3.5)\r", "0, 1, 0")));
  EXPECT_EQ(no_version.settings().spacings[129], cunit(cunit::points, 3.5f));
}

TEST_F(NativeSettings, OutOfRangeIndicesChangeNothing) {
  ceqn_document_settings defaults;
  // Size 11 is one past the last index and style -1 one before the first. Such lines are dropped
  // without ending the read, which still returns true.
  ASSERT_TRUE(read_settings("\\SIZE(11,2,99)\r\\STYLE(-1,X, 0)\r\\VQFONTS(48,X)\r\\GAP(12,1,1,1,1,1,1,1,1,1,1,1)\r"));
  for (int i = 0; i < 11; ++i) EXPECT_EQ(s().sizes[i], defaults.sizes[i]);
  for (int i = 0; i < 33; ++i) EXPECT_EQ(name_of(s().styles[i].name), name_of(defaults.styles[i].name));
}

TEST_F(NativeSettings, BadSpacingLineIsSkippedButBadSizeEndsTheRead) {
  EXPECT_TRUE(read_settings("\\SPACING(3,2,x)\r\\SPACING(4,2,7.25)\r"));
  // This value comes from the line after the bad one, which shows that the read went on.
  EXPECT_EQ(s().spacings[4], cunit(cunit::points, 7.25f));
  ceqn_import_mgr other;
  EXPECT_FALSE(other.read_settings(native_text("\\B{}", "\\SIZE(0,2,x)\r")));
}

// Spacings are held to 10,000 pt (10,000 for percentages and plain numbers),
// sign kept; values inside the bounds stand as read.
TEST_F(NativeSettings, SpacingsAreHeldToTenThousandPoints) {
  ASSERT_TRUE(read_settings(
      "\\SPACING(0,2,1000000000)\r\\SPACING(3,1,-1000000000)\r\\SPACING(6,5,1000000)\r"
      "\\SPACING(84,0,99999)\r\\SPACING(98,1,9999.5)\r\\SPACING(61,2,-10000)\r"
      "\\SPACING(28,77,123456)\r"));
  EXPECT_EQ(s().spacings[0], cunit(cunit::points, 10000.0f));
  EXPECT_EQ(s().spacings[3], cunit(cunit::percent, -10000.0f));
  // The limit is converted to the unit of the value: 10,000 pt is 10,000 / 72, about 138.89
  // inches. The quotient isn't exact in a float, hence the comparison with a tolerance.
  EXPECT_FLOAT_EQ(s().spacings[6].value, 10000.0f / 72.0f);  // inches
  EXPECT_EQ(s().spacings[6].unit, cunit::inches);
  EXPECT_EQ(s().spacings[84], cunit(cunit::none, 10000.0f));
  // 9999.5 lies just inside the limit and -10000 exactly on it, so both stand unchanged.
  EXPECT_EQ(s().spacings[98], cunit(cunit::percent, 9999.5f));
  EXPECT_EQ(s().spacings[61], cunit(cunit::points, -10000.0f));
  EXPECT_EQ(s().spacings[28], cunit(77, 10000.0f));  // an unknown unit as a plain number
}

TEST_F(NativeSettings, UnknownKeywordSkippedWithBracedGroup) {
  // The ")" inside {b)c} must not close the argument list. If it did, the rest of the line would
  // be taken for new input. SUM shows that reading resumes at the right place.
  ASSERT_TRUE(read_settings("\\NEWTHING(a,{b)c},d)\r\\SUM(4)\r"));
  EXPECT_EQ(s().sum_variant, 4);
}

TEST_F(NativeSettings, ClrLinesWinOverColorLines) {
  ASSERT_TRUE(read_settings("\\CLR(130,Teal,1,1,0,32896,32896,0,1.0,1)\r"
                            "\\COLOR(131,Other,0.5,0.5,0.5,1.0)\r"));
  // Only entry 130 is there: the COLOR line for 131 was dropped because the text has a CLR line.
  ASSERT_EQ(s().colors.get_count(), 1u);
  color_unit_t c;
  ASSERT_TRUE(s().colors.find_entry(130, c, nullptr));
  // 32896 is 128 * 257, so the 16-bit components come back as 128. Red sits in the lowest byte and
  // blue in the highest, which gives 0x80, 0x80, 0x00.
  EXPECT_EQ(c.screen, 0x808000u);  // red 0, green 128, blue 128
}

TEST_F(NativeSettings, ColorLinesScaleIntegersBy257AndFractionsBy65535) {
  ASSERT_TRUE(read_settings("\\COLOR(130,A,255,0,128,1.0)\r\\COLOR(131,B,1.0,0.5,0.0,1.0)\r"));
  color_unit_t a, b;
  ASSERT_TRUE(s().colors.find_entry(130, a, nullptr));
  ASSERT_TRUE(s().colors.find_entry(131, b, nullptr));
  EXPECT_EQ(a.component[0], 65535);
  EXPECT_EQ(a.component[2], 128 * 257);
  EXPECT_EQ(b.component[0], 65535);
  // 0.5 * 65535 is 32767.5 and is rounded up; cutting off the fraction would give 32767.
  EXPECT_EQ(b.component[1], 32768);
  EXPECT_EQ(a.model, color_unit_t::model_rgb);
}

// Every "\\CLR" line the reader takes is written back as the same line.
TEST_F(NativeSettings, ColourLinesWriteBackAsRead) {
  // The lines differ in their last number, which takes a small negative value and both ends of the
  // 32-bit range.
  for (const char* line : {"\\CLR(140,x,1,0,1,2,3,4,1.0,-9)", "\\CLR(141,x,1,0,1,2,3,4,1.0,2147483647)",
                           "\\CLR(142,x,1,0,1,2,3,4,1.0,-2147483648)"}) {
    ceqn doc;
    ASSERT_TRUE(read_native_document(doc, native_text("\\B{}", std::string(line) + "\r"))) << line;
    std::string text = write_native_document(doc);
    // The CR on each side makes this match a whole line and not a part of a longer one.
    EXPECT_NE(text.find(std::string("\r") + line + "\r"), std::string::npos) << line;
    ceqn back;
    EXPECT_TRUE(read_native_document(back, text)) << line;
  }
}

TEST_F(NativeSettings, NoColourLinesGiveOneEntry) {
  ASSERT_TRUE(read_settings(""));
  // The entry is added by the read: a reader that has read nothing has no colours at all, as
  // EveryReaderStartsFromTheBuiltInSettings checks.
  EXPECT_EQ(s().colors.get_count(), 1u);
}

TEST_F(NativeSettings, FontLinesFillTheDictionaryAndRefuseNegativeIndices) {
  // The escaped comma belongs to the name, so "Other, Face" arrives as one argument. The line with
  // index -3 is dropped without failing the read, and font_name gives null for an index that has
  // no name.
  ASSERT_TRUE(read_settings("\\FONT(0,VQTimes)\r\\FONT(107,Other\\, Face)\r\\FONT(-3,Bad)\r"));
  ASSERT_NE(reader.font_name(0), nullptr);
  EXPECT_EQ(*reader.font_name(0), "VQTimes");
  ASSERT_NE(reader.font_name(107), nullptr);
  EXPECT_EQ(*reader.font_name(107), "Other, Face");
  EXPECT_EQ(reader.font_name(-3), nullptr);
}

TEST_F(NativeSettings, ArrowheadsNeedEnoughPointsAndAPositiveScale) {
  ceqn_document_settings defaults;
  struct Case {
    const char* line;
    bool taken;
  };
  // The first number is the count of points and the second the scale, then come two sizes and the
  // x, y pairs. A count of 3 therefore needs six more numbers, as in the first row.
  const Case cases[] = {
      {"\\al(3,10,20,30,0,0,5,5,9,9)\r", true},
      {"\\al(0,10,20,30)\r", false},             // no outline
      {"\\al(5,10,20,30,0,0,5,5)\r", false},     // fewer pairs than points
      {"\\al(2,0,20,30,0,0,5,5)\r", false},      // scale 0 would divide by zero
      {"\\al(1,10,20,30,0,0)\r", false},         // a single point
      {"\\al(2,10,0,0,0,0,5,5)\r", true},       // a head of no length or height still draws
      {"\\al(2,10,-1,30,0,0,5,5)\r", false},    // sizes are unsigned: a negative one is damage
      {"\\al(2,10,20,-1,0,0,5,5)\r", false},
  };
  for (const Case& c : cases) {
    ceqn_import_mgr r;
    ASSERT_TRUE(r.read_settings(native_text("\\B{}", c.line)));
    // read_settings returns true for good and bad lines alike, so a line counts as taken only if
    // the arrowhead now differs from the built-in one.
    EXPECT_EQ(!(r.settings().left_arrowhead == defaults.left_arrowhead), c.taken) << c.line;
  }
  ceqn_import_mgr r;
  ASSERT_TRUE(r.read_settings(native_text("\\B{}", cases[0].line)));
  EXPECT_EQ(r.settings().left_arrowhead.point_count, 3);
  EXPECT_EQ(r.settings().left_arrowhead.points[2].x, 9);
}

TEST_F(NativeSettings, NonNumberInVersionRefusesTheText) {
  EXPECT_EQ(read(native_text("\\B{}", "", "5, x, 0")), nullptr);
  EXPECT_NE(read(native_text("\\B{}", "", "5, 7, 0")), nullptr);
}

TEST_F(NativeSettings, MissingCreatorParenthesisShowsInvalidFormatAndGoesOn) {
  std::string text = native_text("\\B{}");
  // The 33 characters are the whole entry: 9 for the keyword with its parenthesis, 23 for the
  // creator text and 1 for the closing parenthesis.
  text.replace(text.find("\\CREATOR("), 33, "\\CREATOR");
  EXPECT_NE(read(text), nullptr);
  ASSERT_EQ(notes->count(recording_notifier::kind::ok), 1u);
  EXPECT_EQ(notes->entries()[0].text, "Invalid File Format!");
}

class NativeVersionAlert : public NativeTest {
 protected:
  void SetUp() override {
    NativeTest::SetUp();
    // Turns the version question on. It is set after the base class's SetUp so that nothing done
    // there can override it.
    get_user_settings().AlertDiffFormat = 1;
  }
};

TEST_F(NativeVersionAlert, CurrentVersionNeverAsks) {
  EXPECT_NE(read(native_text("\\B{}")), nullptr);
  EXPECT_EQ(notes->count(recording_notifier::kind::yes_no), 0u);
}

TEST_F(NativeVersionAlert, OlderVersionAsksUntilAnsweredNo) {
  // The false stands for the answer No.
  notes->script_answers({false});
  EXPECT_NE(read(native_text("\\B{}", "", "5, 6, 0")), nullptr);
  ASSERT_EQ(notes->count(recording_notifier::kind::yes_no), 1u);
  EXPECT_EQ(notes->entries()[0].text,
            "This equation is created by an older version of Velmorant \n   Velmorant Pro Win v8.42"
            "\n\nEquation may not look the same as the original.\n\nWould you like Velmorant to "
            "check older formats continuously?\n ");
  // The answer is kept in the run state and not in the reader, so it also holds for the next text.
  EXPECT_FALSE(get_run_state().alert_older_format);
  EXPECT_NE(read(native_text("\\B{}", "", "5, 6, 0")), nullptr);
  EXPECT_EQ(notes->count(recording_notifier::kind::yes_no), 1u);  // not asked again
  EXPECT_NE(read(native_text("\\B{}", "", "6, 0, 0")), nullptr);  // newer: its own flag
  EXPECT_EQ(notes->count(recording_notifier::kind::yes_no), 2u);
}

TEST_F(NativeVersionAlert, QuietReadsAndVersionZeroNeverAsk) {
  ceqn_import_mgr quiet;
  quiet.set_quiet(true);
  // Version 4, 0, 0 is older than the current one and would raise the question in a reader that is
  // not quiet.
  EXPECT_NE(ceq_ptr(quiet.read(native_text("\\B{}", "", "4, 0, 0"), 0)), nullptr);
  EXPECT_NE(read(native_text("\\B{}", "", "0, 1, 0")), nullptr);
  EXPECT_EQ(notes->count(recording_notifier::kind::yes_no), 0u);
}

TEST_F(NativeVersionAlert, AbsurdVersionsCountAsNewestAndOldest) {
  struct row {
    const char* version;
    bool newer;
  };
  // 30000000 * 100 is three billion, more than an int32 holds. If it wrapped round it would turn
  // negative, and the newest text would be called older.
  for (const row& r : {row{"30000000, 0, 0", true}, row{"2147483647, 2147483647, 2147483647", true},
                       row{"-30000000, 0, 0", false}, row{"1, -2147483647, -2147483647", false}}) {
    // Each row starts afresh: an answer given for an earlier row could silence this one, and
    // entries()[0] has to be this row's message.
    reset_run_state();
    notes->clear();
    EXPECT_NE(read(native_text("\\B{}", "", r.version)), nullptr) << r.version;
    ASSERT_EQ(notes->count(recording_notifier::kind::yes_no), 1u) << r.version;
    const bool said_newer = notes->entries()[0].text.find("newer version") != std::string::npos;
    EXPECT_EQ(said_newer, r.newer) << r.version;
  }
}

TEST(NativeDocumentSettings, VersionNumberIsHeldToTheInt32Range) {
  struct row {
    int32_t major, minor, patch, version;
  };
  // 21474836, 4, 6 makes 2147483646, the largest value but one, and is still exact. With patch 8
  // the sum is 2147483648, one too many, and is held at INT32_MAX.
  for (const row& r : {row{5, 7, 0, 570}, row{3, 8, 9, 389}, row{30000000, 0, 0, INT32_MAX},
                       row{-30000000, 0, 0, INT32_MIN}, row{21474836, 4, 6, INT32_MAX - 1},
                       row{21474836, 4, 8, INT32_MAX},
                       row{0, 0, INT32_MAX, INT32_MAX}}) {
    ceqn_document_settings s;
    s.version_major = r.major;
    s.version_minor = r.minor;
    s.version_patch = r.patch;
    EXPECT_EQ(s.version(), r.version) << r.major << "." << r.minor << "." << r.patch;
  }
}

TEST_F(NativeVersionAlert, LongCreatorTextIsShownWhole) {
  std::string text = native_text("\\B{}", "", "5, 0, 0");
  std::string creator(5000, 'c');
  // Replaces the 23 characters of the creator text with 5000, which a message built in a short
  // fixed buffer would cut off.
  text.replace(text.find("Velmorant Pro Win v8.42"), 23, creator);
  EXPECT_NE(read(text), nullptr);
  ASSERT_EQ(notes->count(recording_notifier::kind::yes_no), 1u);
  EXPECT_NE(notes->entries()[0].text.find(creator), std::string::npos);
}

// Readers of one thread pass their settings record on to the next one: the
// next reader still starts from the built-in settings, whatever the last
// one read.
TEST_F(NativeSettings, EveryReaderStartsFromTheBuiltInSettings) {
  const std::string changed =
      "\\STYLE(0,Changed Face With A Long Name, 3)\r\\SIZE(0,2,30)\r\\SPACING(5,2,7.5)\r"
      "\\GAP(0,1,1,1,1,1,1,1,1,1,1,1)\r\\VQFONTS(12,SomeVariableFace)\r\\ROOT(1,2,3,4,5)\r"
      "\\CLR(7,Seven,1,1,100,200,300,0,1.0)\r\\BKCLR(7)\r\\SUM(4)\r\\INT(3)\r"
      "\\al(2,10,20,30,1,2,3,4)\r";
  {
    // The inner block ends this reader before `next` is built, so its record is there to be handed
    // over.
    ceqn_import_mgr first;
    ASSERT_TRUE(first.read_settings(native_text("\\B{}", changed, "4, 1, 0")));
    // Makes sure that the changed text was really taken; otherwise the comparisons below would
    // prove nothing.
    ASSERT_EQ(name_of(first.settings().styles[0].name), "Changed Face With A Long Name");
  }
  // This reader reads nothing, so what it holds is what it was given when it was built.
  ceqn_import_mgr next;
  const ceqn_document_settings built_in;
  const ceqn_document_settings& got = next.settings();
  for (int i = 0; i < ceqn_document_settings::style_count; ++i) {
    EXPECT_EQ(name_of(got.styles[i].name), name_of(built_in.styles[i].name)) << i;
    EXPECT_EQ(got.styles[i].face, built_in.styles[i].face) << i;
  }
  for (int i = 0; i < ceqn_document_settings::size_count; ++i) EXPECT_EQ(got.sizes[i], built_in.sizes[i]);
  for (int i = 0; i < ceqn_document_settings::spacing_count; ++i) EXPECT_EQ(got.spacings[i], built_in.spacings[i]);
  for (int i = 0; i < ceqn_document_settings::font_name_count; ++i)
    EXPECT_EQ(name_of(got.font_names[i]), name_of(built_in.font_names[i])) << i;
  for (int r = 0; r < ceqn_document_settings::gap_rows; ++r)
    for (int c = 0; c < ceqn_document_settings::gap_columns; ++c) EXPECT_EQ(got.gaps[r][c], built_in.gaps[r][c]);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(got.root_constants[i], 0.0f);
  EXPECT_EQ(got.colors.get_count(), 0u);
  EXPECT_EQ(got.background_color, 0);
  EXPECT_EQ(got.sum_variant, built_in.sum_variant);
  EXPECT_EQ(got.integral_variant, built_in.integral_variant);
  EXPECT_EQ(got.left_arrowhead.point_count, built_in.left_arrowhead.point_count);
  EXPECT_EQ(got.left_arrowhead.scale, built_in.left_arrowhead.scale);
  EXPECT_EQ(got.version(), 0);
  EXPECT_TRUE(got.creator.empty());
  // The changed text had a CLR line, so a true value here would be left over from it.
  EXPECT_FALSE(got.clr_seen);
}

}  // namespace

namespace {

TEST_F(NativeSettings, FacesThatAreNotInstalledAreListed) {
  get_user_settings().CheckMissingFont = 1;
  ASSERT_TRUE(read_settings("\\FONT(0,NoSuchFaceAnywhere1)\r\\FONT(1,NoSuchFaceAnywhere2)\r"));
  // The names come in the order of the FONT lines, joined by a comma and a blank. Taking them also
  // empties the list, which is why the last check of this test finds nothing.
  EXPECT_EQ(get_run_state().take_missing_fonts(), "NoSuchFaceAnywhere1, NoSuchFaceAnywhere2");
  get_user_settings().CheckMissingFont = 0;
  ceqn_import_mgr quiet;
  ASSERT_TRUE(quiet.read_settings(native_text("\\B{}", "\\FONT(0,NoSuchFaceAnywhere1)\r")));
  EXPECT_EQ(get_run_state().take_missing_fonts(), "");
}

}  // namespace

namespace {

TEST_F(NativeSettings, MacCreatorsCarryFacesInGreekStyleNames) {
  struct Case {
    const char* name;
    const char* kept;
    int32_t face;
  };
  // The style line itself says face 0, so the face comes from the end of the name: bold counts 1,
  // italic 2 and both 3. A name that isn't Greek keeps its ending and its face 0.
  const Case cases[] = {{"VQa Greek Bold Italic", "VQa Greek", 3},
                        {"VQa Greek Bold", "VQa Greek", 1},
                        {"VQa Greek Italic", "VQa Greek", 2},
                        {"VQTimes Bold", "VQTimes Bold", 0}};
  for (const Case& c : cases) {
    std::string text = native_text("\\B{}", std::string("\\STYLE(0,") + c.name + ", 0)\r");
    // The creator text decides whether this rule applies, so the helper's "Pro Win" is changed to
    // "Pro Mac".
    text.replace(text.find("Pro Win"), 7, "Pro Mac");
    ceqn_import_mgr r;
    ASSERT_TRUE(r.read_settings(text));
    EXPECT_EQ(name_of(r.settings().styles[0].name), c.kept) << c.name;
    EXPECT_EQ(r.settings().styles[0].face, c.face) << c.name;
  }
}

}  // namespace

namespace {

// A text that begins with the head of the last one read (its information and
// setting blocks) takes that head's settings without reading them: what the
// document gets and what the user is told are those of a reading.
class NativeKeptHead : public NativeSettings {
 protected:
  // The document's native text after reading `text` into a new one.
  std::string read_and_write(const std::string& text) {
    // Each call uses a new document, so whatever carries over between calls is held outside it.
    ceqn_editor doc;
    EXPECT_TRUE(read_native_document(doc, text));
    return write_native_document(doc);
  }
  // The size lies inside the head and the content after it, so texts with the same size share a
  // head whatever their content. The version is an older one and the two fonts are not installed,
  // so each reading has something to tell the user.
  static std::string text_with(std::string_view size, std::string_view content = "\\B{\\C(x)}") {
    return native_text(content,
                       std::string("\\STYLE(0,Kept Face, 3)\r\\SIZE(0,2,") + std::string(size) +
                           ")\r\\SPACING(5,2,7.5)\r\\CLR(7,Seven,1,1,100,200,300,0,1.0)\r\\SUM(4)\r"
                           "\\FONT(0,NoSuchFaceAnywhere1)\r\\FONT(1,NoSuchFaceAnywhere2)\r",
                       "5, 6, 0");
  }
};

TEST_F(NativeKeptHead, TheSameHeadGivesTheSameDocumentAndTheSameWords) {
  get_user_settings().AlertDiffFormat = 1;
  get_user_settings().CheckMissingFont = 1;
  notes->script_answers({true, true, true});
  const std::string text = text_with("30");
  const std::string first = read_and_write(text);
  EXPECT_EQ(get_run_state().take_missing_fonts(), "NoSuchFaceAnywhere1, NoSuchFaceAnywhere2");
  for (const std::string& again : {text, text_with("30", "\\B{\\C(y)}")}) {
    const std::string written = read_and_write(again);
    // The two contents may differ, so only the part before them is compared.
    EXPECT_EQ(written.substr(0, written.find("\\CONTENT")), first.substr(0, first.find("\\CONTENT")));
    EXPECT_EQ(get_run_state().take_missing_fonts(), "NoSuchFaceAnywhere1, NoSuchFaceAnywhere2");
  }
  // One question for each of the three readings, including the two whose head was already known.
  EXPECT_EQ(notes->count(recording_notifier::kind::yes_no), 3u);
  // Shows that the settings came from the text; two documents with built-in settings would also
  // match each other.
  EXPECT_NE(first.find("Kept Face"), std::string::npos);
  // Faces are looked for at each reading: a user who stops asking is no longer told.
  get_user_settings().CheckMissingFont = 0;
  read_and_write(text);
  EXPECT_EQ(get_run_state().take_missing_fonts(), "");
}

TEST_F(NativeKeptHead, AHeadChangedByOneByteIsRead) {
  const std::string thirty = read_and_write(text_with("30"));
  // "31" is as long as "30", so a comparison by length alone would take the wrong settings.
  const std::string other = read_and_write(text_with("31"));
  EXPECT_NE(thirty.find("\\SIZE(0,2,30)"), std::string::npos);
  EXPECT_NE(other.find("\\SIZE(0,2,31)"), std::string::npos);
  // Going back to the first head must not bring the settings of the second one.
  EXPECT_EQ(read_and_write(text_with("30")), thirty);
  // A text that holds the head's bytes and more in its setting block reads them too.
  std::string longer = text_with("30");
  // The line goes in just before the brace that closes the setting block, so the text agrees with
  // the kept head up to that point and then goes on.
  longer.insert(longer.find("}\r\\CONTENT"), "\\INT(3)\r");
  EXPECT_NE(read_and_write(longer).find("\\INT(3)"), std::string::npos);
}

// The next reader takes over the last one's settings record as it stands
// when that still holds the kept head's settings; a change made to it through
// the reader is not passed on.
TEST_F(NativeKeptHead, ARecordChangedAfterTheReadIsFilledAgain) {
  const std::string text = text_with("30");
  const std::string first = read_and_write(text);
  {
    ceqn_import_mgr changer;
    // The tree is freed at the end of this statement. The settings belong to the reader and can
    // still be changed below.
    ASSERT_NE(ceq_ptr(changer.read(text, 0)), nullptr);
    changer.settings().sum_variant = 9;
    // The block ends here with a record that no longer matches the kept head, and the next reading
    // must not take it over as it stands.
    changer.settings().sizes[0] = cunit(2, 45.0f);
  }
  EXPECT_EQ(read_and_write(text), first);
}

TEST_F(NativeKeptHead, AHeadThatShowedAMessageShowsItAtEachReading) {
  std::string text = native_text("\\B{}");
  text.replace(text.find("\\CREATOR("), 33, "\\CREATOR");
  for (int i = 0; i < 2; ++i) EXPECT_NE(read(text), nullptr);
  // A head taken over in silence would lose the second message, so the count has to reach 2.
  EXPECT_EQ(notes->count(recording_notifier::kind::ok), 2u);
}

}  // namespace
