// Spacing commands (space nodes), kerns (a shift of the next element),
// "\raise" and "\lower", and delimiter pairs (fence nodes).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "convert/readers/latex/CMlLatex.h"
#include "convert/tree/nodes/CMlBase.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/space_lookup.h"

namespace {

const std::string& argument(const LatexCommand& command, size_t index) {
  static const std::string k_none;
  return index < command.arguments.size() ? command.arguments[index] : k_none;
}

struct fence_code {
  const char* text;
  int32_t code;
};

// clang-format off
constexpr fence_code k_fence_codes[] = {
    {"(", 3}, {")", 4}, {"[", 5}, {"]", 6}, {"\\{", 7}, {"\\}", 8}, {"\\langle", 9}, {"\\rangle", 10},
    {"\\lfloor", 11}, {"\\rfloor", 12}, {"\\lceil", 13}, {"\\rceil", 14}, {"|", 22}, {"\\|", 24},
    {"\\ulcorner", 63}, {"\\urcorner", 64}, {"\\llcorner", 65}, {"\\lrcorner", 66}, {"\\ullcorner", 67},
    {"\\ulrcorner", 68},
    // Other names TeX and amsmath give the same delimiters.
    {"\\lbrace", 7}, {"\\rbrace", 8}, {"\\lbrack", 5}, {"\\rbrack", 6}, {"<", 9}, {">", 10},
    {"\\vert", 22}, {"\\lvert", 22}, {"\\rvert", 22}, {"\\Vert", 24}, {"\\lVert", 24}, {"\\rVert", 24},
};
// clang-format on

// Native units of a length: the number times its unit's factor, toward zero.
int32_t length_amount(const std::string& number, const std::string& unit) {
  return CMlLatex::BoundedLength(std::atof(number.c_str()) * get_size_unit_factor(unit));
}

}  // namespace

int32_t CMlLatex::BoundedLength(double amount) {
  // Far beyond any page; an absurd or unreadable length must not overflow.
  constexpr double k_limit = 1'000'000.0;
  if (std::isnan(amount)) return 0;
  return static_cast<int32_t>(std::clamp(amount, -k_limit, k_limit));
}

int32_t CMlLatex::GetFenceCode(const std::string& text) {
  for (const fence_code& row : k_fence_codes) {
    if (text == row.text) return row.code;
  }
  return -1;
}

bool CMlLatex::OldTarget() const {
  return (Platform() == 0 && Version() < 370) || (Platform() == 1 && Version() < 570);
}

bool CMlLatex::ReadMSpace(const LatexCommand& command, CMlTemplate* parent) {
  int32_t kind = find_space_by_latex(command.name, Platform(), Version());
  if (kind == -1) {
    report_warning(command.name, "The Command was ignored");
    return true;
  }
  parent->AddChild(new CMlSpace(kind));
  return true;
}

bool CMlLatex::ReadHSpace(const LatexCommand& command, CMlTemplate* parent) {
  const std::string& length = argument(command, 0);
  int32_t kind = find_space_by_latex("\\hspace" + length, Platform(), Version());
  if (kind == -1) {
    size_t position = 1;
    std::string number, unit;
    if (!GetSizeParameter(length, position, number, unit)) return false;
    // The braced length ends at its closing brace: the unit is what stands before it.
    size_t close = unit.find('}');
    if (close != std::string::npos) unit.erase(close);
    kind = find_space_by_length(number, unit, Platform(), Version());
  }
  if (kind == -1) {
    report_warning(command.name, "The Command was ignored");
    return true;
  }
  parent->AddChild(new CMlSpace(kind));
  return true;
}

bool CMlLatex::ReadNegativeSpace(const LatexCommand& command, int& kern) {
  if (OldTarget()) {
    report_warning(command.name, "The Command was ignored");
    kern = 0;
  } else {
    kern = -55;
  }
  return true;
}

bool CMlLatex::ReadKern(const LatexCommand& command, int& kern) {
  kern = 0;
  if (command.options.size() < 2 || OldTarget()) {
    report_warning(command.name, "The Command was ignored");
    return true;
  }
  kern = length_amount(command.options[0], command.options[1]);
  return true;
}

bool CMlLatex::ReadRaise(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                         int level) {
  if (command.options.size() < 2) {
    report_warning(command.name, "The Command was ignored");
    return true;
  }
  CMlAttribute copy = attribute;
  if (OldTarget()) {
    report_warning(command.name, "The Command was ignored");
  } else {
    int32_t amount = length_amount(command.options[0], command.options[1]);
    copy.nudge_y = command.code == 39 ? -amount : amount;
  }
  return ReadElements(argument(command, 0), copy, parent, level, 0, 0);
}

CMlFence* CMlLatex::CreateFence(const std::string& left, const std::string& right, const CMlAttribute& attribute,
                                CMlTemplate* parent, bool& made) {
  made = true;
  bool has_left = left != ".";
  bool has_right = right != ".";
  int32_t left_code = has_left ? GetFenceCode(left) : -1;
  int32_t right_code = has_right ? GetFenceCode(right) : -1;
  if ((!has_left && !has_right) || (has_left && left_code == -1) || (has_right && right_code == -1)) {
    made = false;
    return nullptr;
  }
  int32_t kind = has_left && has_right ? 0 : has_left ? 1 : 2;
  auto* fence = parent->AddChild(new CMlFence(kind, left_code, right_code));
  fence->SetAttribute(attribute);
  return fence;
}

bool CMlLatex::ReadFence(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                         int level) {
  if (command.options.size() < 2) {
    report_warning(command.name, "The Command was ignored");
    return true;
  }
  bool made = false;
  const std::string& left = command.options[0];
  const std::string& right = command.options[1];
  CMlFence* fence = CreateFence(left, right, attribute, parent, made);
  if (!made) {
    // No fence to build (both sides ".", or a delimiter without a code): the
    // content stays, between the delimiters written as ordinary characters.
    if (left != "." || right != ".") report_warning(command.name, "The Command was ignored");
    if (left != "." && !ReadElements(left, attribute, parent, level, 1, 0)) return false;
    if (!ReadElements(argument(command, 0), attribute, parent, level, 1, 0)) return false;
    return right == "." || ReadElements(right, attribute, parent, level, 1, 0);
  }
  if (fence == nullptr) return false;
  // "\\bigl" ... "\\Biggl" are delimiters of a fixed size, whatever they enclose.
  static const struct {
    const char* name;
    int32_t steps;
  } k_sizes[] = {{"\\bigl", 1}, {"\\Bigl", 3}, {"\\biggl", 5}, {"\\Biggl", 7}};
  for (const auto& size : k_sizes) {
    if (command.name == size.name) fence->SetFixedHeight(size.steps);
  }
  return ReadElements(argument(command, 0), attribute, fence->GetContent(), level, 1, 0);
}
