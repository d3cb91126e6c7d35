#include "import/word/mathml_fixups.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>

#include <array>

#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/code_point_lookup.h"
#include "convert/tree/xml/xml_node_writer.h"
#include "convert/tree/xml/xml_text.h"
#include "import/word/office_math_tokens.h"
#include "import/word/word_import_log.h"
#include "import/word/word_xml_nodes.h"

namespace {

constexpr int k_text_node = 3;
constexpr char16_t k_function_application = 0x2061;
constexpr int32_t k_creator_version = 842;
// The stylesheet's mark of a run's text that goes whole (its value: the run's
// mathvariant), and of a run in an equation array.
constexpr const char* k_run_attribute = "data-omml-run";
constexpr const char* k_array_attribute = "data-omml-array";

// The children are walked along their sibling links, never by index: a node list
// counts and indexes by walking, so an indexed loop over a long row is quadratic.
int child_count(const CMlXMLNode& node) {
  int count = 0;
  for (CMlXMLNode c = node.GetFirstChild(); !c.IsNull(); c = c.GetNextSibling()) ++count;
  return count;
}

CMlXMLNode first_text_child(const CMlXMLNode& node) {
  for (CMlXMLNode c = node.GetFirstChild(); !c.IsNull(); c = c.GetNextSibling())
    if (c.GetNodeType() == k_text_node) return c;
  return {};
}

constexpr const char* k_token_names[] = {"mn", "mi", "mo", "mspace", "malignmark"};

// The attributes a token of a run carries.
void set_token_attributes(CMlXMLElement& element, const office_math_token& token) {
  if (!token.variant.empty()) element.SetAttribute("mathvariant", token.variant);
  if (!token.width.empty()) element.SetAttribute("width", token.width);
}

// A run whose text is one token becomes that token where it stands: the element
// renamed, the run's marks taken off and the token's set, its one text node kept.
// False, with nothing changed, for a run of any other shape. (A new element for
// each run, the old one left in the document, doubled a long row's document.)
bool make_token_in_place(const CMlXMLNode& run, const office_math_token& token, const std::string& prefix) {
  using namespace XERCES_CPP_NAMESPACE;
  auto* element = static_cast<DOMElement*>(run.GetDOMNode());
  DOMNode* text = element->getFirstChild();
  if (token.text.empty() || text == nullptr || text->getNodeType() != DOMNode::TEXT_NODE ||
      text->getNextSibling() != nullptr || node_text(CMlXMLNode(text)) != token.text) {
    return false;
  }
  const std::u16string run_mark = xml_wide_text(k_run_attribute);
  const std::u16string array_mark = xml_wide_text(k_array_attribute);
  const bool in_array = element->hasAttribute(array_mark.c_str());
  if (element->getAttributes()->getLength() != (in_array ? 2u : 1u)) return false;
  try {
    // An element the parser made with its namespace is renamed where it stands.
    const DOMNode* renamed = element->getOwnerDocument()->renameNode(
        element, element->getNamespaceURI(), xml_wide_text(prefix + k_token_names[token.kind]).c_str());
    if (renamed != element) return false;
  } catch (...) {
    return false;
  }
  element->removeAttribute(run_mark.c_str());
  if (in_array) element->removeAttribute(array_mark.c_str());
  CMlXMLElement tagged(element);
  set_token_attributes(tagged, token);
  return true;
}

}  // namespace

bool is_office_function_name(const std::string& text) {
  static const std::array<const char*, 16> k_names = {"sin",  "cos",  "tan",  "csc",  "sec", "cot", "sinh", "cosh",
                                                      "tanh", "csch", "sech", "coth", "log", "lim", "max", "min"};
  for (const char* name : k_names)
    if (text == name) return true;
  return false;
}

bool mathml_fixups::parse(const std::string& mathml) {
  if (!document_.CreateByXML(mathml)) {
    // Markup past the parser's guards is the equation's refusal, not a fault of the file.
    if (document_.Refusal() != input_refusal::none) {
      report_refusal(document_.Refusal(), "mathml_fixups::parse");
    } else {
      log_.code = 10;
    }
    return false;
  }
  root_ = document_.GetRootElement();
  return true;
}

bool mathml_fixups::run(std::string& out) {
  if (root_.IsNull()) return false;
  split_runs(root_);
  remove_duplicate_function_names(root_);
  group_msqrt_children(root_);
  group_underover(root_);
  group_scripts(root_);
  strip_mi_prefix(root_);
  xml_node_writer writer;
  if (!writer.init_xml_node_writer()) return false;
  out = writer.write_xml_node_utf8(root_);
  return !out.empty();
}

void mathml_fixups::split_runs(CMlXMLNode node) {
  CMlXMLNode child = node.GetFirstChild();
  while (!child.IsNull()) {
    const CMlXMLNode next = child.GetNextSibling();
    if (!is_element(child) || !child.HasAttribute(k_run_attribute)) {
      split_runs(child);
      child = next;
      continue;
    }
    // The run's text, as the stylesheet wrote it, becomes its tokens in its place.
    std::u16string text;
    for (CMlXMLNode t = child.GetFirstChild(); !t.IsNull(); t = t.GetNextSibling()) {
      if (t.GetNodeType() == k_text_node) text += node_text(t);
    }
    const bool prefixed = written_name(child).rfind("mml:", 0) == 0;
    const std::string prefix = prefixed ? "mml:" : "";
    const std::vector<office_math_token> tokens =
        office_math_tokens(text, child.GetAttribute(k_run_attribute), child.HasAttribute(k_array_attribute));
    if (tokens.size() == 1 && make_token_in_place(child, tokens.front(), prefix)) {
      child = next;
      continue;
    }
    for (const office_math_token& token : tokens) {
      CMlXMLElement element = document_.CreateElement(prefix + k_token_names[token.kind]);
      set_token_attributes(element, token);
      if (!token.text.empty()) element.AppendChild(create_text_like(element, token.text));
      node.InsertBefore(element, child);
    }
    node.RemoveChild(child);
    child = next;
  }
}

