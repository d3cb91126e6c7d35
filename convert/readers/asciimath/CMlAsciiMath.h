#pragma once
// The AsciiMath reader: AsciiMath text (pieces between backquotes or "amath"
// and "endamath", or the whole text) into a conversion tree, written out as
// native text. Construct with the import settings, ReadAsciiMath, then
// OutputVqf.
//
// The tokenizer cuts a text into elements; every construct reads the texts of
// its operands back through ReadExpression; false means an error was reported.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "convert/readers/common/foreign_reader.h"

class CMlFence;
class CMlTemplate;

// One element of an AsciiMath text, as the tokenizer cuts it.
struct AsciiMathElement {
  int kind = 0;
  std::string text;    // command or symbol name, characters, inner text of a group
  std::string source;  // what the element was read from, leading blanks included
  std::vector<std::string> delimiters;  // group: opener, closer; matrix: rows, columns
  std::vector<std::string> arguments;   // command arguments; group inner text; matrix cells
  CMlAttribute attribute;
  // Per argument, the element the tokenizer found it to be when that element
  // is a construct with arguments of its own ("sqrt" in "sqrt sqrt x"), else
  // null: reading the argument then takes it as it stands instead of cutting
  // its text again, level after level of a chain.
  std::vector<std::shared_ptr<const AsciiMathElement>> parsed;
};

// The operand a large operator takes: the element after its scripts, with
// that element's own scripts ("i^2" after "sum_(i=1)^n").
struct AsciiMathOperand {
  const AsciiMathElement* element = nullptr;
  const AsciiMathElement* subscript = nullptr;
  const AsciiMathElement* superscript = nullptr;
};

// The elements of one text, in order. A long row holds hundreds of thousands:
// kept in blocks, so that growing never moves the ones already cut.
using AsciiMathElements = std::deque<AsciiMathElement>;

class CMlAsciiMath : public foreign_reader {
 public:
  explicit CMlAsciiMath(const ImportSettings& settings);
  ~CMlAsciiMath() override;

  bool ReadAsciiMath(const std::string& text);
  bool OutputVqf(std::string& out);

  // --- Tokenizer (no nodes) ---------------------------------------------------
  // `reading` false: a look at a text, with no warning for what does not parse.
  AsciiMathElements GetElements(const std::string& text, const CMlAttribute& attribute, bool argument_mode,
                                bool array_mode, bool reading = true);
  bool GetNextElement(std::string& text, size_t& position, AsciiMathElement& element, bool argument_mode);
  // A grid of rows in `row_open` and `row_close` as a matrix element; a whole
  // grid larger than the editor's is refused at the table limit.
  bool GetMatrixElement(const std::string& text, AsciiMathElement& element, char row_open, char row_close);
  static bool ReadQuotedText(const std::string& text, size_t& position, CMlAttribute& attribute, std::string& out);
  static bool GetAttributeModifier(const std::string& text, size_t& position, CMlAttribute& attribute);
  static bool GetAttributeModifee(const std::string& text, size_t& position, CMlAttribute& attribute,
                                  std::string& operand);
  static std::string GetBracketContent(int kind, const std::string& text, size_t& position);
  static int32_t GetFenceCode(const std::string& delimiter);
  // Whether the bracket groups of a text (pairs an opener and a closer make)
  // nest deeper than `limit`, found in one pass over it.
  static bool BracketsNestDeeperThan(const std::string& text, int limit);

 private:
  // --- Frame ------------------------------------------------------------------
  bool ReadTop(const std::string& text, const CMlAttribute& attribute);
  bool ReadExpression(const std::string& text, const CMlAttribute& attribute, CMlTemplate* parent, bool array_mode);

  // --- Constructs -------------------------------------------------------------
  bool ReadElement(const AsciiMathElement& element, const CMlAttribute& attribute, CMlTemplate* parent,
                   const AsciiMathOperand* following = nullptr, bool* consumed = nullptr);
  bool ReadScript(const AsciiMathElement& base, const AsciiMathElement* subscript,
                  const AsciiMathElement* superscript, const CMlAttribute& attribute, CMlTemplate* parent,
                  const AsciiMathOperand* following, bool* consumed);
  bool ReadSymbol(const AsciiMathElement& element, const CMlAttribute& attribute, CMlTemplate* parent,
                  const AsciiMathOperand* following, bool* consumed);
  // A large operator's operand into its box, with its scripts.
  bool ReadOperand(const AsciiMathOperand& operand, const CMlAttribute& attribute, CMlTemplate* box);
  bool ReadFraction(const AsciiMathElement& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadRoot(const AsciiMathElement& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadUnderOver(const AsciiMathElement& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadAccentUpper(const AsciiMathElement& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadArray(const AsciiMathElement& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadLongArrow(const AsciiMathElement& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadBracket(const AsciiMathElement& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadMSpace(const AsciiMathElement& element, CMlTemplate* parent);
  bool ReadUpright(const std::string& text, const CMlAttribute& attribute, CMlTemplate* parent);
  bool CreateCharacter(const std::string& text, const CMlAttribute& attribute, CMlTemplate* parent);
  bool CreateSymbol(int32_t number, int32_t value, const CMlAttribute& attribute, CMlTemplate* parent);
  CMlFence* CreateFence(const std::string& open, const std::string& close, const CMlAttribute& attribute,
                        CMlTemplate* parent);
  CMlAttribute GetCharacterAttribute(const std::string& text, const CMlAttribute& attribute) const;

  // The read was refused at an equation limit (reported); nothing more is read.
  bool Refuse(input_refusal why, const char* location);
  // The element the tokenizer found `text` to be, when `text` is an argument
  // of the element being read and that element is one cutting the text again
  // gives unchanged; else null.
  const AsciiMathElement* ParsedArgument(const std::string& text) const;

  int depth_ = 0;           // nesting of ReadExpression
  int argument_depth_ = 0;  // commands read as arguments of commands ("sqrt sqrt x")
  bool refused_ = false;
  const AsciiMathElement* reading_ = nullptr;  // the element ReadElement is reading
};
