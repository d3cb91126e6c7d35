/*
 * Fills the command table with the style, size, face, nudge, zoom and switch commands, and holds
 * the operations the bars call directly. A run closure changes the editor through the port or by
 * setting its fields, or a program-wide setting, and where a redraw is needed asks the host for a
 * full or a local one. State closures read the editor's current attributes at each call; the style
 * and level checks first test a bit of cur_uniform, which tells whether the attribute is the same
 * across the selection. Loop values are captured by copy, but `this` is a pointer, so the object
 * must outlive the table's use.
 */
#include "app/format_commands.h"

#include <array>
#include <cmath>
#include <utility>

#include "app/command_ids.h"
#include "app/document_host.h"
#include "app/editor_port.h"
#include "app/size_labels.h"
#include "core/model/ceq.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"
#include "editor/shortcut_tables.h"

// The array is static because the span only points to it and is used after the call returns.
std::span<const key_input_mode> key_input_modes() {
  static constexpr std::array<key_input_mode, 3> modes{{{cmd::template_input, k_prefix_template},
                                                        {cmd::symbol_input, k_prefix_symbol},
                                                        {cmd::greek_input, k_prefix_greek}}};
  return modes;
}

namespace {

// Uniform mask bits of the current attributes.
constexpr std::uint32_t k_uniform_level = 0x1, k_uniform_style = 0x2, k_uniform_size = 0x10;
// Bits of cur_face, which can be set together: 3 is bold italic.
constexpr std::int32_t k_bold = 1, k_italic = 2;

// clang-format off
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 12> k_styles{{
    {cmd::style_function, 1}, {cmd::style_variable, 2}, {cmd::style_vector, 5}, {cmd::style_number, 6},
    {cmd::style_text, 7}, {cmd::style_user1, 8}, {cmd::style_user2, 9}, {cmd::style_blackboard, 33},
    {cmd::style_calligraphic, 34}, {cmd::style_fraktur, 35}, {cmd::style_sans_serif, 36},
    {cmd::style_monospace, 37}}};
// Size levels: id, level, local refresh (else the full one).
constexpr std::array<std::tuple<std::int32_t, std::int32_t, bool>, 8> k_levels{{
    {cmd::size_full, 0, false}, {cmd::size_subscript, 1, true}, {cmd::size_sub_subscript, 2, true},
    {cmd::size_symbol, 3, true}, {cmd::size_sub_symbol, 4, true}, {cmd::size_user1, 5, false},
    {cmd::size_user2, 6, false}, {cmd::size_user3, 7, false}}};
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 9> k_zoom_presets{{
    {cmd::zoom_100, 100}, {cmd::zoom_150, 150}, {cmd::zoom_200, 200}, {cmd::zoom_300, 300},
    {cmd::zoom_400, 400}, {cmd::zoom_600, 600}, {cmd::zoom_800, 800}, {cmd::zoom_1600, 1600},
    {cmd::zoom_3200, 3200}}};
// The position here is the index passed to size_step_value and size_step_text, so the order must
// agree with theirs.
constexpr std::array<std::int32_t, 4> k_step_ids{cmd::size_plus_1, cmd::size_plus_01, cmd::size_minus_1,
                                                 cmd::size_minus_01};
// clang-format on

}  // namespace

// Fetched from the port at each call and used without a null test, so the port must have an editor
// whenever a command runs or gives its state.
ceqn_editor& format_commands::ed() const { return *port_.editor(); }

bool format_commands::block() const { return ed().block_sel != 0; }

void format_commands::add_to(command_table& t) {
  add_styles(t);
  add_sizes(t);
  add_faces(t);
  add_nudges(t);
  add_zooms(t);
  add_switches(t);
  t.add(cmd::refresh, [this] { host_.refresh(); });
}

// --- Operations of the bars -------------------------------------------------------

bool format_commands::ApplyFontSize(double points, bool relative) {
  // Only the size is marked as chosen, so face name and weight are passed as not chosen. With
  // `relative` the points are a change to the present size, otherwise the size itself.
  const bool ok = port_.apply_font("", false, 0, false, static_cast<float>(points), true, true, relative);
  if (ok) host_.local_refresh();
  return ok;
}

bool format_commands::ApplyFontName(const std::string& face) {
  // Names of one or two bytes, and the empty name, are refused before they reach the editor.
  if (face.size() <= 2) return false;
  const bool ok = port_.apply_font(face, true, 0, false, 0.0f, false, true, false);
  // Without a view the font is still applied and the result is still true; just the redraw and the
  // bars are left out.
  if (ok && host_.has_first_view()) {
    host_.local_refresh();
    host_.update_format_bars();
  }
  return ok;
}

