#include "convert/readers/asciimath/CMlAsciiMath.h"

#include <new>

#include "convert/readers/common/text_scanning.h"
#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/nodes/CMlMultiLine.h"
#include "convert/tree/report/conversion_report.h"

namespace {

// Where the pieces of a text stand: between backquotes, or "amath" and
// "endamath". Pieces on one line join; a line end between pieces starts a new
// line. No piece: no line (the caller reads the whole text).
std::vector<std::string> split_pieces(const std::string& text) {
  std::vector<std::string> lines;
  std::string current;
  bool pending = false;  // a closed piece not yet appended
  size_t pending_begin = 0, pending_end = 0, pending_close_end = 0;
  bool in_piece = false;
  bool backquote = false;
  size_t piece_begin = 0;
  for (size_t position = 0; position < text.size();) {
    if (!in_piece) {
      size_t length = text[position] == '`' ? 1 : starts_at(text, position, "amath") ? 5 : 0;
      if (length == 0) {
        ++position;
        continue;
      }
      if (pending) {
        current += text.substr(pending_begin, pending_end - pending_begin);
        if (text.substr(pending_close_end, position - pending_close_end).find('\n') != std::string::npos) {
          lines.push_back(current);
          current.clear();
        }
        pending = false;
      }
      in_piece = true;
      backquote = length == 1;
      piece_begin = position + length;
      position += length;
      continue;
    }
    const std::string closer = backquote ? "`" : "endamath";
    if (!starts_at(text, position, closer)) {
      ++position;
      continue;
    }
    pending = true;
    pending_begin = piece_begin;
    pending_end = position;
    pending_close_end = position + closer.size();
    position = pending_close_end;
    in_piece = false;
  }
  if (in_piece) {
    // An open "amath" runs to the end; an open backquote loses its line.
    if (!backquote) lines.push_back(current + text.substr(piece_begin));
  } else if (pending) {
    lines.push_back(current + text.substr(pending_begin, pending_end - pending_begin));
  }
  return lines;
}

bool is_script(const AsciiMathElement& element) { return element.kind == 7 || element.kind == 8; }

}  // namespace

CMlAsciiMath::CMlAsciiMath(const ImportSettings& settings) : foreign_reader(settings) {}

CMlAsciiMath::~CMlAsciiMath() = default;

bool CMlAsciiMath::ReadAsciiMath(const std::string& text) {
  try {
    if (!StartRead("CMlAsciiMath::ReadAsciiMath")) return false;
    CMlAttribute root = StyleAttribute(2);
    root.mode = 1;
    GetRoot()->SetAttribute(root);
    CMlAttribute line = StyleAttribute(2);
    line.mode = 0;
    line.style = -1;
    line.variant = -1;
    depth_ = 0;
    argument_depth_ = 0;
    refused_ = false;
    reading_ = nullptr;
    if (!ReadTop(text, line)) return false;
    if (!WithinDepthLimit("CMlAsciiMath::ReadAsciiMath")) return false;
    FinishTree();
    return true;
  } catch (const std::bad_alloc&) {
    report_error(1, "CMlAsciiMath::ReadAsciiMath");
    return false;
  }
}

bool CMlAsciiMath::Refuse(input_refusal why, const char* location) {
  if (!refused_) report_refusal(why, location);
  refused_ = true;
  return false;
}

bool CMlAsciiMath::OutputVqf(std::string& out) {
  try {
    // A read that built nothing ("{::}") is an empty equation.
    return JoinVqf(out, true);
  } catch (const std::bad_alloc&) {
    report_error(1, "CMlAsciiMath::OutputVqf");
    return false;
  }
}

