// Rows and fences: the bracket characters of a row paired into fence nodes
// (every element whose children form a row reads them so: mrow, msqrt, mstyle,
// mtd, the math element, ...), and mfenced with its separators.
#include <algorithm>
#include <functional>

#include "convert/readers/mathml/CMlMathML.h"
#include "convert/readers/mathml/mathml_document.h"
#include "convert/tree/nodes/CMlDecorations.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlIntegral.h"
#include "convert/tree/nodes/CMlLongArrow.h"
#include "convert/tree/nodes/CMlSum.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/code_point_lookup.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "core/model/ceqn_element.h"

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

enum class side { none, open, close, either };

struct bracket_row {
  char16_t character;
  side natural;
};

// Brackets that open or close a fence by their shape, and the bars that do
// when the markup says they are delimiters.
// clang-format off
constexpr bracket_row k_brackets[] = {
    {u'(', side::open},   {u')', side::close}, {u'[', side::open},   {u']', side::close},
    {u'{', side::open},   {u'}', side::close},
    {0x27E8, side::open}, {0x27E9, side::close},  // angle brackets
    {0x2329, side::open}, {0x232A, side::close},
    {0x230A, side::open}, {0x230B, side::close},  // floor
    {0x2308, side::open}, {0x2309, side::close},  // ceiling
    {0x27E6, side::open}, {0x27E7, side::close},  // white square brackets
    {u'|', side::either}, {0x2016, side::either}, {0x2225, side::either}, {0x2223, side::either},
};
// clang-format on

// A row element that may delimit a fence.
struct fence_mark {
  side where = side::none;
  std::string text;         // the character as 8-bit text ("" for an invisible delimiter)
  int32_t code_point = 0;
};

// The markup's own word on an operator being a delimiter, and on which side.
side declared_side(const CMlXMLNode& node) {
  const std::string form = node.GetAttribute("form");
  if (form == "prefix") return side::open;
  if (form == "postfix") return side::close;
  const std::string tex_class = node.GetAttribute("data-mjx-texclass");
  if (tex_class == "OPEN") return side::open;
  if (tex_class == "CLOSE") return side::close;
  if (node.GetAttribute("fence") == "true" || node.GetAttribute("stretchy") == "true") return side::either;
  return side::none;
}

}  // namespace

int32_t CMlMathML::DelimiterClass(const CMlXMLNode& element) {
  // Only a bracket or a bar delimits (a sign written as a prefix is no
  // opening): a bracket by its shape ("⟨" is no operation, whatever the symbol
  // table says), a bar where the markup says which side it stands on.
  std::string text;
  uint16_t unit = 0;
  int pieces = 0;
  GetFirstCharacter(element, text, unit, pieces);
  const bracket_row* bracket = nullptr;
  for (const bracket_row& row : k_brackets) {
    if (pieces == 1 && row.character == unit) bracket = &row;
  }
  if (bracket == nullptr) return -1;
  const side where = bracket->natural == side::either ? declared_side(element) : bracket->natural;
  return where == side::open ? opening : where == side::close ? closing : -1;
}

namespace {

fence_mark mark_of(const CMlXMLNode& element) {
  fence_mark mark;
  if (element.GetNodeType() != 1) return mark;
  // A delimiter alone in a row of its own (a producer's OPEN or CLOSE group)
  // delimits the row around it.
  CMlXMLNode node = element;
  while (node.GetNodeName() == "mrow") {
    xml_node_list children = child_nodes_of(node);
    if (CMlMathML::CountElementNodes(children, 0) != 1) return mark;
    CMlMathML::GetElementNode(children, 1, 0, node);
  }
  if (node.GetNodeName() != "mo") return mark;
  // A bracket the markup keeps at its own size (TeX's "(" without "\left")
  // stays a character of the row: a fence would grow round tall content.
  if (node.GetAttribute("stretchy") == "false") return mark;
  std::string text;
  uint16_t unit = 0;
  int pieces = 0;
  CMlMathML::GetFirstCharacter(node, text, unit, pieces);
  side declared = declared_side(node);
  if (declared == side::none) declared = declared_side(element);
  if (pieces == 0) {
    // An empty delimiter ("\left." of TeX): a fence with that side open.
    if (declared != side::none) mark.where = declared;
    return mark;
  }
  if (pieces != 1) return mark;
  for (const bracket_row& row : k_brackets) {
    if (row.character != unit) continue;
    if (row.natural == side::either) {
      if (declared == side::none) return mark;  // a bar in the text: divides, such that
      mark.where = declared;
    } else {
      mark.where = row.natural;
    }
    // The divides and parallel signs stand for the single and double bar.
    mark.text = unit == 0x2223 ? "|" : text;
    mark.code_point = unit == 0x2223 ? u'|' : unit == 0x2225 ? 0x2016 : CMlMathML::NormalizeCodePoint(unit);
    // A bracket no fence glyph draws stays a character of the row.
    if (CMlMathML::GetFenceCode(mark.text, mark.code_point) == -1) return fence_mark{};
    return mark;
  }
  return mark;
}

}  // namespace

