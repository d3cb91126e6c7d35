// Rows and fences: bracket characters of a row paired into fence nodes, and
// mfenced with its separators.
#include <algorithm>

#include "convert/readers/mathml/CMlMathML.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlLongArrow.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/code_point_lookup.h"

namespace {

struct fence_text {
  const char* text;
  int32_t code;
};

// clang-format off
constexpr fence_text k_fence_codes[] = {
    {"(", 3}, {")", 4}, {"[", 5}, {"]", 6}, {"{", 7}, {"}", 8}, {"<", 9}, {">", 10}, {"|", 22},
};
// clang-format on

bool is_opener(const std::string& t) { return t == "(" || t == "[" || t == "{"; }
bool is_closer(const std::string& t) { return t == ")" || t == "]" || t == "}"; }

// The bracket of an mo element, or empty.
std::string fence_character(const CMlXMLNode& node) {
  if (node.GetNodeType() != 1 || node.GetNodeName() != "mo") return {};
  std::string text;
  uint16_t unit = 0;
  int count = 0;
  CMlMathML::GetFirstCharacter(node, text, unit, count);
  return is_opener(text) || is_closer(text) ? text : std::string();
}

}  // namespace

int32_t CMlMathML::GetFenceCode(const std::string& text, int32_t code_point) {
  for (const fence_text& row : k_fence_codes) {
    if (text == row.text) return row.code;
  }
  // A delimiter code names a stretchy glyph: a symbol number would give the
  // editor a glyph it does not have.
  return find_glyph_by_unicode(code_point);
}

std::vector<std::string> CMlMathML::SplitSeparators(const std::string& text) {
  std::vector<std::string> separators;
  for (char c : text) {
    if (c != ' ') separators.emplace_back(1, c);
  }
  return separators;
}

CMlFence* CMlMathML::CreateFence(const std::string& open, const std::string& close, int32_t open_code,
                                 int32_t close_code, const CMlAttribute& attribute, CMlTemplate* parent) {
  if (open.empty() && close.empty()) {
    report_error(5, "CMlMathML::CreateFence");
    return nullptr;
  }
  int32_t left = open.empty() ? -1 : GetFenceCode(open, open_code);
  int32_t right = close.empty() ? -1 : GetFenceCode(close, close_code);
  if ((!open.empty() && left == -1) || (!close.empty() && right == -1)) {
    report_error(5, "CMlMathML::CreateFence");
    return nullptr;
  }
  int32_t kind = !open.empty() && !close.empty() ? 0 : !open.empty() ? 1 : 2;
  auto* fence = parent->AddChild(new CMlFence(kind, left, right));
  fence->SetAttribute(attribute);
  return fence;
}

int CMlMathML::GetNumOfFenceCharacter(const xml_node_list& list, int start) {
  int count = 0;
  for (size_t i = start < 0 ? 0 : static_cast<size_t>(start); i < list.size(); ++i) {
    if (!fence_character(list[i]).empty()) ++count;
  }
  return count;
}

int CMlMathML::GetFenceCharacterPosition(const xml_node_list& list, int start, int n, std::string& text) {
  int position = 0;
  int seen = 0;
  for (size_t i = start < 0 ? 0 : static_cast<size_t>(start); i < list.size(); ++i) {
    if (list[i].GetNodeType() != 1) continue;
    ++position;
    std::string bracket = fence_character(list[i]);
    if (bracket.empty() || ++seen != n) continue;
    text = bracket;
    return position;
  }
  return -1;
}

