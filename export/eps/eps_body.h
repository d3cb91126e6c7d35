#pragma once
// The body of the EPS: the sorted items handed, chain by chain, to the writer
// of their node kind after one font and one colour selection.
#include <string>

class eps_context;
class eps_item_tree;
struct epsf_t;

void write_eps_body(eps_context& run, const eps_item_tree& items, std::string& out);
// Backgrounds and row rules of a chain of boxes.
void write_eps_box(eps_context& run, std::string& out, epsf_t* first);
// The inside of a box template's frame, in the frame's fill colour.
void write_eps_box_fill(eps_context& run, std::string& out, epsf_t* first);
// Writers of the other kinds (integral elements, glyphs).
void write_eps_integral_element(eps_context& run, std::string& out, epsf_t* first);
void write_eps_glyph(eps_context& run, std::string& out, epsf_t* first);
