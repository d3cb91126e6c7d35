/*
 * Runs the alignment, script alignment, fence, frame and size dialogs with real controls and
 * checks what they leave behind. A test builds a dialog from its opening values, hands run_modal a
 * lambda that works the controls while the dialog is up, and reads the outcome after it has
 * closed. Outcomes arrive through the dialog's accessors, the apply callback, the editor's
 * spacings, or the profile and notices of the fixture. The exact length of a callback list
 * matters, because it also shows which actions apply nothing.
 */
#include <memory>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/core/dialogs/fence_choices.h"
#include "app/dialogs/dialog_services.h"
#include "app/dialogs/fence/fence_height_dialog.h"
#include "app/dialogs/fence/fence_types_dialog.h"
#include "app/dialogs/fence/frame_corner_dialog.h"
#include "app/dialogs/format/alignment_dialog.h"
#include "app/dialogs/format/script_alignment_dialog.h"
#include "app/dialogs/size/size_dialogs.h"
#include "app/dialogs/wx_edit_dialogs.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "editor/edit_dialogs.h"
#include "tests/dialogs_gui/dialog_driver.h"

namespace vq::test {
namespace {

using FormatDialogs = DialogTest;

alignment_dialog_spec fence_spec() { return fence_alignment_spec(); }

TEST_F(FormatDialogs, AlignmentDialogsButtons) {
  // Only Fence Alignment offers "&Use Default"; all three share the rest.
  const struct {
    alignment_dialog_spec spec;
    bool use_default;
  } cases[] = {{fence_alignment_spec(), true},
               {template_alignment_spec(), false},
               {large_operator_alignment_spec(), false}};
  for (const auto& c : cases) {
    alignment_dialog dialog(nullptr, c.spec, 0, {});
    EXPECT_EQ(find<wxButton>(dialog, 1105) != nullptr, c.use_default) << c.spec.caption;
    for (const auto& [id, label] : {std::pair<int, const char*>{1103, "&Factory Setting"},
                                    {1104, "&Make Default"},
                                    {3, "&Preview"}}) {
      auto* button = find<wxButton>(dialog, id);
      ASSERT_NE(button, nullptr) << c.spec.caption << " " << id;
      EXPECT_EQ(button->GetLabel(), label) << c.spec.caption;
    }
  }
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
  // Preview sends 0 and Cancel sends the opening 4. Preview has already reached the target, so
  // Cancel has to apply the old code again; clicking the radio button sends nothing, or there
  // would be a third entry.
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
  alignment_dialog dialog(nullptr, template_alignment_spec(), 2, {});
  run_modal(dialog, [&] {
    click(dialog, 1103);  // &Factory Setting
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
  // The first argument selects the profile keys: 1 leads to sbalign1 and sbalign1val, while the
  // next test opens with 0 and finds its shift under sbalignval.
  script_alignment_dialog dialog(nullptr, 1, 5, 30, {});
  EXPECT_TRUE(dialog.shift_edit()->IsEnabled());
  run_modal(dialog, [&] {
    // Pressed before the edits below, so the profile keeps 5 and 30 although the dialog ends at 0
    // and -7.
    click(dialog, 1197);  // &Make Default
    // SetValue raises a text event, which lets the box filter itself at once. A minus sign
    // survives in front but not inside: "4-x2" becomes "42", and "-7" stays.
    dialog.shift_edit()->SetValue("4-x2");
    EXPECT_EQ(dialog.shift_edit()->GetValue(), "42");
    dialog.shift_edit()->SetValue("-7");
    EXPECT_EQ(dialog.shift_edit()->GetValue(), "-7");
    click(find<wxRadioButton>(dialog, 1280));
    EXPECT_FALSE(dialog.shift_edit()->IsEnabled());
    click(dialog, wxID_OK);
  });
  EXPECT_EQ(stored("sbalign1"), 5);
  EXPECT_EQ(stored("sbalign1val"), 30);
  EXPECT_EQ(dialog.code(), 0);
  EXPECT_EQ(dialog.shift(), -7);
}

TEST_F(FormatDialogs, ScriptAlignmentShiftStaysWithinItsRange) {
  // Preview, Make Default and OK each keep the shift within -100..100.
  std::vector<std::pair<std::int32_t, std::int32_t>> applied;
  script_alignment_dialog dialog(nullptr, 0, 5, 0, [&](std::int32_t a, std::int32_t b) { applied.push_back({a, b}); });
  run_modal(dialog, [&] {
    dialog.shift_edit()->SetValue("-250");
    click(dialog, 1198);  // &Preview
    EXPECT_EQ(dialog.shift_edit()->GetValue(), "-100");
    // Too large for 32 bits; it has to end at the upper limit 100 rather than wrap to some other
    // number.
    dialog.shift_edit()->SetValue("99999999999");
    click(dialog, 1197);  // &Make Default
    // A lone minus is a normal state while typing but holds no number; OK reads it as 0.
    dialog.shift_edit()->SetValue("-");
    click(dialog, wxID_OK);
  });
  // The one entry is from Preview. Make Default and OK send nothing here, so the final values are
  // read from the dialog's accessors.
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0], (std::pair<std::int32_t, std::int32_t>{5, -100}));
  EXPECT_EQ(stored("sbalignval"), 100);
  EXPECT_EQ(dialog.shift(), 0);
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
  // Radio button 1284 gives code 4, as 1280 gave 0 in an earlier test. The second entry is Cancel
  // going back to the opening 2.
  EXPECT_EQ(applied[0].first, 4);
  EXPECT_EQ(applied[1].first, 2);
}

// Left buttons have ids in the 2100s and right ones in the 2200s, but a mirror pair need not share
// its offset: 2102 pairs with 2215 and 2113 with 2200, while 2111 pairs with 2211.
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
  fence_height_dialog dialog(nullptr, editor, 3, 0.0f, [&](std::int32_t l) { applied.push_back(l); });
  // Three levels of 10 make 30, and each of the two ends takes half of it, 15.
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

TEST_F(FormatDialogs, FenceHeightTotalIsTheFenceContentsHeight) {
  ceqn_editor editor;
  editor.layout_zoom = 200;
  // A fence whose content the last layout made 50 device units high at 200 %.
  std::unique_ptr<ceq> fence(ceq::create(ceq_kind_template, 0, 0));
  std::unique_ptr<ceq> content(ceq::create(ceq_kind_box, 0, 0));
  // Bottom 20 minus top -30 is 50 device units; at a zoom of 200 % that is 25 points. The negative
  // top shows that the height is a difference, not the bottom edge.
  content->box = myrect(0, -30, 40, 20);
  fence->child = content.get();
  const float points = fence_content_points(editor, fence.get());
  EXPECT_FLOAT_EQ(points, 25.0f);
  EXPECT_FLOAT_EQ(fence_content_points(editor, nullptr), 0.0f);
  fence_height_dialog dialog(nullptr, editor, 0, points, [](std::int32_t) {});
  dialog.set_display_unit(1);  // pt
  EXPECT_EQ(dialog.total()->GetLabel(), "25 pt");
  EXPECT_TRUE(find<wxButton>(dialog, 1199)->IsEnabled());
  // Each node has its own unique_ptr, and locals die in reverse order, content before fence.
  // Cutting the link first keeps fence from being destroyed with a pointer to a freed child.
  fence->child = nullptr;
}

TEST_F(FormatDialogs, FenceHeightOkWritesTheNewUnit) {
  ceqn_editor editor;
  fence_height_dialog dialog(nullptr, editor, 0, 0.0f, {});
  EXPECT_FALSE(find<wxButton>(dialog, 1199)->IsEnabled());  // no fence: nothing to preview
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
  // An opening code of 40 comes back as 0, whereas 10 in the second dialog is kept.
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
    // Pica notation: 1 pica is 12 points, plus 6 makes 18.
    dialog.edit()->SetValue("1p6");
    click(dialog, wxID_OK);
  });
  EXPECT_FLOAT_EQ(dialog.points(), 18.0f);
  other_size_dialog big(nullptr, editor, 12.0f);
  run_modal(big, [&] {
    big.edit()->SetValue("130");
    EXPECT_EQ(big.edit()->GetValue(), "12");
    big.choose_unit(2);  // mm
    // 12 points are 12 / 72 * 25.4 = 4.2333 mm. The trip through millimetres can cost a little
    // precision, hence the tolerance on points() below.
    EXPECT_EQ(big.edit()->GetValue().Left(5), "4.233");
    click(big, wxID_OK);
  });
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, "Please enter a value between 0~127");
  EXPECT_NEAR(big.points(), 12.0f, 0.001f);
}

