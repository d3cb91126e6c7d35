// Fractions, radicals and enclosures.
#include <algorithm>
#include <vector>

#include "convert/readers/mathml/CMlMathML.h"
#include "convert/readers/mathml/mathml_spaces.h"
#include "convert/tree/nodes/CMlDecorations.h"
#include "convert/tree/nodes/CMlFraction.h"
#include "convert/tree/nodes/CMlRoot.h"
#include "convert/tree/nodes/CMlUnderOver.h"
#include "convert/tree/report/conversion_report.h"
#include "platform/number_format.h"

namespace {

enum class enclosure { frame, strike, over_bar, under_bar, radical };

struct notation_row {
  const char* words;  // the notation's words in alphabetical order
  enclosure node;
  int32_t kind;  // frame style, or strike glyph
};

// The notations by their sets of words: "top left" and "left top" alike.
// clang-format off
constexpr notation_row k_notations[] = {
    {"box", enclosure::frame, 0},                  {"bottom left right top", enclosure::frame, 0},
    {"left top", enclosure::frame, 1},
    {"actuarial", enclosure::frame, 2},            {"right top", enclosure::frame, 2},
    {"bottom left", enclosure::frame, 3},          {"bottom right", enclosure::frame, 4},
    {"bottom top", enclosure::frame, 5},           {"left right", enclosure::frame, 6},
    {"circle", enclosure::frame, 7},               {"roundedbox", enclosure::frame, 10},
    {"downdiagonalstrike updiagonalstrike", enclosure::strike, 37},
    {"updiagonalstrike", enclosure::strike, 21},   {"downdiagonalstrike", enclosure::strike, 36},
    {"horizontalstrike", enclosure::strike, 23},   {"verticalstrike", enclosure::strike, 22},
    {"top", enclosure::over_bar, 23},              {"bottom", enclosure::under_bar, 23},
    {"radical", enclosure::radical, 11},
};
// clang-format on

// The distinct words of a notation, sorted and joined by single blanks.
std::string notation_words(const std::string& notation) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start < notation.size()) {
    size_t end = notation.find_first_of(" \t\r\n", start);
    if (end == std::string::npos) end = notation.size();
    if (end > start) words.push_back(notation.substr(start, end - start));
    start = end + 1;
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  std::string joined;
  for (const std::string& w : words) joined += (joined.empty() ? "" : " ") + w;
  return joined;
}

// A line thickness of zero, with or without a unit ("0", "0px", "0.0em"):
// the fraction has no bar (KaTeX and Temml write binomials so).
bool is_zero_thickness(const std::string& value) {
  size_t k = 0;
  bool digit = false;
  for (; k < value.size() && ((value[k] >= '0' && value[k] <= '9') || value[k] == '.'); ++k) {
    if (value[k] != '0' && value[k] != '.') return false;
    digit = digit || value[k] == '0';
  }
  if (!digit) return false;
  for (; k < value.size(); ++k) {
    if (!((value[k] >= 'a' && value[k] <= 'z') || (value[k] >= 'A' && value[k] <= 'Z'))) return false;
  }
  return true;
}

// A bar thicker than the usual one, which is near a twenty-fifth of an em:
// "thick", a multiple of the usual above one and a half, or such a length.
bool is_thick_bar(const std::string& value, double em_points) {
  constexpr double k_usual_em = 0.04;
  constexpr double k_thick = 1.5;
  if (value == "thick") return true;
  double number = 0;
  const size_t digits = vq::platform::parse_double_prefix(value, number);
  if (digits == 0) return false;
  if (digits == value.size()) return number >= k_thick;
  if (value.substr(digits) == "%") return number >= k_thick * 100;
  double em = 0;
  return mathml_length_in_em(value, em_points, em) && em >= k_thick * k_usual_em;
}

}  // namespace

bool CMlMathML::ReadMFrac(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  int32_t kind = 6;
  if (element.HasAttribute("bevelled") && element.GetAttribute("bevelled") == "true") {
    kind = 10;
  } else if (element.HasAttribute("linethickness") && is_zero_thickness(element.GetAttribute("linethickness"))) {
    kind = 52;
  } else if (!small_fraction_.IsNull() && element.GetDOMNode() == small_fraction_.GetDOMNode()) {
    kind = 7;  // set in text style, as TeX's tfrac
  }
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  auto* fraction = parent->AddChild(new CMlFraction(kind, -1));
  fraction->SetAttribute(styled);
  // A thick bar is the editor's bold one (its parts keep their own weight).
  if ((kind == 6 || kind == 7) && is_thick_bar(TrimBlanks(element.GetAttribute("linethickness")), EmPoints())) {
    fraction->Attribute().mode = 1;
    fraction->Attribute().style = (styled.style == -1 ? 0 : styled.style) | 2;
  }
  xml_node_list list = child_nodes_of(element);
  display_scope parts(*this, TextStyleHere());
  return ReadChildNode(list, styled, fraction->GetNumerator(), 1, 0) &&
         ReadChildNode(list, styled, fraction->GetDenominator(), 2, 0);
}

bool CMlMathML::ReadMRoot(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent,
                          bool square, bool right_to_left) {
  int32_t kind = square ? 11 : 12;
  if (right_to_left) kind += 50;
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  auto* root = parent->AddChild(new CMlRoot(kind));
  root->SetAttribute(styled);
  xml_node_list list = child_nodes_of(element);
  // A square root holds a row of any number of elements.
  if (square) return ReadRow(list, styled, root->GetRadicand(), false);
  if (!ReadChildNode(list, styled, root->GetRadicand(), 1, 0)) return false;
  script_position scripts(*this);
  return ReadChildNode(list, styled, root->GetIndex(), 2, 0);
}

bool CMlMathML::ReadMEnclose(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  std::string notation = element.GetAttribute("notation");
  CMlTemplate* node = nullptr;
  CMlTemplate* box = parent;
  if (notation == "longdiv") {
    auto* division = parent->AddChild(new CMlFraction(13, -1));
    node = division;
    box = division->GetNumerator();
  } else {
    const std::string words = notation_words(notation);
    for (const notation_row& row : k_notations) {
      if (words != row.words) continue;
      switch (row.node) {
        case enclosure::frame: {
          auto* frame = parent->AddChild(new CMlTempBox(row.kind));
          node = frame;
          box = frame->GetBox();
          break;
        }
        case enclosure::strike: {
          auto* strike = parent->AddChild(new CMlThrough(row.kind, -1));
          node = strike;
          box = strike->GetBox();
          break;
        }
        case enclosure::over_bar:
        case enclosure::under_bar: {
          auto* bar = parent->AddChild(new CMlUnderOver(row.node == enclosure::over_bar ? 46 : 45, row.kind));
          node = bar;
          box = bar->GetBox();
          break;
        }
        case enclosure::radical: {
          auto* root = parent->AddChild(new CMlRoot(row.kind));
          node = root;
          box = root->GetRadicand();
          break;
        }
      }
      break;
    }
    if (node == nullptr && !words.empty()) report_warning(notation, "The enclosure is not supported. Ignored.");
  }
  if (node != nullptr) node->SetAttribute(styled);
  return ReadRow(child_nodes_of(element), styled, box, false);
}
