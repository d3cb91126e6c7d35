/*
 * Exports a row of nodes, and the root equation, by collecting the children's text and deciding
 * what goes between and around the pieces. The query export walks the row once from left to right
 * and carries flags from one child to the next, so child order decides the result. The root adds
 * the outer frame a format needs: an mstyle element, a content block, or speech trimmed at its
 * end.
 */
#include "convert/tree/nodes/CMlBox.h"

#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlScript.h"
#include "convert/tree/settings/CMlLineString.h"
#include "convert/tree/xml/markup_document.h"

std::string CMlBox::GenerateLatex(const LatexExportSettings& settings) {
  return ApplyLatexStyle(CMlTemplate::GenerateLatex(settings), settings);
}

bool CMlBox::IsSingleCharacter() const {
  // The count is tested first, so an empty row answers false before GetChild(0) is reached.
  if (GetChildCount() != 1) return false;
  int32_t kind = GetChild(0)->GetKind();
  return kind == cml_character || kind == cml_symbol;
}

std::string CMlBox::GenerateQuery(const AsciiMathExportSettings& settings) {
  std::string result, body, condition;
  bool limit_mode = false;
  bool derivative = false;
  bool parenthesize_next = false;
  for (int i = 0; i < GetChildCount(); ++i) {
    CMlBase* child = GetChild(i);
    std::string item;
    if (child->GetKind() == cml_script) {
      // A limit script yields no item: it fills the condition, and while the flag holds, the
      // following items collect in body for the closing "limit ... as ..." text.
      limit_mode = static_cast<CMlScript*>(child)->GetLimitCondition(settings, condition);
      if (!limit_mode) item = child->GenerateQuery(settings);
    } else {
      item = child->GenerateQuery(settings);
    }
    // An empty item has nothing to wrap: the request waits for the next one.
    if (parenthesize_next && !item.empty()) {
      // After a logarithm with a base, "x" becomes "(x)", while an item that already opens with
      // "(" stays as it is.
      if (item[0] != '(') item = "(" + item + ")";
      parenthesize_next = false;
    }
    (limit_mode ? body : result) += item;
    if (child->GetKind() == cml_multi_script) {
      parenthesize_next = static_cast<CMlMultiScript*>(child)->IsLogWithBase(settings);
    } else if (child->GetKind() == cml_fraction && item == "D") {
      // The exported text is compared, so the fraction must come out as exactly "D". The bracket
      // is closed after the loop: outside a limit, "D" and then " x " give "D[ x ]".
      derivative = true;
      result += "[";
    } else if (child->GetKind() == cml_character && item == " log ") {
      parenthesize_next = true;
    }
  }
  if (limit_mode) {
    result += "limit " + body + " as " + condition;
  } else if (derivative) {
    result += "]";
  }
  return result;
}

bool CMlTopEquation::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t, uint8_t,
                                    const MathMLExportSettings& options) {
  markup_element mstyle = doc.CreateElement("mstyle");
  parent.AppendChild(mstyle);
  if (options.MathMLImpMinimizeAttr == 0) {
    std::string variant = GetVariantText();
    if (Attribute().style != 0 && !variant.empty()) mstyle.SetAttribute("mathvariant", variant);
    mstyle.SetAttribute("mathsize", GetSizeText());
  }
  if (Attribute().color != 0) mstyle.SetAttribute("mathcolor", GetColorText());
  // The children start from zero for both flags, whatever the caller passed.
  return CMlTemplate::GenerateMathML(doc, mstyle, 0, 0, options);
}

void CMlTopEquation::WriteVqf(const ImportSettings& settings, std::string& out) {
  // A box or a pile alone is the equation itself; anything else, a pile among
  // other elements included, stands in the top box.
  const bool alone = GetChildCount() == 1 &&
                     (GetChild(0)->GetKind() == cml_box || GetChild(0)->GetKind() == cml_multi_line);
  const bool boxed = GetChildCount() > 0 && !alone;
  out += "\\CONTENT\n{\n";
  if (boxed) out += "\\B{";
  for (int i = 0; i < GetChildCount(); ++i) GetChild(i)->WriteVqf(settings, out);
  if (boxed) out += '}';
  out += "\n}\n";
}

std::string CMlTopEquation::GenerateMathSpeech(const SpeechExportSettings& settings) {
  std::string text;
  for (int i = 0; i < GetChildCount(); ++i) {
    std::string word = GetChild(i)->GenerateMathSpeech(settings);
    if (word.empty()) continue;
    if (!text.empty()) text += ' ';
    text += word;
  }
  if (settings.MathSpeechAllEndClause == 0) {
    while (!text.empty() && text.back() == ',') text.pop_back();
  } else if (settings.MathSpeechEndClause == 0) {
    // With "-" as the joiner, "x end-root" has p = 2 and no blank after the clause, so it is cut
    // to "x". The size test must come before text[p + 3] is read.
    size_t p = text.rfind("end");
    std::string joiner = GetSpeechJoiner(settings);
    if (p != std::string::npos && p >= 2 && text[p - 1] == ' ' && p + 4 < text.size() && text[p + 3] == joiner[0] &&
        text.find(' ', p + 4) == std::string::npos) {
      text.resize(p - 1);
    }
  }
  return text;
}
