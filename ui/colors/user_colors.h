#pragma once
// The colour bar's rules without its window: the application-wide colours
// and their file "UserDefaultColor", adding a colour under a unique name,
// the checks of a new or redefined colour's name, and whether a document
// still uses a colour.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/model/ceqn_color_table.h"

class ceqn;

inline constexpr std::string_view k_user_colors_file = "UserDefaultColor";
inline constexpr std::string_view k_color_name_too_long = "Name length is too long!";
inline constexpr std::string_view k_color_name_exists = "This color name already exists. Use other name.";
inline constexpr std::string_view k_color_name_wrong_char =
    "Inserted color name has a wrong character.\n( '(', ')', ',' )";
inline constexpr std::string_view k_color_name_empty = "Insert color name please.";
inline constexpr std::string_view k_color_in_use =
    "Can not delete the color. The color is being \nused in this document. Please set to other \ncolor from the "
    "document and try again.";
inline constexpr std::string_view k_color_not_background =
    "The default Text color can not be used as a background color.\n\nPlease create a new black color with a "
    "different name if necessary.";

// Replaces the table with the colours of "UserDefaultColor" in the folder,
// each under its own id; the nine built-ins when the file is missing or
// unreadable. The process's default colour becomes the entry with id 0
// (none when the table has no id 0).
void load_user_colors(const std::filesystem::path& folder, ceqn_color_table& table);
// Writes the table (the built-ins when it is empty) into the folder's file.
bool save_user_colors(const std::filesystem::path& folder, const ceqn_color_table& table);

// Adds the entry, its name made unique with " - 2", " - 3"... The base is
// shortened so that name and suffix fit the 63 bytes of a colour name. The
// new id (or the id of an equal entry already there) in `id`.
bool add_unique_color(ceqn_color_table& table, color_unit_t entry, std::int32_t& id);

// The message for a colour name the user typed, empty when it is fine. A
// new colour's name must be free in the table; a redefined colour's
// (`own_id` >= 0) must not belong to another entry.
std::string check_color_name(const ceqn_color_table& table, std::string_view name, std::int32_t own_id = -1);

// The value line of the bar's info area ("RGB :  255,  0,  0  (Process)").
std::string color_value_text(const color_unit_t& c);

// The document uses the colour in its equation or as its background.
bool color_used_by(const ceqn& doc, std::int32_t id);
