#include "convert/tree/xml/xml_parse_guards.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "convert/tree/xml/xml_encoding.h"
#include "convert/tree/xml/xml_tag_scan.h"
#include "convert/tree/xml/xml_text.h"
#include "platform/codepage.h"
#include "platform/resources/embedded_resources.h"

using namespace XERCES_CPP_NAMESPACE;

namespace {

// File names that stand for the MathML entity DTD (the editor's own file and
// the DTDs an XHTML-plus-MathML page names).
constexpr const char* k_mathml_dtd_names[] = {"mathml.dtd", "mathml2.dtd", "xhtml-math11-f.dtd"};
constexpr const char* k_mathml_dtd_resource = "dtd/mathml.dtd";

std::string file_name_of(const XMLCh* system_id) {
  std::string id = xml_local_text(system_id);
  size_t cut = id.find_last_of("/\\");
  std::string name = cut == std::string::npos ? id : id.substr(cut + 1);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

}  // namespace

namespace {

// The form of a text the parser may read in 16- or 32-bit units: by its byte
// order mark, or by the zero bytes of its first character (UCS-4's three
// before UTF-16's one).
xml_wide_form scanned_form(std::string_view text) {
  if (const xml_wide_form marked = xml_byte_order_mark_form(text); marked != xml_wide_form::none) return marked;
  const auto zero = [&text](std::size_t at) { return text[at] == '\0'; };
  if (text.size() >= 4 && zero(1) && zero(2) && zero(0) != zero(3)) {
    return zero(0) ? xml_wide_form::ucs4_big : xml_wide_form::ucs4_little;
  }
  if (text.size() >= 2 && zero(0) != zero(1)) return zero(0) ? xml_wide_form::utf16_big : xml_wide_form::utf16_little;
  return xml_wide_form::none;
}

// The units of a UTF-16 text; empty for any other text.
std::u16string utf16_units(std::string_view text) {
  const xml_wide_form form = scanned_form(text);
  if (form != xml_wide_form::utf16_big && form != xml_wide_form::utf16_little) return {};
  std::u16string units;
  units.reserve(text.size() / 2);
  for (std::size_t at = 0; at + 1 < text.size(); at += 2) units += static_cast<char16_t>(xml_unit_at(text, at, form));
  return units;
}

// A UTF-16 or UCS-4 text as one byte a unit, every unit past ASCII as 'x':
// tags, names and quotes where they are, for a scan that reads bytes. Empty
// for any other text. (Read two bytes a unit, a UCS-4 text's closing tags
// would hide behind their zero bytes and count as openings.)
std::string narrowed_wide_text(std::string_view text) {
  const xml_wide_form form = scanned_form(text);
  std::string out;
  if (form == xml_wide_form::none) return out;
  const std::size_t size = xml_unit_size(form);
  out.reserve(text.size() / size);
  for (std::size_t at = 0; at + size <= text.size(); at += size) {
    const uint32_t code = xml_unit_at(text, at, form);
    out += code < 0x80 ? static_cast<char>(code) : 'x';
  }
  return out;
}

}  // namespace

xml_shape_fault xml_shape_fault_of(std::string_view text) {
  const std::string narrowed = narrowed_wide_text(text);
  if (!narrowed.empty()) text = narrowed;
  std::size_t depth = 0;
  xml_shape_fault fault = xml_shape_fault::none;
  scan_xml_tags(text, [&](const xml_tag& tag) {
    if (tag.kind == xml_tag::closing) {
      if (depth > 0) --depth;
      return true;
    }
    // An empty element is a level too, as the parser tells of it.
    if (depth + 1 > k_xml_nesting_limit) {
      fault = xml_shape_fault::too_deep;
      return false;
    }
    if (tag.kind == xml_tag::opening) ++depth;
    const std::string_view start_tag = text.substr(tag.begin, tag.end - tag.begin);
    std::size_t attributes = 0;
    const bool long_tag = start_tag.size() > static_cast<std::size_t>(k_max_markup_start_tag);
    if (!long_tag) scan_xml_attributes(start_tag, [&](std::string_view, std::string_view, char) { ++attributes; });
    if (long_tag || attributes > static_cast<std::size_t>(k_max_markup_attributes)) {
      fault = xml_shape_fault::too_many_attributes;
      return false;
    }
    return true;
  });
  return fault;
}

xml_parse_plan plan_xml_parse(const std::string& xml) {
  xml_parse_plan plan;
  constexpr std::string_view k_ebcdic_declaration = "\x4C\x6F\xA7\x94";  // "<?xm"
  plan.may_declare = xml.find("<!DOCTYPE") != std::string::npos || xml.find('\0') != std::string::npos ||
                     std::string_view(xml).starts_with(k_ebcdic_declaration);
  switch (xml_shape_fault_of(xml)) {
    case xml_shape_fault::too_deep: plan.refusal = input_refusal::too_deep; return plan;
    case xml_shape_fault::too_many_attributes: plan.refusal = input_refusal::too_many_attributes; return plan;
    case xml_shape_fault::none: break;
  }
  // A UTF-16 text's declarations are read in UTF-8; the parser reads the text as it is.
  const std::u16string units = utf16_units(xml);
  const std::string utf8 = units.empty() ? std::string() : vq::platform::utf16_to_utf8(units);
  std::string inlined;
  switch (inline_internal_entities(units.empty() ? xml : utf8, k_xml_entity_budget, inlined)) {
    case entity_inlining::left: break;
    case entity_inlining::inlined:
      if (units.empty()) {
        plan.inlined = true;
        plan.text = std::move(inlined);
      } else {
        plan.keeps_internal_subset = true;
      }
      break;
    case entity_inlining::vetted: plan.keeps_internal_subset = true; break;
    case entity_inlining::refused: plan.refusal = input_refusal::declaration_budget; break;
    case entity_inlining::unreadable: plan.unreadable = true; break;
  }
  return plan;
}

InputSource* xml_local_resolver::resolveEntity(XMLResourceIdentifier* resource) {
  static const XMLByte k_empty[1] = {0};
  std::string name = resource == nullptr ? std::string() : file_name_of(resource->getSystemId());
  for (const char* known : k_mathml_dtd_names) {
    if (name != known) continue;
    if (auto bytes = vq::platform::find_resource(k_mathml_dtd_resource)) {
      return new MemBufInputSource(bytes->data(), bytes->size(), u"mathml.dtd", false);
    }
  }
  return new MemBufInputSource(k_empty, 0, u"empty", false);
}
