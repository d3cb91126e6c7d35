// Registration of the behaviour singletons. Adding a class is one include and
// one row here; nothing else. A glyph class that serves several subtypes gets
// one row per subtype it owns; the aliases 60, 61 (-> 25) and 69 (-> 63) are
// filled from their originals and need no row.
//
// Row form: {index, &class_name::instance}, where `instance` is the class's
// static singleton (`static const class_name instance;`).

#include "core/model/ceqn_kind_registry.h"
#include "elements/celem_align.h"
#include "elements/celem_box.h"
#include "elements/celem_rowbox.h"
#include "elements/celem_accent.h"
#include "elements/celem_char.h"
#include "elements/celem_hfill.h"
#include "elements/celem_hphantom.h"
#include "elements/celem_integral.h"
#include "elements/celem_largeop.h"
#include "elements/celem_mathstrut.h"
#include "elements/celem_mathstrut_ascent.h"
#include "elements/celem_mathstrut_descent.h"
#include "elements/celem_mathstrut_h.h"
#include "elements/celem_space.h"
#include "elements/celem_vphantom.h"
#include "elements/celem_widesymbol.h"
#include "elements/celem_linespace.h"
#include "elements/celem_multibox.h"
#include "elements/celem_tab.h"

// clang-format off
namespace {

// Element classes by node kind (kinds 4 and 7 go through the subtype tables).
constexpr ceqn_kind_row element_rows[] = {
    {0, nullptr},  // keeps the array non-empty; index 0 is no kind
    {1,  &celem_box::instance},
    {2,  &celem_multibox::instance},
    {3,  &celem_rowbox::instance},
    {5,  &celem_char::instance},
    {6,  &celem_accent::instance},
    {8,  &celem_largeop::instance},
    {9,  &celem_widesymbol::instance},
    {10, &celem_integral::instance},
    {11, &celem_mathstrut::instance},
    {12, &celem_vphantom::instance},
    {13, &celem_hphantom::instance},
    {14, &celem_align::instance},
    {15, &celem_tab::instance},
    {16, &celem_space::instance},
    {17, &celem_hfill::instance},
    {18, &celem_mathstrut_ascent::instance},
    {19, &celem_mathstrut_descent::instance},
    {20, &celem_mathstrut_h::instance},
    {21, &celem_linespace::instance},
};

// Template classes by template subtype 0..63.
constexpr ceqn_kind_row template_rows[] = {
    {-1, nullptr},  // keeps the array non-empty
};

// Glyph classes by glyph subtype 0..70.
constexpr ceqn_kind_row variable_rows[] = {
    {-1, nullptr},  // keeps the array non-empty
};

}  // namespace
// clang-format on

std::span<const ceqn_kind_row> registered_element_rows() { return element_rows; }
std::span<const ceqn_kind_row> registered_template_rows() { return template_rows; }
std::span<const ceqn_kind_row> registered_variable_rows() { return variable_rows; }
