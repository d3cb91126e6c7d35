/*
 * Turns colour ids of the document into PostScript colour operators, and lists the custom colours
 * for the EPS header. A single colour is looked up, then written as grey, RGB, CMYK or a named
 * custom ink according to the export options, usually followed by an overprint line. The header
 * list goes through the document's colour table instead, keeping the colours in use, and also
 * reports which process inks they need.
 */
#include "export/eps/eps_color.h"

#include <algorithm>
#include <vector>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_color_math.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "core/tables/spacing_index.h"
#include "export/eps/eps_collector.h"
#include "export/eps/eps_context.h"
#include "export/eps/eps_text_format.h"

namespace {

constexpr uint16_t k_separation_spot = 2;
constexpr uint16_t k_overprint_off = 2;
constexpr uint16_t k_overprint_on = 3;
constexpr int32_t k_overprint_limit_spacing = 112;

bool is_custom(const color_unit_t& c) { return c.flag == k_separation_spot; }
uint16_t overprint_mode(const color_unit_t& c) { return static_cast<uint16_t>(c.extra & 0xFFFF); }

std::string num(double v) { return format_color_number(v); }

// On the setgray scale 0 is black and 1 is white; the box writer passes 1 for backgrounds and 0
// for rules.
void fallback_grey(std::string& out, int32_t grey) {
  out += std::to_string(grey);
  out += " setgray\r";
}

// The overprint line: forced on or off by the colour's own setting, off for
// custom colours, otherwise on when the black amount reaches the limit.
void overprint(std::string& out, const color_unit_t& c, double black, double limit) {
  // A limit of zero or less drops the line altogether, even for a colour that forces overprint on.
  if (limit <= 0.0) return;
  bool on;
  if (overprint_mode(c) == k_overprint_on) {
    on = true;
  } else if (overprint_mode(c) == k_overprint_off || is_custom(c)) {
    on = false;
  } else {
    on = black >= limit;
  }
  out += on ? "true setoverprint\r" : "false setoverprint\r";
}

}  // namespace

void write_eps_color(std::string& out, eps_context& run, int32_t color_id, int32_t fallback) {
  const int32_t mode = run.options.color_mode;
  // The limit is stored as a percentage: 95 becomes 0.95, and a black amount of 0.96 then turns
  // overprint on.
  const double limit = run.doc.get_spacing(k_overprint_limit_spacing).value / 100.0;
  color_unit_t c{};
  const bool known = run.doc.find_color(color_id, c);
  if (mode == 1 || run.options.color_in_gray) {
    if (!known) return fallback_grey(out, fallback);
    int32_t black = 0;
    int32_t lightness = 0;
    color_to_grey_percent(c, black, lightness);
    out += num(lightness / 100.0) + " setgray\r";
    return overprint(out, c, black / 100.0, limit);
  }
  if (mode != 2) {
    if (mode == 0 || mode == 3) {
      // Modes 0 and 3 write full black ink whatever the colour id, and without an overprint line.
      out += "0 0 0 1 setcmykcolor\r";
    } else {
      fallback_grey(out, fallback);
    }
    return;
  }
  if (!known) return fallback_grey(out, fallback);
  if (c.model == color_unit_t::model_grey) {
    const double grey = c.component[0] / 65535.0;
    out += num(grey) + " setgray\r";
    // A grey component counts lightness, so black is its complement: 0.25 grey is 0.75 black.
    return overprint(out, c, 1.0 - grey, limit);
  }
  // Custom colours skip this branch because their operator below takes CMYK values.
  if (run.options.rgb_color && !is_custom(c)) {
    int32_t r = 0, g = 0, b = 0;
    color_to_rgb8(c, r, g, b);
    out += num(r / 255.0) + " " + num(g / 255.0) + " " + num(b / 255.0) + " setrgbcolor\r";
    int32_t black = 0;
    int32_t lightness = 0;
    // RGB has no black component, so the overprint test uses the black share of the colour's grey
    // equivalent.
    color_to_grey_percent(c, black, lightness);
    return overprint(out, c, black / 100.0, limit);
  }
  uint16_t cmyk[4] = {c.component[0], c.component[1], c.component[2], c.component[3]};
  if (is_rgb_model(c.model)) rgb_to_cmyk(c.component, cmyk);
  const std::string values = num(cmyk[0] / 65535.0) + " " + num(cmyk[1] / 65535.0) + " " +
                             num(cmyk[2] / 65535.0) + " " + num(cmyk[3] / 65535.0);
  if (is_custom(c)) {
    out += values + " ";
    append_ps_string(out, c.name);
    // The operands are the four CMYK values and the name; the 1 asks for the ink at full tint.
    out += " findcmykcustomcolor 1 setcustomcolor\r";
  } else {
    out += values + " setcmykcolor\r";
  }
  overprint(out, c, cmyk[3] / 65535.0, limit);
}

// Returns a mask of the inks with a nonzero amount: bit 0 cyan, 1 magenta, 2 yellow, 3 black. Cyan
// and black together give 1 + 8 = 9.
uint32_t write_eps_custom_colors(eps_context& run, const ceq* root, std::string& out) {
  if (!root) return 0;
  uint32_t inks = 0;
  std::string cmyk_lines;
  bool first = true;
  // One walk for the whole table, or none when the item collection did it.
  std::vector<int32_t> walked;
  // The walk's result is stored in walked so that it outlives the reference. The ids must be in
  // ascending order for the binary search below.
  const std::vector<int32_t>& used = run.facts ? run.facts->colors.ids() : (walked = colors_used_in_tree(root));
  for (uint32_t i = 0; i < run.doc.colors.get_count(); ++i) {
    color_unit_t c{};
    if (!run.doc.colors.get_entry(i, c)) continue;
    if (!std::binary_search(used.begin(), used.end(), c.id) && c.id != run.doc.background_color) continue;
    uint16_t cmyk[4] = {c.component[0], c.component[1], c.component[2], c.component[3]};
    if (is_rgb_model(c.model)) {
      rgb_to_cmyk(c.component, cmyk);
    } else if (c.model == color_unit_t::model_grey) {
      cmyk[0] = cmyk[1] = cmyk[2] = 0;
      // Grey maps to black ink alone: white, 65535, gives 0, and 49151 gives 16384, about a
      // quarter.
      cmyk[3] = static_cast<uint16_t>(65535 - c.component[0]);
    }
    for (int k = 0; k < 4; ++k) {
      if (cmyk[k] != 0) inks |= 1u << k;
    }
    if (!is_custom(c)) continue;
    run.mark(eps_proc::color_support);
    std::string values;
    for (int k = 0; k < 4; ++k) {
      if (k) values += ' ';
      values += num(cmyk[k] / 65535.0);
    }
    std::string name;
    append_ps_string(name, c.name);
    if (first) {
      out += "%%DocumentCustomColors: " + name + "\r";
      // These lines are held back until the loop ends, because each "%%+" line continues the
      // header comment directly above it. Writing both lists straight to out would mix up their
      // continuations.
      cmyk_lines = "%%CMYKCustomColor: " + values + " " + name + "\r";
      first = false;
    } else {
      out += "%%+ " + name + "\r";
      cmyk_lines += "%%+ " + values + " " + name + "\r";
    }
  }
  out += cmyk_lines;
  return inks;
}
