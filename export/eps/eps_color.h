#pragma once
// Colour commands of the EPS body and the custom-colour comments of the
// header, in the colour mode of the run.
#include <cstdint>
#include <string>

#include "core/services/color_use.h"  // is_color_used_in_tree

class ceq;
class eps_context;

// Appends the colour line (and, when the overprint black limit is above 0,
// the overprint line) for a colour id of the document's table; an id the
// table lacks gives the fallback grey (0 black, 1 white) with "setgray".
void write_eps_color(std::string& out, eps_context& run, int32_t color_id, int32_t fallback_grey);

// Appends the "%%DocumentCustomColors:" and "%%CMYKCustomColor:" lines of the
// custom colours the equation uses (marking the colour-support procedures)
// and returns the process inks the used colours need: 1 cyan, 2 magenta,
// 4 yellow, 8 black.
uint32_t write_eps_custom_colors(eps_context& run, const ceq* root, std::string& out);

