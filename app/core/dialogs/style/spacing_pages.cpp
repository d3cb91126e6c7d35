/*
 * Holds the spacing pages as constant tables and answers lookups on them. Each page in k_pages
 * ties together a row table, an optional layout, an optional extra control and its picture
 * numbers, so a page is changed by editing data here. A row number is the key that layouts,
 * control pairs and find_spacing_row share, while the position in k_pages is the tab number that
 * spacing_parameter_editor hands back. For pictures, picture_resource turns a page's selector into
 * a resource number, and picture_caption goes from that resource back to the labels it
 * illustrates. The tables are never modified, so the functions share no changing state.
 */
#include "app/core/dialogs/style/spacing_pages.h"

#include <array>
#include <string_view>

namespace {

using lk = spacing_layout_item::kind;

// A row of the six units checked by unit; its picture follows its row number.
constexpr spacing_row r(std::int8_t row, const char* label, std::int16_t index, std::int16_t picture) {
  // The row number is passed twice, as the control pair and as the picture selector. A row whose
  // selector must differ from its number has to be written out in full, as two rows of k_bounding
  // are.
  return {row, label, index, unit_list_kind::all_units, k_by_unit, picture, row};
}
// A percent-only row.
constexpr spacing_row pct(std::int8_t row, const char* label, std::int16_t index, unit_list_kind units,
                          length_check check, std::int16_t picture) {
  // Unit list and check are arguments because the percent rows differ in both: the bold line
  // adjustment passes limits 0 and 100, the integral circle size 50 and 200, and the accent height
  // uses k_by_unit.
  return {row, label, index, units, check, picture, row};
}
// Refers to a row by its number, not by its position in the row table, so a layout can reorder
// rows without changing their control pairs.
constexpr spacing_layout_item row(std::int8_t k) { return {lk::row, k, nullptr}; }

// clang-format off
constexpr spacing_row k_fence[] = {
    r(1, "Overhang adjustment", 0, 244),
    r(2, "Horizontal gap", 1, 244),
    r(3, "Line height adjustment", 61, 1500),
    r(4, "Line horizontal gap", 2, 288),
    r(5, "Line thinkness", 3, 287),
    r(6, "Minimum field width", 83, 1600),
    r(7, "Incremental unit for fixed fence", 84, 1601),
    pct(8, "Bold line thickness adjustment", 99, unit_list_kind::percent_only, clamp_to(0, 100), 1602),
};
// Rows 3 and 4 share picture 253, so picture_caption joins their labels for it.
constexpr spacing_row k_fract[] = {
    r(1, "Numerator height", 4, 251),
    r(2, "Denominator depth", 5, 252),
    r(3, "Bar overhang", 6, 253),
    r(4, "Bar thinkness", 7, 253),
    r(5, "Sub-bar thinkness", 8, 255),
    r(6, "Minimum gap to bar", 95, 1603),
    r(7, "Slash/Diagonal gap", 9, 289),
    r(8, "Angle division width", 126, 1673),
    r(9, "Angle division height", 127, 1674),
};
constexpr spacing_row k_limit[] = {
    r(1, "Limit height", 10, 256),
    r(2, "Limit depth", 11, 257),
    r(3, "Minimum gap", 12, 258),
};
constexpr spacing_row k_script[] = {
    r(1, "Superscript height", 13, 259),
    r(2, "Subscript depth", 14, 260),
    r(3, "Superscript Before gap", 15, 1502),
    r(4, "Superscript After gap", 16, 1498),
    r(5, "Subspcript Before gap", 62, 1501),
    r(6, "Subscript After gap", 63, 1499),
    r(7, "LSuperspcript After gap", 103, 1604),
    r(8, "LSubscript After gap", 104, 1605),
};
constexpr spacing_row k_script2[] = {
    r(1, "Superscript adjustment", 87, 1606),
    r(2, "Subscript adjustment", 88, 1607),
    r(3, "Superscript Before gap", 89, 1608),
    r(4, "Subspcript Before gap", 90, 1609),
    r(5, "Sub-Superscript gap", 118, 1610),
    r(6, "Superscript Bfr gap for curved Fences", 115, 1611),
    r(7, "Subscript Bfr gap for curved Fences", 116, 1612),
    r(8, "Tolerance to align with Char super/subscript", 91, 1613),
};
// Parameter numbers need not follow row order: row 3 edits parameter 25 and row 4 parameter 24.
// The index column alone decides which spacing a row changes.
constexpr spacing_row k_root[] = {
    r(1, "Radical height", 22, 263),
    r(2, "Radical depth", 23, 264),
    r(3, "Script horizontal gap", 25, 267),
    r(4, "Script vertical gap", 24, 266),
    r(5, "Script gap raising ratio", 120, 1614),
    r(6, "Radical gap", 26, 268),
    r(7, "Radical overhang", 27, 286),
    r(8, "Radical line thickness", 28, 269),
    r(9, "Minimum gap", 29, 265),
    r(10, "Minimum field width", 75, 1615),
};
constexpr spacing_row k_root2[] = {
    r(1, "Tail line thickness", 74, 1616),
    r(2, "Tail-end thickness", 85, 1617),
    pct(3, "Sub-box line thickness", 94, unit_list_kind::percent_only, clamp_to(0, 100), 1618),
    r(4, "Tail-end elevation", 76, 1619),
    r(5, "Tail-end height", 77, 1620),
    r(6, "Tail-end width", 78, 1621),
    r(7, "Tail width", 79, 1622),
    r(8, "Slope width", 80, 1623),
    r(9, "Width ratio factor", 81, 1624),
    r(10, "Max width for tall radical", 82, 1625),
};
// Row numbers here are not the screen order; k_sum_layout shows row 8 between rows 4 and 5.
constexpr spacing_row k_sum[] = {
    r(1, "Over box height", 30, 270),
    r(2, "Under box depth", 31, 271),
    r(3, "Large operator gap", 32, 272),
    r(4, "Integral box gap", 119, 1626),
    r(5, "Integral subbox shift", 113, 1627),
    pct(6, "Integral circle size", 114, unit_list_kind::percent_only_stored, clamp_to(50, 200), 1628),
    r(7, "Max height to stay inbetween script boxes", 92, 1629),
    r(8, "Integral vertical shift", 129, 1680),
};
constexpr spacing_row k_matrix[] = {
    r(1, "Row spacing", 17, 261),
    r(2, "Min. Line gap", 93, 1630),
    r(3, "Column spacing", 18, 262),
    r(4, "Line thickness", 19, 290),
    r(5, "Horizontal overhang", 20, 291),
    r(6, "Vertical overhang", 21, 292),
};
constexpr spacing_row k_arrow[] = {
    r(1, "Over arrow height", 48, 276),
    r(2, "Center arrow height", 144, 1690),
    r(3, "Under arrow depth", 49, 277),
    r(4, "Min. arrow width", 70, 1631),
    r(5, "Arrow head overhang", 72, 1632),
    r(6, "Arrow tail overhang", 86, 1633),
    r(7, "Italic overhang", 107, 1634),
    r(8, "Long arrow over gap", 50, 278),
    r(9, "Long arrow under gap", 51, 279),
    r(10, "Long arrow length", 64, 1497),
};
constexpr spacing_row k_over[] = {
    r(1, "Embellishment height", 33, 280),
    r(2, "Embellishment depth", 34, 281),
    r(3, "Line thickness", 35, 282),
    r(4, "Minimum gap above", 36, 283),
    r(5, "Min. line width", 71, 1635),
    r(6, "Left overhang", 73, 1636),
    r(7, "Right overhang", 105, 1637),
    r(8, "Italic overhang", 106, 1638),
    r(9, "Minimum gap below", 124, 1677),
    r(10, "Nested bar/arrow gap", 125, 1678),
};
constexpr spacing_row k_box[] = {
    r(1, "Height", 41, 295),
    r(2, "Depth", 42, 296),
    r(3, "Frame Side gap", 43, 297),
    r(4, "Minimum gap", 44, 298),
    r(5, "Frame thickness", 45, 299),
    r(6, "Corner Width", 137, 1687),
    r(7, "Corner Height", 138, 1686),
    r(8, "Corner Side gap", 139, 1688),
    r(9, "Circle line thickness", 135, 1684),
    r(10, "Circle Min. gap", 136, 1685),
};
constexpr spacing_row k_not[] = {
    r(1, "Top Overhang", 46, 293),
    r(2, "Bottom Overhang", 131, 1682),
    r(3, "Side Overhang", 132, 1683),
    r(4, "Through line thickness", 47, 294),
};
constexpr spacing_row k_accent[] = {
    r(1, "Embellishment height", 37, 273),
    r(2, "Minimum gap", 40, 275),
    r(3, "Prime height", 39, 274),
    r(4, "Prime offset", 100, 1639),
    r(5, "Left Prime offset", 101, 1640),
    r(6, "Prime After gap", 102, 1641),
    r(7, "Right accent offset", 108, 1642),
    r(8, "Left accent offset", 110, 1643),
    pct(9, "Left/Right accent height", 111, unit_list_kind::percent_only, k_by_unit, 1644),
    r(10, "Upper accent gap", 109, 1645),
};
constexpr spacing_row k_text[] = {
    r(1, "Line spacing", 55, 284),
    r(2, "Sub-line spacing", 56, 285),
    r(3, "Min. Line gap", 65, 1646),
    r(4, "Min. Sub line gap", 66, 1647),
    pct(5, "Baseline displacement", 98, unit_list_kind::percent_only_stored, clamp_to(0, 50), 1648),
    pct(6, "Min. Ascent reserve", 96, unit_list_kind::percent_only_stored, clamp_to(0, 100), 1649),
    pct(7, "Min. Descent reserve", 97, unit_list_kind::percent_only_stored, clamp_to(0, 50), 1650),
    r(8, "Line btwn Boxes Overhang", 128, 1679),
};
constexpr spacing_row k_enlarging[] = {
    r(1, "Vertical Fences", 67, 1651),
    r(2, "Horizontal Fences", 68, 1652),
    r(3, "Variable Integrals", 69, 1653),
};
// Row 7 is left out because its list control, 1039, serves as the baseline choice of this page.
// Rows 8 and 9 are written out because selectors 7 to 12 belong to the six entries of that choice.
// With r() they would take selectors 8 and 9, and since picture_resource looks at rows first, the
// second and third baseline entries would show the pictures of these rows instead.
constexpr spacing_row k_bounding[] = {
    r(1, "Left Margin", 57, 1467),
    r(2, "Right Margin", 58, 1468),
    r(3, "Top Margin", 59, 1469),
    r(4, "Bottom Margin", 60, 1470),
    pct(5, "Overpint Black Limit", 112, unit_list_kind::percent_only, clamp_to(0, 100), 1654),
    r(6, "Fake Bold face Shift", 122, 1655),
    {8, "Max. Equation Width", 117, unit_list_kind::all_units, {length_check::rule::equation_width, 0, 0}, 1471, 13},
    {9, "Shift the EPS Baseline", 130, unit_list_kind::all_units, k_by_unit, 1681, 14},
};

constexpr spacing_layout_item k_script_layout[] = {
    row(1), row(2), row(3), row(4), row(5), row(6), row(7), row(8),
    {lk::note, 0, "These fields are for super/subscripts that come left or right to a 'character'."},
};
// The extra item marks where the check box goes; k_script2_check supplies its control, label and
// parameter.
constexpr spacing_layout_item k_script2_layout[] = {
    row(1), row(2), row(3), row(4), row(5), row(6), row(7), row(8),
    {lk::extra, 0, nullptr},
    {lk::note, 0, "These fields are for super/subscripts that come after a template, like fence, fraction, ..."},
};
// A page with its own layout shows what is listed here, so a row added to k_sum also needs an item
// in this table.
constexpr spacing_layout_item k_sum_layout[] = {
    row(1), row(2), row(3), {lk::separator, 0, nullptr}, row(4), row(8), row(5), row(6), row(7),
    {lk::note, 0, "(0: auto calculation, small value: stay outside)"},
};
// Row 4, the minimum gap above, is held back until after row 8 so that it stands directly over row
// 9, the minimum gap below.
constexpr spacing_layout_item k_over_layout[] = {
    row(1), row(2), row(3), row(5), row(6), row(7), row(8), row(4), row(9), row(10),
};
constexpr spacing_layout_item k_accent_layout[] = {
    row(1), row(2), row(3), row(4), row(5), row(6),
    {lk::subheading, 0, "Template Accents"},
    row(7), row(8), row(9), row(10),
};
constexpr spacing_layout_item k_text_layout[] = {
    row(1), row(2), row(3), row(4), row(8), row(5), row(6), row(7),
    {lk::disabled_note, 0, "If 'Min. Line gap' or 'Min. Sub line gap' is 0, it allows overlapping between two lines."},
};
// The two adjacent literals form one note; the space that ends the first keeps "overlapped" and
// "stitches" apart.
constexpr spacing_layout_item k_enlarging_layout[] = {
    {lk::note, 0, "When a proper sized symbol is not available, stretch it instead of switching to overlapped "
                  "stitches until it is longer than:"},
    row(1), row(2), row(3),
    {lk::disabled_note, 0, "(Set 0 to let Velmorant decide automatically for the best result)"},
};
// The equation width and the baseline choice come straight after the margins, above the separator,
// and the fields for the EPS export follow below it. There is no item for row 7, since k_bounding
// has none.
constexpr spacing_layout_item k_bounding_layout[] = {
    row(1), row(2), row(3), row(4), row(8), {lk::extra, 0, nullptr},
    {lk::separator, 0, nullptr},
    {lk::disabled_note, 0, "The fields below are used by the EPS export."},
    row(5),
    {lk::disabled_note, 0, "(0%: No Overprint command, 1~limit: OFF, limit~: Overprint ON)"},
    row(6), row(9),
};

// Order matters: an entry's position selects its picture and caption, so moving an entry means
// moving its picture resource too.
constexpr const char* k_baseline_entries[] = {
    "First line's baseline", "Center line's baseline", "Last line's baseline",
    "Bottom of equation",    "Top of equation",        "Baseline Displacement value",
};
// Takes selector 9, the first one after the page's eight rows, and has one picture. It has no
// entries, which is why picture_resource and picture_caption compare it for equality instead of
// working out a position.
constexpr spacing_extra k_script2_check{spacing_extra::kind::check_box, 1370,
                                        "Apply Char's 'Sub/Superscript Bfr gaps' for Under/Over Bars", 143, 9, 1689, {}};
// Positions 0 to 5 map to selectors 7 to 12 and to resources 1656 to 1661. A seventh entry would
// need selector 13, which row 8 of k_bounding already uses, so the selectors of rows 8 and 9 and
// the page's picture count would have to move with it.
constexpr spacing_extra k_baseline_choice{spacing_extra::kind::choice, 1039, "Baseline Location", 121, 7, 1656,
                                          k_baseline_entries};

// Template palette groups the pictures show.
enum : std::int8_t { fences = 0, fractions = 1, scripts = 2, accents = 3, negation = 4, roots = 5, integrals = 6,
                     sums = 7, limits = 9, bars = 10, arrows = 11, matrices = 13, boxes = 14, alignment = 17 };

// The position is the tab number, so reordering entries changes what spacing_parameter_editor
// returns. The size is fixed at 17: a removed entry would leave an empty page with null names at
// the end, and k_tex_rule_tab must stay equal to the count. Each picture count equals the highest
// selector used by the page's rows and extra control, for example 14 on the export page, where row
// 9 has selector 14.
constexpr std::array<spacing_page, 17> k_pages{{
    {"CPageFence", 245, "Fences and Vertical Bars", k_fence, {}, {}, 8, fences},
    {"CPageFract", 254, "Fractions and Divisions", k_fract, {}, {}, 9, fractions},
    {"CPageLimit", 255, "Limit and Large Operators", k_limit, {}, {}, 3, limits},
    {"CPageScript", 256, "Super / Subscript to Character", k_script, k_script_layout, {}, 8, scripts},
    {"CPageScript2", 1256, "Super / Subscript to Template", k_script2, k_script2_layout, k_script2_check, 9, scripts},
    {"CPageRoot", 244, "Radical Shape", k_root, {}, {}, 10, roots},
    {"CPageRoot2", 1244, "Radical Shape 2", k_root2, {}, {}, 10, roots},
    {"CPageSum", 246, "Sum, Integral, and Large Operators", k_sum, k_sum_layout, {}, 8, sums},
    {"CPageMatrix", 247, "Matrix", k_matrix, {}, {}, 6, matrices},
    {"CPageArrow", 248, "Vector and Long Arrows", k_arrow, {}, {}, 10, arrows},
    {"CPageOver", 249, "Over / Under templates", k_over, k_over_layout, {}, 10, bars},
    {"CPageBox", 250, "Framed and Circled Boxes", k_box, {}, {}, 10, boxes},
    {"CPageNot", 251, "Negates", k_not, {}, {}, 4, negation},
    {"CPageAccent", 252, "Accents", k_accent, k_accent_layout, {}, 10, accents},
    {"CPageText", 253, "Line Spacing and Box Property", k_text, k_text_layout, {}, 8, alignment},
    {"CPageEnlarging", 1253, "Enlarging Fence and Integral", k_enlarging, k_enlarging_layout, {}, 3, integrals},
    {"CPageBounding", 1466, "Export - Margin and Others", k_bounding, k_bounding_layout, k_baseline_choice, 14,
     fractions},
}};
// clang-format on

}  // namespace