// Unlike zoom_to, this does not ask whether a view or main window exists, and it scrolls to the
// caret through the port before the full refresh.
void format_commands::SetZoom(std::int32_t percent) {
  port_.set_view_rate(percent);
  port_.run(editor_op::scroll_to_cursor);
  host_.set_zoom_combo(percent);
  host_.refresh();
}

bool format_commands::ApplyTextColor(std::int32_t colour) {
  if (!host_.has_first_view()) return false;
  const bool ok = port_.set_colour(colour);
  if (ok) host_.local_refresh();
  return ok;
}

bool format_commands::ApplyBackgroundColor(std::int32_t colour, ceq* box) {
  if (!host_.has_first_view()) return false;
  // A null box means the current box here. To hand the port a null box on purpose, use
  // ApplyFullBackgroundColor.
  const bool ok = port_.set_background_colour(colour, box ? box : ed().cur_box);
  if (ok) host_.local_refresh();
  return ok;
}

bool format_commands::ApplyFullBackgroundColor(std::int32_t colour) {
  if (!host_.has_first_view()) return false;
  const bool ok = port_.set_background_colour(colour, nullptr);
  if (ok) host_.local_refresh();
  return ok;
}

// Steps by exact match on the present zoom: 100 goes to 200 and 150 also to 200. A zoom that is
// not in the table, such as 110 or the top value 3200, beeps and stays.
void format_commands::ZoomStepUp() {
  static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 8> steps{
      {{100, 200}, {150, 200}, {200, 300}, {300, 400}, {400, 600}, {600, 800}, {800, 1600}, {1600, 3200}}};
  for (const auto& [from, to] : steps) {
    if (ed().zoom == from) {
      ed().zoom = to;
      host_.refresh();
      // Leaving at once matters: the loop compares with the zoom just changed, so going on would
      // take 100 to 200, then 300, and so up to 3200.
      return;
    }
  }
  host_.beep();
  host_.refresh();
}

// The mirror of ZoomStepUp, with the same need to return after the first match. Both 200 and 150
// go to 100, so neither direction ever lands on 150.
void format_commands::ZoomStepDown() {
  static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 8> steps{
      {{3200, 1600}, {1600, 800}, {800, 600}, {600, 400}, {400, 300}, {300, 200}, {200, 100}, {150, 100}}};
  for (const auto& [from, to] : steps) {
    if (ed().zoom == from) {
      ed().zoom = to;
      host_.refresh();
      return;
    }
  }
  host_.beep();
  host_.refresh();
}

void format_commands::OnDefineShape() { host_.dialogs().define_style_sheet(3); }

// --- Styles -------------------------------------------------------------------

void format_commands::apply_style(std::int32_t style) {
  port_.apply_style(style);
  host_.refresh();
}

void format_commands::add_styles(command_table& t) {
  for (const auto& [id, style] : k_styles) {
    t.add(id, [this, s = style] { apply_style(s); }, [this, s = style] {
      // With mixed styles the uniform bit is clear and no style is checked, whatever cur_style
      // holds.
      return command_state{true, (ed().cur_uniform & k_uniform_style) && ed().cur_style == s, {}};
    });
  }
  // Style 0 has its own editor operation and does not go through apply_style, but it is checked by
  // the same rule as the others.
  t.add(cmd::style_math_default, [this] {
    port_.run(editor_op::apply_default_style);
    host_.refresh();
  }, [this] { return command_state{true, (ed().cur_uniform & k_uniform_style) && ed().cur_style == 0, {}}; });
  t.add(cmd::define_more_styles, [this] {
    host_.beep();
    host_.refresh();
  }, [] { return command_state{false, false, {}}; });
}

// --- Sizes --------------------------------------------------------------------

void format_commands::apply_level(std::int32_t level, bool local) {
  // A local level change is not redrawn without a view; the full refresh is asked for in either
  // case.
  port_.apply_size(level);
  if (!local) {
    host_.refresh();
  } else if (host_.has_first_view()) {
    host_.local_refresh();
  }
}

void format_commands::apply_point_size(std::int32_t index) {
  // The size items stay enabled without a selection, so the test is made at the run and answered
  // with a message.
  if (!block()) {
    host_.message(k_select_first_message);
    return;
  }
  // The item's value is in the document's size unit, while the editor takes points.
  ApplyFontSize(to_points(point_size_item_value(index, ed().size_unit), ed().size_unit), false);
  host_.update_format_bars();
}

