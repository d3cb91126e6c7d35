// Content markup: the operators whose layout is one fixed construction, and
// the infix operators written between their operands.
#include "convert/readers/mathml/CMlMathML.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlFraction.h"
#include "convert/tree/nodes/CMlLongArrow.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlRoot.h"
#include "convert/tree/nodes/CMlScript.h"
#include "convert/tree/nodes/CMlUnderOver.h"
#include "convert/tree/report/conversion_report.h"

namespace {

// What an infix operator writes between operands: a symbol, or a text
// (nothing for times: the operands stand side by side).
struct infix_row {
  // Compared with the element name of the operator; ReadOperator accepts a name that has no row
  // and writes nothing for it.
  const char* name;
  int32_t symbol;  // -1: the text
  // Used when symbol is -1, whether set so in the row or by ReadOperator; an empty text writes
  // nothing.
  const char* text;
};

// clang-format off
constexpr infix_row k_infix_operators[] = {
    {"compose", 134, ""},          // circ
    {"minus", -1, "-"},
    {"plus", -1, "+"},
    {"rem", -1, " mod "},
    {"times", -1, ""},             // operands side by side
    {"and", 522, ""},              // wedge
    {"or", 519, ""},               // vee
    {"xor", -1, " xor "},
    {"implies", 37, ""},           // Rightarrow
    {"in", 226, ""},
    {"notin", 321, ""},            // notin
    {"subset", 438, ""},           // subseteq
    {"prsubset", 437, ""},         // subset
    {"notsubset", 329, ""},        // nsubseteq: not a subset (nor equal)
    {"notprsubset", 557, ""},      // nsubset: not a proper subset
    {"setdiff", 414, ""},          // setminus
    {"cartesianproduct", 464, ""},
    {"eq", -1, "="},
    {"neq", 304, ""},
    {"gt", 575, ">"},              // the symbol on Mac 4.5 and later
    {"lt", 574, "<"},
    {"geq", 198, ""},
    {"leq", 257, ""},
    {"equivalent", 188, ""},
    {"approx", 60, ""},
    {"vectorproduct", 464, ""},    // times
    {"scalarproduct", 126, ""},    // bullet
    {"outerproduct", 352, ""},     // otimes
};
// clang-format on

int operand_count(const CMlMathML::apply_call& call) { return CMlMathML::CountElementNodes(call.list, call.start); }

}  // namespace

// Puts the operator between operands, or in front of a single one: minus with a gives "-a", with
// a, b and c it gives "a-b-c". Without operands nothing is written and the result is true.
bool CMlMathML::ReadOperator(const apply_call& call) {
  const infix_row* row = nullptr;
  for (const infix_row& r : k_infix_operators) {
    if (call.name == r.name) row = &r;
  }
  if (row == nullptr) return true;
  int32_t symbol = row->symbol;
  std::string text = row->text;
  bool late_mac = Platform() == 1 && Version() >= 450;
  // Elsewhere than on that platform and version the two comparisons fall back to the text in their
  // row, which is why those rows carry both a symbol and a text.
  if ((call.name == "gt" || call.name == "lt") && !late_mac) symbol = -1;
  if (symbol != -1) text.clear();
  // A symbol newer than the target version is written by the symbol node as
  // a red "?".
  const CMlAttribute& operator_style = call.attribute;
  // Returns true when there is nothing to write, so that times goes on to its next operand instead
  // of failing.
  auto write_operator = [&] {
    if (symbol != -1) return CreateSymbol(symbol, operator_style, call.box);
    return text.empty() || CreateCharacter(text, operator_style, call.box);
  };

  // Every operand is written, a two-operand operator's too ("a-b-c-d").
  if (operand_count(call) == 1 && !write_operator()) return false;
  // Counts operands, not list positions, so text nodes between them do not cause an extra
  // operator.
  int written = 0;
  for (size_t i = static_cast<size_t>(call.start); i < call.list.size(); ++i) {
    if (call.list[i].GetNodeType() != 1) continue;
    if (written > 0 && !write_operator()) return false;
    if (!ReadPresentation(call.list[i], call.attribute, call.box, nullptr, nullptr, false)) return false;
    ++written;
  }
  return true;
}

