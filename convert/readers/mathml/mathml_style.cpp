// Style attributes and the elements that only restyle their children (mstyle,
// merror, mphantom).
#include <algorithm>
#include <cstdlib>

#include "convert/readers/mathml/CMlMathML.h"
#include "convert/readers/mathml/mathml_colors.h"
#include "convert/readers/mathml/mathml_spaces.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlPreference.h"

uint32_t CMlMathML::ParseColor(const std::string& text) {
  uint32_t value = 0;
  return parse_mathml_color(text, value) ? value : 0;
}

void CMlMathML::ParseSize(const std::string& text, CMlAttribute& attribute) {
  size_t end = 0;
  while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.')) ++end;
  std::string number = text.substr(0, end);
  double value = number.empty() ? 0 : std::strtod(number.c_str(), nullptr);
  std::string unit = text.substr(end);
  // Percentages and ems are of the size around the element; lengths of a page
  // become points, the unit the native text writes a size in.
  const double around = attribute.size > 0 ? attribute.size : 12.0;
  const std::optional<mathml_unit> length = mathml_length_unit(unit);
  if (unit == "%") {
    attribute.size = value / 100.0 * around;
  } else if (length && length->of_em) {
    attribute.size = value * length->factor * around;
  } else if (length) {
    attribute.size = value * length->factor;
    attribute.size_unit = "pt";
  } else {
    attribute.size = value;
    attribute.size_unit = unit;
  }
  // Sizes far past any page, or too small to see, are brought to the nearest
  // size the native text writes as a plain number: "1e+86" or "1e-05" there
  // would make the converted equation unreadable.
  constexpr double k_largest = 999.0, k_smallest = 0.001;
  attribute.size = attribute.size < k_smallest ? 0.0 : std::min(attribute.size, k_largest);
}

void CMlMathML::ReadStyleAttributes(const CMlXMLNode& element, CMlAttribute& attribute) {
  std::string variant = element.GetAttribute("mathvariant");
  if (variant == "bold-italic" || variant == "sans-serif-bold-italic") {
    attribute.style = 6;
  } else if (variant == "bold" || variant == "bold-fraktur" || variant == "bold-script" ||
             variant == "bold-sans-serif") {
    attribute.style = 2;
  } else if (variant == "italic" || variant == "sans-serif-italic") {
    attribute.style = 4;
  } else if (variant == "normal") {
    attribute.style = 0;
  }

  std::string size = element.GetAttribute("mathsize");
  if (!size.empty()) ParseSize(size, attribute);

  // A value that names no colour leaves the colour as it was, and says so;
  // so does a colour that only showed on the background left out.
  auto apply_color = [&](const char* name, const std::string& value) {
    uint32_t rgb = 0;
    if (!parse_mathml_color(value, rgb)) {
      report_warning(std::string(name) + "=\"" + value + "\"", k_attribute_ignored);
      return;
    }
    if (background_left_out_ && vanishes_on_paper(rgb)) {
      report_warning(std::string(name) + "=\"" + value + "\"", k_colour_unseen);
      return;
    }
    attribute.color = rgb;
    attribute.color_index = GetPreference()->FindOrAddColor(rgb, 1, Platform());
  };
  std::string color = element.GetAttribute("mathcolor");
  if (!color.empty()) apply_color("mathcolor", color);

  std::string font_size = element.GetAttribute("fontsize");
  if (!font_size.empty()) ParseSize(font_size, attribute);

  // The older weight and slant each change their own bit: "normal" takes it
  // away, so an upright or light letter is one without a mathvariant too.
  const std::string weight = element.GetAttribute("fontweight");
  const std::string slant = element.GetAttribute("fontstyle");
  auto set_bit = [&](int32_t bit, bool on) {
    if (attribute.style == -1 && !on) return;  // nothing set yet to take away
    attribute.style = on ? (attribute.style == -1 ? 0 : attribute.style) | bit : attribute.style & ~bit;
  };
  if (weight == "bold" || weight == "normal") set_bit(2, weight == "bold");
  if (slant == "italic" || slant == "normal") {
    if (slant == "normal" && attribute.style == -1) attribute.style = 0;
    set_bit(4, slant == "italic");
  }

  std::string old_color = element.GetAttribute("color");
  if (!old_color.empty()) apply_color("color", old_color);

  std::string family = element.GetAttribute("fontfamily");
  if (!family.empty()) attribute.font_name = family;
}

