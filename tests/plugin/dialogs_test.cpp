// The plug-in's dialogs as a user works them: conversion preferences,
// preferences, apply style set, Shift Baseline and About.
#include <filesystem>

#include "plugin/VQIDs.h"
#include "plugin/host/ICommandProcessor.h"
#include "plugin/host/IEvents.h"
#include "tests/plugin/plugin_fixture.h"

namespace vq::test {
namespace {

namespace fs = std::filesystem;

// Works the plug-in's dialogs through the host: perform opens one, the dialog driver switches,
// types and presses in it, and panel() reads the widgets back. Confirm returns 0 once the dialog
// has closed, or the id of the field it stopped at. Alerts pile up until a test takes them, so one
// step's alerts must be taken before the next step is judged. StyleSetDialogTest adds an open
// document and ShiftBaselineTest a selected inline equation, each building on its base's SetUp.
class DialogTest : public PluginTest {
 protected:
  IDialogPanel& panel() { return *host.dialogs().Panel(); }
};

// An incomplete pair is reported and also switched off, so the next Confirm can go through. The
// alerts count the bad pairs: one for pair 5, then two once pair 2 has lost its closing delimiter
// and pair 5 is switched on again.
TEST_F(DialogTest, ConversionPairsSwitchedOnNeedBothDelimiters) {
  perform(vq_action::conversion_prefs);
  ASSERT_EQ(host.dialogs().OpenResource(), kConversionPrefDialogResource);
  EXPECT_EQ(panel().GetText(0x7D23A), translate("0x7D200kVQEqConversionPlainTeXInitialString"));
  host.dialogs().Switch(0x7D24C, true);  // pair 5, both fields empty
  EXPECT_EQ(host.dialogs().Confirm(), 0x7D24Au);
  EXPECT_EQ(host.alerts().Take().size(), 1u);
  EXPECT_EQ(panel().GetState(0x7D24C), 0);
  host.dialogs().Switch(0x7D24C, true);
  host.dialogs().Type(0x7D23F, "");  // pair 2 loses its closing delimiter
  EXPECT_EQ(host.dialogs().Confirm(), 0x7D24Au);  // the later pair's field
  EXPECT_EQ(host.alerts().Take().size(), 2u);
  EXPECT_EQ(host.dialogs().Confirm(), 0u);  // both switched off now
  EXPECT_FALSE(host.dialogs().IsOpen());
}

// The switch 0x7D233 greys the delimiter fields without clearing them. The list 0x7D250 hangs on a
// switch of its own, 0x7D24D: it is enabled here although 0x7D233 is still off.
TEST_F(DialogTest, TheConversionSwitchEnablesThePairsAndTheDefaultsComeBack) {
  perform(vq_action::conversion_prefs);
  host.dialogs().Type(0x7D24A, "\\(");
  host.dialogs().Choose(0x7D250, 3);
  host.dialogs().Switch(0x7D233, false);
  for (const WidgetID w : {0x7D23A, 0x7D23B, 0x7D23C, 0x7D24A, 0x7D24B, 0x7D24C}) EXPECT_FALSE(panel().IsEnabled(w));
  EXPECT_EQ(panel().GetText(0x7D24A), "\\(");  // the pairs keep their values
  EXPECT_FALSE(panel().IsEnabled(0x7D250));
  host.dialogs().Switch(0x7D24D, true);
  EXPECT_TRUE(panel().IsEnabled(0x7D250));
  host.dialogs().Press(0x7D24F);
  EXPECT_EQ(panel().GetText(0x7D24A), "");
  EXPECT_EQ(panel().SelectedEntry(0x7D250), 0);
  EXPECT_EQ(panel().GetState(0x7D233), 1);
}

// Wrong entries do not keep this dialog open. Confirm raises one alert for each of the three, in
// the order file, folder, pattern, and still returns 0; opening the dialog again shows what was
// stored.
TEST_F(DialogTest, PreferencesAreCorrectedAndStored) {
  perform(vq_action::preferences);
  host.dialogs().Type(0x7D208, (root / "nowhere/VelmorantPro").string());
  host.dialogs().Switch(0x7D21C, true);  // the fixed folder, left empty
  host.dialogs().Switch(0x7D221, true);  // the pattern
  host.dialogs().Type(0x7D222, "");
  host.dialogs().Type(0x7D223, "30000");
  host.dialogs().Switch(0x7D218, false);
  EXPECT_FALSE(panel().IsEnabled(0x7D226));
  ASSERT_EQ(host.dialogs().Confirm(), 0u);
  EXPECT_EQ(alerts(), (std::vector<std::string>{translate("0x7D200kStrKeyFileNotExist"),
                                                translate("0x7D200kStrKeyEPSLocNotExist"),
                                                translate("0x7D200kStrKeyEPSNameFormatNotExist")}));
  perform(vq_action::preferences);
  // The path to a missing file is stored as typed in spite of its alert, whereas the two empty
  // choices fall back to their alternatives, 0x7D21B and 0x7D220.
  EXPECT_EQ(panel().GetText(0x7D208), (root / "nowhere/VelmorantPro").string());
  EXPECT_EQ(panel().GetState(0x7D21B), 1);
  EXPECT_EQ(panel().GetState(0x7D220), 1);
  EXPECT_EQ(panel().GetText(0x7D223), "30000");
  EXPECT_EQ(panel().GetState(0x7D218), 0);
  host.dialogs().Cancel();
  // The choosers fill the fields.
  perform(vq_action::preferences);
  host.choosers().file_answers.push_back("/opt/VelmorantPro");
  host.dialogs().Press(0x7D20B);
  EXPECT_EQ(panel().GetText(0x7D208), "/opt/VelmorantPro");
  host.choosers().folder_answers.push_back({"/data/eq"});
  host.dialogs().Press(0x7D21E);
  EXPECT_EQ(panel().GetText(0x7D21D), "/data/eq");
  host.dialogs().Cancel();
}

TEST_F(DialogTest, AboutShowsItsAlert) {
  perform(vq_action::about);
  host.dialogs().Switch(0x7D202, true);
  EXPECT_EQ(alerts(), std::vector<std::string>{translate("0x7D200kAboutDialogTitleKey")});
}

// The list is found in two steps: a text file beside the editor's program names a folder, and the
// .vqs files there become entries without their extension. RebuildDynamicMenus reads them, so a
// change on disk needs a rebuild.
TEST_F(DialogTest, TheStyleSetMenuListsTheEditorsStyleSets) {
  const std::string sets = (root / "sets").string();
  set_editor_path(write_file("bin/VelmorantPro", "x"));
  write_file("bin/" + translate("0x7D200kVQProStyleSetPathTextFileKey"), sets + "\n");
  const std::string submenu = "Main:Plugin_Menu:0x7D200kVQPluginMenuKey:0x7D200kVQApplyStyleSetToThisEqsMenuItemKey";
  host.RebuildDynamicMenus();
  // Action ids follow the order of the menu: two fixed entries, then 0x7D234, which the separator
  // uses up without an action of its own, then the style sets from 0x7D235 on.
  EXPECT_EQ(host.actions().GetActionName(0x7D232), translate("0x7D200kVQDefaultSettingMenuItemKey"));
  EXPECT_EQ(host.actions().GetActionName(0x7D233), translate("0x7D200kVQFactorySettingMenuItemKey"));
  EXPECT_FALSE(host.actions().HasAction(0x7D234));  // the separator
  EXPECT_TRUE(host.actions().InMenu(0x7D212, submenu + ":-"));
  EXPECT_EQ(host.actions().GetActionName(0x7D235), translate("0x7D200kVQStyleSetNotFoundMessageKey"));
  EXPECT_FALSE(host.actions().IsEnabled(0x7D235));
  // Style sets appear at the next rebuild, in place of the not-found entry.
  write_file("sets/Big.vqs", "x");
  write_file("sets/Small.vqs", "x");
  host.RebuildDynamicMenus();
  EXPECT_EQ(host.actions().GetActionName(0x7D235), "Big");
  EXPECT_EQ(host.actions().GetActionName(0x7D236), "Small");
  EXPECT_TRUE(host.actions().IsEnabled(0x7D235));
  EXPECT_TRUE(host.actions().InMenu(0x7D236, submenu));
  fs::remove(root / "sets/Small.vqs");
  host.RebuildDynamicMenus();
  EXPECT_FALSE(host.actions().HasAction(0x7D236));
  EXPECT_FALSE(host.actions().InMenu(0x7D236, submenu));
}

class StyleSetDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    doc = open_document("Report.indd");
    page = first_page(doc);
  }
  // Held without being owned. A test that closes the document must point doc at another one, and
  // page goes on naming the first document's page.
  MemoryDocument* doc = nullptr;
  UID page = kInvalidUID;
};

