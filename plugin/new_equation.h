#pragma once
// New equations: the new-equation action (a placeholder inline at a text
// focus, or an equation placed on the layout when it comes back), a frame
// drawn with the plug-in's tool, and the placeholder EPS that stands in the
// document while the editor runs.
#include <string>

#include "plugin/host/HostTypes.h"

inline constexpr const char* k_placeholder_file = "EmptyEquation.eps";
inline constexpr const char* k_new_on_layer_sequence = "New Equation On Layer";

// The placeholder EPS text (built once).
const std::string& build_placeholder_eps_text();
// The placeholder file in the temporary equations folder, written when missing.
bool ensure_placeholder_file(std::string& out);
void new_equation();
void start_new_equation_job();
void place_placeholder_inline();
bool start_job_in_drawn_frame(const UIDRef& frame);
// 1 on success, 0 on failure.
std::int32_t place_new_equation_on_layer(const std::string& file);