bool format_commands::size_step_allowed(std::int32_t index) const {
  // Size 0 stands for "not one size across the selection".
  const float size = (ed().cur_uniform & k_uniform_size) ? ed().cur_font_size : 0.0f;
  // With mixed sizes there is no single size to hold against the limits, so every step is allowed.
  if (size == 0.0f) return true;
  const float step = to_points(size_step_value(index, ed().size_unit), ed().size_unit);
  // The upper limit is open and the lower one closed. From 127 points a step of +1 would give 128
  // and is refused; from 4 points a step of -1 gives 3 and is allowed.
  return step > 0 ? size + step < 128.0f : size + step >= 3.0f;
}

void format_commands::apply_size_step(std::int32_t index) {
  // Tested here as well as in the command state, so the limits hold even when a run comes without
  // the state being asked.
  if (!size_step_allowed(index)) return;
  ApplyFontSize(to_points(size_step_value(index, ed().size_unit), ed().size_unit), true);
  host_.update_format_bars();
}

void format_commands::add_sizes(command_table& t) {
  for (const auto& [id, level, local] : k_levels) {
    t.add(id, [this, l = level, lo = local] { apply_level(l, lo); }, [this, l = level] {
      return command_state{true, (ed().cur_uniform & k_uniform_level) && ed().cur_size_level == l, {}};
    });
  }
  for (std::int32_t i = 0; i < k_size_items; ++i) {
    // The ids of the size items must be consecutive from point_size_first, in the order of the
    // item index.
    t.add(cmd::point_size_first + i, [this, i] { apply_point_size(i); }, [this, i] {
      const std::int32_t unit = ed().size_unit;
      const float points = to_points(point_size_item_value(i, unit), unit);
      // Compared with a tolerance because the conversion from the unit to points can leave a small
      // rounding difference. The text is built at each call, as the unit may have changed.
      return command_state{true, std::fabs(ed().cur_font_size - points) < 1e-4f, point_size_item_text(i, unit)};
    });
  }
  for (std::int32_t i = 0; i < 4; ++i) {
    t.add(k_step_ids[static_cast<std::size_t>(i)], [this, i] { apply_size_step(i); }, [this, i] {
      // Needs a selection and room within the limits. The label follows the present unit, like
      // those of the size items.
      return command_state{block() && size_step_allowed(i), false, size_step_text(i, ed().size_unit)};
    });
  }
  t.add(cmd::other_size, [this] {
    if (!block()) {
      host_.message(k_select_first_message);
      return;
    }
    // Cancel gives no value and leaves the document untouched. After a choice the view and bars
    // are redrawn whatever apply_font returns, unlike in ApplyFontSize.
    if (const auto points = host_.dialogs().other_size()) {
      port_.apply_font("", false, 0, false, *points, true, true, false);
      host_.local_refresh();
      host_.update_format_bars();
    }
  });
  t.add(cmd::change_size_unit, [this] {
    if (const auto unit = host_.dialogs().size_unit(ed().size_unit)) {
      // Set before the calls below, so that they already work with the new unit. The size items
      // and steps follow it too, since their closures read size_unit each time.
      ed().size_unit = *unit;
      port_.apply_font("", false, 0, false, 0.0f, true, true, false);
      host_.local_refresh();
    }
  });
}

// --- Bold and italic ----------------------------------------------------------

void format_commands::add_faces(command_table& t) {
  const auto with_block = [this](bool checked) { return command_state{block(), checked, {}}; };
  // The shared end of the face commands. It and with_block are locals of add_faces, so the
  // closures below capture them by copy.
  const auto finish = [this] {
    port_.run(editor_op::scroll_to_cursor);
    host_.refresh();
  };
  t.add(cmd::bold, [this, finish] {
    port_.apply_face(k_bold, !(ed().cur_face & k_bold));
    finish();
  }, [this, with_block] { return with_block(ed().cur_face & k_bold); });
  t.add(cmd::italic, [this, finish] {
    port_.apply_face(k_italic, !(ed().cur_face & k_italic));
    finish();
  }, [this, with_block] { return with_block(ed().cur_face & k_italic); });
  t.add(cmd::bold_italic, [this, finish] {
    // Turns both bits off only when both are on. With bold alone (1) `on` is true, so italic is
    // added instead of bold being removed.
    const bool on = (ed().cur_face & 3) != 3;
    // Italic is left alone when the change to bold fails.
    if (port_.apply_face(k_bold, on)) port_.apply_face(k_italic, on);
    finish();
  }, [this, with_block] { return with_block((ed().cur_face & 3) == 3); });
  t.add(cmd::plain, [this, finish] {
    // Clears the two bits one by one, without making the second depend on the first.
    port_.apply_face(k_bold, false);
    port_.apply_face(k_italic, false);
    finish();
  }, [this, with_block] { return with_block((ed().cur_face & 3) == 0); });
}

