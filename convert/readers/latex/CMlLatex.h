#pragma once
// The LaTeX reader: the math of a LaTeX or TeX text into a conversion tree,
// written out as native text. Construct with the import settings, ReadLatex,
// then OutputVqf; GetVqfData and CountMath need no read before them.
//
// Every construct reader takes (token, inherited style, parent, level),
// appends what it builds to the parent and reads its arguments back through
// ReadElements; false means an error was reported and the read stops.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "convert/readers/common/foreign_reader.h"
#include "convert/readers/common/tex_atom_spacing.h"
#include "core/base/block_pool_allocator.h"
#include "core/base/scoped_value.h"

class CMlBase;
class CMlFence;
struct math_alphanumeric;
struct latex_text_accent;
class CMlTemplate;

// One element of a piece of LaTeX, as the tokenizer cuts it.
struct LatexCommand {
  int code = 0;
  std::string name;     // command, enclosing opening text, group content, characters
  std::string closing;  // closing text of an enclosing pair
  // Lists made with every command read: from the thread's block pool.
  pooled_vector<std::string> options;
  pooled_vector<std::string> arguments;
  // Per argument, the element the tokenizer found it to be when that element
  // is a command with arguments of its own ("\sqrt" in "\sqrt\sqrt x"), else
  // null: reading the argument then takes it as it stands instead of cutting
  // its text again, level after level of a chain.
  pooled_vector<std::shared_ptr<const LatexCommand>> parsed;
};

// The tokens of a piece: a list for each piece read, from the thread's block pool.
using latex_tokens = pooled_vector<LatexCommand>;

// The token of the middle digits of a number ("2345" of "123456"): each is a
// character of its own, as if cut one by one.
inline constexpr int k_latex_digit_run = 68;

// The parts of the editor's equation a read's tokens make for certain: the
// root box, and one for each character token and each digit of a run (a
// piece's tokens are counted once, when it is read). While one lives, the
// tokenizer refuses a text past the node budget as soon as its tokens pass
// it, before their nodes are made.
class latex_part_count {
 public:
  latex_part_count();
  ~latex_part_count();
  latex_part_count(const latex_part_count&) = delete;
  latex_part_count& operator=(const latex_part_count&) = delete;
};

// The element a large operator takes as its operand: a token with the
// scripts that follow it ("a_i" in "\\sum_i a_i").
struct LatexOperand {
  const LatexCommand* element = nullptr;
  const LatexCommand* subscript = nullptr;
  const LatexCommand* superscript = nullptr;
  int32_t primes = 0;  // primes after the element ("f'")
  size_t tokens = 0;   // tokens it takes, the element included
};

class CMlLatex : public foreign_reader {
 public:
  explicit CMlLatex(const ImportSettings& settings);
  ~CMlLatex() override;

  // flag 1 with the "$$" text in `tex` when the math is for the TeX importer.
  bool ReadLatex(const std::string& text, uint8_t& flag, std::string& tex);
  bool OutputVqf(std::string& out);
  bool GetVqfData(const std::string& text, std::string& translator, std::string& native_data, std::string& tex,
                  uint8_t& flag, std::string& wrapped);
  // False, with error 8, for a damaged text (see IsWholeText) and, with
  // `retry`, for a text that is neither math segments nor one formula; the
  // segments before the damage are counted all the same.
  bool CountMath(const std::string& text, uint16_t& count, uint8_t retry);
  // A text with math as LaTeX's text with math, the words around and between
  // the segments kept and each segment inline ("\text{Let $x$ and $y$ be}");
  // a "$" that never closes before a price or a blank is a dollar sign of the
  // words ("\text{I paid \$5}"). False for a text without math, for one
  // segment with nothing around it, and for math that never closes.
  static bool TextWithMath(const std::string& text, std::string& out);
  // Whether the text is whole TeX: no bytes that are no text, and no math
  // segment that opens and never closes. Reports error 8 at `location` when not.
  static bool IsWholeText(const std::string& text, const char* location);
  // The n-th math segment of a TeX text (from 1) and its delimiter kind.
  bool FindMath(const std::string& text, std::string& math, int& kind, int n, uint8_t strip, uint8_t count_only);

