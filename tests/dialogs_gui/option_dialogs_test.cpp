/*
 * Tests the import and export sheet, the preferences, the matrix dialog and the tips window, from
 * pressed buttons through to stored values. A test prepares the profile or the settings, builds a
 * dialog, works it while it is modal, then compares what was stored. The options object and the
 * user settings are reached through global getters, so tests set fields they rely on themselves.
 * stored() gives -12345 for a key that nothing has written, which is how the Cancel tests see that
 * the profile was left alone.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/statbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "app/dialogs/matrix/matrix_dialog.h"
#include "app/dialogs/options/import_export_sheet.h"
#include "app/dialogs/preferences/preference_dialog.h"
#include "app/dialogs/tips/tip_picture.h"
#include "app/dialogs/tips/tips_dialog.h"
#include "core/services/user_settings.h"
#include "tests/dialogs_gui/dialog_driver.h"
#include "tests/support/event_pump.h"
#include "tests/support/simulated_input.h"
#include "tests/support/test_env.h"

namespace vq::test {
namespace {

using OptionDialogs = DialogTest;

TEST_F(OptionDialogs, SheetOkAtOnceKeepsTheOptionsAndRewritesTheImageSettings) {
  profile->write_int("VQSetting", "CopyRate", 175);
  // OK does not keep 20: it is written back as 200. CopyRate 175 passes unchanged, and PNGRes,
  // which was not stored here, is written as 72.
  profile->write_int("VQSetting", "ExportRate", 20);
  import_export_options& options = get_import_export_options();
  options.EPSByChar = 0;
  options.MathMLExpFormat = 0;
  const import_export_option_values before = options.option_values();
  import_export_sheet sheet(nullptr, options);
  EXPECT_EQ(sheet.pages()->GetSelection(), 0);
  EXPECT_EQ(sheet.general()->copy_rate()->GetCount(), 12u);
  EXPECT_EQ(sheet.general()->copy_rate()->GetValue(), "175%");
  EXPECT_EQ(run_modal(sheet, [&] { click(sheet, wxID_OK); }), wxID_OK);
  // The option values reach the options object through this call, made after the dialog has
  // closed. The resolution needs no such step: the 600 dpi test below finds it in the profile
  // right after OK.
  sheet.store_into(options);
  EXPECT_EQ(options.option_values(), before);
  EXPECT_EQ(stored("CopyRate"), 175);
  EXPECT_EQ(stored("ExportRate"), 200);
  EXPECT_EQ(stored("PNGRes"), 72);
}

TEST_F(OptionDialogs, SheetFactorySettingThenOk) {
  import_export_options& options = get_import_export_options();
  options.EPSByChar = 0;
  options.UseDefaultPathSaveAs = 1;
  options.DefaultPathSaveAs = "/somewhere";
  profile->write_int("VQSetting", "CopyRate", 300);
  profile->write_int("VQSetting", "PNGRes", 300);
  import_export_sheet sheet(nullptr, options);
  run_modal(sheet, [&] {
    click(sheet, 1000);
    // Typed after Factory Setting, which itself puts 100% in this box; the other way round the bad
    // value would be overwritten and no beep would follow.
    sheet.general()->copy_rate()->SetValue("900%");  // out of range: the default with a beep
    click(sheet, wxID_OK);
  });
  sheet.store_into(options);
  EXPECT_EQ(options.option_values(), import_export_options::factory_values());
  EXPECT_EQ(options.UseDefaultPathSaveAs, 0);
  EXPECT_EQ(options.DefaultPathSaveAs, "/somewhere");
  EXPECT_EQ(stored("CopyRate"), 100);
  EXPECT_EQ(stored("ExportRate"), 200);
  EXPECT_EQ(stored("PNGRes"), 300);  // the resolution keeps its choice
  EXPECT_EQ(notes->count(vq::platform::recording_notifier::kind::beep), 1u);
}

TEST_F(OptionDialogs, SheetFactorySettingKeepsTheUnconfirmedResolution) {
  profile->write_int("VQSetting", "PNGRes", 300);
  import_export_sheet sheet(nullptr, get_import_export_options());
  run_modal(sheet, [&] {
    sheet.general()->resolution()->SetSelection(11);  // "600 dpi", not yet confirmed
    click(sheet, 1000);
    // The list still shows 600 dpi and has not gone back to the stored 300, while the copy rate
    // does return to its factory value.
    EXPECT_EQ(sheet.general()->resolution()->GetSelection(), 11);
    EXPECT_EQ(sheet.general()->copy_rate()->GetValue(), "100%");
    click(sheet, wxID_OK);
  });
  EXPECT_EQ(stored("PNGRes"), 600);
}

// Every label the window shows, mnemonics taken out as the toolkit does.
void collect_labels(wxWindow* w, std::vector<std::string>& out) {
  // Windows that are not controls add no label, but their children are still visited, since
  // controls can sit inside them. GetLabelText drops mnemonic marks, so "&&" reads as "&" and a
  // single "&" disappears.
  if (auto* control = dynamic_cast<wxControl*>(w)) out.push_back(control->GetLabelText().utf8_string());
  for (wxWindow* child : w->GetChildren()) collect_labels(child, out);
}

TEST_F(OptionDialogs, SheetTextsShowTheirAmpersands) {
  import_export_sheet sheet(nullptr, get_import_export_options());
  std::vector<std::string> labels;
  collect_labels(&sheet, labels);
  for (const char* text : {"PNG & Bitmap format", "Image rate for Copy & Export", "Image size for Copy & OLE :",
                           "Image size for Export & Convert :",
                           "Minimize the use of mathvariant & mathsize attr for default style",
                           "Package options for AMS LaTeX & LaTeX (multiple selectable)"}) {
    EXPECT_NE(std::find(labels.begin(), labels.end(), text), labels.end()) << text;
  }
  // The package list stands in its own group, between export and import.
  auto* group = dynamic_cast<wxStaticBox*>(sheet.tex()->packages()->GetParent());
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetLabelText(), "Package options for AMS LaTeX & LaTeX (multiple selectable)");
}

TEST_F(OptionDialogs, SheetCancelStoresNothing) {
  import_export_options& options = get_import_export_options();
  const import_export_option_values before = options.option_values();
  // run_import_export_sheet builds its own sheet and blocks until it closes, so the clicks are
  // queued beforehand and find the sheet among the top level windows once its modal loop runs.
  // Without the queued Cancel the call would not return.
  wxTheApp->CallAfter([] {
    for (wxWindow* w : wxTopLevelWindows) {
      if (auto* sheet = dynamic_cast<import_export_sheet*>(w)) {
        click(*sheet, 1000);
        click(*sheet, wxID_CANCEL);
      }
    }
  });
  EXPECT_FALSE(run_import_export_sheet(nullptr));
  EXPECT_EQ(options.option_values(), before);
  EXPECT_EQ(stored("CopyRate"), -12345);
}

TEST_F(OptionDialogs, PageRules) {
  import_export_options& options = get_import_export_options();
  options.MathSpeechAllEndClause = 1;
  options.MathSpeechEndClause = 1;
  import_export_sheet sheet(nullptr, options);
  run_modal(sheet, [&] {
    click(sheet.mathml()->math_block());
    EXPECT_FALSE(sheet.mathml()->header()->GetValue());
    EXPECT_FALSE(sheet.mathml()->header()->IsEnabled());
    EXPECT_FALSE(sheet.mathml()->warnings()->IsEnabled());
    EXPECT_TRUE(sheet.speech()->last_end()->IsEnabled());
    // The opening value 1 leaves this box ticked, so the click clears it, and the box that depends
    // on it is cleared and disabled as well: MathSpeechEndClause drops from 1 to 0.
    click(sheet.speech()->all_end());
    EXPECT_FALSE(sheet.speech()->last_end()->GetValue());
    EXPECT_FALSE(sheet.speech()->last_end()->IsEnabled());
    sheet.tex()->packages()->SetSelection(2);
    sheet.tex()->packages()->SetSelection(8);
    click(sheet.general()->text_check());
    EXPECT_TRUE(sheet.general()->text_form()->IsEnabled());
    click(sheet, wxID_OK);
  });
  const import_export_option_values& v = sheet.option_values();
  // Entry i of the package list is bit i + 1: entries 2 and 8 give 8 + 512 = 520.
  EXPECT_EQ(v.LaTeXExpPackages, 520);
  EXPECT_EQ(v.MathMLImpUseMathBlockForMSWord, 1);
  EXPECT_EQ(v.MathMLExpHTMLHeader, 0);
  EXPECT_EQ(v.MathSpeechEndClause, 0);
  EXPECT_EQ(v.ClipboardText, 1);
  EXPECT_EQ(v.ClipboardTextIdx, 2);
}

TEST_F(OptionDialogs, PreferencesFactoryThenCancelChangesNothing) {
  set_user_setting(&user_settings::Western, 0);
  preference_dialog dialog(nullptr);
  run_modal(dialog, [&] {
    click(dialog, 1093);
    click(dialog, wxID_CANCEL);
  });
  EXPECT_EQ(get_user_settings().Western, 0);
  EXPECT_EQ(stored("Zoom"), -12345);
}

TEST_F(OptionDialogs, PreferencesOkWritesAndWarnsOnUncheckingConfirm) {
  preference_dialog dialog(nullptr);
  run_modal(dialog, [&] {
    click(find<wxCheckBox>(dialog, 1392));
    click(dialog.confirm_delete_box());
    click(dialog, wxID_OK);
  });
  EXPECT_EQ(stored("AntiAliasingOFF"), 3);
  EXPECT_EQ(stored("Check"), 0);
  EXPECT_EQ(stored("Zoom"), 300);
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text.rfind("UnChecking this option", 0), 0u);
}

TEST_F(OptionDialogs, MatrixCountsAndLines) {
  matrix_dialog dialog(nullptr, 4, 4);
  run_modal(dialog, [&] {
    // Two bad counts are corrected in different ways: 40 drops to the limit 31, and 0 falls back
    // to 4. Together they raise one notice, as the check after the run expects.
    dialog.columns_edit()->SetValue("40");
    EXPECT_EQ(dialog.columns_edit()->GetValue(), "31");
    dialog.rows_edit()->SetValue("0");
    EXPECT_EQ(dialog.rows_edit()->GetValue(), "4");
    dialog.columns_edit()->SetValue("3");
    // A click in the gap below the second row, over the first column.
    const grid_rect slot = dialog.grid().row_slot(1);
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetPosition(wxPoint(dialog.grid().grid_left() + 2, slot.top + 2));
    dialog.view()->ProcessWindowEvent(down);
    wxMouseEvent up(wxEVT_LEFT_UP);
    dialog.view()->ProcessWindowEvent(up);
    click(find<wxRadioButton>(dialog, 1262));  // bottom
    click(find<wxRadioButton>(dialog, 1268));  // decimal point
    click(dialog, wxID_OK);
  });
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, "Input the value 1~31");
  const matrix_dialog_settings& s = dialog.settings();
  EXPECT_EQ(s.columns, 3);
  EXPECT_EQ(s.rows, 4);
  EXPECT_EQ(s.column_value, 2);
  EXPECT_EQ(s.column_align, 5);
  EXPECT_EQ(s.row_rules[1].present, 1);
  EXPECT_EQ(s.row_rules[1].from, 0);
}

// The counts are typed as a user types them: a letter does not go in, and Return
// in the box presses OK.
TEST_F(OptionDialogs, MatrixCountTakesDigitsAndReturnPressesOk) {
  matrix_dialog dialog(nullptr, 4, 4);
  const int result = run_modal(dialog, [&] {
    wxTextCtrl* rows = dialog.rows_edit();
    rows->SetFocus();
    // Simulated keys go to whichever window has the focus, and the focus can arrive later than
    // SetFocus returns.
    ASSERT_TRUE(pump_until([&] { return wxWindow::FindFocus() == rows; }, std::chrono::minutes(1)));
    // With the old "4" selected, the 7 replaces it instead of joining it.
    rows->SelectAll();
    wxUIActionSimulator keys;
    keys.Text("x7");
    handle_simulated_input();
    EXPECT_EQ(rows->GetValue(), "7");
    keys.Char(WXK_RETURN);
    handle_simulated_input();
    // Return closes the dialog through its own event handling; the lambda waits for that before it
    // ends, and the result is checked after the run.
    pump_until([&] { return !dialog.IsModal(); }, std::chrono::minutes(1));
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(dialog.settings().rows, 7);
  EXPECT_TRUE(notes->entries().empty());
}

TEST_F(OptionDialogs, TipsNextAndClose) {
  const auto file = sandbox_dir() / "tips_gui.txt";
  // The stream is a temporary, so the file is closed at the end of this statement, before a dialog
  // opens it. Its first line, starting with a semicolon, is not shown as a tip.
  std::ofstream(file) << "; c\nFirst tip\nSecond tip\n";
  {
    tips_dialog dialog(nullptr, file);
    EXPECT_EQ(dialog.tip_text()->GetLabel(), "First tip");
    run_modal(dialog, [&] {
      click(dialog, 1129);
      EXPECT_EQ(dialog.tip_text()->GetLabel(), "Second tip");
      click(find<wxCheckBox>(dialog, 1130));  // off: no tips at start-up
      click(dialog, wxID_OK);
    });
  }
  // The key holds 1 when the start-up box is unticked.
  EXPECT_EQ(stored("StartUp"), 1);
  tips_dialog missing(nullptr, sandbox_dir() / "none.txt");
  wxString shown = missing.tip_text()->GetLabel();
  shown.Replace("\n", " ");
  EXPECT_EQ(shown, "Tips file not found in the [Velmorant User Data v7] directory.");
  EXPECT_FALSE(find<wxButton>(missing, 1129)->IsEnabled());
}

TEST_F(OptionDialogs, TipFramePaintsBulbAndHeadingOnWhite) {
  const wxColour grey(128, 128, 128);
  wxBitmap canvas(220, 140, 24);
  {
    // The DC has to be gone before the bitmap is read, as the bitmap stays selected into it until
    // then; hence the inner block.
    wxMemoryDC dc(canvas);
    dc.SetBackground(wxBrush(grey));
    dc.Clear();
    // The frame starts at (10, 10) and is 200 x 120 in a 220 x 140 canvas, which leaves a grey
    // margin of 10 pixels where painting outside the frame would show.
    paint_tip_frame(dc, wxRect(10, 10, 200, 120), "Did you know...");
  }
  const wxImage image = canvas.ConvertToImage();
  auto at = [&](int x, int y) {  // in the frame's coordinates
    return wxColour(image.GetRed(x + 10, y + 10), image.GetGreen(x + 10, y + 10), image.GetBlue(x + 10, y + 10));
  };
  EXPECT_EQ(wxColour(image.GetRed(5, 5), image.GetGreen(5, 5), image.GetBlue(5, 5)), grey);  // outside
  EXPECT_EQ(at(199, 119), *wxWHITE);
  EXPECT_EQ(at(0, 0), *wxWHITE);  // the bulb's corner is transparent
  const wxColour glass = at(20, 20);
  EXPECT_TRUE(glass.Red() > 200 && glass.Green() > 180 && glass.Blue() < 160) << glass.GetAsString().utf8_string();
  EXPECT_NE(at(20, 41), *wxWHITE);  // the screw base
  // The heading: dark pixels beside the bulb, centred in its band, and none below it.
  int top = -1, bottom = -1;
  for (int y = 0; y < 120; ++y) {
    // Columns start to the right of the bulb, so that nothing in the picture counts as text.
    for (int x = k_tip_bulb_width; x < 200; ++x) {
      if (at(x, y).Red() < 128) {
        if (top < 0) top = y;
        bottom = y;
      }
    }
  }
  // Without a dark pixel both stay -1, and the check on bottom below would pass with no heading
  // painted.
  ASSERT_GE(top, 0);
  EXPECT_LT(bottom, k_tip_bulb_height);
  EXPECT_NEAR((top + bottom) / 2.0, k_tip_bulb_height / 2.0, 6.0);
}

}  // namespace
}  // namespace vq::test
