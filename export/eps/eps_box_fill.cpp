// The inside of a box template's frame filled in the frame's fill colour,
// shaped by the frame's box style. The outline itself is the frame glyph's.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_boxstyle.h"
#include "core/services/layout_numbers.h"
#include "export/eps/eps_body.h"
#include "export/eps/eps_color.h"
#include "export/eps/eps_context.h"
#include "export/eps/eps_geometry.h"
#include "export/eps/eps_glyph_writers.h"
#include "export/eps/eps_text_format.h"
#include "export/eps/epsf_item.h"

namespace {

struct pt {
  double x;
  double y;
};

// A filled polygon; points in layout units unless `in_points`.
void fill_path(std::string& out, const std::vector<pt>& pts, bool in_points = false) {
  // The path needs no repeated first point, since closepath draws the last edge.
  out += "newpath 0 setlinewidth\r";
  for (size_t i = 0; i < pts.size(); ++i) {
    if (in_points) {
      append_numbers(out, {pts[i].x, pts[i].y});
    } else {
      append_points(out, {pts[i].x, pts[i].y});
    }
    out += i == 0 ? "moveto\r" : "lineto\r";
  }
  out += "closepath fill\r";
}

std::vector<pt> polygon_pts(double cx, double cy, double radius, double start, int32_t n) {
  std::vector<pt> out;
  for (const auto& [x, y] : regular_polygon_points(static_cast<float>(cx), static_cast<float>(cy),
                                                   static_cast<float>(radius), start, n)) {
    out.push_back({x, y});
  }
  return out;
}

// Item boxes are absolute and the frame's box is relative to its template, so their sum places the
// frame on the page. A frame without box style info counts as style 0, a plain rectangle.
void write_fill(eps_context& run, std::string& out, const epsf_t* item, const ceq* frame) {
  const auto* info = node_info_as<cinfo_boxstyle>(frame);
  const int32_t style = info ? info->style : 0;
  const float s = eps_level_points(run.doc, item->node);
  const double sd = run.doc.to_device(s);
  const double one = run.doc.to_device(1.0f);
  const double W = frame->box.width(), H = frame->box.height();
  const double x0 = item->box.left + frame->box.left, y0 = item->box.top + frame->box.top;
  const double x1 = item->box.left + frame->box.right, y1 = item->box.top + frame->box.bottom;
  // The corner radii are at least one point but at most half the side. The half-side limit is
  // applied last, so it wins in a tiny frame and opposite corners cannot overlap.
  double rx = std::min(std::max<double>(run.doc.unit_to_device(run.doc.get_spacing(137), s), one), W / 2);
  double ry = std::min(std::max<double>(run.doc.unit_to_device(run.doc.get_spacing(138), s), one), H / 2);
  const double thick = static_cast<int16_t>(frame->value);
  const double t = thick / 2;
  // The same field as thick, read as unsigned and at full width; the two agree for values from 0
  // to 32767.
  const double v = static_cast<uint32_t>(frame->value);
  const double rx2 = round_to_int(rx / 2), ry2 = round_to_int(ry / 2);
  const double sl = sd > 0 ? H * rx / sd : 0.0;
  // The slant grows with the height, and sc caps it so that slants from both sides leave room in
  // the middle. With H 640, rx 32 and sd 320, sl is 64; a width of 100 and v of 16 cap sc at 50 -
  // 16 = 34.
  const double sc = std::min(sl, W / 2 - v);
  // Half the height in points, at 32 layout units to the point: H 640 gives 10. The regular
  // polygons below are computed in points, hence their divisions by 32.
  const double a = H / 64;
  const double cx = x0 + W / 2, cy = y0 + H / 2, my = (y0 + y1) / 2;
  const double q5 = eps_q5();

  // The percent signs are written as they stand and start a PostScript comment, which the carriage
  // return ends. The grestore at the end undoes the fill colour.
  out += "gsave  %%%% \r";
  write_eps_color(out, run, frame->frame_color, 0);
  auto ellipse = [&](bool prefix) {
    if (prefix) out += "0 setlinewidth ";
    append_points(out, {cx, cy, W / 2 - thick / 4, H / 2 - thick / 4});
    out += "0 360 BUZ0ovalfill\r";
    run.mark(eps_proc::ovalfill);
  };
  auto rounded = [&](double rw, double rh, bool inward) {
    append_points(out, {x0, y0, W - t, H - t, rw, rh});
    out += inward ? "BUZ0rRrectfill\r" : "BUZ0rrectfill\r";
    run.mark(inward ? eps_proc::rRrectfill : eps_proc::rrectfill);
  };
  // Edges of the straight-sided shapes, half a line thickness inside the frame's box.
  const double L = x0 + t, R = x1 - t, T = y0 + t, B = y1 - t;
  switch (style) {
    case 7:
      out += "newpath 0 setlinewidth ";
      // The radius comes from the height alone, so the width just moves the centre.
      append_points(out, {cx, cy, H / 2 - v / 4});
      out += "0 360 arc closepath fill\r";
      break;
    case 8: ellipse(true); break;
    case 9:
      // A wide frame gets ends rounded by about half its height; a square or tall one gets an
      // ellipse.
      if (H < W) {
        rounded(H / 2 - thick / 4, H / 2 - thick / 4, false);
      } else {
        ellipse(false);
      }
      break;
    case 10: rounded(rx, ry, false); break;
    case 11: rounded(rx, ry, true); break;
    case 12: fill_path(out, {{L + rx, T}, {R - rx, T}, {R, T + ry}, {R, B - ry}, {R - rx, B}, {L + rx, B}, {L, B - ry}, {L, T + ry}}); break;
    case 13:
      fill_path(out, {{L + rx, T}, {R - rx, T}, {R - rx, T + ry}, {R, T + ry}, {R, B - ry}, {R - rx, B - ry},
                      {R - rx, B}, {L + rx, B}, {L + rx, B - ry}, {L, B - ry}, {L, T + ry}, {L + rx, T + ry}});
      break;
    case 14:
      // Each corner is cut in two equal steps. With rx 40, rx2 is 20, and the cuts fall 20 and 40
      // units from the side.
      fill_path(out, {{L + 2 * rx2, T}, {R - 2 * rx2, T}, {R - 2 * rx2, T + ry2}, {R - rx2, T + ry2},
                      {R - rx2, T + 2 * ry2}, {R, T + 2 * ry2}, {R, B - 2 * ry2}, {R - rx2, B - 2 * ry2},
                      {R - rx2, B - ry2}, {R - 2 * rx2, B - ry2}, {R - 2 * rx2, B}, {L + 2 * rx2, B},
                      {L + 2 * rx2, B - ry2}, {L + rx2, B - ry2}, {L + rx2, B - 2 * ry2}, {L, B - 2 * ry2},
                      {L, T + 2 * ry2}, {L + rx2, T + 2 * ry2}, {L + rx2, T + ry2}, {L + 2 * rx2, T + ry2}});
      break;
    case 15:
      // The stepped shape of style 14 plus a small square in each corner. The path crosses itself
      // and runs round the squares in the opposite direction; fill uses the nonzero winding rule,
      // so they are painted too. The point order matters here.
      fill_path(out, {{L + 2 * rx2, T}, {R - 2 * rx2, T}, {R - 2 * rx2, T + ry2}, {R, T + ry2}, {R, T},
                      {R - rx2, T}, {R - rx2, T + 2 * ry2}, {R, T + 2 * ry2}, {R, B - 2 * ry2},
                      {R - rx2, B - 2 * ry2}, {R - rx2, B}, {R, B}, {R, B - ry2}, {R - 2 * rx2, B - ry2},
                      {R - 2 * rx2, B}, {L + 2 * rx2, B}, {L + 2 * rx2, B - ry2}, {L, B - ry2}, {L, B},
                      {L + rx2, B}, {L + rx2, B - 2 * ry2}, {L, B - 2 * ry2}, {L, T + 2 * ry2},
                      {L + rx2, T + 2 * ry2}, {L + rx2, T}, {L, T}, {L, T + ry2}, {L + 2 * rx2, T + ry2}});
      break;
    case 16:
    case 18: fill_path(out, {{cx, T}, {R, B}, {L, B}}); break;
    // Styles 17 and 21 fill the triangles their outlines draw (apex right,
    // apex left), not the right triangles of 19 and 23.
    case 17: fill_path(out, {{L, T}, {R, cy}, {L, B}}); break;
    case 19: fill_path(out, {{L, T}, {R, B}, {L, B}}); break;
    case 20:
    case 22: fill_path(out, {{R, T}, {cx, B}, {L, T}}); break;
    case 21: fill_path(out, {{R, T}, {L, cy}, {R, B}}); break;
    case 23: fill_path(out, {{R, T}, {L, B}, {R, B}}); break;
    case 24: fill_path(out, {{cx, T}, {L, cy}, {cx, B}, {R, cy}}); break;
    case 25: fill_path(out, {{L + sc, T}, {R, T}, {R - sc, B}, {L, B}}); break;
    case 26: fill_path(out, {{L + sc, T}, {R - sc, T}, {R, B}, {L, B}}); break;
    case 27: fill_path(out, {{L, T}, {R - sc, T}, {R, B}, {L + sc, B}}); break;
    case 28: fill_path(out, {{L, T}, {R, T}, {R - sc, B}, {L + sc, B}}); break;
    case 29: {
      const double d = a * q5;
      // Moving the centre down by d while adding d to the radius keeps the top corner at the
      // frame's top, apart from the t / 32 inset.
      fill_path(out, polygon_pts(cx / 32, cy / 32 + d, a + d - t / 32, -std::numbers::pi / 2, 5), true);
      break;
    }
    // Opposite corners point straight up and down, so the hexagon needs no shift of its centre.
    case 30: fill_path(out, polygon_pts(cx / 32, cy / 32, a - t / 32, -std::numbers::pi / 2, 6), true); break;
    case 31: fill_path(out, {{L + sc, T}, {R - sc, T}, {R, my}, {R - sc, B}, {L + sc, B}, {L, my}}); break;
    // Both slants run the same way here and in style 34, so the uncapped sl is used; styles 31 and
    // 33 have slants facing each other and take sc.
    case 32: fill_path(out, {{L, T}, {R - sl, T}, {R, my}, {R - sl, B}, {L, B}, {L + sl, my}}); break;
    case 33: fill_path(out, {{L, T}, {R, T}, {R - sc, my}, {R, B}, {L, B}, {L + sc, my}}); break;
    case 34: fill_path(out, {{L + sl, T}, {R, T}, {R - sl, my}, {R, B}, {L + sl, B}, {L, my}}); break;
    case 35: {
      std::vector<pt> p =
          polygon_pts(cx / 32, cy / 32, a * (1 + 2 * eps_q8()) - t / 32, std::numbers::pi / 8, 8);
      // The regular octagon is widened to the frame by moving its halves apart in whole points. A
      // right edge at 200 with p[6] at 150.4 gives a shift of 49. Truncation keeps the shift from
      // passing the edge, and the zero floor keeps a narrow frame from squeezing the shape.
      const double dr = std::trunc(std::max(0.0, x1 / 32 - p[6].x));
      const double dl = std::trunc(std::max(0.0, p[2].x - x0 / 32));
      for (int i = 0; i < 8; ++i) p[i].x += (i >= 1 && i <= 4) ? -dl : dr;
      p.push_back(p[0]);
      fill_path(out, p, true);
      break;
    }
    case 36: {
      const double d = a * q5;
      const std::vector<pt> o = polygon_pts(cx / 32, cy / 32 + d, a + d - t / 32, -std::numbers::pi / 2, 5);
      const std::vector<pt> i =
          polygon_pts(cx / 32, cy / 32 + d, (o[1].y - o[0].y) / 2 * (0.5 + 2 * q5), 5 * std::numbers::pi / 2, 5);
      // The inner pentagon is turned half a circle from the outer one, which is 2.5 corner steps.
      // So i[3] lies 5.5 steps on from o[0], halfway between o[0] and o[1]; hence the inner
      // indices start at 3. Changing either start angle means reordering this list.
      fill_path(out, {o[0], i[3], o[1], i[4], o[2], i[0], o[3], i[1], o[4], i[2], o[0]}, true);
      break;
    }
    default:
      // Styles 0 to 6 share the plain rectangle; a style outside the known range paints nothing.
      if (style >= 0 && style <= 6) {
        append_points(out, {L, T, R, B});
        out += "BUZ0line\r";
        run.mark(eps_proc::line);
      }
      break;
  }
  out += "grestore\r";
}

}  // namespace

void write_eps_box_fill(eps_context& run, std::string& out, epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    // Marked before the checks, so the procedure is recorded even for an item that is then
    // skipped.
    run.mark(eps_proc::line);
    // The frame is the template's second child, the same node eps_collector tests before it adds
    // the item.
    const ceq* frame = p->node->child ? p->node->child->next : nullptr;
    if (!frame || frame->frame_color == 0) continue;
    write_fill(run, out, p, frame);
  }
}
