#include "import/word/empty_equations.h"

#include <string_view>

#include "convert/tree/xml/CMlXMLDocument.h"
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

bool native_content_is_empty(const std::string& text) {
  // "\CONTENT" "{" "\B{}" "}", with line ends between the parts.
  const size_t content = text.find("\\CONTENT");
  if (content == std::string::npos) return false;
  std::string compact;
  for (size_t i = content + 8; i < text.size(); ++i)
    if (text[i] != '\r' && text[i] != '\n' && text[i] != ' ') compact += text[i];
  return compact == "{\\B{}}";
}
