/*
 * Writes content between stretchy delimiters as MathML, native text, LaTeX, AsciiMath, query text
 * and speech. The fence kind decides which sides exist. Delimiters are kept as glyph codes, which
 * the native text writes as numbers and the other writers turn into text of their format. In
 * LaTeX, AsciiMath, query text and speech, an empty lookup result means there is no such
 * delimiter, and the fence gives way to the not-converted warning. The setters have to run before
 * a writer does.
 */
#include "convert/tree/nodes/CMlFence.h"

#include "convert/tree/nodes/node_warnings.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/code_point_lookup.h"
#include "convert/tree/xml/markup_document.h"
#include "platform/number_format.h"

namespace {

std::string mathml_delimiter(int32_t code, int entity_mode) {
  static const char* const k_plain[] = {"(", ")", "[", "]", "{", "}"};
  // Codes 3 to 8 index the six plain brackets, so code 5 picks entry 2, the opening square
  // bracket. The range test keeps the index inside the table.
  if (code >= 3 && code <= 8) return k_plain[code - 3];
  if (code == 22 || code == 57) return "|";
  // A glyph without a character is left out, with a warning: the rest of the
  // equation is still written.
  std::string entity = get_glyph_entity(code, entity_mode);
  if (entity != "?") return "&" + entity + ";";
  report_warning_number("The fence delimiter is not supported. Left out", code);
  return {};
}

}  // namespace

CMlFence::CMlFence(int32_t fence_kind, int32_t left_code, int32_t right_code)
    : CMlTemplate(cml_fence), fence_kind_(fence_kind), left_code_(left_code), right_code_(right_code) {
  content_ = AddChild(new CMlBox());
}

void CMlFence::SetLeftAttribute(const CMlAttribute& style) {
  left_style_ = style;
  // The flag, not the content of the style, tells WriteVqf that this side has its own; without it
  // the side takes the style of the fence.
  left_set_ = 1;
}

void CMlFence::SetRightAttribute(const CMlAttribute& style) {
  right_style_ = style;
  right_set_ = 1;
}

bool CMlFence::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                              const MathMLExportSettings& options) {
  std::string left = HasLeft() ? mathml_delimiter(left_code_, options.MathMLExpEntity) : std::string();
  std::string right = HasRight() ? mathml_delimiter(right_code_, options.MathMLExpEntity) : std::string();
  markup_element target = OpenStyle(parent, content, doc);
  markup_element fenced = doc.CreateElement("mfenced");
  target.AppendChild(fenced);
  // Both attributes are written even when empty: mfenced defaults to round parentheses, so leaving
  // one out would show a delimiter on a side that has none.
  fenced.SetAttribute("open", left);
  fenced.SetAttribute("close", right);
  return GenerateChildrenMathML(doc, fenced, 0, 1, options);
}

void CMlFence::WriteVqf(const ImportSettings& settings, std::string& out) {
  using vq::platform::format_int;
  std::string own = GenerateVqfAttribute(settings, 1, true);
  std::string left = left_set_ ? GenerateVqfAttributeFor(settings, left_style_, 0, true) : own;
  std::string right = right_set_ ? GenerateVqfAttributeFor(settings, right_style_, 0, true) : own;
  if (fence_kind_ < 0 || fence_kind_ > 2) {
    // No fence of its kind: nothing is written, the content is gone over all the same.
    (void)content_->GenerateVqf(settings);
    return;
  }
  out += "\\T";
  out += GenerateVqfTemplateAttribute(settings);
  out += '(';
  out += format_int(fence_kind_);
  // Alignment 5 keeps a fixed height; the others grow with the content.
  if (fixed_steps_ < 0) {
    out += ',';
    out += format_int(alignment_mode_);
  } else {
    // Zero steps are a fixed height too, since the test above is for a negative number. Kind 0
    // with 2 steps gives (0,5,2); with -1 steps and mode 3 it gives (0,3).
    out += ",5,";
    out += format_int(fixed_steps_);
  }
  out += "){";
  content_->WriteVqf(settings, out);
  auto delimiter = [&out](const std::string& style, int32_t code) {
    out += "\\V";
    out += style;
    out += '(';
    out += format_int(code);
    out += ')';
  };
  // The delimiters follow the content, left before right. Kind 2 skips the left one and kind 1 the
  // right one.
  if (fence_kind_ != 2) delimiter(left, left_code_);
  if (fence_kind_ != 1) delimiter(right, right_code_);
  out += '}';
}

std::string CMlFence::GenerateLatex(const LatexExportSettings& settings) {
  // LaTeX needs left and right in pairs, so a side the kind lacks becomes a dot, the invisible
  // delimiter. This also keeps it apart from the empty text of a delimiter without a LaTeX form.
  std::string left = HasLeft() ? fence_latex_text(left_code_, settings.LatexKind) : ".";
  std::string right = HasRight() ? fence_latex_text(right_code_, settings.LatexKind) : ".";
  if (left.empty() || right.empty()) return latex_not_converted("fence", settings);
  return ApplyLatexStyle("\\left" + left + WrapArgument(content_->GenerateLatex(settings), 1) + "\\right" + right,
                         settings);
}

std::string CMlFence::GenerateAsciiMath(const AsciiMathExportSettings& settings) {
  std::string left = fence_kind_ == 2 ? "{:" : fence_asciimath_text(left_code_);
  std::string right = fence_kind_ == 1 ? ":}" : fence_asciimath_text(right_code_);
  if (left.empty() || right.empty()) return warn_not_converted("fence");
  return left + content_->GenerateAsciiMath(settings) + right;
}

std::string CMlFence::GenerateQuery(const AsciiMathExportSettings& settings) {
  static const struct {
    int32_t left, right;
    const char* function;
  } k_functions[] = {{11, 12, "Floor["}, {13, 14, "Ceiling["}, {9, 10, "AngleBracket["}, {24, 24, "DoubleBracketingBar["}};
  for (const auto& f : k_functions) {
    // Pairs with a function name are matched on both codes before a bracket text is looked up: 13
    // and 14 give the Ceiling form.
    if (left_code_ == f.left && right_code_ == f.right) return f.function + content_->GenerateQuery(settings) + "]";
  }
  // A blank stands for the side the kind lacks, because empty text would be taken below as a
  // delimiter without a form.
  std::string left = fence_kind_ == 2 ? " " : fence_query_text(left_code_);
  std::string right = fence_kind_ == 1 ? " " : fence_query_text(right_code_);
  if (left.empty() || right.empty()) return warn_not_converted("fence");
  return left + content_->GenerateQuery(settings) + right;
}

std::string CMlFence::GenerateMathSpeech(const SpeechExportSettings& settings) {
  std::string left_part, right_part;
  if (HasLeft()) {
    std::string word = fence_speech_text(left_code_);
    // A side that exists but has no spoken word ends the whole fence with a warning, before the
    // content is spoken. A side the kind lacks is just skipped.
    if (word.empty()) return warn_not_converted("fence");
    left_part = SpaceSpeechWord(word, settings, 2);
  }
  if (HasRight()) {
    std::string word = fence_speech_text(right_code_);
    if (word.empty()) return warn_not_converted("fence");
    right_part = SpaceSpeechWord(word, settings, 1);
  }
  return SpaceSpeechWord("open", settings, 2) + left_part + content_->GenerateMathSpeech(settings) + right_part +
         speech_closing("close", settings);
}
