#include "import/word/empty_equations.h"

#include <string_view>
#include <vector>

#include "convert/tree/xml/CMlXMLDocument.h"
#include "convert/tree/xml/xml_tag_scan.h"
#include "import/word/word_xml_nodes.h"

namespace {

constexpr int k_element = 1;

bool ends_with(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Whether a run's text element holds a character (or anything else).
bool holds_text(const CMlXMLNode& t) {
  const CMlXMLNodeList children = t.GetChildNodes();
  for (int i = 0; i < children.GetLength(); ++i) {
    const CMlXMLNode child = children.Item(i);
    if (child.GetNodeType() == k_element || !node_text(child).empty()) return true;
  }
  return false;
}

// Whether anything below `node` is shown: a character of a run, or any element
// other than a run, its text and the property elements ("m:rPr", "w:rPr",
// "m:ctrlPr", ...), whose insides say how and not what.
bool has_content(const CMlXMLNode& node) {
  const CMlXMLNodeList children = node.GetChildNodes();
  for (int i = 0; i < children.GetLength(); ++i) {
    const CMlXMLNode child = children.Item(i);
    if (child.GetNodeType() != k_element) continue;
    const std::string name = written_name(child);
    if (ends_with(name, "Pr")) continue;
    if (name == "m:t") {
      if (holds_text(child)) return true;
      continue;
    }
    if (name != "m:r" || has_content(child)) return true;
  }
  return false;
}

}  // namespace

bool omml_is_empty(const CMlXMLNode& math) { return !has_content(math); }

bool omml_text_is_empty(std::string_view omml) {
  // The rules of has_content, tag by tag: below the outermost element, a run
  // is looked into, a property element is passed over with all it holds, and
  // a text element shows something when it holds text or any element.
  std::vector<std::string_view> open;  // the open elements, the outermost first
  size_t skipping_below = 0;           // inside a property element opened at this depth
  size_t text_begin = std::string_view::npos;
  bool content = false;
  scan_xml_tags(omml, [&](const xml_tag& tag) {
    if (tag.kind == xml_tag::closing) {
      if (text_begin != std::string_view::npos) {
        content = tag.begin > text_begin;
        text_begin = std::string_view::npos;
        if (content) return false;
      }
      if (!open.empty()) open.pop_back();
      if (open.size() < skipping_below) skipping_below = 0;
      return true;
    }
    const bool opening = tag.kind == xml_tag::opening;
    if (open.empty() || skipping_below != 0) {
      if (opening) open.push_back(tag.name);
      return true;
    }
    if (open.back() == "m:t" || !(ends_with(tag.name, "Pr") || tag.name == "m:t" || tag.name == "m:r")) {
      content = true;
      return false;
    }
    if (!opening) return true;
    open.push_back(tag.name);
    if (ends_with(tag.name, "Pr")) skipping_below = open.size();
    else if (tag.name == "m:t") text_begin = tag.end;
    return true;
  });
  return !content;
}

bool native_content_is_empty(const std::string& text) {
  // "\CONTENT" "{" "\B{}" "}", with line ends between the parts.
  const size_t content = text.find("\\CONTENT");
  if (content == std::string::npos) return false;
  std::string compact;
  for (size_t i = content + 8; i < text.size(); ++i)
    if (text[i] != '\r' && text[i] != '\n' && text[i] != ' ') compact += text[i];
  return compact == "{\\B{}}";
}