bool CMlAsciiMath::ReadTop(const std::string& text, const CMlAttribute& attribute) {
  std::vector<std::string> lines = split_pieces(text);
  if (lines.empty()) {
    if (text.empty()) {
      report_error(17, "CMlAsciiMath::ReadTop");
      return false;
    }
    lines.push_back(text);
  }
  // Each level of brackets is read again from its own text: a text nested past
  // the limit is refused in one pass, not after the limit's levels of it.
  for (const std::string& line : lines) {
    if (BracketsNestDeeperThan(line, k_max_tree_depth)) return Refuse(input_refusal::too_deep, "CMlAsciiMath::ReadTop");
  }
  if (lines.size() == 1) return ReadExpression(lines.front(), attribute, GetRoot(), false);
  auto* stack = GetRoot()->AddChild(new CMlMultiLine(0, 0, static_cast<int32_t>(lines.size())));
  for (size_t i = 0; i < lines.size(); ++i) {
    auto* box = static_cast<CMlTemplate*>(stack->GetLine(static_cast<int32_t>(i)));
    if (!ReadExpression(lines[i], attribute, box, false)) return false;
  }
  return true;
}

bool CMlAsciiMath::ReadExpression(const std::string& text, const CMlAttribute& attribute, CMlTemplate* parent,
                                  bool array_mode) {
  // Brackets nest as deep as the text asks; the stack does not.
  if (refused_) return false;
  if (depth_ >= k_max_tree_depth) return Refuse(input_refusal::too_deep, "CMlAsciiMath::ReadExpression");
  struct scope {
    int& depth;
    explicit scope(int& d) : depth(d) { ++depth; }
    ~scope() { --depth; }
  } guard(depth_);

  AsciiMathElements elements = GetElements(text, attribute, false, array_mode);
  if (refused_) return false;
  // The scripts from `at` on (a subscript, a superscript, or one of each) into
  // `sub` and `sup`; the index after them.
  auto take_scripts = [&elements](size_t at, const AsciiMathElement*& sub, const AsciiMathElement*& sup) {
    if (at >= elements.size() || !is_script(elements[at])) return at;
    (elements[at].kind == 7 ? sub : sup) = &elements[at];
    size_t next = at + 1;
    if (next < elements.size() && is_script(elements[next]) && elements[next].kind != elements[at].kind) {
      (elements[next].kind == 7 ? sub : sup) = &elements[next];
      ++next;
    }
    return next;
  };
  // The element at `at` with its own scripts, as a large operator's operand;
  // the index after it. A script there has no element of its own: it stands alone.
  auto operand_at = [&](size_t at, AsciiMathOperand& operand) {
    operand = {};
    if (at >= elements.size()) return at;
    operand.element = &elements[at];
    if (is_script(elements[at])) return at + 1;
    return take_scripts(at + 1, operand.subscript, operand.superscript);
  };
  for (size_t i = 0; i < elements.size();) {
    const AsciiMathElement* sub = nullptr;
    const AsciiMathElement* sup = nullptr;
    if (is_script(elements[i])) {
      AsciiMathElement empty_base;
      empty_base.kind = 1;
      i = take_scripts(i, sub, sup);
      if (!ReadScript(empty_base, sub, sup, attribute, parent, nullptr, nullptr)) return false;
      continue;
    }
    if (i + 1 < elements.size() && is_script(elements[i + 1])) {
      const size_t after = take_scripts(i + 1, sub, sup);
      AsciiMathOperand following;
      const size_t past_operand = operand_at(after, following);
      const AsciiMathOperand* operand = following.element != nullptr ? &following : nullptr;
      bool consumed = false;
      if (!ReadScript(elements[i], sub, sup, attribute, parent, operand, &consumed)) return false;
      i = consumed ? past_operand : after;
      continue;
    }
    if (elements[i].kind == 11 && i + 1 < elements.size()) {
      AsciiMathOperand following;
      const size_t past_operand = operand_at(i + 1, following);
      bool consumed = false;
      if (!ReadElement(elements[i], attribute, parent, &following, &consumed)) return false;
      i = consumed ? past_operand : i + 1;
      continue;
    }
    if (!ReadElement(elements[i], attribute, parent)) return false;
    ++i;
  }
  return true;
}
