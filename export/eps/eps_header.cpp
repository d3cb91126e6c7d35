/*
 * Turns the document's measured rectangles, margins and colours into the comment lines and page
 * set-up that precede an EPS body. The geometry is measured once, and the bounding box, baseline,
 * padded box and guide line are all derived from it at 32 layout units to the point. The native
 * text is then compressed and packed into comment lines, and a MathML block is tried only if that
 * compression succeeds. The run is both read and changed: its font list must already be filled,
 * and its padded box is set here.
 */
#include "export/eps/eps_header.h"

#include <algorithm>

#include "core/armour/armoured_text.h"
#include "core/armour/eps_data_block.h"
#include "core/base/compressed_block.h"
#include "core/base/mystring.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cunit.h"
#include "core/model/nudged_nodes.h"
#include "core/native/ceqn_export_mgr.h"
#include "export/eps/eps_collector.h"
#include "export/eps/eps_color.h"
#include "export/eps/eps_context.h"
#include "export/eps/eps_text_format.h"
#include "platform/clock_source.h"
#include "platform/number_format.h"

namespace {

constexpr const char* k_version = "v8.42";

// The rectangles are in layout units but the margins and the shift are in points, so the formulas
// divide rectangle edges by 32 before adding a margin.
struct header_geometry {
  myrect u;  // union of the box and extent rectangles
  myrect e;  // extent rectangle
  double ml = 0, mr = 0, mt = 0, mb = 0;
  double shift = 0;  // "Shift the EPS Baseline"
};

// Without facts a null list of nudged nodes is passed on. The union keeps the extents inside u:
// with a.left 0 and e.left -40, u.left is -40.
header_geometry measure(ceqn& doc, const eps_tree_facts* facts) {
  header_geometry g;
  myrect a;
  document_rects_from(doc, facts ? &facts->nudged : nullptr, a, g.e);
  g.u = myrect(std::min(a.left, g.e.left), std::min(a.top, g.e.top), std::max(a.right, g.e.right),
               std::max(a.bottom, g.e.bottom));
  auto margin = [&](int32_t n) { return doc.get_spacing(n).convert(cunit::points, 100.0f); };
  g.ml = margin(57);
  g.mr = margin(58);
  g.mt = margin(59);
  g.mb = margin(60);
  g.shift = cunit::to_points(doc.get_spacing(130), doc.get_full_size());
  return g;
}

void line(std::string& out, const std::string& text) {
  out += text;
  out += '\r';
}

std::string fixed3(double v) {
  std::string s;
  append_fixed3(s, v);
  return s;
}

std::string stamp_date() {
  const vq::platform::local_time t = vq::platform::get_clock().now_local();
  return vq::platform::format_printf("%4d.%d.%d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
}

// Writes nothing at all unless conversion and compression both succeed; the begin marker goes out
// only once the packed bytes exist, so a failure cannot leave an open block.
void write_mathml_block(eps_context& run, std::string_view native, std::string& out) {
  const eps_options& o = run.options;
  if (!o.include_mathml || !o.has_active_document || o.ole_launch || !o.mathml_converter) return;
  const std::string generator = std::string("Velmorant Pro Win ") + k_version + ", MathML 2.0 converter, " + stamp_date();
  std::string mathml;
  if (!o.mathml_converter(std::string(native), generator, mathml)) return;
  int32_t length = 0;
  const block_ptr block(compress_block(mathml.data(), static_cast<int32_t>(mathml.size()), length));
  if (!block) return;
  write_eps_packed_block(out, "%%MathMLdataBegin", block->data, length, "%%MathMLdataEnd");
}

}  // namespace

void write_eps_packed_block(std::string& out, std::string_view begin, const uint8_t* bytes, int32_t count,
                            std::string_view end) {
  // Three bytes make four digits: a line of 100 digits is 75 whole bytes.
  constexpr int32_t bytes_per_line = 75;
  // The leading CR ends the previous line, which is why the begin marker is appended without one.
  // With a count of 0 the loop is skipped and the end marker directly follows the begin line.
  constexpr std::string_view line_start = "\r%% ";
  const size_t digits = static_cast<size_t>(six_bit_length(count));
  // Rounds up, so 107 digits reserve two line starts. The 2 added below is for the CRs around the
  // end marker.
  const size_t lines = (digits + 99) / 100;
  out.reserve(out.size() + begin.size() + lines * line_start.size() + digits + end.size() + 2);
  out += begin;
  for (int32_t at = 0; at < count; at += bytes_per_line) {
    out += line_start;
    const size_t from = out.size();
    // Grows by a full line, then cuts back to the digits really packed, so a short last line
    // carries no filler. The data pointer must be taken after this resize, which may move the
    // buffer.
    out.resize(from + 100);
    const int32_t packed = pack_six_bit(bytes + at, out.data() + from, std::min(bytes_per_line, count - at));
    out.resize(from + static_cast<size_t>(packed));
  }
  out += '\r';
  out += end;
  out += '\r';
}

void write_eps_header(eps_context& run, std::string& out) {
  ceqn& doc = run.doc;
  const header_geometry g = measure(doc, run.facts);
  const myrect& u = g.u;
  const myrect& e = g.e;
  const ceq* root = doc.root;
  const double baseline_y = root ? root->baseline : 0;
  double llx, lly, urx, ury, baseline;
  if (run.options.use_min_bounding_box) {
    // Three units of slack surround the ink: with e.left 0 and no margin, llx is -3 / 32, about
    // -0.094 points.
    llx = (e.left - 3) / 32.0 - g.ml;
    // Layout y runs down and page y runs up, so the lower edge is measured as the distance from
    // the union's bottom.
    lly = (u.bottom - e.bottom - 3) / 32.0 - g.mb;
    urx = (e.right + 3) / 32.0 + g.mr;
    ury = (u.bottom - e.top - u.top + 3) / 32.0 + g.mt;
    baseline = (baseline_y - e.top - u.top + 3) / 32.0 + g.mt + g.shift;
  } else {
    llx = (u.left - 3) / 32.0 - g.ml;
    lly = (u.top - 3) / 32.0 - g.mb;
    urx = (u.right + 3) / 32.0 + g.mr;
    ury = (u.bottom + 3) / 32.0 + g.mt;
    baseline = (baseline_y - u.top + 3) / 32.0 + g.mt + g.shift;
  }
  // Stays in layout units with y down, hence margins times 32; six further units are added on each
  // side.
  run.padded_box = myrect(static_cast<int32_t>(u.left - 32 * g.ml - 6), static_cast<int32_t>(u.top - 32 * g.mt - 6),
                          static_cast<int32_t>(u.right + 32 * g.mr + 6), static_cast<int32_t>(u.bottom + 32 * g.mb + 6));

  const vq::platform::local_time now = vq::platform::get_clock().now_local();
  line(out, "%!PS-Adobe-3.0 EPSF-3.0");
  line(out, "%%BoundingBox: " + fixed3(llx) + " " + fixed3(lly) + " " + fixed3(urx) + " " + fixed3(ury));
  line(out, std::string("%%Creator: Velmorant Pro Win ") + k_version);
  line(out, "%%Title: Velmorant Equation EPS");
  line(out, vq::platform::format_printf("%%%%CreationDate: %d.%d.%d", now.year, now.month, now.day));
  line(out, "%%DefaultFontSize: " + vq::platform::format_printf("%.1f", doc.get_full_size()));
  for (size_t i = 0; i < run.document_fonts.size(); ++i) {
    line(out, (i == 0 ? "%%DocumentFonts: " : "%%+ ") + ps_name_text(run.document_fonts[i]));
  }
  if (run.options.color_mode == 2) {
    // Writes the custom colour comments itself and returns the process inks as bits, so a result
    // of 9 lists Cyan and Black.
    const uint32_t inks = write_eps_custom_colors(run, root, out);
    std::string process = "%%DocumentProcessColors:";
    if (inks & 1) process += " Cyan";
    if (inks & 2) process += " Magenta";
    if (inks & 4) process += " Yellow";
    if (inks & 8) process += " Black";
    line(out, process);
  }
  line(out, "%%Baseline: " + fixed3(baseline));
  // 2304 is 32 units times 72 points, so a box 1152 units high gives 0.5000in. Without a root both
  // sizes are zero.
  line(out, "%%Dimensions: H=" + vq::platform::format_printf("%.4f", (root ? root->box.height() : 0) / 2304.0) +
                "in, W=" + vq::platform::format_printf("%.4f", (root ? root->box.width() : 0) / 2304.0) + "in");
  line(out, "%%LanguageLevel: 2");

  mystring native_text;
  ceqn_export_mgr::write_document(doc, native_text);
  // A view into native_text, which must therefore outlive both data blocks.
  const std::string_view native = native_text.view();
  int32_t length = 0;
  const block_ptr block = compress_native_text(native, length);
  if (block) {
    write_eps_packed_block(out, k_eps_data_begin, block->data, length, k_eps_data_end);
    write_mathml_block(run, native, out);
  }
  line(out, "%%EndComments");
  // The dictionary opened here is still open when this function returns, and VQDEF holds the save
  // state; the text that follows has to close both.
  line(out, "/VQDEF save def 40 dict begin");
  // Only y is flipped: body x is already page x, as the bounding box, the
  // background and the guide line take it (a shift by the union's left would
  // push ink left of the layout box off the page).
  line(out, "1 -1 " + fixed3(0.0) + " " + fixed3(u.bottom / 32.0) + " translate scale");
  line(out, run.options.show_baseline ? "/SHOWBSLINE 1 def" : "/SHOWBSLINE 0 def");
  const double x0 = (u.left - 1) / 32.0 - g.ml;
  const double x1 = (u.right + 1) / 32.0 + g.mr;
  const double y = (baseline_y - u.top + 1) / 32.0;
  // The drawing code is written whatever the option, and the PostScript tests SHOWBSLINE when it
  // runs. A red line .7 wide is overdrawn by a white one .1 wide, leaving two thin red rails.
  out += "SHOWBSLINE 1 eq {0 1.0 1.0 0 setcmykcolor .7 setlinewidth " + fixed3(x0) + " " + fixed3(y) + " moveto " +
         fixed3(x1) + " " + fixed3(y) + " lineto stroke \r 0 0 0 0 setcmykcolor .1 setlinewidth " + fixed3(x0 + 0.1) +
         " " + fixed3(y) + " moveto " + fixed3(x1 - 0.1) + " " + fixed3(y) + " lineto stroke} if\r";
}
