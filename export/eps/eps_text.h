#pragma once
// Everything the EPS body shows from a font: font selection lines, single
// characters, the writers of the character-like node kinds, and the
// font-drawn tools of the glyph writers (a character stretched to a box,
// fences and braces from pieces, the contour integral). Positions are layout
// units (1/32 pt) of the body's y-down space.
#include <cstdint>
#include <string>

#include "core/base/myrect.h"

class ceq;
class eps_context;
struct epsf_t;

// Font names are cut to this length in the font lines.
inline constexpr size_t k_eps_font_name_limit = 255;

// "size /name BUZ0sf" for character-like nodes (kinds 5, 6, 8, 9, 10);
// nothing for other nodes.
void select_eps_font(eps_context& run, std::string& out, const ceq* node);
// "/name" of a face with flags (cut to the limit, safe as a PostScript name).
std::string eps_font_literal(eps_context& run, const std::string& face, int32_t flags);

// A character's glyph origin (its ink, less the bearing, on its baseline).
double eps_char_x(const epsf_t* item);
double eps_char_y(const epsf_t* item);

// One character at (x, y): "(\ooo) x y BUZ0sh". A code above 255 is shown by
// its glyph name instead ("[/name] x y BUZ0gsh").
void eps_show_char(eps_context& run, std::string& out, double x, double y, uint32_t code);
// One character of the face, scaled so that its ink fills the box; the
// current font is left scaled.
void eps_stretched_char(eps_context& run, std::string& out, const myrect& box, const std::string& face,
                        int32_t flags, float size_pt, uint32_t code);

// Node-kind writers; each draws every item of the chain.
void write_eps_plain_chars(eps_context& run, std::string& out, epsf_t* first);
void write_eps_symbol_chars(eps_context& run, std::string& out, epsf_t* first);
// Characters beyond the code page and wide characters: as the outline of the
// glyph of the face that holds them, which needs no font to show; "?" when no
// face holds them. A wide character's two bytes shown in a face would be two
// characters of its single-byte code page.
void write_eps_unicode_chars(eps_context& run, std::string& out, epsf_t* first);
void write_eps_largeop(eps_context& run, std::string& out, epsf_t* first);
void write_eps_widesymbol(eps_context& run, std::string& out, epsf_t* first);
void write_eps_accent(eps_context& run, std::string& out, epsf_t* first);

// Fences and braces assembled from pieces of the symbol ids given, in the
// item's box.
void eps_vertical_pieces(eps_context& run, std::string& out, const epsf_t* item, int32_t top, int32_t ext,
                         int32_t bottom);
void eps_vertical_brace_pieces(eps_context& run, std::string& out, const epsf_t* item, int32_t top, int32_t mid,
                               int32_t bottom, int32_t ext);
void eps_horizontal_pieces(eps_context& run, std::string& out, const epsf_t* item, int32_t left, int32_t ext,
                           int32_t right);
void eps_horizontal_brace_pieces(eps_context& run, std::string& out, const epsf_t* item, int32_t left,
                                 int32_t mid, int32_t right, int32_t ext);
// The contour-integral element: an ellipse over its signs.
void eps_contour_integral(eps_context& run, std::string& out, epsf_t* first);
