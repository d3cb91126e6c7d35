/*
 * Gives a converter node its default behaviour and the style lookup that the writers share. A node
 * class overrides the operations it supports; the defaults here produce no output and report
 * success. Style is resolved upwards through the parent links: a node's own record is compared
 * with that of the nearest styled ancestor, and only the differences become markup. Parents must
 * therefore be set before a node is written.
 */
#include "convert/tree/nodes/CMlBase.h"

#include <bit>
#include <iterator>

#include "convert/tree/nodes/CMlTemplate.h"
#include "convert/tree/xml/markup_document.h"
#include "core/base/node_budget.h"
#include "platform/number_format.h"

using vq::platform::format_printf;

CMlBase::CMlBase(int32_t kind, bool composite) : kind_(kind), composite_(composite) {
  // When the budget is spent the constructor throws, so no node exists and its block goes back
  // through the class's operator delete.
  if (!node_budget_scope::take_node()) throw node_budget_spent();
}

bool CMlBase::GenerateMathML(markup_document&, markup_element&, uint8_t, uint8_t, const MathMLExportSettings&) {
  // True means "carry on", so a node without MathML of its own does not stop the conversion.
  return true;
}

void CMlBase::WriteVqf(const ImportSettings&, std::string&) {}

void CMlBase::PropagateScriptSize(int32_t& level, double script_size, const std::string& script_unit,
                                  double sub_size, const std::string& sub_unit) {
  // Level 1 is normal size and needs nothing. A size already set is kept, and a node of mode 0
  // goes on inheriting.
  if (level == 1 || attribute_.mode != 1 || attribute_.size != -1) return;
  if (level == 2) {
    attribute_.size = script_size;
    // Level 2 takes the script size; any level other than 1 or 2 takes the sub size.
    attribute_.size_unit = script_unit;
  } else {
    attribute_.size = sub_size;
    attribute_.size_unit = sub_unit;
  }
}

std::string CMlBase::GenerateLatex(const LatexExportSettings&) { return {}; }
std::string CMlBase::GenerateAsciiMath(const AsciiMathExportSettings&) { return {}; }
std::string CMlBase::GenerateQuery(const AsciiMathExportSettings&) { return {}; }
std::string CMlBase::GenerateMathSpeech(const SpeechExportSettings&) { return {}; }

void CMlBase::PropagateColor(uint32_t color, int32_t color_index, uint8_t apply) {
  if (apply != 1) return;
  attribute_.color = color;
  attribute_.color_index = color_index;
  // Without mode 1 the colour would have no effect, because CompareWithInherited reports no
  // difference for a node of mode 0.
  attribute_.mode = 1;
}

void CMlBase::DefaultFontStyle() {
  if (attribute_.style == -1) attribute_.style = 0;
}

bool CMlBase::ParentHasChildOfKind(int32_t kind) const {
  return parent_ != nullptr && parent_->HasChildOfKind(kind);
}

// Zero padding keeps six digits: 0xFF gives "#0000ff".
std::string CMlBase::GetColorText() const { return format_printf("#%06x", attribute_.color); }

std::string CMlBase::GetSizeText() const {
  // The nodes of a tree mostly share a few sizes (the equation's, its
  // scripts'): the last texts made are kept with the size (its bits: -0.0
  // writes otherwise than 0.0) and unit each says, the oldest replaced.
  struct size_text {
    uint64_t bits = 0;
    std::string unit;
    std::string text;
  };
  struct kept_texts {
    size_text texts[4];
    size_t next = 0;
  };
  // One cache per thread, so no lock is needed.
  thread_local kept_texts kept;
  const auto bits = std::bit_cast<uint64_t>(attribute_.size);
  for (const size_text& t : kept.texts) {
    // An empty text marks an unused slot. Without that test, size 0.0 with no unit would match a
    // fresh slot, whose bits are 0, and return an empty string.
    if (!t.text.empty() && t.bits == bits && t.unit == attribute_.size_unit) return t.text;
  }
  size_text& t = kept.texts[kept.next];
  kept.next = (kept.next + 1) % std::size(kept.texts);
  // Size 12 without a unit gives "12.0pt"; with "%" it gives "12.0%".
  t.text = attribute_.size_unit.empty() ? format_printf("%.1fpt", attribute_.size)
                                        : format_printf("%.1f%s", attribute_.size, attribute_.size_unit.c_str());
  t.bits = bits;
  t.unit = attribute_.size_unit;
  return t.text;
}