int32_t CMlMathML::GetFenceCode(const std::string& text, int32_t code_point) {
  for (const fence_text& row : k_fence_codes) {
    if (text == row.text) return row.code;
  }
  // A delimiter code names a stretchy glyph: a symbol number would give the
  // editor a glyph it does not have.
  return find_delimiter_glyph_by_unicode(NormalizeCodePoint(code_point));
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

CMlTemplate* CMlMathML::ChainedOperand(CMlTemplate* row) {
  auto operand_of = [](CMlBase* node) -> CMlTemplate* {
    if (auto* sum = dynamic_cast<CMlSum*>(node)) return sum->GetOperand();
    if (auto* integral = dynamic_cast<CMlIntegral*>(node)) return integral->GetIntegrand();
    return nullptr;
  };
  // A chain longer than any sum of sums ends there: each link nests deeper.
  constexpr int k_longest_chain = 8;
  if (row->GetChildCount() == 0) return nullptr;
  CMlTemplate* operand = operand_of(row->GetChild(row->GetChildCount() - 1));
  for (int link = 0; operand != nullptr && operand->GetChildCount() == 1 && link < k_longest_chain; ++link) {
    CMlTemplate* inner = operand_of(operand->GetChild(0));
    if (inner != nullptr && inner->GetChildCount() == 0) return inner;
    operand = inner;
  }
  return nullptr;
}

int CMlMathML::GetNumOfFenceCharacter(const xml_node_list& list, int start) {
  int count = 0;
  for (size_t i = start < 0 ? 0 : static_cast<size_t>(start); i < list.size(); ++i) {
    if (mark_of(list[i]).where != side::none) ++count;
  }
  return count;
}

bool CMlMathML::ReadMRow(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent,
                         const CMlXMLNode* next, bool* consumed) {
  // A row framed by its style's border (Temml's \boxed) is a boxed row.
  if (element.GetAttribute("style").find("border:") != std::string::npos) {
    auto* frame = parent->AddChild(new CMlTempBox(0));
    frame->SetAttribute(attribute);
    return ReadRow(child_nodes_of(element), attribute, frame->GetBox(), element.GetAttribute("dir") == "rtl");
  }
  xml_node_list list = child_nodes_of(element);
  // Temml and MathJax group a large operator (with its limits) alone in a
  // row: what follows the row is its operand, as for the operator itself.
  CMlXMLNode only;
  if (next != nullptr && CountElementNodes(list, 0) == 1 && GetElementNode(list, 1, 0, only) &&
      GetNumOfFenceCharacter(list, 0) == 0) {
    return ReadPresentation(only, attribute, parent, next, consumed, element.GetAttribute("dir") == "rtl");
  }
  return ReadRow(list, attribute, parent, element.GetAttribute("dir") == "rtl");
}

bool CMlMathML::ReadRow(const xml_node_list& list, const CMlAttribute& attribute, CMlTemplate* parent,
                        bool right_to_left) {
  if (GetNumOfFenceCharacter(list, 0) == 0) return ReadNodeList(list, attribute, parent, 0, right_to_left);

  // The row's elements by position from 1, with their delimiter marks.
  std::vector<const CMlXMLNode*> elements;
  for (const CMlXMLNode& node : list) {
    if (node.GetNodeType() == 1) elements.push_back(&node);
  }
  const int n = static_cast<int>(elements.size());
  std::vector<fence_mark> marks(static_cast<size_t>(n) + 1);
  std::vector<bool> bar(static_cast<size_t>(n) + 1, false);
  for (int p = 1; p <= n; ++p) {
    marks[static_cast<size_t>(p)] = mark_of(*elements[static_cast<size_t>(p) - 1]);
    bar[static_cast<size_t>(p)] = marks[static_cast<size_t>(p)].where == side::either;
  }

  // Pair the delimiters: a closer closes the innermost open delimiter (shapes
  // may differ: "[" with ")" is a half-open interval), a bar closes an open
  // bar of its kind and opens one otherwise.
  std::vector<int> partner(static_cast<size_t>(n) + 1, 0);
  std::vector<int> open;
  for (int p = 1; p <= n; ++p) {
    fence_mark& m = marks[static_cast<size_t>(p)];
    if (m.where == side::none) continue;
    if (m.where == side::either) {
      // An empty delimiter ("\left." of TeX) pairs with any other.
      const fence_mark* top = open.empty() ? nullptr : &marks[static_cast<size_t>(open.back())];
      const bool closes = top != nullptr && bar[static_cast<size_t>(open.back())] &&
                          (top->code_point == m.code_point || top->text.empty() || m.text.empty());
      m.where = closes ? side::close : side::open;
    }
    if (m.where == side::open) {
      open.push_back(p);
    } else if (!open.empty()) {
      partner[static_cast<size_t>(open.back())] = p;
      partner[static_cast<size_t>(p)] = open.back();
      open.pop_back();
    }
  }
  // A delimiter bar left open closes the row when it ends it ("\left." before
  // it was written as nothing), opens it when it starts it, and is no
  // delimiter anywhere else.
  for (int p : open) {
    if (!bar[static_cast<size_t>(p)]) continue;
    side& where = marks[static_cast<size_t>(p)].where;
    where = p == n ? side::close : p == 1 ? side::open : side::none;
  }

  auto read_plain = [&](const std::vector<int>& positions, CMlTemplate* box) {
    // As in any row: a large operator takes the element after it as its operand.
    CMlTemplate* target = box;
    for (size_t i = 0; i < positions.size(); ++i) {
      const int p = positions[i];
      const bool adjacent = i + 1 < positions.size() && positions[i + 1] == p + 1;
      const CMlXMLNode* next = adjacent ? elements[static_cast<size_t>(p)] : nullptr;
      bool consumed = false;
      if (!ReadPresentation(*elements[static_cast<size_t>(p) - 1], attribute, target, next, &consumed,
                            right_to_left)) {
        return false;
      }
      if (consumed) ++i;
      CMlTemplate* chained = consumed ? ChainedOperand(target) : nullptr;
      target = chained != nullptr && i + 1 < positions.size() && positions[i + 1] == positions[i] + 1 ? chained : box;
    }
    return true;
  };
  // A delimiter that makes no fence is read as the token it is.
  auto character = [&](int p, CMlTemplate* box) {
    if (p < 1 || marks[static_cast<size_t>(p)].text.empty()) return true;
    return ReadTokenElement(*elements[static_cast<size_t>(p) - 1], attribute, box, nullptr, nullptr);
  };

  std::function<bool(int, int, CMlTemplate*, int)> read_range = [&](int from, int to, CMlTemplate* box,
                                                                      int depth) {
    // Fences nest no deeper than a tree may.
    if (depth > k_max_tree_depth) return report_refusal(input_refusal::too_deep, "CMlMathML::ReadMRow"), false;
    std::vector<int> pending;  // plain elements since the last fence
    auto flush = [&] {
      bool ok = read_plain(pending, box);
      pending.clear();
      return ok;
    };
    for (int p = from; p <= to; ++p) {
      const fence_mark& m = marks[static_cast<size_t>(p)];
      if (m.where == side::none) {
        pending.push_back(p);
        continue;
      }
      if (m.where == side::close) {
        // A closer without its opener fences the plain elements before it.
        if (pending.empty() || m.text.empty()) {
          if (!flush() || !character(p, box)) return false;
          continue;
        }
        CMlFence* fence = CreateFence("", m.text, 0, m.code_point, attribute, box);
        if (fence == nullptr || !read_plain(pending, fence->GetContent())) return false;
        pending.clear();
        continue;
      }
      if (!flush()) return false;
      const int close = partner[static_cast<size_t>(p)] > p ? partner[static_cast<size_t>(p)] : -1;
      const int end = close == -1 ? to : close;
      const fence_mark none;
      const fence_mark& closing = close == -1 ? none : marks[static_cast<size_t>(close)];
      if (end == p || close == p + 1 || (m.text.empty() && closing.text.empty())) {
        // Nothing between, or no visible delimiter: the content stands in the row.
        if (!character(p, box)) return false;
        if (close != p + 1 && !read_range(p + 1, close == -1 ? to : close - 1, box, depth + 1)) return false;
        if (close != -1 && !character(close, box)) return false;
      } else {
        CMlFence* fence = CreateFence(m.text, closing.text, m.code_point, closing.code_point, attribute, box);
        if (fence == nullptr || !read_range(p + 1, close == -1 ? to : close - 1, fence->GetContent(), depth + 1)) {
          return false;
        }
      }
      p = end;
    }
    return flush();
  };
  return read_range(1, n, parent, 0);
}

bool CMlMathML::CreateCodePoints(const std::u32string& text, const CMlAttribute& attribute, CMlTemplate* parent) {
  token_form form;
  form.is_operator = true;
  std::string run;
  auto flush = [&] {
    const bool ok = run.empty() || CreateCharacter(run, attribute, parent);
    run.clear();
    return ok;
  };
  for (char32_t c : text) {
    if (c <= 0x7E) {
      if (c > 0x20) run += static_cast<char>(c);
      continue;
    }
    if (!flush()) return false;
    // The sign itself, not a template: an integral sign here has no integrand.
    const int32_t symbol = find_symbol_by_unicode(NormalizeCodePoint(static_cast<int32_t>(c)));
    const bool read = symbol != -1 ? CreateSymbol(symbol, attribute, parent)
                                   : ReadWideCharacter(static_cast<int32_t>(c), "?", attribute, parent, nullptr,
                                                       nullptr, form);
    if (!read) return false;
  }
  return flush();
}

namespace {

// One delimiter of an mfenced as written: its code point when it is a single
// character, and the fence code of the glyph that draws it (-1: none does).
struct fenced_side {
  std::u32string text;
  int32_t code = -1;
};

fenced_side fenced_delimiter(const std::u32string& text) {
  fenced_side side{text, -1};
  if (text.size() != 1) return side;
  const char32_t c = text.front();
  const std::string ascii = c <= 0x7E ? std::string(1, static_cast<char>(c)) : std::string();
  side.code = CMlMathML::GetFenceCode(ascii, static_cast<int32_t>(c));
  return side;
}

}  // namespace

bool CMlMathML::ReadMFenced(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  const fenced_side open = fenced_delimiter(element.HasAttribute("open") ? attribute_code_points(element, "open")
                                                                         : std::u32string(U"("));
  const fenced_side close = fenced_delimiter(element.HasAttribute("close") ? attribute_code_points(element, "close")
                                                                           : std::u32string(U")"));
  std::u32string separators;
  for (char32_t c : attribute_code_points(element, "separators")) {
    if (c != U' ' && c != U'\t' && c != U'\r' && c != U'\n') separators += c;
  }
  const bool listed_separators = element.HasAttribute("separators");
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  xml_node_list list = child_nodes_of(element);
  int children = CountElementNodes(list, 0);

  if (open.text.empty() && close.text.empty() && !separators.empty() && children == 2) {
    // A bar between two parts; any stretchy bar glyph, not only | and U+2016,
    // for a fence without delimiters cannot be made.
    int32_t bar = -1;
    if (separators.front() == U'|') {
      bar = 22;
    } else if (separators.front() == 0x2016) {
      bar = 24;
    } else {
      bar = find_delimiter_glyph_by_unicode(static_cast<int32_t>(separators.front()));
    }
    if (bar != -1) {
      auto* mid = parent->AddChild(new CMlMid(bar));
      mid->SetAttribute(attribute);
      return ReadChildNode(list, attribute, mid->GetFirst(), 1, 0) &&
             ReadChildNode(list, attribute, mid->GetSecond(), 2, 0);
    }
  }
  // A delimiter that no fence glyph draws is a character of the row beside
  // the fence, whose side stays empty; without any glyph there is no fence
  // and the content stands in the row between the characters.
  const bool left_glyph = open.code != -1;
  const bool right_glyph = close.code != -1;
  if (!left_glyph && !CreateCodePoints(open.text, styled, parent)) return false;
  CMlTemplate* content = parent;
  if (left_glyph || right_glyph) {
    const int32_t kind = left_glyph && right_glyph ? 0 : left_glyph ? 1 : 2;
    auto* fence = parent->AddChild(new CMlFence(kind, left_glyph ? open.code : -1, right_glyph ? close.code : -1));
    fence->SetAttribute(styled);
    content = fence->GetContent();
  }
  size_t i = 0;
  for (const CMlXMLNode& child : list) {
    if (child.GetNodeType() != 1) continue;
    if (i > 0) {
      std::u32string separator = U",";
      if (listed_separators) separator = separators.empty() ? U"" : separators.substr(std::min(i - 1, separators.size() - 1), 1);
      if (!CreateCodePoints(separator, attribute, content)) return false;
    }
    ++i;
    if (!ReadPresentation(child, styled, content, nullptr, nullptr, false)) return false;
  }
  return right_glyph || CreateCodePoints(close.text, styled, parent);
}