// The span views a constant table with static storage, so it and references to its pages stay
// valid for the whole run.
std::span<const spacing_page> spacing_pages() { return k_pages; }

// Searches by number instead of indexing, because numbers may have gaps: on the export page row 8
// sits at position 6. Row 0, which spacing_parameter_editor uses for an extra control, gives null
// here.
const spacing_row* find_spacing_row(const spacing_page& page, std::int32_t row) {
  for (const spacing_row& r : page.rows) {
    if (r.row == row) return &r;
  }
  return nullptr;
}

// Scans the tabs in order and returns the first match, which is the only one because no parameter
// is listed twice in the tables. Parameter 25 gives tab 5, row 3; parameter 121 gives tab 16, row
// 0.
std::optional<spacing_editor> spacing_parameter_editor(std::int32_t index) {
  for (std::size_t tab = 0; tab < k_pages.size(); ++tab) {
    const spacing_page& page = k_pages[tab];
    for (const spacing_row& r : page.rows) {
      if (r.index == index) return spacing_editor{static_cast<std::int32_t>(tab), r.row};
    }
    // The kind is tested first because a page without an extra control still holds the default
    // index 0, which is also a real parameter, edited by row 1 of the first page.
    if (page.extra.what != spacing_extra::kind::none && page.extra.index == index) {
      return spacing_editor{static_cast<std::int32_t>(tab), 0};
    }
  }
  return std::nullopt;
}

