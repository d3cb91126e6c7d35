#pragma once
// The behaviour classes built so far, one row each (see ceqn_kind_registry.cpp).

#include <span>

#include "core/model/ceqn_kind_table.h"

std::span<const ceqn_kind_row> registered_element_rows();   // index = node kind
std::span<const ceqn_kind_row> registered_template_rows();  // index = template subtype
std::span<const ceqn_kind_row> registered_variable_rows();  // index = glyph subtype
