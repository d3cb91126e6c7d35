/*
 * Recovers an equation from the text of an EPS file in two independent ways. The first strips the
 * line structure, cuts out one MathML element and restores lost blanks; the second finds MTEF data
 * in text form and hands it to import_mtef. Both build the result in a local string and store it
 * only on success, so a failed call leaves the caller's equation text untouched.
 */
#include "import/mtef/mathtype_eps.h"

#include <cstdint>
#include <utility>

#include "core/base/mybufferinputstream.h"
#include "import/mtef/mtef_import.h"
#include "import/mtef/mtef_text.h"

namespace {

constexpr std::string_view k_translator_marker = "MathType@Translator@5@5@MathML2";

// Joined forms left by removing the line breaks, and what they stood for. Only
// the first of each is mended, in this order.
constexpr std::pair<std::string_view, std::string_view> k_joined_forms[] = {
    {"<?xmlversion", "<?xml version"},
    {"mathdisplay='block'", "math display='block' "},
    {"annotationencoding", "annotation encoding"},
    {"mtablecolumnalign", "mtable columnalign"},
    {"mstyledisplaystyle", "mstyle displaystyle"},
    {"mfracbevelled", "mfrac bevelled"},
    {"mostretchy", "mo stretchy"},
    {"mtdcolumnalign", "mtd columnalign"},
    {"mtrcolumnalign", "mtr columnalign"},
    {"mtablegroupalign", "mtable groupalign"},
    {"mtablecolumnlines", "mtable columnlines"},
    {"mtablerowlines", "mtable rowlines"},
    {"mstylescriptlevel", "mstyle scriptlevel"},
    {"moveraccent", "mover accent"},
    {"munderaccent", "munder accent"},
    {"mspacedepth", "mspace depth"},
    {"mstylefontsize", "mstyle fontsize"},
    {"mpaddedwidth", "mpadded width"},
    {"mimathvariant", "mi mathvariant"},
};

// Dropping these rejoins text cut at the end of a comment line: "mtable", a line break and
// "%columnalign" become "mtablecolumnalign", which the table above mends.
bool is_dropped(char c) { return c == '\0' || c == '\n' || c == '\r' || c == '%'; }

}  // namespace

bool extract_mathtype_mathml(std::string_view bytes, std::string& mathml) {
  std::string joined;
  joined.reserve(bytes.size());
  for (char c : bytes) {
    if (!is_dropped(c)) joined += c;
  }
  const std::size_t marker = joined.find(k_translator_marker);
  if (marker == std::string::npos) return false;
  // Starting past the marker skips any "<math" that stands before it.
  const std::size_t open = joined.find("<math", marker + k_translator_marker.size());
  if (open == std::string::npos) return false;
  constexpr std::string_view close_tag = "</math>";
  const std::size_t close = joined.find(close_tag, open);
  if (close == std::string::npos) return false;
  // With open at 10 and close at 50, the 7 characters of the closing tag make the length 50 + 7 -
  // 10 = 47.
  std::string out = joined.substr(open, close + close_tag.size() - open);
  for (const auto& [joined_form, spaced_form] : k_joined_forms) {
    const std::size_t at = out.find(joined_form);
    if (at != std::string::npos) out.replace(at, joined_form.size(), spaced_form);
  }
  mathml = std::move(out);
  return true;
}

bool import_mathtype_eps_text(std::string_view postscript, std::string& native_text, std::string* refusal) {
  mybufferinputstream stream(postscript.data(), std::int32_t(postscript.size()));
  std::string text;
  if (!find_mtef_text(stream, text)) return false;
  std::string out;
  // An empty result counts as a failure too. The refusal text is set only on this path, not when
  // no MTEF text was found.
  if (!import_mtef(reinterpret_cast<const std::uint8_t*>(text.data()), std::int64_t(text.size()), 1, out) ||
      out.empty()) {
    if (refusal) *refusal = mtef_refusal_text();
    return false;
  }
  native_text = std::move(out);
  return true;
}