// Rows are tried before the extra control, so a row's selector must not fall into the range of the
// choice. On the export page selector 9 matches no row and becomes choice position 2, resource
// 1658, while 13 finds row 8 and returns 1471.
std::int32_t picture_resource(const spacing_page& page, std::int32_t picture_no) {
  for (const spacing_row& r : page.rows) {
    if (r.picture_no == picture_no) return r.picture;
  }
  const spacing_extra& extra = page.extra;
  if (extra.what == spacing_extra::kind::check_box && picture_no == extra.first_picture_no) return extra.first_picture;
  const std::int32_t choice = picture_no - extra.first_picture_no;
  // Selectors below the first one give a negative position, so both ends are checked before the
  // offset is added.
  if (extra.what == spacing_extra::kind::choice && choice >= 0 && choice < std::int32_t(extra.entries.size())) {
    return extra.first_picture + choice;
  }
  return 0;
}

// Goes through every row instead of stopping at the first, since rows can share a picture: 244 on
// the fence page gives "Overhang adjustment / Horizontal gap". A resource the page does not use
// gives an empty string.
std::string picture_caption(const spacing_page& page, std::int32_t resource) {
  std::string caption;
  auto add = [&caption](std::string_view text) {
    if (!caption.empty()) caption += " / ";
    caption += text;
  };
  for (const spacing_row& r : page.rows) {
    if (r.picture == resource) add(r.label);
  }
  const spacing_extra& extra = page.extra;
  if (extra.what == spacing_extra::kind::check_box && resource == extra.first_picture) add(extra.label);
  const std::int32_t choice = resource - extra.first_picture;
  if (extra.what == spacing_extra::kind::choice && choice >= 0 && choice < std::int32_t(extra.entries.size())) {
    // The joined text is a temporary, which is fine because add copies it into the caption before
    // the statement ends. Resource 1658 reads "Baseline Location: Last line's baseline".
    add(std::string(extra.label) + ": " + extra.entries[std::size_t(choice)]);
  }
  return caption;
}
