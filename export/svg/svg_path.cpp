/*
 * Turns points and glyph outlines into the strings used as path data. Layout coordinates are
 * narrowed to float, multiplied by 0.03125 and printed through append_fixed3, so 48 units come out
 * as 1.5 points. svg_path scales its points and leaves the text to svg_path_points, which must not
 * be given layout units; svg_outline_path converts each coordinate with svg_fixed. No state is
 * kept between calls.
 */
#include "export/svg/svg_path.h"

#include "export/eps/eps_text_format.h"

std::string svg_fixed(double layout_units) {
  std::string out;
  append_fixed3(out, static_cast<float>(layout_units) * 0.03125f);
  return out;
}

std::string svg_path_points(const std::vector<svg_point>& points, bool closed) {
  std::string d;
  for (size_t i = 0; i < points.size(); ++i) {
    d += i == 0 ? "M " : " L ";
    append_fixed3(d, points[i].first);
    d += ' ';
    append_fixed3(d, points[i].second);
  }
  if (closed) d += " z";
  return d;
}

std::string svg_path(const std::vector<svg_point>& layout_points, bool closed) {
  std::vector<svg_point> pts;
  pts.reserve(layout_points.size());
  for (const svg_point& p : layout_points) {
    pts.emplace_back(static_cast<float>(p.first) * 0.03125f, static_cast<float>(p.second) * 0.03125f);
  }
  return svg_path_points(pts, closed);
}

// A separator list shorter than the points is filled up with " L ", and no closing "z" is added.
std::string svg_path_text(const std::vector<svg_point>& layout_points, const std::vector<const char*>& separators) {
  std::string d;
  for (size_t i = 0; i < layout_points.size(); ++i) {
    d += i < separators.size() ? separators[i] : " L ";
    append_fixed3(d, static_cast<float>(layout_points[i].first) * 0.03125f);
    d += ' ';
    append_fixed3(d, static_cast<float>(layout_points[i].second) * 0.03125f);
  }
  return d;
}

// For n = 4 and double_before = 2 the result is "M ", " L ", "  L ", " L "; an index at or past n
// changes nothing.
std::vector<const char*> svg_separators(size_t n, size_t double_before) {
  std::vector<const char*> s(n, " L ");
  if (n > 0) s[0] = "M ";
  if (double_before > 0 && double_before < n) s[double_before] = "  L ";
  return s;
}

std::string svg_outline_path(const vq::platform::glyph_outline& glyph, double x, double y) {
  std::string d;
  const auto point = [&](const vq::platform::outline_point& p) {
    d += ' ';
    d += svg_fixed(x + p.x);
    d += ' ';
    d += svg_fixed(y + p.y);
  };
  for (const auto& contour : glyph.contours) {
    // Only the first contour starts without a blank, so the data has no leading space.
    d += d.empty() ? "M" : " M";
    point(contour.start);
    for (const auto& s : contour.segments) {
      switch (s.kind) {
        case vq::platform::segment_kind::line:
          d += " L";
          point(s.p[0]);
          break;
        case vq::platform::segment_kind::quadratic:
          d += " Q";
          point(s.p[0]);
          point(s.p[1]);
          break;
        case vq::platform::segment_kind::cubic:
          d += " C";
          point(s.p[0]);
          point(s.p[1]);
          point(s.p[2]);
          break;
      }
    }
    d += " z";
  }
  return d;
}