// --- Nudging ------------------------------------------------------------------

bool format_commands::selection_nudge(ceqn_editor& e, std::int32_t& dx, std::int32_t& dy) {
  ceq *first_box = nullptr, *last_box = nullptr, *before = nullptr, *last = nullptr;
  if (!e.block_sel || !e.get_ordered_selection(first_box, last_box, before, last) || first_box != last_box ||
      !first_box || !last)
    return false;
  bool any = false;
  // `before` is the item in front of the selection; null means that the selection starts at the
  // first child.
  for (ceq* n = before ? before->next : first_box->child; n; n = n->next) {
    if (!any) {
      dx = n->nudge.x;
      dy = n->nudge.y;
      any = true;
    } else if (n->nudge.x != dx || n->nudge.y != dy) {
      return false;
    }
    // Tested after the comparison, so that the last item counts as well.
    if (n == last) break;
  }
  // False when the loop met no item at all.
  return any;
}

void format_commands::add_nudges(command_table& t) {
  static constexpr std::array<std::pair<std::int32_t, editor_op>, 4> nudges{
      {{cmd::nudge_left, editor_op::nudge_left}, {cmd::nudge_right, editor_op::nudge_right},
       {cmd::nudge_up, editor_op::nudge_up}, {cmd::nudge_down, editor_op::nudge_down}}};
  for (const auto& [id, op] : nudges) {
    t.add(id, [this, o = op] {
      port_.run(o);
      host_.refresh();
    }, [this] { return command_state{block(), false, {}}; });
  }
  t.add(cmd::reset_nudge, [this] {
    port_.set_nudge(0, 0);
    host_.refresh();
  }, [this] {
    std::int32_t dx = 0, dy = 0;
    // A mixed selection makes selection_nudge false, so `zero` is false and the reset stays
    // enabled. It is disabled only when there is no selection or every selected item has no nudge.
    const bool zero = selection_nudge(ed(), dx, dy) && dx == 0 && dy == 0;
    return command_state{block() && !zero, false, {}};
  });
}

// --- Zoom ---------------------------------------------------------------------

void format_commands::zoom_to(std::int32_t percent) {
  // The view and the main window are handled apart, as either may be missing. The caret is hidden
  // before the zoom changes, while it still stands where it was drawn.
  if (host_.has_first_view()) {
    host_.hide_caret();
    port_.set_view_rate(percent);
    host_.zoom_refresh();
  }
  // The combo belongs to the main window, so without one it is not touched.
  if (host_.has_main_window()) {
    host_.set_zoom_combo(percent);
    host_.refresh();
  }
}

void format_commands::add_zooms(command_table& t) {
  for (const auto& [id, percent] : k_zoom_presets) {
    t.add(id, [this, p = percent] { zoom_to(p); },
          [this, p = percent] { return command_state{true, ed().zoom == p, {}}; });
  }
  // Steps: id, change, the highest zoom at which the step is enabled (the lowest for -100).
  t.add(cmd::zoom_minus_100, [this] { zoom_to(std::max(100, ed().zoom - 100)); },
        [this] { return command_state{ed().zoom >= 200, false, {}}; });
  // The state limit and the step fit together: 3100 is the last zoom enabled and gives exactly
  // 3200. The min keeps a run from above it, say at 3150, at 3200 as well.
  t.add(cmd::zoom_plus_100, [this] { zoom_to(std::min(3200, ed().zoom + 100)); },
        [this] { return command_state{ed().zoom <= 3100, false, {}}; });
  // Enabled up to 3190 for the same reason; a run at 3195 would stop at 3200.
  t.add(cmd::zoom_plus_10, [this] { zoom_to(std::min(3200, ed().zoom + 10)); },
        [this] { return command_state{ed().zoom <= 3190, false, {}}; });
  t.add(cmd::zoom_plus_1, [this] { zoom_to(std::min(3200, ed().zoom + 1)); },
        [this] { return command_state{ed().zoom < 3200, false, {}}; });
  t.add(cmd::zoom_step_up, [this] { ZoomStepUp(); });
  t.add(cmd::zoom_step_down, [this] { ZoomStepDown(); });
}