// A text selection presets the scope 0x7D22E. That the text holds no equation does not stop
// Confirm: the dialog closes and an alert says so.
TEST_F(StyleSetDialogTest, ListsAndScopes) {
  const UID story = doc->StoryOf(doc->AddTextFrame(page, U"abcd"));
  host.selection().SelectText(UIDRef(doc, story), 1, 1);
  perform(vq_action::apply_style_set_dialog);
  EXPECT_EQ(host.dialogs().Entries(0x7D22A),
            (std::vector<std::string>{translate("0x7D200kVQDefaultSettingMenuItemKey"),
                                      translate("0x7D200kVQFactorySettingMenuItemKey"), "-",
                                      translate("0x7D200kVQStyleSetNotFoundMessageKey")}));
  EXPECT_EQ(host.dialogs().EntriesEnabled(0x7D22A), (std::vector<bool>{true, true, true, false}));
  EXPECT_FALSE(panel().IsEnabled(0x7D22D));
  EXPECT_EQ(panel().GetState(0x7D22E), 1);
  ASSERT_EQ(host.dialogs().Confirm(), 0u);
  EXPECT_EQ(alerts(), std::vector<std::string>{translate("0x7D200kStrErrNoEqFound")});
}

TEST_F(StyleSetDialogTest, PageScopeTakesFramesAndInlineEquationsAndHonoursTheLimit) {
  const UID story = doc->StoryOf(doc->AddTextFrame(page, U"abcd"));
  doc->AddInlineGraphic(story, 1, write_file("work/Report.eqdb/inline.eps", make_eps()));
  for (int i = 0; i < 2; ++i) place_equation(doc, "f" + std::to_string(i) + ".eps");
  perform(vq_action::apply_style_set_dialog);
  EXPECT_EQ(panel().GetState(0x7D22F), 1);  // nothing selected: the page
  ASSERT_EQ(host.dialogs().Confirm(), 0u);
  // One task for each equation: the inline one in the story and the two placed as frames, 1 + 2 =
  // 3.
  EXPECT_EQ(host.tasks().InstalledCount(), 3);
  host.docs().CloseDocument(doc);
  doc = open_document("Big.indd");
  // With 201 equations the whole run is refused: no task is installed, not even for the first of
  // them, and the alert states the count.
  for (int i = 0; i < 201; ++i) place_equation(doc, "g" + std::to_string(i) + ".eps");
  perform(vq_action::apply_style_set_dialog);
  host.dialogs().Switch(0x7D230, true);
  ASSERT_EQ(host.dialogs().Confirm(), 0u);
  EXPECT_EQ(host.tasks().InstalledCount(), 0);
  EXPECT_EQ(alerts(), std::vector<std::string>{translate("0x7D200kStrStyleSetMsg1Key") + "201\n\n" +
                                               translate("0x7D200kStrErrMaxNumber")});
}

