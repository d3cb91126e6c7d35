/*
 * Runs the style, size, face, font, zoom, nudge and display commands through a command_table and
 * checks what they ask of a recording editor and host. A test sets editor fields such as
 * cur_style, cur_uniform or zoom, then reads a command's enabled, checked and text values, or runs
 * it and compares the recorded calls. Each run() empties both call lists first, while methods
 * called directly on `commands` add to what is there. Tests of profile-backed settings first put a
 * memory profile store in place and then reset the user settings, so that the values start from a
 * known state.
 */
#include "app/format_commands.h"

#include <gtest/gtest.h>

#include "app/command_ids.h"
#include "app/size_labels.h"
#include "core/services/user_settings.h"
#include "platform/memory_profile_store.h"
#include "platform/profile_store.h"
#include "tests/app/recording_document_host.h"
#include "tests/app/recording_editor.h"
#include "tests/support/fake_services.h"

namespace {

using strings = std::vector<std::string>;

// The size argument of a recorded apply_font call (its fifth argument).
float font_size_of(const std::string& call) {
  // In "apply_font(,0,0,0,18.000000,1,1,0)" the loop steps over four commas and stops at the one
  // before 18.000000; stof then reads up to the next comma. An empty font name still leaves its
  // comma, so the count holds.
  std::size_t at = call.find('(');
  for (int i = 0; i < 4; ++i) at = call.find(',', at + 1);
  return std::stof(call.substr(at + 1));
}

class FormatCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    vq::test::install_fake_services();
    commands.add_to(table);
  }
  void TearDown() override { vq::test::reset_fake_services(); }
  ceqn_editor& ed() { return *editor.editor(); }
  command_state state(std::int32_t id) { return *table.update(id); }
  void run(std::int32_t id) {
    editor.calls.clear();
    host.calls.clear();
    // A fatal assertion in a helper leaves only the helper, so the test body goes on after a
    // failure here.
    ASSERT_TRUE(table.run(id)) << id;
  }

  vq::test::recording_editor editor;
  vq::test::recording_document_host host;
  // Built from editor and host, so it has to be declared after them.
  format_commands commands{editor, host};
  command_table table;
};

TEST_F(FormatCommands, StylesApplyTheirNumberAndTickWhenUniform) {
  const std::pair<std::int32_t, int> rows[] = {
      {cmd::style_function, 1},     {cmd::style_variable, 2},   {cmd::style_vector, 5},
      {cmd::style_number, 6},       {cmd::style_text, 7},       {cmd::style_user1, 8},
      {cmd::style_user2, 9},        {cmd::style_blackboard, 33}, {cmd::style_calligraphic, 34},
      {cmd::style_fraktur, 35},     {cmd::style_sans_serif, 36}, {cmd::style_monospace, 37}};
  for (const auto& [id, style] : rows) {
    run(id);
    EXPECT_EQ(editor.calls, (strings{"apply_style(" + std::to_string(style) + ")"}));
    EXPECT_EQ(host.calls, (strings{"refresh"}));
    ed().cur_style = style;
    // The tick needs both a matching cur_style and bit 0x2 of cur_uniform. The number alone is not
    // enough, as the check with 0 shows.
    ed().cur_uniform = 0x2;
    EXPECT_TRUE(state(id).checked) << id;
    ed().cur_uniform = 0;  // the style differs across the selection
    EXPECT_FALSE(state(id).checked) << id;
  }
  ed().cur_uniform = 0x2;
  ed().cur_style = 36;
  EXPECT_TRUE(state(cmd::style_sans_serif).checked);
  EXPECT_FALSE(state(cmd::style_monospace).checked);
  // Style 0 is the math default. Bit 0x2 is still set from above, so the tick depends on the
  // number here.
  ed().cur_style = 0;
  EXPECT_TRUE(state(cmd::style_math_default).checked);
  run(cmd::style_math_default);
  EXPECT_EQ(editor.calls, (strings{"apply_default_style"}));
  EXPECT_FALSE(state(cmd::define_more_styles).enabled);
  // Running this disabled command gives a beep and a refresh and changes nothing else in the host.
  run(cmd::define_more_styles);
  EXPECT_EQ(host.calls, (strings{"beep", "refresh"}));
}

