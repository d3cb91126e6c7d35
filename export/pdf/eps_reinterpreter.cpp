// Replays the EPS writer's lines into the PDF page: the header comments give
// the document's info, fonts and page size; every body line of a known shape
// becomes the libharu calls that draw what the EPS procedure draws.
#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "export/pdf/pdf_lines.h"
#include "export/pdf/pdf_paths.h"
#include "export/pdf/pdf_state.h"
#include "export/pdf/pdf_text.h"

namespace {

using tokens = pdf_tokens;

double num(const std::string& t) { return pdf_number(t); }
float f(const std::string& t) { return static_cast<float>(num(t)); }

bool fail(cpdf_writer::state& s, int32_t number) {
  s.error = number;
  return false;
}

// --- Header ---------------------------------------------------------------------------

// What the header tells of the page.
struct page_geometry {
  bool has_box = false;  // "%%BoundingBox:" llx lly urx ury (points of the EPS page)
  double llx = 0, lly = 0, urx = 0, ury = 0;
  bool has_origin = false;  // the page set-up's translation: the EPS page point of body (0, 0)
  double tx = 0, ty = 0;
  bool has_dimensions = false;  // "%%Dimensions:" height and width of the root box in points
  double height = 0, width = 0;
};

// libharu's page sizes lie between 3 and 14400 points.
float page_extent(double v) { return static_cast<float>(std::clamp(v, 3.0, 14400.0)); }

bool header_dimensions(cpdf_writer::state& s, const tokens& t, page_geometry& g) {
  if (t.size() != 3) return fail(s, pdf_error_eps);
  auto inches = [](const std::string& token, double& out) {
    const size_t in = token.find("in");
    if (token.size() < 3 || in == std::string::npos || in < 2) return false;
    out = pdf_number(token.substr(2, in - 2));
    return true;
  };
  double h = 0, w = 0;
  if (!inches(t[1], h) || !inches(t[2], w)) return fail(s, pdf_error_eps);
  g.has_dimensions = true;
  g.height = h * 72;
  g.width = w * 72;
  return true;
}

// The page: the EPS's bounding box, with the body placed as the EPS places
// it (so nudged parts, ink beyond the layout box and the margins stay on the
// page); without a bounding box, the root box with one point around it.
bool apply_page_geometry(cpdf_writer::state& s, const page_geometry& g) {
  if (g.has_box && g.has_origin) {
    HPDF_Page_SetWidth(s.page, page_extent(g.urx - g.llx));
    HPDF_Page_SetHeight(s.page, page_extent(g.ury - g.lly));
    s.page_width = static_cast<float>(g.urx - g.llx);
    s.page_height = static_cast<float>(g.ty - g.lly);
    HPDF_Page_Concat(s.page, 1, 0, 0, 1, static_cast<float>(g.tx - g.llx), 0);
  } else if (g.has_dimensions) {
    s.page_height = static_cast<float>(g.height);
    s.page_width = static_cast<float>(g.width);
    HPDF_Page_SetHeight(s.page, page_extent(g.height + 2));
    HPDF_Page_SetWidth(s.page, page_extent(g.width + 2));
    HPDF_Page_Concat(s.page, 1, 0, 0, 1, 1, 1);
  }
  return s.ok();
}

std::string joined(const tokens& t) {
  std::string out;
  for (size_t i = 1; i < t.size(); ++i) {
    if (i > 1) out += ' ';
    out += t[i];
  }
  return out;
}

// The page set-up line after the comments, "1 -1 x y translate scale".
void find_body_origin(const std::string& eps, size_t pos, page_geometry& g) {
  std::string line;
  while (pdf_read_line(eps, pos, line)) {
    const tokens t = pdf_split_tokens(line);
    if (t.size() == 6 && t[0] == "1" && t[1] == "-1" && t[4] == "translate" && t[5] == "scale") {
      g.has_origin = true;
      g.tx = num(t[2]);
      g.ty = num(t[3]);
      return;
    }
  }
}

bool header_pass(cpdf_writer::state& s) {
  size_t pos = 0;
  std::string line;
  bool font_list = false;
  page_geometry geometry;
  while (pdf_read_line(s.eps, pos, line)) {
    const tokens t = pdf_split_tokens(line);
    const std::string& first = t[0];
    if (first.rfind("%%", 0) != 0) continue;
    if (first == "%%EndComments") {
      find_body_origin(s.eps, pos, geometry);
      break;
    }
    if (first == "%%Creator:") {
      HPDF_SetInfoAttr(s.doc, HPDF_INFO_CREATOR, joined(t).c_str());
    } else if (first == "%%Title:") {
      HPDF_SetInfoAttr(s.doc, HPDF_INFO_TITLE, joined(t).c_str());
    } else if (first == "%%CreationDate:") {
      const std::time_t now = std::time(nullptr);
      std::tm local{};
      localtime_r(&now, &local);
      HPDF_Date date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, 0, 0, 0, ' ', 0, 0};
      HPDF_SetInfoDateAttr(s.doc, HPDF_INFO_CREATION_DATE, date);
    } else if (first == "%%DocumentFonts:" || (first == "%%+" && font_list)) {
      if (t.size() != 2) return fail(s, pdf_error_eps);
      font_list = true;
      if (s.find_loaded_font(t[1]).empty() && !s.embed_font(t[1])) {
        return fail(s, s.ok() ? pdf_error_font_file : s.error);
      }
      continue;
    } else if (first == "%%+") {
      continue;
    } else if (first == "%%BoundingBox:") {
      // A box that is not four numbers leaves the page to "%%Dimensions:".
      if (t.size() == 5) {
        geometry.has_box = true;
        geometry.llx = num(t[1]);
        geometry.lly = num(t[2]);
        geometry.urx = num(t[3]);
        geometry.ury = num(t[4]);
      }
      font_list = false;
      continue;
    } else if (first == "%%Dimensions:") {
      if (!header_dimensions(s, t, geometry)) return false;
      font_list = false;
      continue;
    } else {
      font_list = false;
      continue;
    }
    if (!s.ok()) return false;
  }
  return s.ok() && apply_page_geometry(s, geometry);
}

