#pragma once
// The writers of the stretchy glyphs, one family per file, selected by the
// glyph's subtype through eps_glyph_writers.
#include <cstdint>
#include <string>

class eps_context;
struct epsf_t;

using eps_glyph_writer = void (*)(eps_context& run, std::string& out, epsf_t* first);

// 98 entries; 0..70 are the glyph subtypes, the rest are never selected.
inline constexpr int32_t k_eps_glyph_writer_count = 98;
extern const eps_glyph_writer eps_glyph_writers[k_eps_glyph_writer_count];

// Rules, slashes, angle brackets, corners, angle divisions.
void eps_write_vertical_line(eps_context& run, std::string& out, epsf_t* first);
void eps_write_vertical_double_line(eps_context& run, std::string& out, epsf_t* first);
void eps_write_horizontal_double_line(eps_context& run, std::string& out, epsf_t* first);
void eps_write_vertical_triple_line(eps_context& run, std::string& out, epsf_t* first);
void eps_write_horizontal_triple_line(eps_context& run, std::string& out, epsf_t* first);
void eps_write_slash(eps_context& run, std::string& out, epsf_t* first);
void eps_write_backslash(eps_context& run, std::string& out, epsf_t* first);
void eps_write_cross(eps_context& run, std::string& out, epsf_t* first);
void eps_write_langle(eps_context& run, std::string& out, epsf_t* first);
void eps_write_rangle(eps_context& run, std::string& out, epsf_t* first);
void eps_write_corner(eps_context& run, std::string& out, epsf_t* first);
void eps_write_angle_division(eps_context& run, std::string& out, epsf_t* first);
// Radicals.
void eps_write_sqrt(eps_context& run, std::string& out, epsf_t* first);
void eps_write_rsqrt(eps_context& run, std::string& out, epsf_t* first);
// Fences, braces and division signs drawn from font characters.
void eps_write_fence(eps_context& run, std::string& out, epsf_t* first);
void eps_write_division(eps_context& run, std::string& out, epsf_t* first);
// Integral signs.
void eps_write_integral(eps_context& run, std::string& out, epsf_t* first);
void eps_write_ointegral(eps_context& run, std::string& out, epsf_t* first);
void eps_write_oint_arrow(eps_context& run, std::string& out, epsf_t* first);
// Arrows and harpoons.
void eps_write_arrow(eps_context& run, std::string& out, epsf_t* first);
// Frame outlines.
void eps_write_frame(eps_context& run, std::string& out, epsf_t* first);

// Size in points of a node's size level, percent sizes against the full size.
class ceqn;
class ceq;
float eps_level_points(const ceqn& doc, const ceq* node);
