#pragma once
// The engine's names for the Windows-1252 conversions (see platform/codepage.h).
#include <cstdint>

// Codes 128-159 to their code points (0 for 129, 141, 143, 144, 157); others unchanged.
std::uint16_t cp1252_to_unicode(std::uint16_t code);
// Code points of positions 128-159 back to those positions; others unchanged.
std::uint16_t unicode_to_cp1252(std::uint16_t code_point);
