#pragma once
// Copies the settings a native reader has read into a document.
#include <cstdint>

class ceqn;
struct ceqn_document_settings;

// Parts chosen by mask: 0x000F the 145 spacings, 0x00F0 the 33 styles, 0x0F00 the 11
// sizes, 0xF000 the colour table (replaced whole); always the 48 font names, the gap
// table, the sum and integral variants, the background colour and the arrowheads.
inline constexpr std::uint32_t k_settings_all_parts = 0xFFFF;
bool apply_imported_settings(ceqn& doc, const ceqn_document_settings& read,
                             std::uint32_t part_mask);
