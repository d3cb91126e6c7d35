/*
 * Holds a pile of lines and writes it as MathML, native text, LaTeX, AsciiMath, query text or
 * speech. The writers walk lines_, a list of pointers beside the child list, so the two must
 * agree: the constructor fills both, and children added later count as lines after RebuildLines.
 * Whether the pile is the whole equation or nested decides the AsciiMath and speech forms. For
 * aligned piles the LaTeX writer passes each line through append_aligned_latex, which turns
 * alignment marks into column breaks and reports the number of columns.
 */
#include "convert/tree/nodes/CMlMultiLine.h"

#include <algorithm>

#include "convert/tree/xml/markup_document.h"
#include "platform/number_format.h"

using vq::platform::format_int;
using vq::platform::format_printf;

// "{piece} & " for each piece before a mark, then "{rest}" unless the line
// ended at a mark. Only a mark at the line's top level cuts (inside a group or
// an environment a "&" would break the LaTeX).
int append_aligned_latex(const std::string& line, std::string& out) {
  // An empty line adds nothing and counts as 0 columns; the caller's maximum starts at 1, so the
  // column count never drops to 0.
  if (line.empty()) return 0;
  std::vector<std::string> pieces(1);
  int depth = 0;
  int environments = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    // The mark byte is never copied here: at top level it starts a new piece, deeper down it just
    // disappears. A mark between "a" and "=b" gives "{a} & {=b}" and a result of 2.
    if (c == k_latex_alignment_mark) {
      if (depth == 0 && environments == 0) pieces.emplace_back();
      continue;
    }
    // A backslash is copied together with the character after it, so "\{" and "\}" do not change
    // the depth, and the second backslash of a "\\" row break cannot be taken for the start of
    // "\begin{". The braces of "\begin{...}" itself are still counted, as they balance.
    if (c == '\\' && i + 1 < line.size()) {
      if (line.compare(i, 7, "\\begin{") == 0) ++environments;
      if (line.compare(i, 5, "\\end{") == 0 && environments > 0) --environments;
      pieces.back() += line.substr(i, 2);
      ++i;
      continue;
    }
    if (c == '{') ++depth;
    if (c == '}' && depth > 0) --depth;
    pieces.back() += c;
  }
  // A line that ends at a mark has an empty last piece. It writes no "{}", but it still counts:
  // "a" and a mark give "{a} & " and 2 columns.
  for (size_t k = 0; k < pieces.size(); ++k) {
    if (k + 1 < pieces.size()) {
      out += "{" + pieces[k] + "} & ";
    } else if (!pieces[k].empty()) {
      out += "{" + pieces[k] + "}";
    }
  }
  return static_cast<int>(pieces.size());
}

CMlMultiLine::CMlMultiLine(int32_t horizontal_alignment, int32_t vertical_alignment, int32_t line_count)
    : CMlTemplate(cml_multi_line), horizontal_(horizontal_alignment), vertical_(vertical_alignment) {
  // A count of zero or less makes a pile without lines.
  for (int32_t i = 0; i < line_count; ++i) lines_.push_back(AddChild(new CMlBox()));
}

// Drops the pointers; clearing a list of raw pointers destroys no box.
CMlMultiLine::~CMlMultiLine() { lines_.clear(); }

// Takes all children in their order, including the boxes the constructor made. Until this runs, a
// child added from outside is absent from GetLineCount and from the output.
void CMlMultiLine::RebuildLines() {
  lines_.clear();
  for (int i = 0; i < GetChildCount(); ++i) lines_.push_back(GetChild(i));
}

CMlBase* CMlMultiLine::GetLine(int32_t index) const {
  if (index < 0 || index >= GetLineCount()) return nullptr;
  return lines_[static_cast<size_t>(index)];
}

// A pile without a parent counts as nested.
bool CMlMultiLine::TopLevel() const { return GetParent() != nullptr && GetParent()->GetKind() == cml_top_equation; }

bool CMlMultiLine::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                                  const MathMLExportSettings& options) {
  markup_element target = OpenContentWrapper(parent, content, doc);
  markup_element table = doc.CreateElement("mtable");
  target.AppendChild(table);
  for (CMlBase* line : lines_) {
    markup_element tr = doc.CreateElement("mtr");
    table.AppendChild(tr);
    markup_element td = doc.CreateElement("mtd");
    tr.AppendChild(td);
    // Alignments other than 0 and 2 write no attribute, which leaves MathML's default, centred
    // cells. The vertical values work the same way with 1 and 2.
    if (horizontal_ == 0) td.SetAttribute("columnalign", "left");
    if (horizontal_ == 2) td.SetAttribute("columnalign", "right");
    if (vertical_ == 1) td.SetAttribute("rowalign", "top");
    if (vertical_ == 2) td.SetAttribute("rowalign", "bottom");
    if (GetAlignmentFlag()) td.AppendChild(doc.CreateElement("maligngroup"));
    // A line that fails stops the table at once; the rows appended so far stay in the document.
    if (!line->GenerateMathML(doc, td, 0, 0, options)) return false;
    if (GetAlignmentFlag()) td.AppendChild(doc.CreateElement("maligngroup"));
  }
  return true;
}

