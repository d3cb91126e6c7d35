// Fractions, radicals and enclosures.
#include "convert/readers/mathml/CMlMathML.h"
#include "convert/tree/nodes/CMlDecorations.h"
#include "convert/tree/nodes/CMlFraction.h"
#include "convert/tree/nodes/CMlRoot.h"

namespace {

enum class enclosure { frame, strike };

struct notation_row {
  const char* notation;
  enclosure node;
  int32_t kind;  // frame style, or strike glyph
};

// clang-format off
constexpr notation_row k_notations[] = {
    {"box", enclosure::frame, 0},
    {"left top", enclosure::frame, 1},     {"top left", enclosure::frame, 1},
    {"actuarial", enclosure::frame, 2},    {"top right", enclosure::frame, 2},   {"right top", enclosure::frame, 2},
    {"left bottom", enclosure::frame, 3},  {"bottom left", enclosure::frame, 3},
    {"right bottom", enclosure::frame, 4}, {"bottom right", enclosure::frame, 4},
    {"top bottom", enclosure::frame, 5},   {"bottom top", enclosure::frame, 5},
    {"circle", enclosure::frame, 7},
    {"roundedbox", enclosure::frame, 10},
    {"updiagonalstrike downdiagonalstrike", enclosure::strike, 37},
    {"downdiagonalstrike updiagonalstrike", enclosure::strike, 37},
    {"updiagonalstrike", enclosure::strike, 21},
    {"downdiagonalstrike", enclosure::strike, 36},
    {"horizontalstrike", enclosure::strike, 23},
    {"verticalstrike", enclosure::strike, 22},
};
// clang-format on

}  // namespace

bool CMlMathML::ReadMFrac(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  int32_t kind = 6;
  if (element.HasAttribute("bevelled") && element.GetAttribute("bevelled") == "true") {
    kind = 10;
  } else if (element.HasAttribute("linethickness") && element.GetAttribute("linethickness") == "0") {
    kind = 52;
  }
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  auto* fraction = parent->AddChild(new CMlFraction(kind, -1));
  fraction->SetAttribute(styled);
  xml_node_list list = child_nodes_of(element);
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
  if (!ReadChildNode(list, styled, root->GetRadicand(), 1, 0)) return false;
  return square || ReadChildNode(list, styled, root->GetIndex(), 2, 0);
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
    for (const notation_row& row : k_notations) {
      if (notation != row.notation) continue;
      if (row.node == enclosure::frame) {
        auto* frame = parent->AddChild(new CMlTempBox(row.kind));
        node = frame;
        box = frame->GetBox();
      } else {
        auto* strike = parent->AddChild(new CMlThrough(row.kind, -1));
        node = strike;
        box = strike->GetBox();
      }
      break;
    }
  }
  if (node != nullptr) node->SetAttribute(styled);
  return ReadNodeList(child_nodes_of(element), styled, box, 0, false);
}