// --- Switches and the style sheet ------------------------------------------------

void format_commands::add_switches(command_table& t) {
  // Drawing aids of the whole program: stored at once, drawn by every document.
  static constexpr std::array<std::pair<std::int32_t, user_setting_field>, 9> aids{
      {{cmd::show_bounds, &user_settings::SBound},
       {cmd::show_baselines, &user_settings::SBaseLine},
       {cmd::show_center_lines, &user_settings::SCenterLine},
       {cmd::show_nesting_level, &user_settings::SNestingLevel},
       {cmd::show_master_baseline, &user_settings::SMBaseLine},
       {cmd::show_master_center_line, &user_settings::SMCenterLine},
       {cmd::show_nudged_parts, &user_settings::SNudgedParts},
       {cmd::show_color_in_gray, &user_settings::SColorInGray},
       {cmd::insert_baseline_exporting, &user_settings::SInsBaseLine}}};
  // The fields are pointers to members of user_settings, so one pair of closures serves all nine
  // aids.
  for (const auto& [id, field] : aids) {
    t.add(id, [this, f = field] {
      toggle_user_setting(f);
      host_.refresh();
    }, [f = field] { return command_state{true, get_user_settings().*f != 0, {}}; });
  }
  // Drawing aids of this document's editor.
  static constexpr std::array<std::pair<std::int32_t, document_switch>, 3> own{
      {{cmd::show_controls, document_switch::controls},
       {cmd::show_empty_slots, document_switch::empty_slots},
       {cmd::show_max_width_margin, document_switch::max_width_margin}}};
  for (const auto& [id, which] : own) {
    t.add(id, [this, w = which] { host_.toggle_switch(w); }, [this, w = which] {
      bool enabled = true;
      // Called before the state is built because it also writes `enabled`, which the next line
      // reads.
      const bool on = host_.switch_on(w, enabled);
      return command_state{enabled, on, {}};
    });
  }
  // Run-time switches, on at every start.
  t.add(cmd::show_cursor, [this] {
    bool& on = get_user_settings().show_cursor;
    // With no view there is no caret to hide or redraw, so the setting is just turned over.
    if (!host_.has_first_view()) {
      on = !on;
      return;
    }
    // The caret comes off before the setting changes, and the refresh then draws by the new one.
    host_.hide_caret();
    on = !on;
    host_.refresh();  // shows the caret again; without the cursor line it goes at the next blink
  }, [this] { return command_state{host_.has_first_view(), get_user_settings().show_cursor, {}}; });
  // The setting belongs to the program, so the run closure needs no `this`; the state closure
  // does, to ask for a view.
  t.add(cmd::use_application_key, [] {
    bool& on = get_user_settings().use_application_key;
    on = !on;
  }, [this] { return command_state{host_.has_first_view(), get_user_settings().use_application_key, {}}; });
  // The key-input modes: the next key picks a template, a symbol or a Greek letter.
  for (const auto& [id, mode] : key_input_modes()) {
    // Only records the mode for the key handling to read. Choosing another mode replaces the one
    // before, and nothing is redrawn.
    t.add(id, [this, m = mode] { ed().key_prefix_state = m; });
  }
  static constexpr std::array<std::pair<std::int32_t, user_setting_field>, 3> autos{
      {{cmd::auto_style_function, &user_settings::AutoStyle_Function},
       {cmd::auto_style_variable, &user_settings::AutoStyle_Variable},
       {cmd::auto_style_number, &user_settings::AutoStyle_Number}}};
  for (const auto& [id, field] : autos) {
    // Unlike the drawing aids above, these are turned over without a refresh.
    t.add(id, [f = field] { toggle_user_setting(f); },
          [f = field] { return command_state{true, get_user_settings().*f != 0, {}}; });
  }
  // The numbers are page indexes of the style sheet, not positions in this list. Page 3 has no
  // command here and is opened by OnDefineShape.
  static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 3> pages{
      {{cmd::define_style, 1}, {cmd::define_size, 2}, {cmd::define_spacing, 0}}};
  for (const auto& [id, page] : pages) {
    t.add(id, [this, p = page] { host_.dialogs().define_style_sheet(p); });
  }
}