TEST_F(FormatCommands, SizeLevelsRefreshAsTheirRowSays) {
  struct row {
    std::int32_t id, level;
    const char* refresh;
  };
  const row rows[] = {{cmd::size_full, 0, "refresh"},          {cmd::size_subscript, 1, "local refresh"},
                      {cmd::size_sub_subscript, 2, "local refresh"}, {cmd::size_symbol, 3, "local refresh"},
                      {cmd::size_sub_symbol, 4, "local refresh"}, {cmd::size_user1, 5, "refresh"},
                      {cmd::size_user2, 6, "refresh"},         {cmd::size_user3, 7, "refresh"}};
  for (const row& r : rows) {
    run(r.id);
    EXPECT_EQ(editor.calls, (strings{"apply_size(" + std::to_string(r.level) + ")"}));
    EXPECT_EQ(host.calls, (strings{r.refresh}));
    // Bit 0x1 of cur_uniform stands for the size level, as 0x2 does for the style; the other size
    // tests use 0x10 for the font size.
    ed().cur_uniform = 0x1;
    ed().cur_size_level = r.level;
    EXPECT_TRUE(state(r.id).checked);
  }
  host.first_view = false;  // the local refresh needs a view
  run(cmd::size_symbol);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(FormatCommands, BoldItalicAndPlain) {
  EXPECT_FALSE(state(cmd::bold).enabled);  // only with a block selection
  ed().block_sel = 1;
  EXPECT_TRUE(state(cmd::bold).enabled);
  // cur_face is a set of bits: 1 is bold, 2 is italic, 3 is both and 0 is plain. apply_face takes
  // the bit to change and then 1 for on or 0 for off.
  ed().cur_face = 0;
  run(cmd::bold);
  EXPECT_EQ(editor.calls, (strings{"apply_face(1,1)", "scroll_to_cursor"}));
  ed().cur_face = 1;
  EXPECT_TRUE(state(cmd::bold).checked);
  // With bit 1 already set the same command turns bold off. The recorder does not change cur_face,
  // so the test sets each new face itself.
  run(cmd::bold);
  EXPECT_EQ(editor.calls[0], "apply_face(1,0)");
  run(cmd::italic);
  EXPECT_EQ(editor.calls[0], "apply_face(2,1)");
  // cur_face is still 1 here. Bold alone does not count as both, so bold is applied again along
  // with italic instead of being taken off.
  run(cmd::bold_italic);  // not both: both on
  EXPECT_EQ(editor.calls, (strings{"apply_face(1,1)", "apply_face(2,1)", "scroll_to_cursor"}));
  ed().cur_face = 3;
  EXPECT_TRUE(state(cmd::bold_italic).checked);
  run(cmd::bold_italic);
  EXPECT_EQ(editor.calls, (strings{"apply_face(1,0)", "apply_face(2,0)", "scroll_to_cursor"}));
  editor.result = false;  // italic follows only a successful bold step
  run(cmd::bold_italic);
  // The scroll to the cursor still follows a refused bold step; only the italic step is dropped.
  EXPECT_EQ(editor.calls, (strings{"apply_face(1,0)", "scroll_to_cursor"}));
  editor.result = true;
  run(cmd::plain);
  EXPECT_EQ(editor.calls, (strings{"apply_face(1,0)", "apply_face(2,0)", "scroll_to_cursor"}));
  ed().cur_face = 0;
  EXPECT_TRUE(state(cmd::plain).checked);
}

TEST_F(FormatCommands, PointSizesFollowTheSizeUnit) {
  struct row {
    std::int32_t unit;
    std::int32_t item;
    const char* text;
    float points;
  };
  const row rows[] = {{2, 0, "6 pt", 6},     {2, 9, "24 pt", 24},     {3, 1, "9 q", 9 * 0.708661f},
                      {4, 4, "4 mm", 11.3386f}, {5, 0, "0.075 in", 5.4f}, {6, 1, "0p7", 7},
                      {6, 8, "1p6", 18},    {7, 0, "??", 6}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.text);
    ed().size_unit = r.unit;
    ed().block_sel = 0;
    // The point size commands have consecutive ids, so an item number is an offset from the first.
    const std::int32_t id = cmd::point_size_first + r.item;
    EXPECT_EQ(*state(id).text, r.text);
    run(id);
    // Without a selection the command only puts up this message. Messages pile up over the rows,
    // so the last one is compared.
    EXPECT_EQ(host.messages.back(), k_select_first_message);
    EXPECT_TRUE(editor.calls.empty());
    ed().block_sel = 1;
    run(id);
    ASSERT_EQ(editor.calls.size(), 1u);
    const float applied = font_size_of(editor.calls[0]);
    // The size is read back from text, so it is compared within a tolerance.
    EXPECT_NEAR(applied, r.points, 1e-3);
    EXPECT_EQ(host.calls, (strings{"local refresh", "bars"}));
    ed().cur_font_size = r.points;
    EXPECT_TRUE(state(id).checked);
  }
}