TEST_F(StyleSetDialogTest, TheTextFrameScopeTakesTheTextOfTheSelectedFrame) {
  // "ab<eq>cd" in the first frame, "<eq>ef" in the frame it runs on into.
  const UID first = doc->AddTextFrame(page, U"abcdef");
  const UID story = doc->StoryOf(first);
  doc->AddInlineGraphic(story, 2, write_file("work/Report.eqdb/one.eps", make_eps()));
  // Positions count the graphic already inserted. The text is now ab, graphic, cdef, so 5 lies
  // just before the e, and the second frame, starting at 5, begins with this graphic.
  doc->AddInlineGraphic(story, 5, write_file("work/Report.eqdb/two.eps", make_eps()));
  const UID second = doc->AddThreadedFrame(page, story, 5);
  // Both frames belong to one story with two equations, so a count of 1 in each round shows that
  // the scope ends at the frame.
  for (const UID frame : {first, second}) {
    host.selection().SelectItems({UIDRef(doc, frame)});
    perform(vq_action::apply_style_set_dialog);
    EXPECT_EQ(panel().GetState(0x7D22E), 1);
    ASSERT_EQ(host.dialogs().Confirm(), 0u);
    EXPECT_EQ(alerts(), std::vector<std::string>{});
    EXPECT_EQ(host.tasks().InstalledCount(), 1);
    // The job runs without an editor and ends at once.
    ASSERT_TRUE(host.RunUntil([&] { return host.tasks().ActiveCount() == 0; }, std::chrono::seconds(60)));
    // Drops whatever the finished job reported; otherwise the next round's check for no alerts
    // would find it.
    alerts();
  }
}

