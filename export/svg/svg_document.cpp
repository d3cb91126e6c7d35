// The SVG document: skeleton, size, carrier comment, serialisation; the
// export entry and the carrier's read-back; numbers, colours and clip ids.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "convert/tree/xml/CMlXMLDocument.h"
#include "core/base/input_refusal.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_color_math.h"
#include "core/model/cunit.h"
#include "core/model/nudged_nodes.h"
#include "core/services/import_export_options.h"
#include "core/services/user_settings.h"
#include "export/eps/eps_collector.h"
#include "export/eps/eps_zoom.h"
#include "export/eps/epsf_item.h"
#include "export/svg/svg_writer.h"
#include "platform/number_format.h"

// Embedding needs the setting to be exactly 1, while the other switches accept any nonzero value.
// Indentation follows the MathML indent option, and the export rate is a percentage.
svg_options svg_options::from_user_settings() {
  svg_options o;
  const import_export_options& x = get_import_export_options();
  o.embed_fonts = x.SVGExportEmbedVQFonts == 1;
  o.xml_header = x.SVGExportXMLHeader != 0;
  o.indent = x.MathMLImpIndentOutput != 0;
  o.color_in_gray = get_user_settings().SColorInGray != 0;
  o.export_rate = get_export_rate();
  return o;
}

// Zero, negative zero, infinities and NaN all give "0", so no exponent or "nan" reaches an
// attribute.
std::string format_svg_number(float value) {
  if (!std::isfinite(value) || value == 0.0f) return "0";
  // Six significant digits from the scientific form, written out in plain
  // decimals without trailing zeros.
  char sci[32];
  // Precision 5 means one digit before the point and five after it: 12.5 becomes "1.25000e+01".
  const char* end = std::to_chars(sci, sci + sizeof sci, static_cast<double>(value), std::chars_format::scientific, 5).ptr;
  const bool negative = sci[0] == '-';
  const char* e = static_cast<const char*>(std::memchr(sci, 'e', static_cast<size_t>(end - sci)));
  int exponent = 0;
  // from_chars refuses a leading plus sign, so it is stepped over; a minus is read as part of the
  // number.
  std::from_chars(e + 1 + (e[1] == '+'), end, exponent);
  char digits[16];
  size_t count = 0;
  for (const char* p = sci + (negative ? 1 : 0); p < e; ++p) {
    if (*p != '.') digits[count++] = *p;
  }
  // The longest results are the smallest floats: a sign, "0.", 44 zeros and six digits make 53
  // characters.
  char out[96];
  size_t n = 0;
  if (negative) out[n++] = '-';
  bool point = true;
  // 0.05 arrives as digits 500000 with exponent -2, so one zero follows the point: "0.0500000",
  // trimmed below to "0.05".
  if (exponent < 0) {
    out[n++] = '0';
    out[n++] = '.';
    for (int i = 0; i < -exponent - 1; ++i) out[n++] = '0';
    for (size_t i = 0; i < count; ++i) out[n++] = digits[i];
  } else if (static_cast<size_t>(exponent) + 1 >= count) {
    // No fraction is left: 1234567 has digits 123457 and exponent 6, and one zero pads it to
    // "1234570". Clearing the point flag protects such zeros from the trimming.
    for (size_t i = 0; i < count; ++i) out[n++] = digits[i];
    for (size_t i = count; i < static_cast<size_t>(exponent) + 1; ++i) out[n++] = '0';
    point = false;
  } else {
    // The point goes in after exponent + 1 digits: 125000 with exponent 1 gives "12.5000".
    for (size_t i = 0; i < count; ++i) {
      if (i == static_cast<size_t>(exponent) + 1) out[n++] = '.';
      out[n++] = digits[i];
    }
  }
  if (point) {
    while (out[n - 1] == '0') --n;
    // A whole number loses its point as well: "3.00000" shrinks to "3." and then to "3".
    if (out[n - 1] == '.') --n;
  }
  return std::string(out, n);
}

svg_writer::svg_writer(ceqn& document, const svg_options& opts) : doc(document), options(opts) {}
svg_writer::~svg_writer() = default;

