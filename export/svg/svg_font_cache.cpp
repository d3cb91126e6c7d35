#include "export/svg/svg_font_cache.h"

#include <xercesc/dom/DOM.hpp>

#include <memory>
#include <string_view>
#include <unordered_map>

#include "convert/tree/xml/CMlXMLDocument.h"
#include "convert/tree/xml/xml_text.h"
#include "core/services/code_page.h"
#include "export/svg/svg_font_resources.h"

namespace {

// The text writer's code of the character a glyph stands for (a single
// character, or "&#x" and hexadecimal digits), taken unsigned and mapped
// back from Unicode as the text writer maps its codes; -1 when it names none.
int32_t glyph_code(const CMlXMLNode& glyph) {
  const std::string value = glyph.GetAttribute("unicode");
  if (value.size() == 1) return unicode_to_cp1252(glyph.GetAttributeChar("unicode"));
  if (value.size() > 3 && value.compare(0, 3, "&#x") == 0) {
    uint32_t n = 0;
    for (size_t i = 3; i < value.size(); ++i) {
      const char c = value[i];
      int d = -1;
      if (c >= '0' && c <= '9') d = c - '0';
      if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      if (d < 0) break;
      n = (n << 4 | static_cast<uint32_t>(d)) & 0xFFFFF;
    }
    // A reference names a Unicode character: back to the text's code.
    return unicode_to_cp1252(static_cast<uint16_t>(n & 0xFFFF));
  }
  return -1;
}

// An element's start tag as the serialiser writes it: the name, then each
// attribute in the order the element keeps them, the value escaped; in 8-bit
// text as the wrapper gives the serialised text back. False for what such a
// tag cannot hold: namespaces, or (unless `own_content`) content of the
// element's own.
bool written_tag(const XERCES_CPP_NAMESPACE::DOMElement& element, bool own_content, markup_written_tag& tag) {
  using namespace XERCES_CPP_NAMESPACE;
  if (element.getNamespaceURI() != nullptr) return false;
  if (!own_content && element.getFirstChild() != nullptr) return false;
  std::u16string text = u"<";
  text += element.getNodeName();
  const DOMNamedNodeMap* attributes = element.getAttributes();
  for (XMLSize_t i = 0; attributes && i < attributes->getLength(); ++i) {
    const auto* a = static_cast<const DOMAttr*>(attributes->item(i));
    if (a->getNamespaceURI() != nullptr) return false;
    if (!a->getSpecified()) continue;
    text += u' ';
    text += a->getNodeName();
    text += u"=\"";
    for (const XMLCh* v = a->getNodeValue(); v && *v; ++v) {
      if (const char* e = markup_escape(*v, markup_escapes::attribute)) {
        while (*e) text += static_cast<char16_t>(*e++);
      } else {
        text += *v;
      }
    }
    text += u'"';
  }
  tag.open = xml_local_text(text);
  tag.name = xml_local_text(std::u16string_view(element.getNodeName()));
  return true;
}

std::unique_ptr<parsed_svg_font> parse(std::string_view text) {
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
    if (child.glyph) child.code = glyph_code(c);
    font->children.push_back(std::move(child));
  }
  return font;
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
