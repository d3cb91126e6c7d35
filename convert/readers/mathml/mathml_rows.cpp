// Rows and fences: bracket characters of a row paired into fence nodes, and
// mfenced with its separators.
#include <algorithm>
#include <functional>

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

  // Positions among the row's elements, from 1; the fence character of each ("" for none).
  std::vector<const CMlXMLNode*> elements;
  for (const CMlXMLNode& node : list) {
    if (node.GetNodeType() == 1) elements.push_back(&node);
  }
  std::vector<std::string> brackets(elements.size() + 1);
  for (size_t p = 1; p <= elements.size(); ++p) brackets[p] = fence_character(*elements[p - 1]);
  auto read_one = [&](int p, CMlTemplate* box) {
    return ReadPresentation(*elements[static_cast<size_t>(p) - 1], attribute, box, nullptr, nullptr, false);
  };
  // The elements from..to into a box, every opener paired with its own
  // closer, nested pairs inside their fence. An opener without a closer
  // fences the rest of the range; a closer without an opener fences the
  // plain elements before it. A pair with nothing inside is two characters.
  std::function<bool(int, int, CMlTemplate*, int)> read_range = [&](int from, int to, CMlTemplate* box, int depth) {
    // Fences nest no deeper than a tree may.
    if (depth > k_max_tree_depth) return report_error(5, "CMlMathML::ReadMRow"), false;
    std::vector<int> pending;  // plain elements since the last fence
    auto flush = [&] {
      for (int p : pending) {
        if (!read_one(p, box)) return false;
      }
      pending.clear();
      return true;
    };
    for (int p = from; p <= to; ++p) {
      const std::string& t = brackets[static_cast<size_t>(p)];
      if (t.empty()) {
        pending.push_back(p);
        continue;
      }
      if (is_closer(t)) {
        if (pending.empty()) {
          if (!CreateCharacter(t, attribute, box)) return false;
          continue;
        }
        CMlFence* fence = CreateFence("", t, 0, 0, attribute, box);
        if (fence == nullptr) return false;
        for (int q : pending) {
          if (!read_one(q, fence->GetContent())) return false;
        }
        pending.clear();
        continue;
      }
      if (!flush()) return false;
      int close = -1;
      for (int q = p + 1, depth = 0; q <= to && close == -1; ++q) {
        const std::string& u = brackets[static_cast<size_t>(q)];
        if (u.empty()) continue;
        if (is_opener(u)) {
          ++depth;
        } else if (depth == 0) {
          close = q;
        } else {
          --depth;
        }
      }
      const int end = close == -1 ? to : close;
      const std::string closing = close == -1 ? std::string() : brackets[static_cast<size_t>(close)];
      if (end == p || (close != -1 && close == p + 1)) {
        if (!CreateCharacter(t, attribute, box)) return false;
        if (!closing.empty() && !CreateCharacter(closing, attribute, box)) return false;
      } else {
        CMlFence* fence = CreateFence(t, closing, 0, 0, attribute, box);
        if (fence == nullptr || !read_range(p + 1, close == -1 ? to : close - 1, fence->GetContent(), depth + 1)) {
          return false;
        }
      }
      p = end;
    }
    return flush();
  };
  return read_range(1, static_cast<int>(elements.size()), parent, 0);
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