TEST_F(FormatDialogs, OtherSizeIsKeptWhenTheEditLosesTheFocus) {
  ceqn_editor editor;
  std::vector<float> kept;
  other_size_dialog dialog(nullptr, editor, 12.0f, [&](float points) { kept.push_back(points); });
  auto leave_edit = [&] {
    wxFocusEvent e(wxEVT_KILL_FOCUS, dialog.edit()->GetId());
    e.SetEventObject(dialog.edit());
    dialog.edit()->ProcessWindowEvent(e);
  };
  run_modal(dialog, [&] {
    dialog.edit()->SetValue("1p6");
    leave_edit();
    dialog.edit()->SetValue("0");  // not kept
    leave_edit();
    click(dialog, wxID_CANCEL);
  });
  // Neither "0" nor Cancel adds an entry: a size kept on leaving the box is not taken back when
  // the dialog is cancelled.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_FLOAT_EQ(kept[0], 18.0f);
}

TEST_F(FormatDialogs, SizeUnitMakeDefault) {
  std::int32_t unit = 2;
  size_unit_dialog dialog(nullptr, unit);
  run_modal(dialog, [&] {
    dialog.list()->SetSelection(2);  // mm
    // Make Default acts at once: it writes the caller's unit, held by reference, and the profile,
    // so the Cancel after it takes nothing back. List entry 2 is stored as 4, so index and unit
    // code differ.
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