// Writes the head itself, then hands over with an empty name so that ReadFnApply adds just the
// arguments and does not write the head twice.
bool CMlMathML::ReadCsymbolApply(const apply_call& call) {
  if (!ReadPresentation(call.op, call.attribute, call.box, nullptr, nullptr, false)) return false;
  return ReadFnApply({call.op, call.list, call.attribute, call.box, call.start, ""});
}

// Takes exactly one operand and checks this before adding the script, so a rejected application
// leaves nothing behind. Brackets round a compound base come from ApplyNeedsFence: a nested plus
// gives (a+b) with -1 above.
bool CMlMathML::ReadInverse(const apply_call& call) {
  if (operand_count(call) != 1) return report_error(5, "CMlMathML::ReadInverse"), false;
  CMlMultiScript* script = CreatePostScript(17, call.attribute, call.box);
  return ReadChildNode(call.list, call.attribute, script->GetBase(), 1, call.start) &&
         CreateCharacter("-1", call.attribute, script->GetPostSuperscript(0));
}

// The element name itself is the visible text, so an operand f gives domain(f), codomain(f) or
// image(f).
bool CMlMathML::ReadDomain(const apply_call& call) {
  if (operand_count(call) != 1) return report_error(5, "CMlMathML::ReadDomain"), false;
  if (!CreateCharacter(call.name, call.attribute, call.box)) return false;
  CMlFence* fence = CreateFence("(", ")", 0, 0, call.attribute, call.box);
  return fence != nullptr && ReadChildNode(call.list, call.attribute, fence->GetContent(), 1, call.start);
}

// A fraction inside square brackets, with the first operand above the second; the fraction kind
// differs from the one ReadDivide uses.
bool CMlMathML::ReadQuotient(const apply_call& call) {
  CMlFence* fence = CreateFence("[", "]", 0, 0, call.attribute, call.box);
  if (fence == nullptr) return false;
  auto* fraction = fence->GetContent()->AddChild(new CMlFraction(10, -1));
  fraction->SetAttribute(call.attribute);
  return ReadChildNode(call.list, call.attribute, fraction->GetNumerator(), 1, call.start) &&
         ReadChildNode(call.list, call.attribute, fraction->GetDenominator(), 2, call.start);
}

// The sign follows its operand in the same box. An inner sum is bracketed by ApplyNeedsFence and
// reads (a+b)!, so no fence is made here.
bool CMlMathML::ReadFactorial(const apply_call& call) {
  if (operand_count(call) != 1) return report_error(5, "CMlMathML::ReadQuotient"), false;
  return ReadChildNode(call.list, call.attribute, call.box, 1, call.start) &&
         CreateCharacter("!", call.attribute, call.box);
}

// The operands need no brackets in the two boxes, which is why ApplyNeedsFence lists divide among
// the operators that leave them bare. Operands after the second are not written.
bool CMlMathML::ReadDivide(const apply_call& call) {
  auto* fraction = call.box->AddChild(new CMlFraction(6, -1));
  fraction->SetAttribute(call.attribute);
  return ReadChildNode(call.list, call.attribute, fraction->GetNumerator(), 1, call.start) &&
         ReadChildNode(call.list, call.attribute, fraction->GetDenominator(), 2, call.start);
}

// Exactly two operands, the base and then the exponent; any other number is rejected before a node
// is added.
bool CMlMathML::ReadPower(const apply_call& call) {
  if (operand_count(call) != 2) return report_error(5, "CMlMathML::ReadPower"), false;
  CMlMultiScript* script = CreatePostScript(17, call.attribute, call.box);
  return ReadChildNode(call.list, call.attribute, script->GetBase(), 1, call.start) &&
         ReadChildNode(call.list, call.attribute, script->GetPostSuperscript(0), 2, call.start);
}

// One operand makes a root without an index. Otherwise the first element is the index and the
// second the radicand, by position and not by name: a degree 3 followed by x gives the cube root
// of x.
bool CMlMathML::ReadRoot(const apply_call& call) {
  bool square = operand_count(call) == 1;
  auto* root = call.box->AddChild(new CMlRoot(square ? 11 : 12));
  root->SetAttribute(call.attribute);
  if (square) return ReadChildNode(call.list, call.attribute, root->GetRadicand(), 1, call.start);
  return ReadChildNode(call.list, call.attribute, root->GetIndex(), 1, call.start) &&
         ReadChildNode(call.list, call.attribute, root->GetRadicand(), 2, call.start);
}