TEST_F(FormatCommands, SizeStepsStayInRange) {
  ed().block_sel = 1;
  ed().size_unit = 2;
  // Bit 0x10 marks one font size across the selection; only then can a step be tested against the
  // limits.
  ed().cur_uniform = 0x10;
  // A full step would give 128.5 and is refused, while a tenth gives 127.6 and is allowed. At the
  // lower end 3.5 - 1 = 2.5 is refused and 3.4 is allowed.
  ed().cur_font_size = 127.5f;
  EXPECT_FALSE(state(cmd::size_plus_1).enabled);
  EXPECT_TRUE(state(cmd::size_plus_01).enabled);
  ed().cur_font_size = 3.5f;
  EXPECT_FALSE(state(cmd::size_minus_1).enabled);
  EXPECT_TRUE(state(cmd::size_minus_01).enabled);
  ed().cur_uniform = 0;  // mixed sizes: every step allowed
  EXPECT_TRUE(state(cmd::size_minus_1).enabled);
  EXPECT_EQ(*state(cmd::size_plus_1).text, "+1 pt\tCtrl+.");
  EXPECT_EQ(*state(cmd::size_minus_01).text, "-0.1 pt\tCtrl+Shift+,");
  // The large step depends on the unit: in millimetres it is 0.5, not 1.
  ed().size_unit = 4;
  EXPECT_EQ(*state(cmd::size_plus_1).text, "+0.5 mm\tCtrl+.");
  ed().size_unit = 3;
  EXPECT_EQ(*state(cmd::size_minus_1).text, "-1 q\tCtrl+,");
  ed().size_unit = 6;
  EXPECT_EQ(*state(cmd::size_plus_01).text, "+0.1 pt");
  ed().size_unit = 9;
  EXPECT_EQ(*state(cmd::size_plus_1).text, "??");
  ed().size_unit = 4;
  run(cmd::size_minus_1);  // -0.5 mm, relative
  EXPECT_EQ(editor.calls[0].substr(0, 12), "apply_font(,");
  // The step is handed over in points: -0.5 * 72 / 25.4 is about -1.417.
  EXPECT_NE(editor.calls[0].find("-1.417"), std::string::npos) << editor.calls[0];
  EXPECT_EQ(editor.calls[0].back(), ')');
  // The last argument is 1 for a change relative to the present size; setting a fixed size passes
  // 0 there.
  EXPECT_EQ(editor.calls[0].substr(editor.calls[0].size() - 2), "1)") << "relative";
}

TEST_F(FormatCommands, ZoomPresetsStepsAndKeys) {
  ed().zoom = 150;
  // 150 - 100 would be 50, so the result is held at the minimum of 100. In the same way 3195 + 10
  // is held at 3200 below.
  run(cmd::zoom_minus_100);
  EXPECT_EQ(editor.calls, (strings{"set_view_rate(100)"}));
  EXPECT_EQ(host.calls, (strings{"hide caret", "zoom refresh", "zoom box 100", "refresh"}));
  ed().zoom = 3195;
  run(cmd::zoom_plus_10);
  EXPECT_EQ(editor.calls, (strings{"set_view_rate(3200)"}));
  struct row {
    std::int32_t id, zoom;
    bool enabled;
  };
  // A step is enabled only if all of it fits between 100 and 3200: 200 - 100 just fits, 199 - 100
  // = 99 does not, and 3101 + 100 = 3201 is too much.
  const row enabling[] = {{cmd::zoom_minus_100, 200, true},  {cmd::zoom_minus_100, 199, false},
                          {cmd::zoom_plus_100, 3100, true},  {cmd::zoom_plus_100, 3101, false},
                          {cmd::zoom_plus_10, 3190, true},   {cmd::zoom_plus_10, 3191, false},
                          {cmd::zoom_plus_1, 3199, true},    {cmd::zoom_plus_1, 3200, false}};
  for (const row& r : enabling) {
    ed().zoom = r.zoom;
    EXPECT_EQ(state(r.id).enabled, r.enabled) << r.id << " at " << r.zoom;
  }
  ed().zoom = 400;
  EXPECT_TRUE(state(cmd::zoom_400).checked);
  EXPECT_FALSE(state(cmd::zoom_300).checked);
  // Shift+PageUp and Shift+PageDown: the list of steps; other zooms beep and stay.
  const std::tuple<std::int32_t, std::int32_t, std::int32_t> steps[] = {
      {150, 200, 100}, {100, 200, 100}, {250, 250, 250}, {3200, 3200, 1600}, {1600, 3200, 800}};
  // Each row gives the starting zoom, the zoom after a step up and the zoom after a step down.
  // From 1600 that is 3200 and 800; the ends 100 and 3200 stay where they are when stepped
  // outwards.
  for (const auto& [from, up, down] : steps) {
    ed().zoom = from;
    commands.ZoomStepUp();
    EXPECT_EQ(ed().zoom, up) << from;
    // The step up has changed the zoom, so the start value is set again before stepping down.
    ed().zoom = from;
    commands.ZoomStepDown();
    EXPECT_EQ(ed().zoom, down) << from;
  }
  // The step methods are called directly here, not through run(), so the old calls have to be
  // cleared by hand.
  host.calls.clear();
  ed().zoom = 250;
  commands.ZoomStepUp();
  EXPECT_EQ(host.calls, (strings{"beep", "refresh"}));
}

