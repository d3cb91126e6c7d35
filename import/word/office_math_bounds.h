#pragma once
// What an Office Math element may hold before the stylesheet sees it. The
// stylesheet processor recurses once per element level and once per character of
// a run's text, so an element nested thousands deep, or a text of a million
// characters, would end the program or keep it busy for minutes: such elements are
// refused first, with the message that names the equation's limit, and long texts
// are handed over in pieces.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/base/equation_limits.h"

// Element levels of one Office Math element, the element itself level 1. An
// equation the editor keeps nests at most k_max_nesting levels, and its Office
// Math at most half as deep again (a matrix cell is three elements, m:m, m:mr and
// m:e, for the two levels of grid and cell): twice the limit refuses no equation
// the editor could hold.
inline constexpr std::size_t k_max_office_math_nesting = 2 * static_cast<std::size_t>(k_max_nesting);

// Characters of one text (m:t) the stylesheet takes at once; a longer text is
// handed over as several texts of the same run.
inline constexpr std::size_t k_office_math_text_piece = 256;

// The attribute that marks an Office Math element set aside for its nesting.
inline constexpr const char* k_nested_too_deeply = "nested-too-deeply";

enum class office_math_fit { fits, too_deep, too_large };

// One scan of an element's text (the m:oMath element outermost): whether it nests
// deeper than k_max_office_math_nesting or its texts hold more characters (blanks
// aside) than the node budget allows, and, when it fits, the element with every
// text longer than k_office_math_text_piece cut into pieces (`bounded`).
office_math_fit bound_office_math(std::string_view omml, std::string& bounded);

// A WordprocessingML part with every m:oMath element that nests past the limit
// replaced by an empty one marked k_nested_too_deeply="1" (the rest of the part as
// it was): the part then parses, and the equation is refused on its own. One scan
// of the text.
std::string set_aside_deep_office_math(std::string_view xml);
