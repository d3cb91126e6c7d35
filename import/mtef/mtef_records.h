#pragma once
// Record pieces both MTEF versions read the same way: nudges, rulers and
// the size record's values.
#include <cstdint>

struct mtef_reader_state;

// Skips a nudge (2 to 6 bytes, its values are not used).
void mtef_skip_nudge(mtef_reader_state& s);
// Skips a ruler: a signed count, then three bytes per tab stop.
void mtef_skip_ruler(mtef_reader_state& s);
// The size record's values after its tag (form, value, delta); explicit size on.
void mtef_read_size(mtef_reader_state& s);
// A typesize record (0 full .. 4 sub-symbol): the level, explicit size off.
void mtef_set_typesize(mtef_reader_state& s, int32_t level);
// The native horizontal alignment of a pile (1..5 -> 0, 1, 2, 3, 5).
int32_t mtef_pile_halign(int32_t h);
// The native vertical alignment of a pile or matrix (0 -> 1, 1 -> 0, 2 -> 2).
int32_t mtef_valign(int32_t v);
// The native horizontal justification of a matrix (0..4 -> 0, 1, 2, 3, 5).
int32_t mtef_matrix_halign(int32_t h);