TEST_F(FormatCommands, FontOperationsOfTheBars) {
  EXPECT_FALSE(commands.ApplyFontName("Ab"));  // two characters or fewer: ignored
  EXPECT_TRUE(editor.calls.empty());
  EXPECT_TRUE(commands.ApplyFontName("VQTimes"));
  // A name change passes the name and a zero size. The size change below does the reverse, with an
  // empty name and 18, so each leaves the other property alone.
  EXPECT_EQ(editor.calls, (strings{"apply_font(VQTimes,1,0,0,0.000000,0,1,0)"}));
  EXPECT_EQ(host.calls, (strings{"local refresh", "bars"}));
  editor.calls.clear();
  host.calls.clear();
  editor.result = false;  // a refused action leaves the view alone
  commands.ApplyFontSize(18, false);
  EXPECT_EQ(editor.calls, (strings{"apply_font(,0,0,0,18.000000,1,1,0)"}));
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(FormatCommands, NudgesNeedASelection) {
  EXPECT_FALSE(state(cmd::nudge_left).enabled);
  EXPECT_FALSE(state(cmd::reset_nudge).enabled);
  // The nudge reaches the editor although the state is disabled; the need for a selection shows
  // only in the enabled flag.
  run(cmd::nudge_up);
  EXPECT_EQ(editor.calls, (strings{"nudge_up"}));
  run(cmd::reset_nudge);
  EXPECT_EQ(editor.calls, (strings{"set_nudge(0,0)"}));
}

TEST_F(FormatCommands, AutomaticStyleSwitchesAreStored) {
  vq::platform::set_profile(std::make_unique<vq::platform::memory_profile_store>());
  reset_user_settings();
  EXPECT_TRUE(state(cmd::auto_style_number).checked);
  run(cmd::auto_style_number);
  EXPECT_FALSE(state(cmd::auto_style_number).checked);
  // The fallback 9 is neither on nor off, so reading 0 proves that the switch was written to the
  // profile.
  EXPECT_EQ(vq::platform::get_profile().get_int("VQSetting", "AutoStyle_Number", 9), 0);
  run(cmd::define_spacing);
  EXPECT_EQ(host.calls, (strings{"sheet 0"}));
  vq::platform::reset_profile();
}

TEST_F(FormatCommands, DrawingAidsOfTheProgramAreStoredTickedAndDrawnAgain) {
  vq::platform::set_profile(std::make_unique<vq::platform::memory_profile_store>());
  reset_user_settings();
  struct row {
    std::int32_t id;
    const char* key;
    user_setting_field field;
  };
  // Each row ties a command to its profile key and to its settings field, so one loop can check
  // that the tick, the stored value and the value in memory agree.
  const row rows[] = {
      {cmd::show_bounds, "SBound", &user_settings::SBound},
      {cmd::show_baselines, "SBaseLine", &user_settings::SBaseLine},
      {cmd::show_center_lines, "SCenterLine", &user_settings::SCenterLine},
      {cmd::show_nesting_level, "SNestingLevel", &user_settings::SNestingLevel},
      {cmd::show_master_baseline, "SMBaseLine", &user_settings::SMBaseLine},
      {cmd::show_master_center_line, "SMCenterLine", &user_settings::SMCenterLine},
      {cmd::show_nudged_parts, "SNudgedParts", &user_settings::SNudgedParts},
      {cmd::show_color_in_gray, "SColorInGray", &user_settings::SColorInGray},
      {cmd::insert_baseline_exporting, "SInsBaseLine", &user_settings::SInsBaseLine},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.key);
    EXPECT_FALSE(state(r.id).checked);
    EXPECT_TRUE(state(r.id).enabled);
    run(r.id);
    EXPECT_EQ(get_user_settings().*r.field, 1);
    // The fallback -1 differs from both switch values, so a key that was not written cannot pass
    // for 1 here or for 0 below.
    EXPECT_EQ(vq::platform::get_profile().get_int("VQSetting", r.key, -1), 1);
    EXPECT_EQ(host.calls, (strings{"refresh"}));
    EXPECT_TRUE(state(r.id).checked);
    // The second run turns the switch off again and must store 0, not merely clear the tick.
    run(r.id);
    EXPECT_EQ(get_user_settings().*r.field, 0);
    EXPECT_EQ(vq::platform::get_profile().get_int("VQSetting", r.key, -1), 0);
    EXPECT_FALSE(state(r.id).checked);
  }
  // The settings are shared through get_user_settings(), so they are reset once the memory store
  // is gone.
  vq::platform::reset_profile();
  reset_user_settings();
}

