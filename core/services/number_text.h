#pragma once
// Numbers and lengths as the user reads and types them: formatting with a fixed number
// of decimals, lengths in the six length units (1 percent of the document's full size,
// 2 points, 3 Q, 4 millimetres, 5 inches, 6 picas, which may be written "1p6" for one
// pica and six points), and the range check of numeric fields. All locale-free.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ceqn;

// `decimals` digits after the point, the last one rounded with a bias of 0.55 of its
// unit (1.2445 with 2 decimals gives "1.25"); trailing zeros and a bare point removed.
// A written sign takes the place of an integer part 0 ("+.5", "-.5"). 0 gives "0".
std::string format_number(float value, std::int32_t decimals, bool plus_sign = false);

// 0 for an empty text; "1p6" (a 'p', or without one a 'P', followed by a digit) reads as
// picas and points (1.5); any other text as the number it starts with.
float parse_length_text(std::string_view text);

// A length in a unit, in points; unit 1 is percent of the document's full size (the
// value unchanged without a document).
double convert_to_points(std::int32_t unit, double value, const ceqn* doc);

// A length in points, written in a unit: picas as "1p6" when that is exact to 1/10000
// of a pica; other values with up to seven decimals, trailing zeros removed. Empty
// without a document.
std::string format_points_in_unit(std::int32_t unit, float points, const ceqn* doc);

// A value already in the unit: picas in the "1p6" form when exact, else format_number.
std::string format_size_text(float value, std::int32_t decimals, std::int32_t unit);

// The text of a length in one unit, written in another; cut to `capacity` - 1
// characters (the room of a field with its terminator).
std::string reexpress_length_text(std::string_view text, std::size_t capacity,
                                  std::int32_t from_unit, std::int32_t to_unit, const ceqn* doc);

std::int32_t ceil_to_int(float value);
std::int32_t floor_to_int(float value);

// A numeric field's value out of the range of its kind (the unit list's selection + 1):
// the message to show and the text the field is reset to.
struct range_violation {
  std::int32_t message_id;
  std::string_view reset_text;
};
std::optional<range_violation> check_value_range(std::int32_t kind, float value);
