/*
 * Fixes the command numbers as compile-time constants and carries them through the toolkit's
 * narrower id range. wx_id takes 0x8000 off when a command is handed to the toolkit, and
 * command_of puts it back on the number that arrives. A number below 0x8000, such as 32300,
 * travels as itself. Two commands whose numbers differ by exactly 0x8000 would travel as one, so a
 * new number must be compared with the others in that respect too. The groups do not follow
 * numeric order, so look through all of them before taking a number.
 */
#pragma once
// Command ids of the menus, tool bars, accelerators and views. They are the
// numbers the menu and accelerator resources use.
#include <cstdint>

namespace cmd {
// clang-format off
// Application and files.
inline constexpr std::int32_t file_new = 57600, file_open = 57601, file_close = 57602, file_save = 57603,
    file_save_as = 57604, file_print_setup = 57606, file_print = 57607, file_print_direct = 57608,
    file_print_preview = 57609, file_update = 57610, file_mru_first = 57616, app_exit = 57665,
    app_about = 57664, convert = 32773, check_for_update = 59403, home_page = 32840, shortcut_keys_page = 32841,
    report_bug_page = 32842, ask_question_page = 32843, save_copy_as = 32881, host_update = 32880,
    close_document = 32901, close_all = 32902, tip_of_the_day = 32903, cancel_edit_server = 32769;
// Edit.
inline constexpr std::int32_t edit_undo = 57643, edit_redo = 57644, edit_cut = 57635, edit_copy = 57634,
    edit_delete = 32825, edit_paste = 57637, edit_paste_as_text = 32927, edit_select_all = 57642,
    make_clip = 32819, convert_tex = 32922, copy_as_plain_tex = 32921, copy_as_google_docs = 32979,
    copy_as_mathml = 32923, copy_as_latex = 32925, copy_as_ams_latex = 32924, copy_as_mediawiki = 32926,
    copy_as_zoho = 32980, copy_as_edmodo = 33113, copy_as_asciimath = 32998, copy_as_wolfram = 32300,
    copy_as_speech = 32999, copy_as_png = 33112, speak = 33000, web_query = 33001;
// Document and display.
inline constexpr std::int32_t refresh = 32775, font_dialog = 32777, preferences = 32875, style_set = 32900,
    import_export_options = 32772, show_controls = 32824, show_empty_slots = 32911, show_cursor = 32877,
    show_max_width_margin = 32959, use_application_key = 32876, show_bounds = 32916, show_baselines = 32917,
    show_center_lines = 32945, show_nesting_level = 32965, show_master_baseline = 32966,
    show_master_center_line = 32967, insert_baseline_exporting = 32951, show_color_in_gray = 32952,
    show_nudged_parts = 32958, template_input = 32896, symbol_input = 32897, greek_input = 32898;
// Styles.
inline constexpr std::int32_t style_math_default = 32778, style_function = 32779, style_variable = 32780,
    style_vector = 32781, style_number = 32782, style_text = 32783, style_user1 = 32960, style_user2 = 32961,
    style_blackboard = 32985, style_calligraphic = 32986, style_fraktur = 32987, style_sans_serif = 32988,
    style_monospace = 32989, define_more_styles = 32990, bold = 32799, italic = 32798, bold_italic = 32943,
    plain = 32872, auto_style_function = 32812, auto_style_variable = 32813, auto_style_number = 32814,
    define_style = 32811, define_size = 32874, define_spacing = 32938;
// Sizes.
inline constexpr std::int32_t size_full = 32784, size_subscript = 32785, size_sub_subscript = 32786,
    size_symbol = 32787, size_sub_symbol = 32788, size_user1 = 32962, size_user2 = 32963, size_user3 = 32964,
    point_size_first = 32862, point_size_last = 32871, size_plus_1 = 32912, size_plus_01 = 32913,
    size_minus_1 = 32914, size_minus_01 = 32915, other_size = 32873, change_size_unit = 32970;
// Nudge and zoom.
inline constexpr std::int32_t nudge_left = 32953, nudge_right = 32954, nudge_up = 32955, nudge_down = 32956,
    reset_nudge = 32957, zoom_100 = 32847, zoom_150 = 32848, zoom_200 = 32849, zoom_300 = 32850,
    zoom_400 = 32851, zoom_600 = 32852, zoom_800 = 32853, zoom_1600 = 32854, zoom_3200 = 32855,
    zoom_minus_100 = 32946, zoom_plus_100 = 32947, zoom_plus_10 = 32948, zoom_plus_1 = 32949,
    zoom_step_up = 59401, zoom_step_down = 59402;
// Templates already in the equation.
inline constexpr std::int32_t align_left = 32789, align_center = 32790, align_right = 32791,
    align_at_relation = 32940, align_all_at_relation = 32941, align_at_period = 32942, align_at_comma = 32950,
    align_base = 32793, align_top = 32792, align_bottom = 32794, fence_alignment = 32795,
    fence_alignment_rotate = 32918, adjust_fence_height = 32974, increase_fence_height = 32971,
    decrease_fence_height = 32972, reset_fence_height = 32973, change_fence_type = 33122,
    template_alignment = 32796, template_alignment_rotate = 32919, largeop_alignment = 32977,
    largeop_alignment_rotate = 32978, script_alignment = 32975, script_alignment_rotate = 32976,
    change_integral_height = 33120, change_limit_position = 33121, add_matrix = 32932, change_matrix = 32933,
    add_row_above = 32982, add_row_below = 32983, add_column_right = 32929, add_column_left = 32934,
    delete_row = 32930, delete_column = 32931, line_above = 33101, line_above_this_box = 33102,
    line_above_max_box = 33103, line_below = 33104, line_below_this_box = 33105, line_below_max_box = 33106,
    line_spacing = 32937;
// Frame: bars, palettes, views.
inline constexpr std::int32_t template_bar = 32832, symbol_bar = 32833, user_item_bar = 32823,
    clips_window = 32822, color_window = 32904, nudge_window = 32968, size_info_window = 32969,
    reset_floating = 32984, hide_detached_palettes = 32981, close_detached_palettes = 32997,
    math_input_panel = 33123, main_toolbar = 59392, status_bar = 59393, palette_list_100 = 32991,
    palette_list_150 = 32992, palette_list_200 = 32993, palette_list_300 = 33107, palette_window_100 = 32994,
    palette_window_150 = 32995, palette_window_200 = 32996, palette_window_300 = 33108, legacy_view = 33003,
    light_gray_view = 33004, dark_gray_view = 33005, next_pane = 57680, previous_pane = 57681,
    update_equation = 32939,
    first_document_window = 65280, more_windows = 65289;
// Controls.
inline constexpr std::int32_t font_combo = 57501, size_combo = 57502, style_combo = 57503,
    style_set_combo = 57504, zoom_combo = 32846, user_item_delete = 32894, clip_insert = 32892,
    clip_copy = 32893, clip_rename = 32887, clip_delete = 32888, clip_ascend = 32890, clip_descend = 32891;
// clang-format on

// The toolkit takes command ids below 0x7FFF only: ids from 0x8000 on travel as
// the id less 0x8000 (32773 as 5, 57600 as 24832) and are mapped back on arrival.
constexpr int wx_id(std::int32_t command) { return command >= 0x8000 ? command - 0x8000 : command; }
// Undoes wx_id for the two blocks 0x8001 to 0x8FFF and 0xE000 to 0xEFFF, which travel as 1 to
// 0xFFF and 0x6000 to 0x6FFF: 5 becomes 32773 again and 24832 becomes 57600. Other numbers come
// back unchanged, among them zero, negative ids such as wxID_ANY, and the toolkit's stock ids from
// 5000 to 5999, which lie between the blocks. The upper block stops at 0x7000, so 32300 (0x7E2C)
// keeps its value. A new command must lie in one of the two blocks, or be a low number that
// neither test catches, to survive the round trip.
constexpr std::int32_t command_of(int wx) {
  return (wx > 0 && wx < 0x1000) || (wx >= 0x6000 && wx < 0x7000) ? wx + 0x8000 : wx;
}
}  // namespace cmd