// --- Body -----------------------------------------------------------------------------

void box_path(cpdf_writer::state& s, float x1, float y1, float x2, float y2) {
  HPDF_Page_MoveTo(s.page, x1, s.Y(y1));
  HPDF_Page_LineTo(s.page, x2, s.Y(y1));
  HPDF_Page_LineTo(s.page, x2, s.Y(y2));
  HPDF_Page_LineTo(s.page, x1, s.Y(y2));
  HPDF_Page_LineTo(s.page, x1, s.Y(y1));
}

struct shape {
  const char* name;
  size_t count;  // tokens on the line, the procedure included
};

// Checks the token count of a procedure line; false (number 2) when it differs.
bool counted(cpdf_writer::state& s, const tokens& t, size_t count) {
  return t.size() == count || fail(s, pdf_error_eps);
}

// An outline started by "newpath": moveto, lineto and curveto lines (and
// "closepath" between contours) up to the line that fills or strokes it.
// Returns false on a failure; `pos` ends after the outline.
bool outline(cpdf_writer::state& s, const tokens& start, size_t& pos) {
  float width = 0;
  if (start.size() == 3 && start[2] == "setlinewidth") width = f(start[1]);
  HPDF_Page_SetLineWidth(s.page, width);
  std::string line;
  while (pdf_read_line(s.body, pos, line)) {
    const tokens t = pdf_split_tokens(line);
    if (t.size() == 3 && t[2] == "moveto") {
      HPDF_Page_MoveTo(s.page, f(t[0]), s.Y(num(t[1])));
    } else if (t.size() == 3 && t[2] == "lineto") {
      HPDF_Page_LineTo(s.page, f(t[0]), s.Y(num(t[1])));
    } else if (t.size() == 7 && t[6] == "curveto") {
      HPDF_Page_CurveTo(s.page, f(t[0]), s.Y(num(t[1])), f(t[2]), s.Y(num(t[3])), f(t[4]), s.Y(num(t[5])));
    } else if (t.size() == 1 && t[0] == "closepath") {
      // A glyph's outline: contours closed one by one, filled together.
      HPDF_Page_ClosePath(s.page);
    } else if (t.size() == 1 && t[0] == "fill") {
      HPDF_Page_Fill(s.page);
      return s.ok();
    } else if (t.size() == 2 && t[0] == "closepath" && t[1] == "fill") {
      HPDF_Page_ClosePathFillStroke(s.page);
      return s.ok();
    } else if (t.size() == 2 && t[0] == "closepath" && t[1] == "stroke") {
      HPDF_Page_ClosePathStroke(s.page);
      return s.ok();
    }
  }
  return s.ok();
}

