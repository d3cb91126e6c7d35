#pragma once
// What an Office Math element may hold before the stylesheet sees it. The
// stylesheet processor recurses once per element level, so an element nested
// thousands deep would end the program: such an element, and one whose texts hold
// more characters than an equation may, are refused first, with the message that
// names the equation's limit.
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

// The attribute that marks an Office Math element set aside for its nesting.
inline constexpr const char* k_nested_too_deeply = "nested-too-deeply";

enum class office_math_fit { fits, too_deep, too_large };

// One scan of an element's text (the m:oMath element outermost): whether it nests
// deeper than k_max_office_math_nesting, or its texts (m:t) hold more characters,
// blanks aside, than the node budget allows.
office_math_fit office_math_fits(std::string_view omml);

// A WordprocessingML part with every m:oMath element that nests past the limit
// replaced by an empty one marked k_nested_too_deeply="1" (the rest of the part as
// it was): the part then parses, and the equation is refused on its own. One scan
// of the text.
std::string set_aside_deep_office_math(std::string_view xml);