// The name is written as text and all operands share one pair of parentheses: gcd(a,b,c).
bool CMlMathML::ReadGcdLcm(const apply_call& call) {
  if (!CreateCharacter(call.name, call.attribute, call.box)) return false;
  CMlFence* fence = CreateFence("(", ")", 0, 0, call.attribute, call.box);
  return fence != nullptr && ReadOperands(call, 1, ",", fence->GetContent());
}

// Adds no fence of its own. An inner "and" is bracketed by ApplyNeedsFence, so the negation
// visibly covers the whole of it.
bool CMlMathML::ReadNot(const apply_call& call) {
  return CreateSymbol(306, call.attribute, call.box) &&
         ReadChildNode(call.list, call.attribute, call.box, 1, call.start);
}

// abs and card have the same layout, so the name is not looked at.
bool CMlMathML::ReadAbs(const apply_call& call) {
  CMlFence* fence = CreateFence("|", "|", 0, 0, call.attribute, call.box);
  return fence != nullptr && ReadChildNode(call.list, call.attribute, fence->GetContent(), 1, call.start);
}

bool CMlMathML::ReadConjugate(const apply_call& call) {
  auto* bar = call.box->AddChild(new CMlUnderOver(46, 23));
  bar->SetAttribute(call.attribute);
  return ReadChildNode(call.list, call.attribute, bar->GetBox(), 1, call.start);
}

// A name other than arg and real takes the last symbol, so a further name sent here by the
// operator table would need its own branch.
bool CMlMathML::ReadArgRealImaginary(const apply_call& call) {
  bool written = call.name == "arg"    ? CreateCharacter("arg", call.attribute, call.box)
                 : call.name == "real" ? CreateSymbol(35, call.attribute, call.box)
                                       : CreateSymbol(15, call.attribute, call.box);
  if (!written) return false;
  // This fence is the reason ApplyNeedsFence leaves operands of arg, real and imaginary bare;
  // otherwise a sum would stand in double parentheses.
  CMlFence* fence = CreateFence("(", ")", 0, 0, call.attribute, call.box);
  return fence != nullptr && ReadChildNode(call.list, call.attribute, fence->GetContent(), 1, call.start);
}

// The bracket pair is chosen by code: 11 and 12 for floor, 13 and 14 for the other name sent here,
// ceiling.
bool CMlMathML::ReadFloorCeiling(const apply_call& call) {
  bool floor = call.name == "floor";
  auto* fence = call.box->AddChild(new CMlFence(0, floor ? 11 : 13, floor ? 12 : 14));
  fence->SetAttribute(call.attribute);
  return ReadChildNode(call.list, call.attribute, fence->GetContent(), 1, call.start);
}

// Both operands go into one node, the first and then the second, so the sign between them belongs
// to that node and is not written as a character.
bool CMlMathML::ReadFactorof(const apply_call& call) {
  auto* mid = call.box->AddChild(new CMlMid(22));
  mid->SetAttribute(call.attribute);
  return ReadChildNode(call.list, call.attribute, mid->GetFirst(), 1, call.start) &&
         ReadChildNode(call.list, call.attribute, mid->GetSecond(), 2, call.start);
}

bool CMlMathML::ReadTendsto(const apply_call& call) {
  // The attribute belongs to the operator element, not to the apply. A missing or different value
  // selects the plain arrow, 401.
  std::string type = call.op.GetAttribute("type");
  int32_t arrow = type == "above" ? 413 : type == "below" ? 305 : 401;
  return ReadChildNode(call.list, call.attribute, call.box, 1, call.start) &&
         CreateSymbol(arrow, call.attribute, call.box) &&
         ReadChildNode(call.list, call.attribute, call.box, 2, call.start);
}

// Writes "e" with the first operand as its exponent. No operand is an error, but surplus ones are
// only reported: a and b give e with a above it and a warning.
bool CMlMathML::ReadExp(const apply_call& call) {
  if (operand_count(call) < 1) return report_error(5, "CMlMathML::ReadExp"), false;
  if (operand_count(call) > 1) report_warning(call.name, "The operands after the first were ignored");
  CMlMultiScript* script = CreatePostScript(17, call.attribute, call.box);
  return CreateCharacter("e", call.attribute, script->GetBase()) &&
         ReadChildNode(call.list, call.attribute, script->GetPostSuperscript(0), 1, call.start);
}

