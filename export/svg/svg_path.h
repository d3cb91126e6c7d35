#pragma once
// Path data of the SVG writer: points in layout units (1/32 pt) written in
// points with "%.3f", "M x y L x y ..." and " z" when closed.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/fonts/font_types.h"

using svg_point = std::pair<double, double>;

// "M" to the first point, "L" to every further one; " z" when closed.
std::string svg_path(const std::vector<svg_point>& layout_points, bool closed);
// The same for points already in points.
std::string svg_path_points(const std::vector<svg_point>& points, bool closed);
// Points in layout units, each pair after its own separator ("M ", " L ",
// "  M " ...): for path texts whose blanks are part of their form.
std::string svg_path_text(const std::vector<svg_point>& layout_points, const std::vector<const char*>& separators);
// Separators "M " then " L " for n points; the one before point
// `double_before` (when not 0) is "  L ".
std::vector<const char*> svg_separators(size_t n, size_t double_before = 0);
// One number in points (layout / 32) as "%.3f".
std::string svg_fixed(double layout_units);
// A glyph outline (layout units from its origin, y down) placed with its
// origin at the layout point (x, y): "M", "L", "Q" and "C" in points, each
// contour closed with " z".
std::string svg_outline_path(const vq::platform::glyph_outline& glyph, double x, double y);
