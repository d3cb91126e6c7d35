/*
 * Expands generated .inc rows into constant arrays by defining a row macro just before each
 * include, then hands the arrays out as spans or searches them. A slot leads to a layout name
 * directly, or to a default family and from there to that family's Regular row. Both searches scan
 * linearly and throw std::out_of_range when no row matches.
 */
#include "tests/fonts/font_table.h"

#include <stdexcept>

namespace vq::test {
namespace {

// clang-format off
constexpr symbol_code k_symbols[] = {
#define VQ_SYMBOL_CODE(id, slot, code) {id, slot, code},
#include "vq/symbol_codes.inc"
#undef VQ_SYMBOL_CODE
};

constexpr size_variant_run k_runs[] = {
#define VQ_SIZE_VARIANTS(id, slot, first, vertical) {id, slot, first, vertical != 0},
#include "vq/size_variants.inc"
#undef VQ_SIZE_VARIANTS
};

constexpr font_face k_faces[] = {
#define VQ_FONT_FACE(family, style, ps, file, symbol, layout) {family, style, ps, file, symbol != 0, layout},
#include "vq/font_faces.inc"
#undef VQ_FONT_FACE
};

struct slot_row {
  int slot;
  const char* layout;
};
// Second pass over font_faces.inc, now collecting its slot rows, so that file must tolerate either
// row macro being undefined.
constexpr slot_row k_slots[] = {
#define VQ_SLOT_LAYOUT(slot, layout) {slot, layout},
#include "vq/font_faces.inc"
#undef VQ_SLOT_LAYOUT
};

// Set 0 of the default font sets: the family of each slot in full-size boxes.
constexpr const char* k_default_families[16] = {
    "VQCenturyNew", "VQCenturyNew", "VQCenturyOldGreek", "VQCenturyNew",
    "VQCenturyOldGreek", "VQArrow", "VQBinary", "VQNegate",
    "VQRelation", "VQVariable2", "VQEtc", "VQExtra",
    "VQVariableA", "VQVariableB", "VQVariableC", "VQVariableD"};
// clang-format on

}  // namespace

std::span<const symbol_code> symbol_codes() { return k_symbols; }
std::span<const size_variant_run> size_variant_runs() { return k_runs; }
std::span<const font_face> font_faces() { return k_faces; }

std::string slot_layout(int slot) {
  for (const auto& row : k_slots) {
    if (row.slot == slot) return row.layout;
  }
  throw std::out_of_range("font slot " + std::to_string(slot));
}

// The slot must be 0 to 15, since it indexes the array directly; slot 9 gives "VQVariable2". The
// reference points into static data and stays valid.
const font_face& default_face(int slot) {
  const std::string family = k_default_families[slot];
  for (const auto& face : k_faces) {
    if (family == face.family && std::string(face.style) == "Regular") return face;
  }
  throw std::out_of_range("no face " + family);
}

}  // namespace vq::test