// A colour id the document does not know comes out black. Grey is the weighted sum cut to an
// integer: pure red gives 76, "#4c4c4c".
std::string svg_writer::color_text(int32_t color_id) const {
  color_unit_t c{};
  int32_t r = 0, g = 0, b = 0;
  if (doc.find_color(color_id, c)) color_to_rgb8(c, r, g, b);
  if (options.color_in_gray) r = g = b = static_cast<int32_t>(0.30 * r + 0.59 * g + 0.11 * b);
  const auto byte = [](int32_t v) { return v >= 0 && v <= 255; };
  // Components outside 0 to 255 would index past the digit table, so they are left to the
  // formatter.
  if (!byte(r) || !byte(g) || !byte(b)) return vq::platform::format_printf("#%02x%02x%02x", r, g, b);
  // "#rrggbb" in lower-case hexadecimal, as "%02x" writes a byte.
  constexpr char k_hex[] = "0123456789abcdef";
  // The array has no terminating null, hence the explicit length.
  const char text[7] = {'#', k_hex[r >> 4], k_hex[r & 15], k_hex[g >> 4], k_hex[g & 15], k_hex[b >> 4], k_hex[b & 15]};
  return std::string(text, sizeof text);
}

std::string svg_writer::next_clip_id() { return "clip" + std::to_string(clip_counter_++); }

// Appends under the given parent, whereas element() uses parent_, which write_document points at
// the root before the items are written.
svg_element svg_writer::element_in(const svg_element& parent, const char* name) {
  return {markup_, markup_.append_element(parent.id(), name)};
}

svg_element svg_writer::element(const char* name) { return {markup_, markup_.append_element(parent_, name)}; }

namespace {

// "&amp;##" becomes "&#", left to right, in place.
void fix_char_refs_in_place(std::string& text) {
  // Lets character references survive the serialiser's escaping of "&": text written as "&##8730;"
  // is escaped to "&amp;##8730;" and ends as "&#8730;". Seven characters shrink to two, so the
  // write position never passes the read position.
  constexpr std::string_view k_escaped = "&amp;##";
  size_t read = text.find(k_escaped);
  if (read == std::string::npos) return;
  size_t write = read;
  while (read < text.size()) {
    if (text.compare(read, k_escaped.size(), k_escaped) == 0) {
      text[write++] = '&';
      text[write++] = '#';
      read += k_escaped.size();
      continue;
    }
    const size_t next = std::min(text.find(k_escaped, read), text.size());
    // Moves left: the copy never overtakes what it reads.
    std::copy(text.begin() + static_cast<std::ptrdiff_t>(read), text.begin() + static_cast<std::ptrdiff_t>(next),
              text.begin() + static_cast<std::ptrdiff_t>(write));
    write += next - read;
    read = next;
  }
  // Cuts off the old tail left behind by the shortening.
  text.resize(write);
}

}  // namespace

std::string svg_writer::fix_char_refs(const std::string& text) {
  std::string out = text;
  fix_char_refs_in_place(out);
  return out;
}

// Expects collected_nudged to be set by the caller. The item tree and the fonts go under the root
// first, the carrier comment is then put in front of them, and the character references are mended
// in the finished text.
bool svg_writer::write_document(item_node* root, const std::string& carrier, std::string& out) {
  out.clear();
  const markup_document::node_id root_id = markup_.reset("svg");
  myrect a, extent;
  document_rects_from(doc, collected_nudged, a, extent);
  // The boxes with the ink that leaves them (italic overhang, large
  // operators), as the EPS bounding box has them.
  const myrect box(std::min(a.left, extent.left), std::min(a.top, extent.top), std::max(a.right, extent.right),
                   std::max(a.bottom, extent.bottom));
  auto margin = [&](int32_t n) { return doc.get_spacing(n).convert(cunit::points, 100.0f); };
  // Box coordinates are 32 to the point. Each side is widened by 3 units, about 0.09 points, and
  // then by its own margin setting.
  const float left = static_cast<float>(box.left - 3) / 32 - margin(57);
  const float top = static_cast<float>(box.top - 3) / 32 - margin(59);
  const float right = static_cast<float>(box.right + 3) / 32 + margin(58);
  const float bottom = static_cast<float>(box.bottom + 3) / 32 + margin(60);
  const float rate = static_cast<float>(options.export_rate) / 100.0f;
  svg_element svg(markup_, root_id);
  svg.set_attribute("xmlns", "http://www.w3.org/2000/svg");
  svg.set_attribute("xmlns:xlink", "http://www.w3.org/1999/xlink");
  svg.set_attribute("viewBox", vq::platform::format_printf("%.3f %.3f %.3f %.3f", left, top, right - left, bottom - top));
  // Only width and height take the export rate; the viewBox stays unscaled, so a 50 point wide
  // picture at 200 percent is 100pt wide and the viewer enlarges the drawing.
  svg.set_attribute("width", vq::platform::format_printf("%.3fpt", rate * (right - left)));
  svg.set_attribute("height", vq::platform::format_printf("%.3fpt", rate * (bottom - top)));
  parent_ = root_id;
  write_items(root);
  embed_fonts(root_id);
  markup_.prepend_comment(root_id, "VQFDATA" + carrier);
  if (options.xml_header) out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  markup_.write(options.indent, false, out);
  fix_char_refs_in_place(out);
  // Empties the markup once the text is in `out`.
  markup_.reset("svg");
  return true;
}