bool CMlMathML::ReadMRow(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  bool right_to_left = element.GetAttribute("dir") == "rtl";
  xml_node_list list = child_nodes_of(element);
  int fences = GetNumOfFenceCharacter(list, 0);
  if (fences == 0) return ReadNodeList(list, attribute, parent, 0, right_to_left);

  // Positions among the row's elements, from 1.
  std::vector<const CMlXMLNode*> elements;
  for (const CMlXMLNode& node : list) {
    if (node.GetNodeType() == 1) elements.push_back(&node);
  }
  const int n = static_cast<int>(elements.size());
  std::vector<std::pair<int, std::string>> brackets;  // position and text of every fence character
  for (int p = 1; p <= n; ++p) {
    std::string bracket = fence_character(*elements[p - 1]);
    if (!bracket.empty()) brackets.emplace_back(p, bracket);
  }
  auto read_range = [&](int from, int to, CMlTemplate* box) {
    for (int p = from; p <= to; ++p) {
      if (!ReadPresentation(*elements[p - 1], attribute, box, nullptr, nullptr, false)) return false;
    }
    return true;
  };

  int last = 0;
  for (int k = 1; k <= fences; ++k) {
    auto [p, t] = brackets[k - 1];
    std::string open, close;
    int content_from = 0, content_to = 0, end = 0;
    if (is_opener(t)) {
      if (!read_range(last + 1, p - 1, parent)) return false;
      open = t;
      if (k < fences) {
        auto [q, u] = brackets[k];
        content_from = p + 1;
        content_to = q - 1;
        if (is_closer(u)) {
          close = u;
          end = q;
          ++k;  // the closer is used up
        } else {
          end = q - 1;
        }
      } else {
        content_from = p + 1;
        content_to = n;
        end = n + 1;
      }
    } else {
      close = t;
      content_from = last + 1;
      content_to = p - 1;
      end = p;
    }
    if (content_from > content_to) {
      if (!open.empty() && !CreateCharacter(open, attribute, parent)) return false;
      if (!close.empty() && !CreateCharacter(close, attribute, parent)) return false;
    } else {
      CMlFence* fence = CreateFence(open, close, 0, 0, attribute, parent);
      if (fence == nullptr || !read_range(content_from, content_to, fence->GetContent())) return false;
    }
    last = end;
  }
  return read_range(last + 1, n, parent);
}

bool CMlMathML::ReadMFenced(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  bool has_open = element.HasAttribute("open");
  bool has_close = element.HasAttribute("close");
  std::string open = has_open ? element.GetAttribute("open") : "(";
  std::string close = has_close ? element.GetAttribute("close") : ")";
  int32_t open_code = element.GetAttributeFirstCodeUnit("open");
  int32_t close_code = element.GetAttributeFirstCodeUnit("close");
  std::string separator_text = element.GetAttribute("separators");
  std::vector<std::string> separators = SplitSeparators(separator_text);
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  xml_node_list list = child_nodes_of(element);
  int children = CountElementNodes(list, 0);

  if (has_open && has_close && open.empty() && close.empty() && !separator_text.empty() && children == 2) {
    // A bar between two parts; any stretchy bar glyph, not only | and U+2016,
    // for a fence without delimiters cannot be made.
    int32_t bar = -1;
    if (!separators.empty() && separators.front() == "|") {
      bar = 22;
    } else if (element.GetAttributeFirstCodeUnit("separators") == 0x2016) {
      bar = 24;
    } else {
      bar = find_glyph_by_unicode(element.GetAttributeFirstCodeUnit("separators"));
    }
    if (bar != -1) {
      auto* mid = parent->AddChild(new CMlMid(bar));
      mid->SetAttribute(attribute);
      return ReadChildNode(list, attribute, mid->GetFirst(), 1, 0) &&
             ReadChildNode(list, attribute, mid->GetSecond(), 2, 0);
    }
  }
  CMlFence* fence = CreateFence(open, close, open_code, close_code, styled, parent);
  if (fence == nullptr) return false;
  size_t i = 0;
  for (const CMlXMLNode& child : list) {
    if (child.GetNodeType() != 1) continue;
    if (i > 0) {
      std::string separator = ",";
      if (!separators.empty()) separator = separators[std::min(i - 1, separators.size() - 1)];
      if (!CreateCharacter(separator, attribute, fence->GetContent())) return false;
    }
    ++i;
    if (!ReadPresentation(child, styled, fence->GetContent(), nullptr, nullptr, false)) return false;
  }
  return true;
}