// No parentheses are added here. ApplyNeedsFence brackets an inner sum, as in ln(a+b), but leaves
// an inner product bare, since ln is not among its content functions.
bool CMlMathML::ReadLn(const apply_call& call) {
  return CreateCharacter("ln", call.attribute, call.box) &&
         ReadChildNode(call.list, call.attribute, call.box, 1, call.start);
}

// With a single operand there is no base. Otherwise the first element goes below "log" and the
// second beside it: a logbase 2 followed by x gives log with 2 below, then x.
bool CMlMathML::ReadLog(const apply_call& call) {
  if (operand_count(call) == 1) {
    return CreateCharacter("log", call.attribute, call.box) &&
           ReadChildNode(call.list, call.attribute, call.box, 1, call.start);
  }
  auto* script = call.box->AddChild(new CMlScript(25));
  script->SetAttribute(call.attribute);
  return CreateCharacter("log", call.attribute, script->GetBase()) &&
         ReadChildNode(call.list, call.attribute, script->GetLower(), 1, call.start) &&
         ReadChildNode(call.list, call.attribute, call.box, 2, call.start);
}

// A single operand follows the name without a fence from here, so a plain variable gives sin x; a
// nested application brings its own brackets through ApplyNeedsFence.
bool CMlMathML::ReadFunction(const apply_call& call) {
  if (!CreateCharacter(call.name, call.attribute, call.box)) return false;
  if (operand_count(call) < 2) return ReadChildNode(call.list, call.attribute, call.box, 1, call.start);
  // Several operands: all of them in the parentheses, as for gcd.
  CMlFence* fence = CreateFence("(", ")", 0, 0, call.attribute, call.box);
  return fence != nullptr && ReadOperands(call, 1, ",", fence->GetContent());
}

// Adds no brackets: a matrix operand already carries the parentheses that ReadMatrix puts round
// it.
bool CMlMathML::ReadDeterminant(const apply_call& call) {
  return CreateCharacter("det", call.attribute, call.box) &&
         ReadChildNode(call.list, call.attribute, call.box, 1, call.start);
}

// The "T" is written before the base, which does not affect the layout because each has its own
// box.
bool CMlMathML::ReadTranspose(const apply_call& call) {
  CMlMultiScript* script = CreatePostScript(17, call.attribute, call.box);
  return CreateCharacter("T", call.attribute, script->GetPostSuperscript(0)) &&
         ReadChildNode(call.list, call.attribute, script->GetBase(), 1, call.start);
}

// The first operand is the object and the rest are its indices, joined by commas in the subscript:
// A, 1 and 2 give A with 1,2 below. With no index the subscript stays empty.
bool CMlMathML::ReadSelector(const apply_call& call) {
  CMlMultiScript* script = CreatePostScript(16, call.attribute, call.box);
  return ReadChildNode(call.list, call.attribute, script->GetBase(), 1, call.start) &&
         ReadOperands(call, 2, ",", script->GetPostSubscript(0));
}

// Like ReadCsymbolApply, but the head goes through ReadCI; the empty name again tells ReadFnApply
// that it is already written.
bool CMlMathML::ReadCIApply(const apply_call& call) {
  if (!ReadCI(call.op, call.attribute, call.box)) return false;
  return ReadFnApply({call.op, call.list, call.attribute, call.box, call.start, ""});
}

// Shared end of the csymbol, ci and fn readers: the head, then the arguments in parentheses
// separated by commas. Reached directly from the operator table, the name is "fn" and the head is
// written here.
bool CMlMathML::ReadFnApply(const apply_call& call) {
  // With an empty name the head is already written (csymbol, ci).
  if (!call.name.empty() && !ReadPresentation(call.op, call.attribute, call.box, nullptr, nullptr, false)) {
    return false;
  }
  // Without operands the head stands alone: f, not f().
  if (operand_count(call) == 0) return true;
  CMlFence* fence = CreateFence("(", ")", 0, 0, call.attribute, call.box);
  return fence != nullptr && ReadOperands(call, 1, ",", fence->GetContent());
}