class ShiftBaselineTest : public StyleSetDialogTest {
 protected:
  void SetUp() override {
    StyleSetDialogTest::SetUp();
    story = doc->StoryOf(doc->AddTextFrame(page, U"abcd"));
    file = write_file("work/Report.eqdb/inline.eps", make_eps());
    frame = doc->AddInlineGraphic(story, 2, file);
    host.selection().SelectItems({UIDRef(doc, frame)});
  }
  UID story = kInvalidUID, frame = kInvalidUID;
  std::string file;
};

// The position is measured so that the full height, 17.594, means no shift. Confirm sets the shift
// to the entry minus the height: 12 gives 12 - 17.594 = -5.594.
TEST_F(ShiftBaselineTest, TheDialogShowsAndSetsTheBaselinePosition) {
  perform(vq_action::shift_baseline_dialog);
  EXPECT_EQ(panel().GetText(0x7D208), "17.594");
  EXPECT_EQ(panel().GetText(0x7D215), "11.375 pt");
  EXPECT_EQ(panel().GetText(0x7D216), "17.594 pt");
  EXPECT_EQ(panel().GetText(0x7D217), "7.688 pt");
  EXPECT_EQ(panel().GetState(0x7D209), 0);
  host.dialogs().Press(0x7D20B);
  EXPECT_EQ(panel().GetText(0x7D208), "11.375");
  EXPECT_FLOAT_EQ(doc->BaselineShift(story, 2), 0);  // nothing until confirmed
  host.dialogs().Type(0x7D208, "12");
  const std::string before = read_file(file);
  ASSERT_EQ(host.dialogs().Confirm(), 0u);
  EXPECT_FLOAT_EQ(doc->BaselineShift(story, 2), 12.0f - 17.594f);
  EXPECT_EQ(read_file(file), before);  // the guide box was not changed
}

TEST_F(ShiftBaselineTest, TheGuideIsSwitchedInTheFile) {
  perform(vq_action::shift_baseline_dialog);
  host.dialogs().Switch(0x7D209, true);
  ASSERT_EQ(host.dialogs().Confirm(), 0u);
  EXPECT_NE(read_file(file).find("/SHOWBSLINE 1 def"), std::string::npos);
  EXPECT_EQ(host.commands().log.back(), "ApplyFrameFitting");
}

// Works without the dialog and takes the baseline itself as the position: 11.375 - 17.594 =
// -6.219.
TEST_F(ShiftBaselineTest, TheAlignActionSetsBaselineMinusHeight) {
  perform(vq_action::align_baseline);
  EXPECT_FLOAT_EQ(doc->BaselineShift(story, 2), 11.375f - static_cast<float>(17.594));
}

// An empty item list fails the command and sets the global error code. The same command object
// succeeds once it has its data and an item, so the failure does not spoil it.
TEST_F(ShiftBaselineTest, TheCommandWithoutItemsFails) {
  host_ptr<ICommand> command(static_cast<ICommand*>(host.objects().CreateObject(0x7D20D, IID_ICOMMAND)));
  ASSERT_TRUE(command);
  EXPECT_EQ(host.commands().ProcessCommand(command.get()), kFailure);
  EXPECT_EQ(host.commands().GetGlobalErrorCode(), kFailure);
  const std::uint8_t data[16] = {};
  command->SetData(data, 16);
  command->ItemList().push_back(UIDRef(doc, frame));
  EXPECT_EQ(host.commands().ProcessCommand(command.get()), kSuccess);
  EXPECT_EQ(host.commands().notifications.back(), "database");
}

}  // namespace
}  // namespace vq::test
