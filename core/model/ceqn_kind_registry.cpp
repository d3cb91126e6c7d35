// Registration of the behaviour singletons. Adding a class is one include and
// one row here; nothing else. A glyph class that serves several subtypes gets
// one row per subtype it owns; the aliases 60, 61 (-> 25) and 69 (-> 63) are
// filled from their originals and need no row.
//
// Row form: {index, &class_name::instance}, where `instance` is the class's
// static singleton (`static const class_name instance;`).

#include "core/model/ceqn_kind_registry.h"
#include "elements/celem_align.h"
#include "elements/celem_linespace.h"
#include "elements/celem_multibox.h"
#include "elements/celem_tab.h"

// clang-format off
namespace {

// Element classes by node kind (kinds 4 and 7 go through the subtype tables).
constexpr ceqn_kind_row element_rows[] = {
    {0, nullptr},  // keeps the array non-empty; index 0 is no kind
    {2,  &celem_multibox::instance},
    {14, &celem_align::instance},
    {15, &celem_tab::instance},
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
