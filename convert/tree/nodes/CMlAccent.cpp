#include "convert/tree/nodes/CMlAccent.h"

#include "convert/tree/nodes/CMlCharacter.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/node_warnings.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/code_point_lookup.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "convert/tree/xml/markup_document.h"
#include "platform/number_format.h"

namespace {

constexpr int32_t k_reversed_prime_symbol = 110;  // U+2035
constexpr int32_t k_ring_code = 20;                // U+02DA
constexpr int32_t k_degree_code = 21;              // U+00B0

// What a format writes for an accent: text pieces around the base, or a
// warning word. An empty row ("", "", nullptr) writes nothing.
struct accent_form {
  const char* before;
  const char* after;
  const char* warning;  // non-null: not converted, with this message
};

constexpr accent_form warn(const char* message) { return {"", "", message}; }

// Whether the editor keeps an accent written over the base as the base's
// own: the base is one character, which carries it, or one template, which
// the editor puts into an accent template. Over anything more the accent
// would sit on the first character alone.
bool hangs_on_base(const CMlBox& base) {
  if (base.GetChildCount() != 1) return false;
  const CMlBase* only = base.GetChild(0);
  if (const auto* c = dynamic_cast<const CMlCharacter*>(only))
    return c->GetText().size() <= (c->GetWordFlag() == 1 ? 2u : 1u);
  if (only->GetKind() == cml_symbol || dynamic_cast<const CMlUnicode*>(only) != nullptr) return true;
  return only->GetKind() != cml_box && dynamic_cast<const CMlTemplate*>(only) != nullptr;
}

// The accent template that spans a base for an accent of this kind, as the
// editor's palette picks it: before, after, else above.
int32_t accent_template_of(int32_t accent_kind) { return accent_kind == 0 ? 48 : accent_kind == 1 ? 50 : 49; }

struct upper_row {
  int32_t code;
  accent_form latex, asciimath, query;
  const char* speech;  // word after " over " ("" none); "vector" and warnings are special
  const char* speech_warning;
};

// clang-format off
constexpr upper_row k_upper[] = {
    {2, {"\\bar", "", nullptr}, {"bar", "", nullptr}, warn("special upper accent"), "bar", nullptr},
    {3, {"\\vec", "", nullptr}, {"vec", "", nullptr}, {"OverScript[", ",\\[RightArrow]]", nullptr}, "", nullptr},
    {4, {"\\tilde", "", nullptr}, warn("special upper accent"), {"OverScript[", ",\\[Thide]]", nullptr}, "tilde", nullptr},
    {8, {"\\dot", "", nullptr}, {"dot", "", nullptr}, {"OverScript[", ",\\[Bullet]]", nullptr}, "dot", nullptr},
    {9, {"\\ddot", "", nullptr}, {"ddot", "", nullptr}, warn("special upper accent"), "double dot", nullptr},
    {10, {"\\dddot", "", nullptr}, {"dddot", "", nullptr}, warn("special upper accent"), "triple dot", nullptr},
    {11, {"\\check", "", nullptr}, warn("check"), warn("special upper accent"), nullptr, "check"},
    {12, {"\\hat", "", nullptr}, {"hat", "", nullptr}, {"OverScript[", ",\\[Wedge]]", nullptr}, "hat", nullptr},
    {13, {"\\breve", "", nullptr}, warn("brave"), warn("special upper accent"), nullptr, "brave"},
    {14, {"\\acute", "", nullptr}, warn("acute"), {"OverScript[", ",']", nullptr}, nullptr, "acute"},
    {16, {"\\grave", "", nullptr}, warn("grave"), warn("special upper accent"), nullptr, "grave"},
    {19, warn("upper hacute accent"), warn("upper hacute accent"), {"OverScript[", ",\"]", nullptr}, nullptr,
     "upper hacute accent"},
    {20, warn("upper circle accent"), warn("upper circle accent"), {"OverScript[", ",degree]", nullptr}, "degree",
     nullptr},
    {25, warn("frawn"), warn("frawn"), warn("special upper accent"), nullptr, "frawn"},
    {26, warn("special upper accent"), warn("special upper accent"), {"OverScript[", ",\\[LeftRightArrow]]", nullptr},
     nullptr, "special upper accent"},
    {27, warn("special upper accent"), warn("special upper accent"), {"OverScript[", ",\\[LeftArrow]]", nullptr},
     nullptr, "special upper accent"},
    {28, warn("special upper accent"), warn("special upper accent"), {"OverScript[", ",\\[RightVector]]", nullptr},
     nullptr, "special upper accent"},
    {29, warn("special upper accent"), warn("special upper accent"), {"OverScript[", ",\\[LeftVector]]", nullptr},
     nullptr, "special upper accent"},
};

struct right_row {
  int32_t code;
  const char* latex_before;  // before {B}
  const char* latex_after;   // after {B}
  const char* latex_left;    // before {B} when the accent stands before the base
  const char* asciimath;     // after B; null: warning "degree"
  const char* query;         // after B
  const char* speech;        // after B, side 1
};
constexpr right_row k_right[] = {
    // "\prime" after a base is a full-size prime on the baseline; "'" is the
    // raised prime of math mode. No package defines a double or triple prime
    // command: the primes of plain math mode.
    {5, "", "'", "{}^{\\prime}", "'", "'", "prime"},
    {6, "", "''", "{}^{\\prime\\prime}", "''", "''", "double prime"},
    {7, "", "'''", "{}^{\\prime\\prime\\prime}", "'''", "'''", "triple prime"},
    {21, "\\mathop ", "\\nolimits^{\\circ}", "{}^{\\circ}", nullptr, "Degree", "degree"},
};
// clang-format on

const upper_row* find_upper(int32_t code) {
  for (const auto& row : k_upper) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

const right_row* find_right(int32_t code) {
  for (const auto& row : k_right) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

}  // namespace

CMlAccent::CMlAccent(int32_t accent_kind, int32_t accent_code, int32_t template_number)
    : CMlTemplate(cml_accent),
      accent_kind_(accent_kind),
      accent_code_(accent_code),
      template_number_(template_number) {
  base_ = AddChild(new CMlBox());
}

bool CMlAccent::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                               const MathMLExportSettings& options) {
  // Code 16 is the grave accent above a base and the reversed prime before it;
  // code 21, the degree sign after a base, is the ring above one.
  std::string text = accent_kind_ == 0 && accent_code_ == 16
                         ? get_symbol_entity(k_reversed_prime_symbol, options.MathMLExpEntity)
                     : accent_kind_ == 2 && accent_code_ == k_degree_code
                         ? get_accent_entity(k_ring_code, options.MathMLExpEntity)
                         : get_accent_entity(accent_code_, options.MathMLExpEntity);
  if (text == "?") {
    const char* message = "The Accent is not supported. Converted to '?'";
    text = "#x003F";
    if (options.MathExpWarningComment == 1) AppendNumberComment(message, accent_code_, doc, parent);
    report_warning_number(message, accent_code_);
  }
  const char* construct = accent_kind_ == 0 ? "mmultiscripts" : accent_kind_ == 1 ? "msup"
                        : accent_kind_ == 2 ? "mover" : nullptr;
  if (construct == nullptr) return true;
  markup_element target = OpenStyle(parent, content, doc);
  markup_element element = doc.CreateElement(construct);
  target.AppendChild(element);
  if (!WriteBox(base_, doc, element, options)) return false;
  if (accent_kind_ == 0) {
    element.AppendChild(doc.CreateElement("mprescripts"));
    element.AppendChild(doc.CreateElement("none"));
  }
  markup_element mo = doc.CreateElement("mo");
  element.AppendChild(mo);
  mo.SetAttribute("accent", "true");
  mo.AppendChild(doc.CreateTextNode("&" + text + ";"));
  return true;
}

void CMlAccent::WriteVqf(const ImportSettings& settings, std::string& out) {
  using vq::platform::format_int;
  std::string a = "\\A" + GenerateVqfAttribute(settings, 1, true) + "(" + format_int(accent_kind_) + "," +
                  format_int(accent_code_);
  const int32_t template_number =
      template_number_ > 0 || hangs_on_base(*base_) ? template_number_ : accent_template_of(accent_kind_);
  if (template_number <= 0) {
    // The base box's contents without its "\B{" and "}".
    const std::string base = base_->GenerateVqf(settings);
    out += a;
    out += "){";
    if (base.size() >= 4) out.append(base, 3, base.size() - 4);
    out += '}';
    return;
  }
  out += "\\T";
  out += GenerateVqfTemplateAttribute(settings);
  out += '(';
  out += format_int(template_number);
  out += "){";
  base_->WriteVqf(settings, out);
  out += a;
  out += ")}";
}

// An accent a format cannot write loses only its mark: the base is written
// bare after the warning.
std::string CMlAccent::GenerateLatex(const LatexExportSettings& settings) {
  std::string B = WrapArgument(base_->GenerateLatex(settings), 1);
  std::string text;
  if (accent_kind_ == 2) {
    const upper_row* row = find_upper(accent_code_);
    if (row == nullptr || row->latex.warning != nullptr) {
      text = B + latex_not_converted(row == nullptr ? "special upper accent" : row->latex.warning, settings);
    } else {
      text = row->latex.before + B;
    }
  } else if (accent_kind_ == 0 && accent_code_ == 16) {
    // The reversed prime before the base (amssymb).
    text = (settings.LaTeXExpPackages & 0x1) != 0
               ? "{}^{\\backprime}" + B
               : B + latex_not_converted("left bprime accent" + GetPackageAdvice(0x1), settings);
  } else if (const right_row* row = (accent_kind_ == 0 || accent_kind_ == 1) ? find_right(accent_code_) : nullptr) {
    text = accent_kind_ == 0 ? row->latex_left + B : row->latex_before + B + row->latex_after;
  } else {
    text = B + latex_not_converted(accent_kind_ == 0 || accent_kind_ == 1 ? "script" : "accent", settings);
  }
  return ApplyLatexStyle(text, settings);
}

std::string CMlAccent::GenerateAsciiMath(const AsciiMathExportSettings& settings) {
  std::string B = base_->GenerateAsciiMath(settings);
  if (accent_kind_ == 2) {
    const upper_row* row = find_upper(accent_code_);
    if (row == nullptr) return warn_not_converted("special upper accent") + B;
    if (row->asciimath.warning != nullptr) return warn_not_converted(row->asciimath.warning) + B;
    return row->asciimath.before + Parenthesize(B);
  }
  if (accent_kind_ == 0 && accent_code_ == 16) return warn_not_converted("left bprime accent") + B;
  if (accent_kind_ == 0 || accent_kind_ == 1) {
    const right_row* row = find_right(accent_code_);
    if (row == nullptr) return warn_not_converted("script") + B;
    if (row->asciimath == nullptr) return warn_not_converted("degree") + B;
    return B + row->asciimath;
  }
  return warn_not_converted("accent") + B;
}

std::string CMlAccent::GenerateQuery(const AsciiMathExportSettings& settings) {
  std::string B = base_->GenerateQuery(settings);
  if (accent_kind_ == 2) {
    const upper_row* row = find_upper(accent_code_);
    if (row == nullptr) return warn_not_converted("special upper accent") + B;
    if (row->query.warning != nullptr) return warn_not_converted(row->query.warning) + B;
    return row->query.before + StripOuterParentheses(B) + row->query.after;
  }
  if (accent_kind_ == 0 || accent_kind_ == 1) {
    const right_row* row = find_right(accent_code_);
    std::string text = row != nullptr ? B + row->query : B;
    if (accent_kind_ == 0 || row == nullptr) warn_not_converted("script");
    return text;
  }
  return warn_not_converted("accent") + B;
}

std::string CMlAccent::GenerateMathSpeech(const SpeechExportSettings& settings) {
  std::string B = base_->GenerateMathSpeech(settings);
  if (accent_kind_ == 2) {
    const upper_row* row = find_upper(accent_code_);
    if (row == nullptr) return warn_not_converted("special upper accent") + B;
    if (row->speech_warning != nullptr) return warn_not_converted(row->speech_warning) + B;
    if (accent_code_ == 3) return B + SpaceSpeechWord("vector", settings, 1);
    return B + SpaceSpeechWord("over", settings, 3) + SpaceSpeechWord(row->speech, settings, 0);
  }
  if (accent_kind_ == 0 && accent_code_ == 16) return warn_not_converted("left bprime accent") + B;
  if (accent_kind_ == 0 || accent_kind_ == 1) {
    const right_row* row = find_right(accent_code_);
    if (row == nullptr) return warn_not_converted("script") + B;
    return B + SpaceSpeechWord(row->speech, settings, 1);
  }
  return warn_not_converted("accent") + B;
}
