// Text helpers of CMlBase: the native attribute block, the LaTeX style wrapper,
// argument wrapping and speech spacing.
#include "convert/tree/nodes/CMlBase.h"

#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/settings/conversion_state.h"
#include "platform/number_format.h"

using vq::platform::format_g;
using vq::platform::format_int;
using vq::platform::format_printf;

namespace {

// Nudges are written from creator version 370 on platform 0 and from 570 on platform 1; for any
// other platform they are left out.
bool nudges_allowed(const ImportSettings& s) {
  return (s.Platform == 0 && s.CreatorVersion >= 370) || (s.Platform == 1 && s.CreatorVersion >= 570);
}

// Tests ASCII letters only. Text that begins with a backslash or a brace does not count as
// starting with a letter.
bool starts_with_letter(const std::string& text) {
  if (text.empty()) return false;
  char c = text[0];
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Six significant digits, no trailing zeros: "%g".
std::string short_number(double v) { return format_g(v, 6); }

}  // namespace

// Builds a block of ten fields separated by commas: horizontal nudge, vertical nudge, an empty
// one, variant, spacing class, font index, size, style, colour index and a last one that platform
// 1 sets to 1. Readers of the block go by position, so an unset value must still leave its comma.
std::string CMlBase::AttributeBlock(const ImportSettings& settings, const CMlAttribute& a, int field_set,
                                    bool with_size, bool unconditional_tail) {
  // Field set 2 never carries a spacing class.
  const std::string spacing = a.spacing_class != -1 && field_set != 2 ? format_int(a.spacing_class) : "";
  if (a.mode != 1) {
    const bool old_mac = settings.Platform == 1 && settings.CreatorVersion < 570;
    // A node that inherits its style can still have a spacing class: class 0 gives "[,,,,0,,,,,]",
    // with the value in the fifth field.
    if (!spacing.empty()) return "[,,,," + spacing + ",,,,," + (old_mac ? "1]" : "]");
    return old_mac ? "[,,,,,,,,,1]" : "";
  }
  // Style 1 with everything else at its default says nothing natively, so no block is written.
  if (a.style == 1 && a.color_index == 0 && a.font_index == -1 && a.nudge_x == 0 && a.nudge_y == 0 &&
      a.variant == -1 && spacing.empty()) {
    return {};
  }
  bool nudges = (field_set == 0 || field_set == 2) && nudges_allowed(settings);
  std::string block = "[";
  if (nudges && a.nudge_x != 0) block += format_int(a.nudge_x);
  block += ",";
  if (nudges && a.nudge_y != 0) block += format_int(a.nudge_y);
  block += ",,";
  if (a.variant != -1) block += format_int(a.variant);
  block += "," + spacing + ",";
  // Field set 2 ends here: font, size and style stay empty and the colour index lands in the ninth
  // field.
  if (field_set == 2) return block + ",,," + format_int(a.color_index) + ",]";

  // A letter alphabet (33 to 37, bit 32 set) replaces the font, so its index is left out. The test
  // for -1 must come first, because -1 has bit 32 set as well.
  if (a.font_index != -1 && (a.variant == -1 || (a.variant & 32) == 0)) block += format_int(a.font_index);
  block += ",";
  // Here style and colour index are written even when unset, so a style of -1 appears as "-1"; the
  // other branch leaves that field empty.
  if (unconditional_tail) {
    if (with_size) block += short_number(a.size) + ",";
    block += format_int(a.style) + ",";
    block += format_int(a.color_index) + ",";
  } else {
    if (with_size && a.size != -1) block += short_number(a.size);
    block += ",";
    if (a.style != -1) block += format_int(a.style);
    block += ",";
    if (a.style != 0) block += format_int(a.color_index);
    block += ",";
  }
  if (settings.Platform == 1) block += "1";
  return block + "]";
}

std::string CMlBase::GenerateVqfAttribute(const ImportSettings& settings, int field_set, bool with_size) const {
  return AttributeBlock(settings, attribute_, field_set, with_size, false);
}

std::string CMlBase::GenerateVqfAttributeFor(const ImportSettings& settings, const CMlAttribute& attribute,
                                             int field_set, bool with_size) {
  // Field sets 0 and 1 write their tail values unconditionally; field set 2 returns before it
  // reaches the tail.
  return AttributeBlock(settings, attribute, field_set, with_size, field_set != 2);
}

std::string CMlBase::GenerateVqfTemplateAttribute(const ImportSettings& settings) const {
  if (settings.Platform == 0) return {};
  return GenerateVqfAttribute(settings, 2, settings.Platform == 1);
}

// A kind other than 1 or 2 returns an empty string, not the bare text.
std::string CMlBase::WrapArgument(const std::string& text, int kind) {
  if (kind == 1) return "{" + text + "}";
  if (kind == 2) return "[" + text + "]";
  return {};
}

// Before "xy+1" a command word would swallow the letters; the result is "{xy}+1". Text that starts
// with anything but a letter comes back unchanged, since that already ends the word.
std::string CMlBase::SeparateFromCommandWord(const std::string& text) {
  std::size_t letters = 0;
  while (letters < text.size() && starts_with_letter(text.substr(letters, 1))) ++letters;
  if (letters == 0) return text;
  return "{" + text.substr(0, letters) + "}" + text.substr(letters);
}

std::string CMlBase::Parenthesize(const std::string& text) {
  // A single character needs no grouping: "x" stays "x", while "xy" becomes "(xy)".
  return text.size() >= 2 ? "(" + text + ")" : text;
}

std::string CMlBase::TrimBlanks(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  // All blank or empty text must stop here, because substr would throw when given npos as its
  // start. Only spaces are trimmed, not tabs or line breaks.
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string CMlBase::StripOuterParentheses(const std::string& text) {
  std::string result = text;
  // At most one pair is removed, and blanks are trimmed only afterwards: "( x )" gives "x".
  if (result.size() > 1 && result.front() == '(' && result.back() == ')') {
    result = result.substr(1, result.size() - 2);
  }
  return TrimBlanks(result);
}

std::string CMlBase::GetSpeechJoiner(const SpeechExportSettings& settings) {
  return settings.MathSpeechDashBetween == 1 ? "-" : " ";
}

std::string CMlBase::SpaceSpeechWord(const std::string& word, const SpeechExportSettings& settings, int side) {
  std::string result = word;
  // Inner blanks are replaced before the outer ones are added, so those stay real blanks: "square
  // root" with side 3 becomes " square-root ".
  if (settings.MathSpeechDashBetween == 1) {
    for (char& c : result) {
      if (c == ' ') c = '-';
    }
  }
  if (side == 1 || side == 3) result.insert(result.begin(), ' ');
  if (side == 2 || side == 3) result += ' ';
  return result;
}

// Lists the names of the set bits in table order: 0x31 gives "  Please use
// AMS-Latex,txfonts,pxfonts.". The leading blanks let it follow a message directly.
std::string CMlBase::GetPackageAdvice(uint32_t packages) {
  static const struct {
    uint32_t bit;
    const char* name;
  } k_names[] = {{0x1, "AMS-Latex"},   {0x4, "latexsym"},    {0x8, "mathabxm"},  {0x10, "txfonts"},
                 {0x20, "pxfonts"},    {0x40, "wasysym"},    {0x80, "MnSymbol"}, {0x100, "mathdesign"},
                 {0x200, "eurosym"},   {0x400, "textcomp"},  {0x800, "fontenc"}};
  if (packages == 0) return {};
  std::string names;
  for (const auto& n : k_names) {
    if ((packages & n.bit) == 0) continue;
    if (!names.empty()) names += ",";
    names += n.name;
  }
  return "  Please use " + names + ".";
}

std::string CMlBase::MakeLatexComment(const std::string& item, const std::string& message,
                                      const std::string& line_end) {
  // A TeX comment runs to the end of its line, so line_end must break the line or the formula text
  // after it would be lost.
  return "%" + item + ":" + message + line_end;
}

// Wraps the text from the inside out: colour, then style, size, vertical nudge and last the
// horizontal one. Each step works on the result of the one before, so changing the order changes
// the nesting.
std::string CMlBase::ApplyLatexStyle(const std::string& text, const LatexExportSettings& settings) const {
  if (attribute_.mode != 1) return text;
  bool color = false, size = false, style = false;
  CompareWithInherited(color, size, style, true);
  const CMlAttribute& a = attribute_;
  bool plain_modes = settings.LatexKind == 0 || settings.LatexKind == 1;
  std::string result = text;

  // Colour needs package bit 0x2. Each byte is scaled to 0 to 1, so 0xFF8000 gives "1,0.501961,0",
  // and the outer braces confine the colour to this text.
  if (color && (settings.LaTeXExpPackages & 0x2) != 0) {
    auto component = [](uint32_t byte) { return short_number(byte / 255.0); };
    result = "{\\color[rgb]{" + component((a.color >> 16) & 0xFF) + "," + component((a.color >> 8) & 0xFF) + "," +
             component(a.color & 0xFF) + "}{" + result + "}}";
  }

  if (style) {
    // The test above 0 keeps an unset style of -1, with all its bits set, from reading as bold and
    // italic.
    bool bold = a.style > 0 && (a.style & 2) != 0;
    bool italic = a.style > 0 && (a.style & 4) != 0;
    // Letters of an upright character style or of the plain face (a function
    // style's among them): TeX would set them in italics.
    bool upright_letter = starts_with_letter(result) && ((a.variant > 0 && (a.variant & 2) != 0) || a.style == 1);
    bool starts_command = !result.empty() && result[0] == '\\';
    // A letter alphabet takes precedence over bold, italic and upright.
    if (a.variant > 0 && (a.variant & 32) != 0) {
      // 0x31 joins the bits of AMS-Latex, txfonts and pxfonts; any one of them is enough.
      bool fancy_fonts = (settings.LaTeXExpPackages & 0x31) != 0;
      std::string open;
      bool warn = false;
      switch (a.variant) {
        // Without such a package, kinds 0 and 1 fall back to \mathrm, and the comma expression
        // sets warn on the way.
        case 33: open = (fancy_fonts || !plain_modes) ? "\\mathbb{" : (warn = true, "\\mathrm{"); break;
        case 34: open = "\\mathcal{"; break;
        case 35: open = (fancy_fonts || !plain_modes) ? "\\mathfrak{" : (warn = true, "\\mathrm{"); break;
        case 36: open = "\\mathsf{"; break;
        case 37: open = "\\mathtt{"; break;
        default: break;
      }
      if (!open.empty()) result = open + result + "}";
      if (warn) {
        std::string message = "The style is not supported" + GetPackageAdvice(0x31);
        report_warning("For better output", message);
        if (settings.LaTeXExpWarningComment == 1) {
          result += MakeLatexComment("For better output", message, settings.LineEnd);
        }
      }
    } else if (plain_modes) {
      if (bold && italic) {
        // \boldmath does not work inside math mode, so \mbox leaves it and the dollar signs enter
        // it again.
        result = "\\mbox{\\boldmath $" + result + "$}";
      } else if (bold) {
        result = "\\mathbf{" + result + "}";
      } else if (italic) {
        // TeX already sets plain math letters in italics, so only text that begins with a command
        // is wrapped.
        if (starts_command) result = "\\mathit{" + result + "}";
      } else if (upright_letter) {
        result = "\\mathrm{" + result + "}";
      }
    } else {
      if (bold && italic) {
        result = "\\mathit{" + result + "}";
      } else if (bold) {
        result = "\\mathbf{" + result + "}";
      } else if (italic) {
        if (starts_command) result = "\\mathit{" + result + "}";
      } else if (upright_letter) {
        result = "\\mathrm{" + result + "}";
      }
    }
  }

  if (size) {
    const CMlPreference& preference = current_preference_or_default();
    if (plain_modes) {
      // The size command stands in the text of an \mbox, with math reopened after it; the other
      // kinds use a script style command inside a group, and an empty name leaves the text as it
      // is.
      result = "\\mbox{" + preference.GetLatexSizeCommand(a.size) + " $" + result + "$}";
    } else {
      std::string name = preference.GetScriptStyleCommand(a.size);
      if (!name.empty()) result = "{" + name + " " + result + "}";
    }
  }

  // Positive nudges point down, hence \lower; a negative one becomes \raise with the sign removed.
  // Both primitives move a box, so the formula goes into an \hbox.
  if (plain_modes && a.nudge_y != 0) {
    double v = a.nudge_y / 220.0;
    if (v >= 0) {
      result = "\\lower" + format_printf("%.1f", v) + "ex\\hbox{$" + result + "$}";
    } else {
      result = "\\raise" + format_printf("%.1f", -v) + "ex\\hbox{$" + result + "$}";
    }
  }
  if (plain_modes && a.nudge_x != 0) {
    // The kern goes in front of the finished box: a nudge of 110 gives "\kern0.5em", and -110
    // gives "\kern-0.5em".
    result = "\\kern" + format_printf("%.1f", a.nudge_x / 220.0) + "em" + result;
  }
  return result;
}
