#pragma once
// Class ids of the embedded objects that hold equations, as stored in a
// compound file's directory entry (first three fields little-endian).
#include <array>
#include <cstdint>

using word_class_id = std::array<uint8_t, 16>;

// Our own equation objects: {6F1A4C3E-52B7-4D9A-9C1E-7A5B3D2E8F40}.
inline constexpr word_class_id k_equation_object_class_id = {0x3E, 0x4C, 0x1A, 0x6F, 0xB7, 0x52, 0x9A, 0x4D,
                                                             0x9C, 0x1E, 0x7A, 0x5B, 0x3D, 0x2E, 0x8F, 0x40};
// MathType's equations and the older Equation Editor's: {0002CE03-...} and {0002CE02-...}.
inline constexpr word_class_id k_mathtype_class_id = {0x03, 0xCE, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                      0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
inline constexpr word_class_id k_equation_editor_class_id = {0x02, 0xCE, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                             0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// 1: the stream holds our native text; 2: it holds MTEF; 0: not an equation.
int equation_object_kind(const uint8_t* class_id);