bool body_line(cpdf_writer::state& s, const std::string& line, size_t& pos) {
  const tokens t = pdf_split_tokens(line);
  const std::string& op = t.back();
  HPDF_Page p = s.page;
  if (op == "BUZ0sh" || op == "BUZ0gsh") {
    pdf_show_text text;
    tokens rest;
    const bool parsed =
        op == "BUZ0sh" ? pdf_parse_show_string(line, text, rest) : pdf_parse_glyph_array(line, text, rest);
    if (!parsed || rest.size() != 3) return fail(s, pdf_error_eps);
    return pdf_draw_text(s, text, num(rest[0]), num(rest[1]));
  }
  if (op == "BUZ0sf") {
    if (!counted(s, t, 3) || !pdf_select_font(s, t[1], f(t[0]))) return false;
    HPDF_Page_SetHorizontalScalling(p, 100);
    s.condensed = false;
    return s.ok();
  }
  if (op == "BUZ0vsf") {
    if (!counted(s, t, 5)) return false;
    const double sx = num(t[1]), sy = num(t[2]);
    // A zero scale cannot condense anything.
    if (sx == 0 || sy == 0) return fail(s, pdf_error_eps);
    if (!pdf_select_font(s, t[3], static_cast<float>(num(t[0]) * sy / 1000))) return false;
    s.condensed = true;
    s.sx = sx;
    s.sy = sy;
    return s.ok();
  }
  if (op == "BUZ0line") {
    if (!counted(s, t, 5)) return false;
    HPDF_Page_SetLineWidth(p, 0);
    box_path(s, f(t[0]), f(t[1]), f(t[2]), f(t[3]));
    HPDF_Page_ClosePathFillStroke(p);
    return s.ok();
  }
  if (op == "BUZ0ellipse") {
    if (!counted(s, t, 6)) return false;
    HPDF_Page_SetLineWidth(p, f(t[4]));
    HPDF_Page_GSave(p);
    HPDF_Page_Concat(p, 1, 0, 0, 1, f(t[2]), s.Y(num(t[3])));
    HPDF_Page_Ellipse(p, 0, 0, f(t[0]), f(t[1]));
    HPDF_Page_Stroke(p);
    HPDF_Page_GRestore(p);
    return s.ok();
  }
  if (op == "BUZ0circle") {
    if (!counted(s, t, 5)) return false;
    HPDF_Page_SetLineWidth(p, f(t[0]));
    HPDF_Page_Circle(p, f(t[1]), s.Y(num(t[2])), f(t[3]));
    HPDF_Page_Stroke(p);
    return s.ok();
  }
  if (op == "BUZ0oval") {
    if (!counted(s, t, 8)) return false;
    HPDF_Page_SetLineWidth(p, f(t[0]));
    HPDF_Page_Ellipse(p, f(t[1]), s.Y(num(t[2])), f(t[3]), f(t[4]));
    HPDF_Page_Stroke(p);
    return s.ok();
  }
  if (op == "BUZ0ovalfill") {
    // A filled elliptical region, also after a "0 setlinewidth" on the same
    // line (the ellipse box fill writes it so).
    const size_t at = t.size() == 9 && t[1] == "setlinewidth" ? 2 : 0;
    if (!counted(s, t, at + 7)) return false;
    HPDF_Page_SetLineWidth(p, 0);
    pdf_arc_path(s, num(t[at]), num(t[at + 1]), num(t[at + 2]), num(t[at + 3]), num(t[at + 4]), num(t[at + 5]), true);
    HPDF_Page_ClosePathFillStroke(p);
    return s.ok();
  }
  if (op == "fill" && t.size() == 11 && t[0] == "newpath" && t[2] == "setlinewidth" && t[8] == "arc" &&
      t[9] == "closepath") {
    // "newpath w setlinewidth cx cy r a0 a1 arc closepath fill": the circle box fill.
    HPDF_Page_SetLineWidth(p, f(t[1]));
    pdf_arc_path(s, num(t[3]), num(t[4]), num(t[5]), num(t[5]), num(t[6]), num(t[7]), true);
    HPDF_Page_ClosePathFillStroke(p);
    return s.ok();
  }
  if (op == "BUZ0ellipse2") {
    if (!counted(s, t, 8)) return false;
    HPDF_Page_SetLineWidth(p, f(t[0]));
    HPDF_Page_Arc(p, f(t[1]), s.Y(num(t[2])), (f(t[3]) + f(t[4])) / 2, f(t[5]), f(t[6]));
    HPDF_Page_Stroke(p);
    return s.ok();
  }
  if (op == "BUZ0rrect" || op == "BUZ0rRrect") {
    // The frame's outline with its corners rounded as the procedures round them.
    if (!counted(s, t, 8)) return false;
    HPDF_Page_SetLineWidth(p, f(t[0]));
    pdf_rounded_rect_path(s, num(t[1]), num(t[2]), num(t[3]), num(t[4]), num(t[5]), num(t[6]), op == "BUZ0rRrect");
    HPDF_Page_Stroke(p);
    return s.ok();
  }
  if (op == "BUZ0rrectfill" || op == "BUZ0rRrectfill") {
    if (!counted(s, t, 7)) return false;
    HPDF_Page_SetLineWidth(p, 0);
    pdf_rounded_rect_path(s, num(t[0]), num(t[1]), num(t[2]), num(t[3]), num(t[4]), num(t[5]),
                          op == "BUZ0rRrectfill");
    HPDF_Page_FillStroke(p);
    return s.ok();
  }
  if (op == "rectstroke") {
    // "w setlinewidth x y w h rectstroke": the rectangular frame.
    if (!counted(s, t, 7)) return false;
    HPDF_Page_SetLineWidth(p, f(t[0]));
    HPDF_Page_Rectangle(p, f(t[2]), s.Y(num(t[3])), f(t[4]), -f(t[5]));
    HPDF_Page_Stroke(p);
    return s.ok();
  }
  if (op == "BUZ0angle" || op == "BUZ0slash" || op == "BUZ0bracket") {
    const size_t points = op == "BUZ0angle" ? 3 : op == "BUZ0slash" ? 2 : 4;
    if (!counted(s, t, 2 * points + 2)) return false;
    HPDF_Page_SetLineWidth(p, f(t[2 * points]));
    HPDF_Page_MoveTo(p, f(t[0]), s.Y(num(t[1])));
    for (size_t i = 1; i < points; ++i) HPDF_Page_LineTo(p, f(t[2 * i]), s.Y(num(t[2 * i + 1])));
    HPDF_Page_Stroke(p);
    return s.ok();
  }
  if (op == "BUZ0sqr" || op == "BUZ0rsqr") return counted(s, t, 14) && pdf_radical(s, t, op == "BUZ0rsqr");
  if (op == "newpath" || (t[0] == "newpath" && op == "setlinewidth")) return outline(s, t, pos);
  if (op == "setgray") {
    if (!counted(s, t, 2)) return false;
    HPDF_Page_SetGrayFill(p, f(t[0]));
    HPDF_Page_SetGrayStroke(p, f(t[0]));
    return s.ok();
  }
  if (op == "setcmykcolor") {
    if (!counted(s, t, 5)) return false;
    HPDF_Page_SetCMYKFill(p, f(t[0]), f(t[1]), f(t[2]), f(t[3]));
    HPDF_Page_SetCMYKStroke(p, f(t[0]), f(t[1]), f(t[2]), f(t[3]));
    return s.ok();
  }
  if (op == "setcustomcolor" && t.size() >= 4) {
    // A spot colour: its process equivalent.
    HPDF_Page_SetCMYKFill(p, f(t[0]), f(t[1]), f(t[2]), f(t[3]));
    HPDF_Page_SetCMYKStroke(p, f(t[0]), f(t[1]), f(t[2]), f(t[3]));
    return s.ok();
  }
  if (op == "setrgbcolor") {
    if (!counted(s, t, 4)) return false;
    HPDF_Page_SetRGBFill(p, f(t[0]), f(t[1]), f(t[2]));
    HPDF_Page_SetRGBStroke(p, f(t[0]), f(t[1]), f(t[2]));
    return s.ok();
  }
  return true;  // gsave, grestore, overprint and everything else draw nothing
}

}  // namespace

bool reinterpret_eps(cpdf_writer::state& s) {
  s.page_height = HPDF_Page_GetHeight(s.page);
  s.page_width = HPDF_Page_GetWidth(s.page);
  if (!header_pass(s)) return false;
  size_t pos = 0;
  std::string line;
  while (pdf_read_line(s.body, pos, line)) {
    if (line.empty()) continue;
    if (!body_line(s, line, pos)) return false;
  }
  return s.ok();
}
