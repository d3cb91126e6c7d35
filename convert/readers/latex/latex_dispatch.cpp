// The dispatcher: each token goes to the reader of its construct code.
#include "convert/readers/latex/CMlLatex.h"
#include "convert/readers/common/kept_arguments.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlTemplate.h"
#include "convert/tree/report/conversion_report.h"
#include "core/base/ascii_classes.h"
#include "core/model/ceqn_element.h"

namespace {

constexpr int32_t k_vertical_line = 521;  // "\vert": an ordinary bar
constexpr int32_t k_asterisk = 63;         // "\ast": the centred asterisk
constexpr int32_t k_prime = 388;           // "\prime"
constexpr int k_text_level = 1;           // "\text" and "\mbox" read their content at level 1

const std::string& argument(const LatexCommand& command, size_t index) {
  static const std::string k_none;
  return index < command.arguments.size() ? command.arguments[index] : k_none;
}

}  // namespace

bool CMlLatex::ReadElement(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                           int level, uint8_t& top, uint8_t& operator_flag, int element_count, int& kern,
                           const LatexOperand* following, bool* consumed) {
  auto ignored = [&] {
    report_warning(command.name, "The Command was ignored");
    return true;
  };
  auto clear_top = [&] {
    if (element_count != 1) top = 0;
  };
  // The construct readers read this command's arguments: ParsedArgument finds them here.
  const reading_element_scope<LatexCommand> scope(reading_, &command);
  switch (command.code) {
    case 1:
      if (operator_flag == 1) {
        // A group after "\mathop" and its kin is an operator name: upright.
        operator_flag = 0;
        return ReadElements(command.name, Upright(attribute), parent, level, 0, top);
      }
      // A group is an ordinary atom to TeX: a punctuation mark braced alone
      // ("1{,}5", a decimal comma) takes no room of its own.
      if (command.name.size() == 1 && is_ascii_sign(command.name[0])) {
        CMlAttribute ordinary_atom = attribute;
        ordinary_atom.spacing_class = ordinary;
        return ReadElements(command.name, ordinary_atom, parent, level, 0, top);
      }
      return ReadElements(command.name, attribute, parent, level, 0, top);
    case 2: return ReadFraction(command, attribute, parent, level);
    case 3: return ReadFBox(command, attribute, parent, level);
    case 4: return ReadRoot(command, attribute, parent, level, nullptr);
    case 5: return ReadRoot(command, attribute, parent, level, "3");
    case 6: return ReadRoot(command, attribute, parent, level, "4");
    case 7: return ReadUnderOver(command, attribute, parent, level);
    case 8: return ReadUnderOverArrow(command, attribute, parent, level);
    case 9: return ReadAccentUpper(command, attribute, parent, level);
    case 12: return ReadAlign(command, attribute, parent, level);
    case 13:
    case 22: return ReadStackrel(command, attribute, parent, level);
    case 14: return ReadTrigon(command, attribute, parent);
    case 15: return ReadMod(command, attribute, parent, level);
    case 16: return ReadNegativeSpace(command, kern);
    case 17: return ReadMSpace(command, parent);
    case 18: return ReadHSpace(command, parent);
    case 19: return ReadFence(command, attribute, parent, level);
    case 20: clear_top(); return ReadArray(command, attribute, parent, level, top);
    case 21: return ReadVerbatim(command, attribute, parent);
    case 23: return ReadSymbol(command, attribute, parent, level, following, consumed);
    case 24:
      // A bar in math is TeX's ordinary "|" (|x|), drawn narrow and without the
      // space of a relation; in text it stays a character.
      if (command.name == "|" && level != k_text_level) return CreateSymbol(k_vertical_line, 0, attribute, parent);
      // An asterisk in math is TeX's centred one, the "\\ast" operator; a
      // prime without an element before it ("f^{''}") the prime sign.
      if (command.name == "*" && level != k_text_level) return CreateSymbol(k_asterisk, 0, attribute, parent);
      if (command.name == "'" && level != k_text_level) return CreateSymbol(k_prime, 0, attribute, parent);
      return ReadText(command.name, attribute, parent);
    case k_latex_digit_run:
      for (const char digit : command.name) {
        if (!ReadText(std::string(1, digit), attribute, parent)) return false;
      }
      return true;
    case 26: return ReadMBox(command, attribute, parent);
    case 27: return ReadElements(command.name, attribute, parent, 2, 0, 0);
    case 28: return ReadFont(command, attribute, parent, level);
    case 29: return ReadColor(command, attribute, parent, level);
    case 30: return ReadPhantom(command, attribute, parent, level);
    case 31: operator_flag = 1; return true;
    case 33: return ReadKern(command, parent, kern);
    case 34: return true;
    case 35:
    case 36: return ReadElements(argument(command, 0), attribute, parent, level, 0, 0);
    case 37:
    case 42: ignored(); return ReadElements(argument(command, 0), attribute, parent, level, 0, 0);
    case 43: return ReadSmash(command, attribute, parent, level);
    case 38: return ReadLap(command, attribute, parent, level, following, consumed);
    case 39:
    case 40:
    case 41: return ReadRaise(command, attribute, parent, level);
    case 44: return ReadRule(command, attribute, parent);
    case 45:
    case 46: return true;
    case 47: return ReadElements(command.name + " " + argument(command, 0), attribute, parent, level, 0, 0);
    case 48:
    case 49: clear_top(); return ReadAligned(command, attribute, parent, level, top);
    case 50: return ReadMatrix(command, attribute, parent, level);
    case 51: return ReadLongArrow(command, attribute, parent, level);
    case 52: return ReadUnderOverSet(command, attribute, parent, level);
    case 53: return ReadTextMode(command, attribute, parent);
    case 54: return ReadOver(command, attribute, parent, level);
    case 55: clear_top(); return ReadArrayCR(command, attribute, parent, level, top);
    case 56: return ReadOperatorName(command, attribute, parent, level);
    case 57: return ReadBinom(command, attribute, parent, level);
    case 58: return ReadSubstack(command, attribute, parent, level);
    case 59: return ReadColorBox(command, attribute, parent, level);
    case 60: return ReadCancel(command, attribute, parent, level);
    case 61: return ReadTag(command, attribute, parent, level);
    case 62: return ReadFixedDelimiter(command, attribute, parent, level);
    case 63:
      // "\\middle" outside "\\left" and "\\right": its delimiter as it stands.
      return command.options.empty() || command.options.front() == "." ||
             ReadElements(command.options.front(), attribute, parent, level, 0, 0);
    case 64: return ignored();
    case 65: {
      // An environment the reader does not know: its lines are kept, its layout is not.
      ignored();
      LatexCommand lines = command;
      lines.code = 48;
      lines.name = "\\begin{gathered}";
      clear_top();
      return ReadAligned(lines, attribute, parent, level, top);
    }
    case 66: return ReadGeneralFraction(command, attribute, parent, level);
    case 67: return ReadLogo(command, attribute, parent);
    case 70: parent->AddChild(new CMlStrut())->SetAttribute(attribute); return true;
    default: return ignored();
  }
}