scoped_value<bool> CMlMathML::NoteBackground(const CMlXMLNode& element) {
  // An equation has no background colour of its own: the content is kept,
  // the background is named as left out, whichever element carries it. A
  // space of no width has none to lose (KaTeX's strut in "\vdots").
  if (element.GetNodeName() == "mspace") {
    double width = 0;
    const std::string given = element.GetAttribute("width");
    if (given.empty() || (mathml_length_in_em(given, 12.0, width) && width == 0)) {
      return {background_left_out_, background_left_out_};
    }
  }
  bool left_out = false;
  for (const char* name : {"mathbackground", "background"}) {
    const std::string background = element.GetAttribute(name);
    if (!background.empty() && background != "transparent") {
      report_warning(std::string(name) + "=\"" + background + "\"", k_attribute_ignored);
      left_out = true;
    }
  }
  return {background_left_out_, background_left_out_ || left_out};
}

bool CMlMathML::ReadMStyle(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  // What the mstyle sets holds for what is inside it, and no further.
  struct restore {
    CMlMathML& reader;
    std::string variant, weight, slant;
    ~restore() {
      reader.inherited_variant_ = variant;
      reader.inherited_weight_ = weight;
      reader.inherited_slant_ = slant;
    }
  } saved{*this, inherited_variant_, inherited_weight_, inherited_slant_};
  const std::string variant = element.GetAttribute("mathvariant");
  if (!variant.empty()) inherited_variant_ = variant;
  if (element.HasAttribute("fontweight")) inherited_weight_ = element.GetAttribute("fontweight");
  if (element.HasAttribute("fontstyle")) inherited_slant_ = element.GetAttribute("fontstyle");
  // A fraction that an mstyle sets alone in text style ("\tfrac") is the small
  // fraction. Producers wrap every table cell and the parts of a continued
  // fraction in such an mstyle as well; those keep their fractions.
  if (element.GetAttribute("displaystyle") == "false" && element.GetParentNode().GetNodeName() != "mtd") {
    CMlXMLNode only = element;
    for (;;) {
      xml_node_list children = child_nodes_of(only);
      if (CountElementNodes(children, 0) != 1 || !GetElementNode(children, 1, 0, only)) break;
      const std::string name = only.GetNodeName();
      if (name == "mfrac") {
        small_fraction_ = only;
        break;
      }
      if (name != "mrow") break;
    }
  }
  ApplyScriptLevel(element.GetAttribute("scriptlevel"), styled);
  return ReadChildren(element, styled, parent);
}

void CMlMathML::ApplyScriptLevel(const std::string& level, CMlAttribute& attribute) const {
  // Inside scripts and limits the editor sizes the boxes itself.
  if (script_positions_ > 0 || level.empty()) return;
  // Absolute levels only: a relative one ("+1") steps within a construct.
  int32_t index = 0;
  if (level == "1") index = 1;
  if (level == "2") index = 2;
  if (index == 0) return;
  double full = 0, scaled = 0;
  std::string full_unit, unit;
  if (!GetPreference()->GetFontSize(0, full, full_unit) || !GetPreference()->GetFontSize(index, scaled, unit)) return;
  attribute.mode = 1;
  attribute.size = unit == "%" ? full * scaled / 100.0 : scaled;
  attribute.size_unit = full_unit;
}

bool CMlMathML::ReadMError(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  // The native text carries the colour by its index, so the index follows.
  CMlAttribute red = attribute;
  red.color = 0xFF0000;
  red.color_index = GetPreference()->FindOrAddColor(0xFF0000, 1, Platform());
  return ReadChildren(element, red, parent);
}

bool CMlMathML::ReadMPhantom(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  CMlAttribute hidden = attribute;
  ReadStyleAttributes(element, hidden);
  hidden.color = 0xFFFFFF;
  hidden.color_index = GetPreference()->FindOrAddColor(0xFFFFFF, 1, Platform());
  return ReadChildren(element, hidden, parent);
}