  // --- Tokenizer (no nodes) ---------------------------------------------------
  // The elements of a piece; one that does not parse is skipped with a
  // warning, and the rest is read.
  static latex_tokens Tokenize(const std::string& text);
  // The same for a look at a piece: the elements up to the first that does
  // not parse, with no warning.
  static latex_tokens PeekTokens(const std::string& text);
  static bool GetNextElement(const std::string& text, size_t& position, LatexCommand& command);
  static bool GetCommand(const std::string& text, size_t& position, LatexCommand& command);
  static std::string GetBracketGroup(int kind, const std::string& text, size_t& position);
  static bool GetOptionalArgument(const std::string& text, size_t& position, std::string& out);
  static bool GetInsideEnclose(const std::string& text, const std::string& opening, const std::string& closing,
                               std::string& out, size_t& position);
  static bool GetSizeParameter(const std::string& text, size_t& position, std::string& number, std::string& unit);
  // A length standing as the whole of an argument ("{0.4pt}"); false, with
  // nothing reported, for what is no length ("\\linewidth").
  static bool GetLengthArgument(const std::string& text, std::string& number, std::string& unit);
  // A length or a sum of kerns in native units, held within a bound no real
  // layout reaches (0 for what is not a number).
  static int32_t BoundedLength(double amount);
  static bool GetFenceCharacter(const std::string& text, size_t& position, std::string& out);
  static uint32_t ParseRgb(const std::string& text, bool fractions);
  static int32_t GetFenceCode(const std::string& text);
  static std::vector<std::string> SplitRows(const std::string& text, size_t start);
  static std::vector<std::string> SplitCells(const std::string& text, size_t start);
  // The option of a "cases" environment whose cells are display style ("dcases").
  static constexpr const char* k_display_cells = "display";

 private:
  // --- Frame ------------------------------------------------------------------
  bool ReadElements(const std::string& text, const CMlAttribute& attribute, CMlTemplate* parent, int level,
                    uint8_t reset_nudge, uint8_t top);
  // The element the tokenizer found `text` to be, when `text` is an argument
  // of the command being read and that element is one cutting the text again
  // gives unchanged; else null.
  const LatexCommand* ParsedArgument(const std::string& text) const;
  // A style switch at the position ("\\bf", "\\large", "\\displaystyle"): its
  // style into `attribute` and `kind`, the position after it and its blanks;
  // false, with nothing changed, when none stands there.
  bool ReadStylePrefix(const std::string& text, size_t& position, CMlAttribute& attribute, int& kind);
  bool ReadElement(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level,
                   uint8_t& top, uint8_t& operator_flag, int element_count, int& kern, const LatexOperand* following,
                   bool* consumed);
  // Rows that line breaks outside an environment cut a piece into: a pile of
  // lines, aligned at their "&" marks when they have any.
  bool ReadLines(const std::string& text, const std::vector<std::string>& rows, const CMlAttribute& attribute,
                 CMlTemplate* parent, int level, uint8_t top);
  // ReadElement with fresh flags (or the given operator flag) and an element count of 1.
  bool ReadOneElement(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level,
                      uint8_t operator_flag = 0);
  // A large operator's operand, its scripts included, into the operand box.
  bool ReadOperand(const LatexOperand& operand, const CMlAttribute& attribute, CMlTemplate* box, int level);

