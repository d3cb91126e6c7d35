#include <vector>

#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/dialog_services.h"
#include "app/dialogs/fence/fence_height_dialog.h"
#include "app/dialogs/fence/fence_types_dialog.h"
#include "app/dialogs/fence/frame_corner_dialog.h"
#include "app/dialogs/format/alignment_dialog.h"
#include "app/dialogs/format/script_alignment_dialog.h"
#include "app/dialogs/size/size_dialogs.h"
#include "app/dialogs/wx_edit_dialogs.h"
#include "editor/ceqn_editor.h"
#include "editor/edit_dialogs.h"
#include "tests/dialogs_gui/dialog_driver.h"

namespace vq::test {
namespace {

using FormatDialogs = DialogTest;

alignment_dialog_spec fence_spec() {
  return {"Fence Alignment", {"0", "1", "2", "3", "4", "5"}, "valign", 2, 2, "",
          [](std::int32_t checked) { return checked < 0 ? 2 : checked; }};
}

TEST_F(FormatDialogs, AlignmentPreviewThenCancelPutsTheOpeningCodeBack) {
  std::vector<std::int32_t> applied;
  alignment_dialog dialog(nullptr, fence_spec(), 4, [&](std::int32_t c) { applied.push_back(c); });
  EXPECT_EQ(dialog.checked(), 4);
  const int result = run_modal(dialog, [&] {
    click(dialog.radio(0));
    click(dialog, 3);  // &Preview
    click(dialog, wxID_CANCEL);
  });
  EXPECT_EQ(result, wxID_CANCEL);
  EXPECT_EQ(applied, (std::vector<std::int32_t>{0, 4}));
}

TEST_F(FormatDialogs, AlignmentUseDefaultThenOkAppliesTheStoredCode) {
  profile->write_int("VQSetting", "valign", 3);
  std::vector<std::int32_t> applied;
  alignment_dialog dialog(nullptr, fence_spec(), 0, [&](std::int32_t c) { applied.push_back(c); });
  EXPECT_EQ(run_modal(dialog, [&] {
              click(dialog, 1105);  // &Use Default
              click(dialog, wxID_OK);
            }),
            wxID_OK);
  EXPECT_EQ(dialog.code(), 3);
  EXPECT_TRUE(dialog.radio(3)->GetValue());
  EXPECT_EQ(applied, (std::vector<std::int32_t>{3}));
}

TEST_F(FormatDialogs, AlignmentFactoryThenMakeDefault) {
  alignment_dialog_spec spec{"Vertical Alignment for Templates", {"Baseline", "Center", "Bottom"}, "ralign", 0, 0,
                             "", [](std::int32_t checked) { return checked == 2 ? 2 : checked == 1 ? 1 : 0; }};
  alignment_dialog dialog(nullptr, std::move(spec), 2, {});
  run_modal(dialog, [&] {
    click(dialog, 1103);  // &Factory Settting
    EXPECT_TRUE(dialog.radio(0)->GetValue());
    EXPECT_FALSE(dialog.radio(2)->GetValue());
    click(dialog, 1104);  // &Make Default
    click(dialog, wxID_OK);
  });
  EXPECT_EQ(stored("ralign"), 0);
  // A code without a radio clears them all.
  alignment_dialog none(nullptr, fence_spec(), 9, {});
  EXPECT_EQ(none.checked(), -1);
}

TEST_F(FormatDialogs, ScriptAlignmentMakeDefaultAndDigitsOnlyShift) {
  script_alignment_dialog dialog(nullptr, 1, 5, 30, {});
  EXPECT_TRUE(dialog.shift_edit()->IsEnabled());
  run_modal(dialog, [&] {
    click(dialog, 1197);  // &Make Default
    dialog.shift_edit()->SetValue("-7");
    EXPECT_EQ(dialog.shift_edit()->GetValue(), "7");
    click(find<wxRadioButton>(dialog, 1280));
    EXPECT_FALSE(dialog.shift_edit()->IsEnabled());
    click(dialog, wxID_OK);
  });
  EXPECT_EQ(stored("sbalign1"), 5);
  EXPECT_EQ(stored("sbalign1val"), 30);
  EXPECT_EQ(dialog.code(), 0);
  EXPECT_EQ(dialog.shift(), 7);
}

TEST_F(FormatDialogs, ScriptAlignmentCancelAppliesTheOpeningValues) {
  std::vector<std::pair<std::int32_t, std::int32_t>> applied;
  script_alignment_dialog dialog(nullptr, 0, 2, 0, [&](std::int32_t a, std::int32_t b) { applied.push_back({a, b}); });
  run_modal(dialog, [&] {
    click(find<wxRadioButton>(dialog, 1284));
    click(dialog, 1198);  // &Preview
    click(dialog, wxID_CANCEL);
  });
  ASSERT_EQ(applied.size(), 2u);
  EXPECT_EQ(applied[0].first, 4);
  EXPECT_EQ(applied[1].first, 2);
}

TEST_F(FormatDialogs, FenceTypesSymmetricalMirrorsAndResults) {
  ceqn_editor editor;
  fence_types_dialog dialog(nullptr, editor, false);
  EXPECT_FALSE(dialog.change_box()->IsEnabled());  // no fence at the caret
  run_modal(dialog, [&] {
    click(find<wxRadioButton>(dialog, 2102));  // left "{"
    EXPECT_TRUE(find<wxRadioButton>(dialog, 2215)->GetValue());
    click(find<wxRadioButton>(dialog, 2111));  // left "|"
    EXPECT_TRUE(find<wxRadioButton>(dialog, 2211)->GetValue());
    click(find<wxRadioButton>(dialog, 2113));  // left ")"
    EXPECT_TRUE(find<wxRadioButton>(dialog, 2200)->GetValue());
    click(find<wxRadioButton>(dialog, 2102));
    click(dialog, wxID_OK);
  });
  const fence_type_choice choice = dialog.result();
  EXPECT_EQ(choice.left_glyph, 7);
  EXPECT_EQ(choice.right_glyph, 8);
  EXPECT_FALSE(choice.change_current);
}

TEST_F(FormatDialogs, FenceHeightTextsAndDigitsOnlyUnit) {
  ceqn_editor editor;
  editor.spacings[84] = cunit(cunit::percent, 10.0f);
  std::vector<std::int32_t> applied;
  fence_height_dialog dialog(nullptr, editor, 3, [&](std::int32_t l) { applied.push_back(l); });
  EXPECT_EQ(dialog.each_end()->GetLabel(), "+15");
  run_modal(dialog, [&] {
    click(find<wxCheckBox>(dialog, 1200));
    dialog.unit_edit()->SetValue("1a2");
    EXPECT_EQ(dialog.unit_edit()->GetValue(), "12");
    click(dialog, wxID_CANCEL);
  });
  // Cancel puts the unit back and applies the opening level.
  EXPECT_EQ(editor.spacings[84], cunit(cunit::percent, 10.0f));
  EXPECT_EQ(applied, (std::vector<std::int32_t>{3}));
}

TEST_F(FormatDialogs, FenceHeightOkWritesTheNewUnit) {
  ceqn_editor editor;
  fence_height_dialog dialog(nullptr, editor, 0, {});
  run_modal(dialog, [&] {
    click(find<wxCheckBox>(dialog, 1200));
    dialog.unit_edit()->SetValue("25");
    find<wxChoice>(dialog, 1206)->SetSelection(1);  // pt
    find<wxChoice>(dialog, 1201)->SetSelection(8);  // +2
    click(dialog, wxID_OK);
  });
  EXPECT_EQ(editor.spacings[84], cunit(cunit::points, 25.0f));
  EXPECT_EQ(dialog.level(), 2);
}

TEST_F(FormatDialogs, FrameTypes) {
  frame_corner_dialog dialog(nullptr, 40, true);
  EXPECT_EQ(dialog.code(), 0);
  run_modal(dialog, [&] {
    click(find<wxRadioButton>(dialog, 2100 + 21));
    click(dialog, wxID_OK);
  });
  EXPECT_EQ(dialog.code(), 21);
  EXPECT_TRUE(dialog.change_current());
  frame_corner_dialog fixed(nullptr, 10, false);
  EXPECT_EQ(fixed.code(), 10);
  EXPECT_FALSE(fixed.change_current());
}

TEST_F(FormatDialogs, OtherSize) {
  ceqn_editor editor;
  other_size_dialog dialog(nullptr, editor, 12.0f);
  run_modal(dialog, [&] {
    dialog.edit()->SetValue("1p6");
    click(dialog, wxID_OK);
  });
  EXPECT_FLOAT_EQ(dialog.points(), 18.0f);
  other_size_dialog big(nullptr, editor, 12.0f);
  run_modal(big, [&] {
    big.edit()->SetValue("130");
    EXPECT_EQ(big.edit()->GetValue(), "12");
    big.choose_unit(2);  // mm
    EXPECT_EQ(big.edit()->GetValue().Left(5), "4.233");
    click(big, wxID_OK);
  });
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, "Please enter a value between 0~127");
  EXPECT_NEAR(big.points(), 12.0f, 0.001f);
}

TEST_F(FormatDialogs, SizeUnitMakeDefault) {
  std::int32_t unit = 2;
  size_unit_dialog dialog(nullptr, unit);
  run_modal(dialog, [&] {
    dialog.list()->SetSelection(2);  // mm
    click(dialog, 1104);
    click(dialog, wxID_CANCEL);
  });
  EXPECT_EQ(unit, 4);
  EXPECT_EQ(stored("SizeUnit"), 4);
}

TEST_F(FormatDialogs, StartUpInstallsTheWindowDialogs) {
  install_window_dialogs();
  EXPECT_NE(dynamic_cast<wx_edit_dialogs*>(&get_edit_dialogs()), nullptr);
  reset_edit_dialogs();
}

}  // namespace
}  // namespace vq::test
