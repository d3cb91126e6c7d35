/*
 * Writes a radical in each output format from a radicand box and an index box. The kind given at
 * construction decides everything: Square() and Indexed() split it into roots without and with an
 * index, and a kind that is neither produces no output. The MathML writer can also add a content
 * form beside the visible one, built by two callbacks that write_parallel_markup receives.
 */
#include "convert/tree/nodes/CMlRoot.h"

#include "convert/tree/nodes/node_warnings.h"
#include "convert/tree/nodes/parallel_markup.h"
#include "convert/tree/xml/markup_document.h"
#include "platform/number_format.h"

CMlRoot::CMlRoot(int32_t kind) : kind_(kind) {
  // Both boxes exist for every kind, so no writer has to test for null; a square root just leaves
  // its index unwritten.
  radicand_ = AddChild(new CMlBox());
  index_ = AddChild(new CMlBox());
}

bool CMlRoot::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                             const MathMLExportSettings& options) {
  if (!Square() && !Indexed()) return true;
  // Takes its target as a parameter because it is called either on the parent directly or on an
  // element chosen by write_parallel_markup.
  auto presentation = [&](markup_element& into) {
    markup_element target = OpenStyle(into, content, doc);
    // The right-to-left kinds put the radical inside a row that carries the direction.
    if (kind_ == 61 || kind_ == 62) {
      markup_element row = doc.CreateElement("mrow");
      target.AppendChild(row);
      row.SetAttribute("dir", "rtl");
      target = row;
    }
    markup_element radical = doc.CreateElement(Square() ? "msqrt" : "mroot");
    target.AppendChild(radical);
    // In mroot the radicand comes first and the index second, the reverse of the LaTeX order.
    if (!WriteBox(radicand_, doc, radical, options)) return false;
    return Square() || WriteBox(index_, doc, radical, options);
  };
  if (options.MathMLExpContentMarkup == 0) return presentation(parent);
  return write_parallel_markup(doc, parent, presentation, [&](markup_element& annotation) {
    markup_element apply = doc.CreateElement("apply");
    annotation.AppendChild(apply);
    apply.AppendChild(doc.CreateElement("root"));
    // In content MathML a root without a degree means the square root, so the element is written
    // for indexed roots alone. It has to stand between the operator and the radicand.
    if (Indexed()) {
      markup_element degree = doc.CreateElement("degree");
      apply.AppendChild(degree);
      if (!index_->GenerateMathML(doc, degree, 1, 1, options)) return false;
    }
    return radicand_->GenerateMathML(doc, apply, 1, 1, options);
  });
}

void CMlRoot::WriteVqf(const ImportSettings& settings, std::string& out) {
  using vq::platform::format_int;
  if (!Square() && !Indexed()) return;
  out += "\\T";
  out += GenerateVqfTemplateAttribute(settings);
  out += '(';
  out += format_int(kind_);
  out += ", 0){";
  radicand_->WriteVqf(settings, out);
  if (Indexed()) index_->WriteVqf(settings, out);
  // Both right-to-left kinds give 62, so a root of kind 61 has 61 in its head and 62 here.
  int glyph = (kind_ == 61 || kind_ == 62) ? 62 : 0;
  out += "\\V";
  out += GenerateVqfAttribute(settings, 1, true);
  out += '(';
  out += format_int(glyph);
  out += ")}";
}

std::string CMlRoot::GenerateLatex(const LatexExportSettings& settings) {
  if (Square()) return ApplyLatexStyle("\\sqrt" + WrapArgument(radicand_->GenerateLatex(settings), 1), settings);
  if (Indexed()) {
    // The index goes first, as the optional argument of \sqrt.
    return ApplyLatexStyle("\\sqrt" + WrapArgument(index_->GenerateLatex(settings), 2) +
                               WrapArgument(radicand_->GenerateLatex(settings), 1),
                           settings);
  }
  return {};
}

std::string CMlRoot::GenerateAsciiMath(const AsciiMathExportSettings& settings) {
  std::string R = Parenthesize(radicand_->GenerateAsciiMath(settings));
  if (Square()) return "sqrt" + R;
  // AsciiMath's "root" takes the index before the radicand, so a cube root of x is root(3)(x).
  if (Indexed()) return "root" + Parenthesize(index_->GenerateAsciiMath(settings)) + R;
  return {};
}

// A root with an index becomes a power: index text " 3 " is trimmed and gives the exponent
// "^(1/3)".
std::string CMlRoot::GenerateQuery(const AsciiMathExportSettings& settings) {
  std::string R = Parenthesize(radicand_->GenerateQuery(settings));
  if (Square()) return "sqrt" + R;
  // The whole reciprocal is the exponent: "^1/3" would read as a division by 3.
  if (Indexed()) return R + "^(1/" + TrimBlanks(index_->GenerateQuery(settings)) + ")";
  return {};
}

std::string CMlRoot::GenerateMathSpeech(const SpeechExportSettings& settings) {
  auto W = [&](const char* word, int side) { return SpaceSpeechWord(word, settings, side); };
  std::string R = radicand_->GenerateMathSpeech(settings);
  if (Square()) return W("squareroot", 2) + R + speech_closing("end squareroot", settings);
  if (!Indexed()) return {};
  std::string I = index_->GenerateMathSpeech(settings);
  std::string body;
  // Just the exact texts "3" and "4" have words of their own; another index n is read out between
  // "root index" and "root".
  if (I == "3") {
    body = W("cuberoot", 2) + R;
  } else if (I == "4") {
    body = W("quadroot", 2) + R;
  } else {
    body = W("root index", 2) + I + W("root", 3) + R;
  }
  return body + speech_closing("end root", settings);
}