CMlXMLNode mathml_fixups::make_group(CMlXMLNode element, int first, int last) {
  const bool prefixed = written_name(element).rfind("mml:", 0) == 0;
  CMlXMLNode group = document_.CreateElement(prefixed ? "mml:mrow" : "mrow");
  CMlXMLNode child = element.GetFirstChild();
  for (int k = 0; k < first && !child.IsNull(); ++k) child = child.GetNextSibling();
  for (int k = first; k < last && !child.IsNull(); ++k) {
    const CMlXMLNode next = child.GetNextSibling();
    if (!element.RemoveChild(child)) break;
    group.AppendChild(child);
    child = next;
  }
  return group;
}

bool mathml_fixups::contains_function_name(const CMlXMLNode& node) const {
  for (CMlXMLNode child = node.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling()) {
    if (is_mathml_element(child, "mi")) {
      const CMlXMLNode text = child.GetFirstChild();
      if (!text.IsNull() && text.GetNodeType() == k_text_node &&
          is_office_function_name(xml_text_to_utf8(node_text(text)))) {
        return true;
      }
    }
    if (contains_function_name(child)) return true;
  }
  return false;
}

void mathml_fixups::remove_duplicate_function_names(CMlXMLNode node) {
  // From the last child to the first; a name removed with its operator leaves
  // the walk at the child before it.
  CMlXMLNode child = node.GetLastChild();
  while (!child.IsNull()) {
    const CMlXMLNode previous = child.GetPreviousSibling();
    const CMlXMLNode next = child.GetNextSibling();
    const CMlXMLNode after = next.GetNextSibling();
    if (is_mathml_element(child, "mrow") && !after.IsNull()) {
      // The U+2061 is compared as itself (a plain "?" is no function application),
      // and the name goes only when its second copy follows: a function written
      // once keeps its name.
      const CMlXMLNode operator_text = next.GetFirstChild();
      if (is_mathml_element(next, "mo") && !operator_text.IsNull() && operator_text.GetNodeType() == k_text_node &&
          node_text(operator_text) == std::u16string(1, k_function_application) && contains_function_name(child) &&
          contains_function_name(after)) {
        if (node.RemoveChild(child)) node.RemoveChild(next);
        child = previous;
        continue;
      }
    }
    remove_duplicate_function_names(child);
    child = previous;
  }
}

void mathml_fixups::group_msqrt_children(CMlXMLNode node) {
  for (CMlXMLNode child = node.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling()) {
    if (is_mathml_element(child, "msqrt")) {
      const int count = child_count(child);
      if (count > 1) {
        child.AppendChild(make_group(child, 0, count));
        continue;
      }
    }
    group_msqrt_children(child);
  }
}

bool mathml_fixups::accent_has_template(const CMlXMLNode& element, bool over) const {
  const CMlXMLNode last = element.GetLastChild();
  if (!is_mathml_element(last, "mo")) return false;
  const std::u16string text = node_text(first_text_child(last));
  size_t k = 0;
  while (k < text.size() && text[k] <= 32) ++k;
  bool above_ascii = false;
  for (char16_t c : text) above_ascii |= c > 126;
  if (!above_ascii || k == text.size()) return false;
  const int32_t code = text[k];
  const int32_t found = over ? find_over_template_by_unicode(code, platform_, k_creator_version)
                             : find_under_template_by_unicode(code, platform_, k_creator_version);
  return found != -1;
}

void mathml_fixups::group_underover(CMlXMLNode node) {
  for (CMlXMLNode child = node.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling()) {
    const int count = is_element(child) ? child_count(child) : 0;
    const bool over = is_mathml_element(child, "mover");
    if ((over || is_mathml_element(child, "munder")) && count > 2) {
      if (accent_has_template(child, over)) {
        const CMlXMLNode accent = child.GetLastChild();
        child.InsertBefore(make_group(child, 0, count - 1), accent);  // base, then accent
      } else {
        child.AppendChild(make_group(child, 1, count));  // base, then script
      }
      continue;
    }
    if (is_mathml_element(child, "munderover") && count > 3) {
      const CMlXMLNode last = child.GetLastChild();
      child.InsertBefore(make_group(child, 1, count - 1), last);
      continue;
    }
    group_underover(child);
  }
}

void mathml_fixups::group_scripts(CMlXMLNode node) {
  for (CMlXMLNode child = node.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling()) {
    const int count = is_element(child) ? child_count(child) : 0;
    if ((is_mathml_element(child, "msup") || is_mathml_element(child, "msub")) && count > 2) {
      child.AppendChild(make_group(child, 1, count));
      continue;
    }
    if (is_mathml_element(child, "msubsup") && count > 3) {
      const CMlXMLNode last = child.GetLastChild();
      child.InsertBefore(make_group(child, 1, count - 1), last);
      continue;
    }
    group_scripts(child);
  }
}

void mathml_fixups::strip_mi_prefix(CMlXMLNode node) {
  for (CMlXMLNode child = node.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling()) {
    if (!is_element(child)) continue;
    if (!is_mathml_element(child, "mi")) {
      strip_mi_prefix(child);
      continue;
    }
    const CMlXMLNode text = first_text_child(child);
    const std::u16string value = node_text(text);
    if (value.size() < 3 || value.compare(0, 3, u"  &") != 0) continue;
    if (child.RemoveChild(text)) child.AppendChild(create_text_like(child, value.substr(3)));
  }
}