void CMlMultiLine::WriteVqf(const ImportSettings& settings, std::string& out) {
  // The line alignment first, as the native readers take it.
  out += "\\M(";
  out += format_int(horizontal_);
  out += ',';
  out += format_int(vertical_);
  out += "){";
  // Nothing is written between lines, so the text of each line has to show where it ends.
  for (CMlBase* line : lines_) line->WriteVqf(settings, out);
  out += '}';
}

std::string CMlMultiLine::GenerateLatex(const LatexExportSettings& settings) {
  int mode = settings.LatexKind;
  const std::string& le = settings.LineEnd;
  std::string body;
  int columns = 1;
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::string line = lines_[i]->GenerateLatex(settings);
    if (GetAlignmentFlag()) {
      // The widest line sets the count, since the array form below needs one column letter for
      // each column used.
      columns = std::max(columns, append_aligned_latex(line, body));
    } else {
      // The gathered environment centres its rows, so a stretch of \hfill on one side pushes the
      // line to the other: before it for right, after it for left. In align, a leading "&" puts
      // the line in the left-set column.
      if (mode == 1 && horizontal_ == 2) body += " \\hfill";
      if (mode == 2 && horizontal_ == 0) body += "& ";
      body += "{" + line + "}";
      if (mode == 1 && horizontal_ == 0) body += " \\hfill";
    }
    if (i + 1 < lines_.size()) body += "\\\\" + le;
  }
  if (mode == 1) {
    const char* env = GetAlignmentFlag() ? "aligned" : "gathered";
    return std::string("\\begin{") + env + "}" + le + body + le + "\\end{" + env + "}";
  }
  if (mode == 2) return "\\begin{align}" + le + body + le + "\\end{align}";
  char letter = horizontal_ == 0 ? 'l' : horizontal_ == 2 ? 'r' : 'c';
  // One letter per column: three columns with alignment 1 give "ccc", and the aligned case below
  // turns that into "rlr".
  std::string spec(static_cast<size_t>(columns), letter);
  // Lines lined up at their relations and marks set their columns as an
  // aligned environment does: right, left, right ...
  if (GetAlignmentFlag() && (horizontal_ == k_align_at_relations || horizontal_ == 4)) {
    for (size_t i = 0; i < spec.size(); ++i) spec[i] = i % 2 == 0 ? 'r' : 'l';
  }
  return "\\begin{array}{" + spec + "}" + le + body + le + "\\end{array}";
}

std::string CMlMultiLine::GenerateAsciiMath(const AsciiMathExportSettings& settings) {
  std::string text;
  // A whole equation of lines written between delimiters ends one piece and
  // opens the next at every line. Without such delimiters the lines would run
  // together: they are stacked as a nested pile is.
  if (TopLevel() && (settings.AsciiMathDelimiter == 1 || settings.AsciiMathDelimiter == 2)) {
    // Just the inner delimiters are written, so two lines a and b give a, a closing and an opening
    // delimiter, then b. The outermost pair has to come from the caller.
    const char* separator = settings.AsciiMathDelimiter == 1 ? "`\n\n`" : "endamath\n\namath";
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (i > 0) text += separator;
      text += lines_[i]->GenerateAsciiMath(settings);
    }
    return text;
  }
  // Nested lines a and b become "{:(a),(b):}"; the invisible brackets keep the stack together
  // without showing a delimiter.
  text = "{:";
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) text += ",";
    text += "(" + lines_[i]->GenerateAsciiMath(settings) + ")";
  }
  return text + ":}";
}

std::string CMlMultiLine::GenerateQuery(const AsciiMathExportSettings& settings) {
  std::string text;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) text += ",";
    text += lines_[i]->GenerateQuery(settings);
  }
  return text;
}

std::string CMlMultiLine::GenerateMathSpeech(const SpeechExportSettings& settings) {
  std::string text;
  if (TopLevel()) {
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (i > 0) text += SpaceSpeechWord("newline", settings, 3) + "\n";
      text += lines_[i]->GenerateMathSpeech(settings);
    }
    return text;
  }
  // A nested pile is read as a table of one column. Two lines open with "table 2 by 1", and each
  // line follows its own "row 1 column 1", counted from 1.
  text = format_printf("%s %d %s 1", "table", GetLineCount(), "by");
  for (size_t i = 0; i < lines_.size(); ++i) {
    text += format_printf(" %s %d %s 1 ", "row", static_cast<int>(i + 1), "column");
    text += lines_[i]->GenerateMathSpeech(settings);
  }
  return text + (settings.MathSpeechAllEndClause == 1 ? SpaceSpeechWord("end table", settings, 1) : ",");
}
