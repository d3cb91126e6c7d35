#pragma once
// The point sizes of the Size menu and the size box, in the document's size
// unit (2 points, 3 Q, 4 millimetres, 5 inches, 6 picas), and their texts.
#include <cstdint>
#include <string>

inline constexpr std::int32_t k_size_items = 10;

// Menu items "&6 pt" .. "24 p&t" (index 0..9): the value in the unit (a unit other
// than 3..6 takes the point value).
float point_size_item_value(std::int32_t index, std::int32_t unit);
// Its text: "%d pt", "%d q", "%g mm", "%g in", the pica text; "??" for another unit.
std::string point_size_item_text(std::int32_t index, std::int32_t unit);
// The value in points.
float to_points(float value, std::int32_t unit);

// Size steps "+ 1 pt", "+ 0.1 pt", "- 1 pt", "- 0.1 pt" (index 0..3): the step in the unit.
float size_step_value(std::int32_t index, std::int32_t unit);
// The step's menu text with its accelerator.
std::string size_step_text(std::int32_t index, std::int32_t unit);

// The size box's entries (index 0..9, -1 for no selection): the value in the unit.
float size_box_value(std::int32_t index, std::int32_t unit);
// The size box's entry texts: "%d pt", "%d q", "%g mm", "%g in", the pica form.
std::string size_box_entry(std::int32_t index, std::int32_t unit);
// The size box's text for a size in points shown in the unit (full size = the
// document's full size, the base of percent lengths). Empty for 0.
std::string size_box_text(float points, std::int32_t unit, float full_size, bool pica_form = true);