std::string CMlBase::GetVariantText() const {
  int32_t style = attribute_.style;
  // -1 has every bit set, so without this return an unset style would read as bold-italic.
  if (style < 0) return {};  // unset
  bool bold = (style & 2) != 0;
  bool italic = (style & 4) != 0;
  if (bold && italic) return "bold-italic";
  if (bold) return "bold";
  if (italic) return "italic";
  return {};
}

void CMlBase::AppendEntity(const std::string& entity, markup_document& doc, markup_element& parent) {
  if (entity == "?") {
    parent.AppendChild(doc.CreateTextNode("?"));
  } else if (entity.compare(0, 2, "#x") == 0) {
    // A numeric reference such as "#x3b1" becomes the text "&#x3b1;"; a name goes out as an entity
    // reference node.
    parent.AppendChild(doc.CreateTextNode("&" + entity + ";"));
  } else {
    parent.AppendChild(doc.CreateEntityReference(entity));
  }
}

void CMlBase::AppendNumberComment(const std::string& text, int32_t number, markup_document& doc,
                                  markup_element& parent) {
  parent.AppendChild(doc.CreateComment(text + " : " + format_printf("%d", number)));
}

markup_element CMlBase::OpenContentWrapper(markup_element& parent, uint8_t content, markup_document& doc) {
  if (content != 1) return parent;
  // Presentation markup standing where content is expected: an identifier
  // that holds it (an empty "apply" here would be invalid content).
  markup_element identifier = doc.CreateElement("ci");
  parent.AppendChild(identifier);
  return identifier;
}

markup_element CMlBase::OpenStyle(markup_element& parent, uint8_t content, markup_document& doc) const {
  markup_element target = OpenContentWrapper(parent, content, doc);
  bool color = false, size = false, style = false;
  CompareWithInherited(color, size, style, false);
  // A style difference alone opens no mstyle; mathvariant is written only beside a change of
  // colour or size.
  if (!color && !size) return target;
  markup_element mstyle = doc.CreateElement("mstyle");
  target.AppendChild(mstyle);
  if (color && attribute_.color != 0) mstyle.SetAttribute("mathcolor", GetColorText());
  if (size && attribute_.size > 0 && attribute_.size_unit != "%") mstyle.SetAttribute("mathsize", GetSizeText());
  std::string variant = GetVariantText();
  if (style && attribute_.style != 0 && !variant.empty()) mstyle.SetAttribute("mathvariant", variant);
  return mstyle;
}

const CMlAttribute& CMlBase::InheritedAttribute() const {
  // The walk starts at the parent, so the node's own record is never returned, and ancestors of
  // mode 0 are passed over.
  for (const CMlBase* node = parent_; node != nullptr; node = node->parent_) {
    if (node->attribute_.mode != 0) return node->attribute_;
  }
  // Static, because a reference to it is returned.
  static const CMlAttribute k_default;  // no styled ancestor (a root that inherits): the default record
  return k_default;
}

CMlAttribute CMlBase::GetInheritedAttribute() const { return InheritedAttribute(); }

void CMlBase::CompareWithInherited(bool& color, bool& size, bool& style, bool compare_variant) const {
  color = size = style = false;
  if (attribute_.mode == 0) return;
  const CMlAttribute& inherited = InheritedAttribute();
  color = attribute_.color != inherited.color;
  // An unset size never counts as a difference. The unit counts too: 12 points and 12 percent
  // differ.
  size = attribute_.size != -1 &&
         (attribute_.size != inherited.size || attribute_.size_unit != inherited.size_unit);
  // The LaTeX writer asks for the variant as well, since it picks the letter alphabet; OpenStyle
  // does not.
  style = attribute_.style != inherited.style || (compare_variant && attribute_.variant != inherited.variant);
}

double get_size_unit_factor(const std::string& unit) {
  if (unit == "em") return 220;
  if (unit == "ex") return 140;
  if (unit == "pt") return 50;
  if (unit == "in") return 0.7;
  if (unit == "mm") return 0.028;
  if (unit == "cm") return 0.0028;
  if (unit == "pc") return 4.17;
  return 1;
}
