#include "export/svg/svg_font_cache.h"

#include <xercesc/dom/DOM.hpp>

#include <memory>
#include <string_view>
#include <unordered_map>

#include "convert/tree/xml/CMlXMLDocument.h"
#include "convert/tree/xml/xml_text.h"
#include "core/services/code_page.h"
#include "export/svg/svg_font_resources.h"
#include "export/svg/svg_font_scan.h"

namespace {

// An element's start tag as the serialiser writes it (see svg_written_tag).
// False for what such a tag cannot hold: namespaces, or (unless
// `own_content`) content of the element's own.
bool written_tag(const XERCES_CPP_NAMESPACE::DOMElement& element, bool own_content, markup_written_tag& tag) {
  using namespace XERCES_CPP_NAMESPACE;
  if (element.getNamespaceURI() != nullptr) return false;
  if (!own_content && element.getFirstChild() != nullptr) return false;
  std::vector<std::pair<std::u16string, std::u16string>> attributes;
  const DOMNamedNodeMap* map = element.getAttributes();
  for (XMLSize_t i = 0; map && i < map->getLength(); ++i) {
    const auto* a = static_cast<const DOMAttr*>(map->item(i));
    if (a->getNamespaceURI() != nullptr) return false;
    if (!a->getSpecified()) continue;
    const XMLCh* value = a->getNodeValue();
    attributes.emplace_back(a->getNodeName(), value ? value : u"");
  }
  svg_written_tag(element.getNodeName(), attributes, tag);
  return true;
}

}  // namespace

std::unique_ptr<parsed_svg_font> parse_svg_font_xml(std::string_view text) {
  using namespace XERCES_CPP_NAMESPACE;
  CMlXMLDocument document;
  if (!document.CreateByXML(std::string(text))) return nullptr;
  const CMlXMLElement root = document.GetRootElement();
  const auto* root_element = static_cast<const DOMElement*>(root.GetDOMNode());
  auto font = std::make_unique<parsed_svg_font>();
  // The font element's tag alone: the children a picture uses follow it.
  if (!root_element || !written_tag(*root_element, true, font->root)) return nullptr;
  for (CMlXMLNode c = root.GetFirstChild(); !c.IsNull(); c = c.GetNextSibling()) {
    if (c.GetNodeType() != 1) continue;
    svg_font_child child;
    if (!written_tag(*static_cast<const DOMElement*>(c.GetDOMNode()), false, child.tag)) return nullptr;
    child.glyph = c.GetNodeName() == "glyph";
    if (child.glyph) child.code = svg_glyph_code(c.GetAttribute("unicode"), c.GetAttributeChar("unicode"));
    font->children.push_back(std::move(child));
  }
  return font;
}

namespace {

// The plain form our font generator writes is read directly; any other text by the parser.
std::unique_ptr<parsed_svg_font> parse(std::string_view text) {
  if (auto font = scan_plain_svg_font(text)) return font;
  return parse_svg_font_xml(text);
}

// Keyed by the resource text: keys that share a resource share its parse.
struct font_cache {
  std::unordered_map<const char*, std::unique_ptr<parsed_svg_font>> fonts;
  std::size_t parses = 0;
};

font_cache& cache() {
  thread_local font_cache c;
  return c;
}

}  // namespace

const parsed_svg_font* find_parsed_svg_font(const std::string& key) {
  return parsed_svg_font_of_text(find_svg_font_resource(key));
}

const parsed_svg_font* parsed_svg_font_of_text(std::string_view text) {
  if (text.empty()) return nullptr;
  font_cache& c = cache();
  if (auto it = c.fonts.find(text.data()); it != c.fonts.end()) return it->second.get();
  ++c.parses;
  // A text that does not give a font never will: its failure is kept too.
  return c.fonts.emplace(text.data(), parse(text)).first->second.get();
}

std::size_t svg_font_parse_count() { return cache().parses; }

void forget_parsed_svg_fonts() {
  cache().fonts.clear();
  cache().parses = 0;
}