TEST_F(FormatCommands, TheDocumentsOwnAidsGoToItsWindow) {
  const std::pair<std::int32_t, const char*> rows[] = {{cmd::show_controls, "toggle switch 0"},
                                                       {cmd::show_empty_slots, "toggle switch 1"},
                                                       {cmd::show_max_width_margin, "toggle switch 2"}};
  for (const auto& [id, call] : rows) {
    EXPECT_FALSE(state(id).checked) << id;
    run(id);
    // The command hands the host a switch number from 0 to 2 and records no refresh of its own.
    EXPECT_EQ(host.calls, (strings{call}));
    EXPECT_TRUE(state(id).checked) << id;
    EXPECT_TRUE(state(id).enabled) << id;
  }
  // A margin that cannot be shown (no maximum width) is greyed.
  host.switch_enabled = false;
  EXPECT_FALSE(state(cmd::show_max_width_margin).enabled);
}

TEST_F(FormatCommands, CursorAndApplicationKeySwitchesAreNotStored) {
  vq::platform::set_profile(std::make_unique<vq::platform::memory_profile_store>());
  reset_user_settings();
  ASSERT_TRUE(get_user_settings().show_cursor);
  run(cmd::show_cursor);
  EXPECT_FALSE(get_user_settings().show_cursor);
  // Turning the cursor off hides the caret before the refresh.
  EXPECT_EQ(host.calls, (strings{"hide caret", "refresh"}));
  EXPECT_FALSE(state(cmd::show_cursor).checked);
  host.first_view = false;  // without a view the switch only turns over
  EXPECT_FALSE(state(cmd::show_cursor).enabled);
  run(cmd::show_cursor);
  EXPECT_TRUE(get_user_settings().show_cursor);
  EXPECT_TRUE(host.calls.empty());
  // The view is put back before the application key switch is tried.
  host.first_view = true;

  ASSERT_TRUE(get_user_settings().use_application_key);
  EXPECT_TRUE(state(cmd::use_application_key).checked);
  run(cmd::use_application_key);
  EXPECT_FALSE(get_user_settings().use_application_key);
  EXPECT_FALSE(state(cmd::use_application_key).checked);
  run(cmd::use_application_key);
  EXPECT_TRUE(get_user_settings().use_application_key);
  vq::platform::reset_profile();
  reset_user_settings();
}

TEST_F(FormatCommands, InputFollowsCommandsSetTheKeyInputMode) {
  const std::pair<std::int32_t, std::int32_t> rows[] = {
      {cmd::template_input, 1}, {cmd::symbol_input, 2}, {cmd::greek_input, 3}};
  for (const auto& [id, mode] : rows) {
    // Cleared for each row so that the mode left by the row before cannot satisfy the check.
    ed().key_prefix_state = 0;
    run(id);
    EXPECT_EQ(ed().key_prefix_state, mode) << id;
    // The command only sets the prefix state and makes no recorded editor call.
    EXPECT_TRUE(editor.calls.empty());
  }
}

}  // namespace