  // --- Characters, symbols, fonts, colours ------------------------------------
  // The attribute without italic, upright (1) when no other bit is left.
  static CMlAttribute Upright(const CMlAttribute& attribute);
  // The attribute of a character style of the document (function names,
  // text), upright unless italic is asked for.
  CMlAttribute OwnStyle(const CMlAttribute& attribute, int32_t style, bool italic = false) const;
  static constexpr int32_t k_function_style = 1;
  static constexpr int32_t k_text_style = 7;
  bool ReadText(const std::string& text, const CMlAttribute& attribute, CMlTemplate* parent);
  // A character of more than one byte: its symbol, its text-style code point,
  // or double-byte text in the locale's East Asian font.
  bool ReadWideCharacter(const std::string& character, const CMlAttribute& attribute, CMlTemplate* parent);
  // A character beyond the tables kept as itself, in the text style with the
  // weight and slant `attribute` gives it.
  bool CreateTextCharacter(int32_t code_point, const CMlAttribute& attribute, CMlTemplate* parent);
  // A letter of a mathematical alphabet (bold, script ...; `code_point`,
  // taken apart into `letter`) in that style; a letter alphabet no face
  // draws it in is named as left out.
  bool ReadStyledLetter(int32_t code_point, const math_alphanumeric& letter, const CMlAttribute& attribute,
                        CMlTemplate* parent);
  CMlAttribute GetCharacterAttribute(const CMlAttribute& inherited, const std::string& text);
  // `italic` slants a capital Greek letter, which is upright otherwise.
  bool CreateSymbol(int32_t number, int32_t value, const CMlAttribute& attribute, CMlTemplate* parent,
                    bool italic = false);
  bool ReadSymbol(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level,
                  const LatexOperand* following, bool* consumed);
  // A text accent ("\\\"", "\\c") over the element that follows it, which it
  // takes (the accent alone when none follows).
  bool ReadTextAccent(const latex_text_accent& accent, const CMlAttribute& attribute, CMlTemplate* parent, int level,
                      const LatexOperand* following, bool* consumed);
  // "\\dots": centred dots before a binary sign or a relation, else dots on the baseline.
  bool ReadDots(const CMlAttribute& attribute, CMlTemplate* parent, const LatexOperand* following);
  // A command the symbol table does not hold but the character table does; false when neither.
  bool ReadNamedCharacter(const std::string& name, const CMlAttribute& attribute, CMlTemplate* parent);
  // "\\not" and the relation after it (the following element, which it takes).
  bool ReadNegation(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level,
                    const LatexOperand* following, bool* consumed);
  bool ReadTrigon(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadMod(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  // "\\operatorname" and "\\operatorname*": the argument as a function name.
  bool ReadOperatorName(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  bool ReadMBox(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadTextMode(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent);
  // "\\TeX" and "\\LaTeX": the word in the text style.
  bool ReadLogo(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent);
  // Text mode: the characters as they stand, blanks included, in `text`'s
  // style; "$...$" inside is math in the `math` style.
  bool ReadTextArgument(const std::string& argument, const CMlAttribute& text, const CMlAttribute& math,
                        CMlTemplate* parent, int level);
  // A text accent in text mode over the element at `position` in `body`,
  // which it takes (the position moves past it).
  bool ReadTextAccentArgument(const latex_text_accent& accent, const std::string& body, size_t& position,
                              const CMlAttribute& text, const CMlAttribute& math, CMlTemplate* parent, int level);
  // "\\colorbox": the content is kept, its background is not.
  bool ReadColorBox(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  // "\\tag{n}": the number after a space, in parentheses ("\\tag*": without).
  bool ReadTag(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  bool ReadVerbatim(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadFont(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  bool ReadColor(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);

  // --- Scripts and limits -----------------------------------------------------
  // Display style: big operators and the function names that take limits
  // set them below and above.
  bool DisplayStyle() const { return math_kind_ != 2; }
  // The style of what is read while it lives (TeX sets scripts, fraction
  // parts and the cells of arrays in text style), restored after.
  struct style_scope : scoped_value<int> {
    style_scope(CMlLatex& reader, bool display) : scoped_value(reader.math_kind_, display ? 1 : 2) {}
  };
  // The attribute of a part one style down from `attribute`'s, at TeX's
  // second script size (half the text's), which the editor's script level
  // has. In a piece at TeX's script size by its characters' own size the
  // part goes back to the size that was scaled, and takes half of it as its
  // own where its box stands a level below the script level (`level_down`:
  // a script of the small fraction's parts).
  CMlAttribute ScriptPartAttribute(const CMlAttribute& attribute, bool level_down) const;
  // Reads `text` into `box` in script style at TeX's second script size: the
  // box is a script row, and no fraction inside it goes smaller.
  bool ReadScriptPart(const std::string& text, const CMlAttribute& attribute, CMlTemplate* box, int level,
                      bool level_down);
  // TeX's script size, of the size of its text.
  static constexpr double k_script_size = 0.7;
  // An integral in display style, outside scripts, takes the sign of a
  // displayed integral: the stretchy one.
  void SizeIntegralSign(CMlBase* node) const;
  bool ReadScript(const LatexCommand& base, const LatexCommand* subscript, const LatexCommand* superscript,
                  const CMlAttribute& attribute, CMlTemplate* parent, int level, uint8_t operator_flag,
                  const LatexOperand* following, bool* consumed);

  // An element with one to three primes after it: the prime mark of the editor.
  bool ReadPrimed(const LatexCommand& base, int32_t primes, const CMlAttribute& attribute, CMlTemplate* parent,
                  int level);

  // --- Fractions, roots, accents, arrows, boxes -------------------------------
  bool ReadFraction(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  // "\\genfrac": a fraction in its delimiters, with or without a bar, in the style asked for.
  bool ReadGeneralFraction(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                           int level);
  bool ReadOver(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  bool ReadFBox(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  bool ReadRoot(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level,
                const char* fixed_index);
  bool ReadUnderOver(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  bool ReadUnderOverArrow(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                          int level);
  bool ReadAccentUpper(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  bool ReadStackrel(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  bool ReadLongArrow(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  bool ReadUnderOverSet(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                        int level);
  bool ReadPhantom(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  // The laps ("\\rlap" and its kin): the content where it stands, its zero
  // width named as lost; "\\rlap{/}" or "\\rlap{--}" before one character
  // (the element that follows, which it takes) strikes that character through.
  bool ReadLap(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level,
               const LatexOperand* following, bool* consumed);
  // "\\smash[t|b]": the content, its zero height or depth named as lost.
  bool ReadSmash(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  bool ReadAlign(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  // "\\binom" and its kin: the pair without a bar between parentheses.
  bool ReadBinom(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  // Two parts stacked without a bar (a binomial's, a fraction's with no bar).
  bool ReadPair(const std::string& upper, const std::string& lower, bool display, const CMlAttribute& attribute,
                CMlTemplate* parent, int level);
  // "\\substack": lines centred on each other, in script style.
  bool ReadSubstack(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  // "\\cancel", "\\bcancel", "\\xcancel": the content struck through.
  bool ReadCancel(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);

  // --- Spaces, kerns, raised text, fences -------------------------------------
  bool ReadMSpace(const LatexCommand& command, CMlTemplate* parent);
  bool ReadHSpace(const LatexCommand& command, CMlTemplate* parent);
  bool ReadNegativeSpace(const LatexCommand& command, int& kern);
  bool ReadKern(const LatexCommand& command, CMlTemplate* parent, int& kern);
  // Spaces whose widths add up to nearly `em` of the font size, TeX's em
  // (negative: the negative thin spaces); false when the target holds none.
  bool AddSpaces(double em, CMlTemplate* parent);
  // "\\raise", "\\lower" and "\\raisebox" (whose content is text): the content shifted.
  bool ReadRaise(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  // "\\rule[lift]{width}{height}": a box filled with the text's colour, its
  // height the nearest a size level gives a box, at its lift; a strut the
  // editor's strut in such a box; a thin rule a line under its width. What
  // none of them holds is named as lost.
  bool ReadRule(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadFence(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  // A fixed-size delimiter without a partner ("\\Big|_{x=0}"): a one-sided fence of its size.
  bool ReadFixedDelimiter(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                          int level);
  // A closing delimiter alone closes what stands before it in its row: that
  // operand moves into its fence, which then stands beside it, not a field's
  // width away ("f(x)\\Big|_{x=0}" as "\\left. f(x) \\right|_{x=0}").
  static void CloseOverOperand(CMlFence& fence);
  // Once a delimited group is read whole as the last child of `row`: after
  // another such group it stands TeX's room from it (outside script style).
  bool SetGroupsApart(CMlTemplate* row);
  // The content of a fence, with a stretched bar at each "\\middle".
  bool ReadFenceContent(const std::string& content, const CMlAttribute& attribute, CMlTemplate* box, int level);
  CMlFence* CreateFence(const std::string& left, const std::string& right, const CMlAttribute& attribute,
                        CMlTemplate* parent, bool& made);
  // The fence alignment TeX's delimiters grow by: with the whole height of
  // what they enclose, centred on the math axis (the editor's first mode);
  // the semi-fixed mode other readers write grows by whole steps of the ink
  // and leaves tall content poking out.
  static constexpr int32_t k_tex_fence_mode = 0;
  bool OldTarget() const;
  // Whether the target's native text holds the math alphabets (script, sans, typewriter, ...).
  bool HasAlphabets() const;

  // --- Arrays and matrices ----------------------------------------------------
  bool ReadArray(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level,
                 uint8_t top);
  bool ReadAligned(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level,
                   uint8_t top);
  // Rows of several pairs of aligned columns ("a &= 1 & b &= 2"): a column
  // of a matrix per pair, the matrix's column gap between the pairs.
  bool ReadAlignedPairs(const std::vector<std::string>& rows, int32_t columns, const CMlAttribute& attribute,
                        CMlTemplate* parent, int level);
  bool ReadMatrix(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level);
  bool ReadArrayCR(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level,
                   uint8_t top);
  // The rows of an array (with "\hline" marks) as a matrix or lines.
  bool ReadRows(std::vector<std::string> rows, const std::string& spec, int32_t vertical, int32_t horizontal,
                const CMlAttribute& attribute, CMlTemplate* parent, int level, uint8_t top, bool cr_rows);

  // Spacing lengths add at most this many em to one equation: a page's width many times over.
  static constexpr double k_most_spacing = 200;
  int math_kind_ = 0;
  int depth_ = 0;  // nesting of ReadElements
  const LatexCommand* reading_ = nullptr;  // the command ReadElement is reading
  int fraction_depth_ = 0;  // fractions being read around the current piece
  int script_depth_ = 0;    // script-size parts (scripts, limits, small fractions) around it
  int cell_depth_ = 0;      // cells of tables in text style around it
  // Set while the piece stands at TeX's script size by its characters' own
  // size: the parts of a fraction in text style (the small fraction's, at
  // the editor's script level) and the cells of "smallmatrix".
  struct scaled_parts {
    double text_size = 0;       // the size that was scaled
    bool script_level = false;  // in the small fraction's parts
  };
  std::optional<scaled_parts> script_style_of_ = std::nullopt;
  script_rows script_rows_;  // the rows read in script style
  double spacing_left_ = 0;  // em of spacing that lengths may still add to the equation
  bool has_phantom_ = false;  // the colour pass has work only inside a phantom
  // Set by a command no table knows, which is left out: the groups that
  // follow it are its arguments and go with it.
  bool arguments_left_out_ = false;
};