// Looks only at the root's direct children, where write_document puts the carrier, and takes the
// first comment with the prefix. `out` is left alone when none is found.
bool read_svg_embedded_data(const std::string& svg, std::string& out) {
  CMlXMLDocument xml;
  if (!xml.CreateByXML(svg)) {
    // A picture past a limit is refused at it, in its words.
    if (xml.Refusal() != input_refusal::none) note_input_refusal(xml.Refusal());
    return false;
  }
  for (CMlXMLNode n = xml.GetRootElement().GetFirstChild(); !n.IsNull(); n = n.GetNextSibling()) {
    // 8 is the DOM node type of a comment.
    if (n.GetNodeType() != 8) continue;
    const std::string value = n.GetNodeValue();
    if (value.compare(0, 7, "VQFDATA") == 0) {
      out = value.substr(7);
      return true;
    }
  }
  return false;
}

// The zoom scope lives until the return, so collecting and writing both see the export zoom. The
// facts must outlive the writer's work, because it holds a pointer to their nudged nodes.
bool export_svg(ceqn* doc, const std::string& carrier, std::string& out, const svg_options& options) {
  if (!doc || !doc->root) return false;
  export_zoom_scope zoom(*doc);
  eps_item_tree items;
  eps_tree_facts facts;
  facts.with_colors = false;
  eps_collector collector(*doc, items, &facts);
  if (!collector.collect(doc->root, {doc->root->box.left, doc->root->box.top})) return false;
  svg_writer writer(*doc, options);
  writer.collected_nudged = &facts.nudged;
  return writer.write_document(items.root(), carrier, out);
}

// Gives 0 for anything but template subtypes 11 and 12 with a glyph child. Otherwise the offset
// starts at d * k, grows with the sign's height beyond d and stops at o.
float svg_writer::root_sign_offset(const ceqn& doc, const ceq* t) {
  if (!t || t->kind != ceq_kind_template || (t->subtype != 11 && t->subtype != 12) || !t->child) return 0;
  // The sign: the template's radical glyph child.
  const ceq* sign = t->child;
  while (sign && sign->kind != ceq_kind_variable) sign = sign->next;
  if (!sign) return 0;
  const float size = cunit::to_points(doc.get_size(t->get_size_level()), doc.get_full_size());
  const float d = doc.to_device(size);
  const float k = (doc.get_spacing(78).value + doc.get_spacing(79).value + doc.get_spacing(80).value) / 100.0f;
  const float m = doc.get_spacing(81).value / 100.0f * k;
  float o = static_cast<float>(static_cast<int32_t>(doc.unit_to_device(doc.get_spacing(82), size)));
  // The limit is never below d * k before it is cut to an integer. With d 40, k 0.5, m 0.1 and a
  // limit of 30, a sign 60 high gives 20 + 20 * 0.1 = 22, and one 160 high would give 32 and is
  // held at 30.
  if (!(d * k < o)) o = d * k;
  o = static_cast<float>(static_cast<int32_t>(o));
  const float q = d * k + (static_cast<float>(sign->box.height()) - d) * m;
  return q > o ? o : q;
}

// Bit 1 adds bold and bit 2 italic, in that fixed order: flags 3 give "-bold-italic" after the
// face.
std::string svg_font_key(const std::string& face, int32_t flags) {
  return face + ((flags & 1) ? "-bold" : "") + ((flags & 2) ? "-italic" : "");
}
