#include "convert/tree/nodes/CMlTemplate.h"

#include <cctype>

#include "convert/tree/nodes/CMlCharacter.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/xml/markup_document.h"

CMlTemplate::~CMlTemplate() {
  for (CMlBase* child : children_) delete child;
  children_.clear();
}

void CMlTemplate::AdoptChild(CMlBase* node) {
  if (node == nullptr) return;
  node->SetParent(this);
  // Room for a few at once: a row grown one child at a time was reallocated
  // at its second, third and fifth child.
  if (children_.capacity() == 0) children_.reserve(4);
  children_.push_back(node);
}

CMlBase* CMlTemplate::GetChild(int index) const {
  if (index < 0 || index >= GetChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

CMlBase* CMlTemplate::RemoveLastChild() {
  if (children_.empty()) return nullptr;
  CMlBase* last = children_.back();
  children_.pop_back();
  return last;
}

void CMlTemplate::ClearChildren() { children_.clear(); }

bool CMlTemplate::HasChildOfKind(int32_t kind) const {
  for (const CMlBase* child : children_) {
    if (child->GetKind() == kind) return true;
  }
  return false;
}

bool CMlTemplate::GenerateChildrenMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                                         const MathMLExportSettings& options) {
  for (CMlBase* child : children_) {
    if (!child->GenerateMathML(doc, parent, content, row, options)) return false;
  }
  return true;
}

bool CMlTemplate::WriteBox(CMlBase* box, markup_document& doc, markup_element& parent,
                           const MathMLExportSettings& options, uint8_t row) {
  return box == nullptr || box->GenerateMathML(doc, parent, 0, row, options);
}

bool CMlTemplate::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                                 const MathMLExportSettings& options) {
  if (children_.empty()) {
    markup_element target = OpenContentWrapper(parent, content, doc);
    target.AppendChild(doc.CreateElement("mspace"));
    return true;
  }
  if (content == 1) {
    // A lone character or symbol is a content token of its own; anything
    // else is presentation held by an identifier.
    const int32_t kind = children_[0]->GetKind();
    if (children_.size() == 1 && (kind == cml_character || kind == cml_symbol)) {
      return children_[0]->GenerateMathML(doc, parent, 1, 0, options);
    }
    markup_element identifier = OpenContentWrapper(parent, 1, doc);
    return GenerateMathML(doc, identifier, 0, 1, options);
  }
  markup_element target = parent;
  if (row == 1 && children_.size() > 1) {
    target = doc.CreateElement("mrow");
    parent.AppendChild(target);
  }
  return GenerateChildrenMathML(doc, target, content, row, options);
}

void CMlTemplate::WriteVqf(const ImportSettings& settings, std::string& out) {
  // A box alone is written as it stands, in its own "\B{...}".
  const bool boxed = !(children_.size() == 1 && children_[0]->GetKind() == cml_box);
  if (boxed) out += "\\B{";
  for (CMlBase* child : children_) child->WriteVqf(settings, out);
  if (boxed) out += '}';
}

void CMlTemplate::PropagateScriptSize(int32_t& level, double script_size, const std::string& script_unit,
                                      double sub_size, const std::string& sub_unit) {
  for (CMlBase* child : children_) child->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
}

std::string CMlTemplate::GenerateLatex(const LatexExportSettings& settings) {
  std::string text;
  for (size_t i = 0; i < children_.size(); ++i) {
    if (IsSpaceTeXMakes(i)) continue;
    text += children_[i]->GenerateLatex(settings);
  }
  return text;
}

namespace {
// The thin space of the editor's palette (a sixth of an em), which the LaTeX
// import also writes where TeX sets one after a function name.
constexpr int32_t k_palette_thin_space = 2;
}  // namespace

bool CMlTemplate::IsSpaceTeXMakes(size_t index) const {
  // TeX sets a thin space between a function name and a letter or digit
  // after it: the one the row holds there would be a second.
  if (index == 0 || index + 1 >= children_.size()) return false;
  const CMlBase* space = children_[index];
  if (space->GetKind() != cml_space || static_cast<const CMlSpace*>(space)->GetSpaceKind() != k_palette_thin_space) {
    return false;
  }
  const CMlBase* before = children_[index - 1];
  const CMlBase* after = children_[index + 1];
  if (before->GetKind() != cml_character || !static_cast<const CMlCharacter*>(before)->WritesFunctionCommand()) {
    return false;
  }
  if (after->GetKind() != cml_character) return false;
  const std::string& next = static_cast<const CMlCharacter*>(after)->GetText();
  return !next.empty() && std::isalnum(static_cast<unsigned char>(next[0])) != 0;
}

std::string CMlTemplate::GenerateAsciiMath(const AsciiMathExportSettings& settings) {
  std::string text;
  for (CMlBase* child : children_) text += child->GenerateAsciiMath(settings);
  return text;
}

std::string CMlTemplate::GenerateQuery(const AsciiMathExportSettings& settings) {
  std::string text;
  for (CMlBase* child : children_) text += child->GenerateQuery(settings);
  return text;
}

std::string CMlTemplate::GenerateMathSpeech(const SpeechExportSettings& settings) {
  std::string text;
  int previous = 0;  // kind of the last character run: 2 letters, 1 digits, 0 other
  for (CMlBase* child : children_) {
    if (child->GetKind() == cml_character) {
      int kind = 0;
      std::string word = static_cast<CMlCharacter*>(child)->GenerateCharacterSpeech(settings, kind);
      if (word.empty()) continue;
      bool joined = (settings.MathSpeechReadByWord == 1 && previous == 2 && kind == 2) ||
                    (settings.MathSpeechReadByWholeNumber == 1 && previous == 1 && kind == 1);
      if (!text.empty() && !joined) text += ' ';
      text += word;
      previous = kind;
      continue;
    }
    previous = 0;
    std::string word = child->GenerateMathSpeech(settings);
    if (word.empty()) continue;
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

void CMlTemplate::PropagateColor(uint32_t color, int32_t color_index, uint8_t apply) {
  // A template takes the colour too: its own strokes (a fraction's bar, a
  // root's sign) are drawn in it.
  if (apply == 1 && GetKind() != cml_box) {
    CMlBase::PropagateColor(color, color_index, apply);
    // A stroke of no style of its own: a style 0 would leave the colour unwritten.
    if (Attribute().style == 0) Attribute().style = -1;
  }
  for (CMlBase* child : children_) child->PropagateColor(color, color_index, apply);
}

void CMlTemplate::DefaultFontStyle() {
  for (CMlBase* child : children_) child->DefaultFontStyle();
}
