// The SVG document: skeleton, size, carrier comment, serialisation; the
// export entry and the carrier's read-back; numbers, colours and clip ids.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "convert/tree/xml/CMlXMLDocument.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_color_math.h"
#include "core/model/cunit.h"
#include "core/services/import_export_options.h"
#include "core/services/user_settings.h"
#include "export/eps/eps_collector.h"
#include "export/eps/eps_zoom.h"
#include "export/eps/epsf_item.h"
#include "export/svg/svg_writer.h"
#include "platform/number_format.h"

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

std::string format_svg_number(float value) {
  if (!std::isfinite(value) || value == 0.0f) return "0";
  // Six significant digits, written out in plain decimals.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::scientific, 5);
  const std::string sci(buf, r.ptr);
  const size_t e = sci.find('e');
  const int exponent = std::stoi(sci.substr(e + 1));
  const bool negative = sci[0] == '-';
  std::string digits;
  for (size_t i = negative ? 1 : 0; i < e; ++i) {
    if (sci[i] != '.') digits.push_back(sci[i]);
  }
  std::string out;
  if (exponent < 0) {
    out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
    out = digits + std::string(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
  } else {
    out = digits.substr(0, static_cast<size_t>(exponent) + 1) + "." + digits.substr(static_cast<size_t>(exponent) + 1);
  }
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  return negative ? "-" + out : out;
}

svg_writer::svg_writer(ceqn& document, const svg_options& opts) : doc(document), options(opts) {}
svg_writer::~svg_writer() = default;

std::string svg_writer::color_text(int32_t color_id) const {
  color_unit_t c{};
  int32_t r = 0, g = 0, b = 0;
  if (doc.find_color(color_id, c)) color_to_rgb8(c, r, g, b);
  if (options.color_in_gray) r = g = b = static_cast<int32_t>(0.30 * r + 0.59 * g + 0.11 * b);
  return vq::platform::format_printf("#%02x%02x%02x", r, g, b);
}

std::string svg_writer::next_clip_id() { return "clip" + std::to_string(clip_counter_++); }

CMlXMLElement svg_writer::element_in(CMlXMLElement& parent, const char* name) {
  CMlXMLElement e = xml_->CreateElement(name);
  parent.AppendChild(e);
  return e;
}

CMlXMLElement svg_writer::element(const char* name) { return element_in(*parent_, name); }

CMlXMLText svg_writer::xml_text(const std::string& text) { return xml_->CreateTextNode(text); }

std::string svg_writer::fix_char_refs(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 7, "&amp;##") == 0) {
      out += "&#";
      i += 7;
    } else {
      out += text[i++];
    }
  }
  return out;
}

bool svg_writer::write_document(item_node* root, const std::string& carrier, std::string& out) {
  out.clear();
  xml_ = std::make_unique<CMlXMLDocument>();
  if (!xml_->CreateByRoot("svg", "")) return false;
  myrect a, extent;
  doc.get_document_rects(a, extent);
  // The boxes with the ink that leaves them (italic overhang, large
  // operators), as the EPS bounding box has them.
  const myrect box(std::min(a.left, extent.left), std::min(a.top, extent.top), std::max(a.right, extent.right),
                   std::max(a.bottom, extent.bottom));
  auto margin = [&](int32_t n) { return doc.get_spacing(n).convert(cunit::points, 100.0f); };
  const float left = static_cast<float>(box.left - 3) / 32 - margin(57);
  const float top = static_cast<float>(box.top - 3) / 32 - margin(59);
  const float right = static_cast<float>(box.right + 3) / 32 + margin(58);
  const float bottom = static_cast<float>(box.bottom + 3) / 32 + margin(60);
  const float rate = static_cast<float>(options.export_rate) / 100.0f;
  CMlXMLElement svg = xml_->GetRootElement();
  svg.SetAttribute("xmlns", "http://www.w3.org/2000/svg");
  svg.SetAttribute("xmlns:xlink", "http://www.w3.org/1999/xlink");
  svg.SetAttribute("viewBox", vq::platform::format_printf("%.3f %.3f %.3f %.3f", left, top, right - left, bottom - top));
  svg.SetAttribute("width", vq::platform::format_printf("%.3fpt", rate * (right - left)));
  svg.SetAttribute("height", vq::platform::format_printf("%.3fpt", rate * (bottom - top)));
  parent_ = std::make_unique<CMlXMLElement>(svg);
  write_items(root);
  embed_fonts(svg);
  CMlXMLComment comment = xml_->CreateComment("VQFDATA" + carrier);
  svg.InsertFirstChild(comment);
  out = fix_char_refs(xml_->GetXML(options.indent ? 1 : 0));
  if (options.xml_header) out.insert(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  parent_.reset();
  xml_.reset();
  return true;
}

bool read_svg_embedded_data(const std::string& svg, std::string& out) {
  CMlXMLDocument xml;
  if (!xml.CreateByXML(svg)) return false;
  for (CMlXMLNode n = xml.GetRootElement().GetFirstChild(); !n.IsNull(); n = n.GetNextSibling()) {
    if (n.GetNodeType() != 8) continue;
    const std::string value = n.GetNodeValue();
    if (value.compare(0, 7, "VQFDATA") == 0) {
      out = value.substr(7);
      return true;
    }
  }
  return false;
}

bool export_svg(ceqn* doc, const std::string& carrier, std::string& out, const svg_options& options) {
  if (!doc || !doc->root) return false;
  export_zoom_scope zoom(*doc);
  eps_item_tree items;
  eps_collector collector(*doc, items);
  if (!collector.collect(doc->root, {doc->root->box.left, doc->root->box.top})) return false;
  svg_writer writer(*doc, options);
  return writer.write_document(items.root(), carrier, out);
}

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
  if (!(d * k < o)) o = d * k;
  o = static_cast<float>(static_cast<int32_t>(o));
  const float q = d * k + (static_cast<float>(sign->box.height()) - d) * m;
  return q > o ? o : q;
}

std::string svg_font_key(const std::string& face, int32_t flags) {
  return face + ((flags & 1) ? "-bold" : "") + ((flags & 2) ? "-italic" : "");
}
