#pragma once
// The MathML reader: presentation and content markup into a conversion tree,
// written out as native text. Construct with the import settings, ReadMathML,
// then OutputVqf; GetVqfData and CountMath need no read before them.
//
// Every element reader takes (element, inherited style, parent) and appends
// what it builds to the parent; false means an error was reported and the
// whole read stops.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "convert/readers/common/foreign_reader.h"
#include "convert/tree/xml/CMlXMLNode.h"
#include "core/base/scoped_value.h"

class CMlFence;
class CMlTemplate;
class CMlXMLDocument;
struct math_alphanumeric;

// The child nodes of an element, every node type, in document order.
using xml_node_list = std::vector<CMlXMLNode>;
xml_node_list child_nodes_of(const CMlXMLNode& node);

class CMlMathML : public foreign_reader {
 public:
  explicit CMlMathML(const ImportSettings& settings);
  ~CMlMathML() override;

  bool ReadMathML(const std::string& text);
  bool OutputVqf(std::string& out);
  // The comment, native data and TeX an earlier export left in the document.
  bool GetVqfData(const std::string& text, std::string& comment, std::string& native_data, std::string& tex);
  bool CountMath(const std::string& text, uint16_t& count);

  // --- Shared element helpers -------------------------------------------------
  static int CountElementNodes(const xml_node_list& list, int start);
  static bool GetElementNode(const xml_node_list& list, int n, int start, CMlXMLNode& out);
  // 1-based position among the elements from `start` of the first element with
  // the name (occurrence -1) or of its occurrence-th one; -1 when none.
  static int FindElementNode(const xml_node_list& list, const std::string& name, int occurrence, int start,
                             CMlXMLNode* out = nullptr);
  // The first element child, found along the sibling links without a copy of the
  // list (every operand of an application asks it of its parent).
  static CMlXMLNode FirstElementChild(const CMlXMLNode& node);
  static int CountBvar(const xml_node_list& list, int start);
  // The elements with the name from `start` on, in order, found in one pass.
  static std::vector<CMlXMLNode> ElementsNamed(const xml_node_list& list, const std::string& name, int start);
  // The first non-blank character of the element's text and the number of
  // text pieces below it; always true.
  static bool GetFirstCharacter(const CMlXMLNode& element, std::string& text, uint16_t& unit, int& count);
  static std::string TrimBlanks(const std::string& text);
  static uint32_t ParseColor(const std::string& text);
  static void ParseSize(const std::string& text, CMlAttribute& attribute);
  static int32_t NormalizeCodePoint(int32_t code_point);
  static int32_t GetFenceCode(const std::string& text, int32_t code_point);

  // Arguments of a content operator reader.
  struct apply_call {
    const CMlXMLNode& op;
    const xml_node_list& list;
    const CMlAttribute& attribute;
    CMlTemplate* box;
    int start;
    const std::string& name;
  };

 private:
  friend struct mathml_dispatch;
  friend struct mathml_operator_table;

  // Prepares and parses the text and finds the math element of the settings'
  // index; `location` names the caller in the not-found error.
  bool OpenDocument(CMlXMLDocument& document, const std::string& text, const char* location, CMlXMLNode& math,
                    std::string& math_name);
  // After a text the parser refused: false, with the limit reported (and
  // noted) when one of the parser's guards refused it.
  static bool RefuseAtLimit(const CMlXMLDocument& document);

  // --- Frame ----------------------------------------------------------------
  bool ReadPresentation(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent,
                        const CMlXMLNode* next, bool* consumed, bool right_to_left);
  bool ReadNodeList(const xml_node_list& list, const CMlAttribute& attribute, CMlTemplate* parent, int start,
                    bool right_to_left);
  bool ReadChildNode(const xml_node_list& list, const CMlAttribute& attribute, CMlTemplate* parent, int n,
                     int start);
  // The element's own children with the same style into the parent, as a row.
  bool ReadChildren(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadSemantics(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadCsymbol(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  // The child an maction shows ("selection", 1 when absent or out of range).
  bool ReadMAction(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);

  // --- Style ------------------------------------------------------------------
  void ReadStyleAttributes(const CMlXMLNode& element, CMlAttribute& attribute);
  // Names a background colour the element asks for (every element may carry
  // one), which the equation cannot hold. While the scope lives, a colour
  // that would not show on the page without that background is left out too.
  [[nodiscard]] scoped_value<bool> NoteBackground(const CMlXMLNode& element);
  bool ReadMStyle(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  // An mstyle's scriptlevel 1 or 2 as the script or sub-script size, where the
  // element does not stand in a script already.
  void ApplyScriptLevel(const std::string& level, CMlAttribute& attribute) const;
  // Display style as MathML keeps it: a displayed equation's own, text style
  // in an inline one, in scripts, limits, fraction parts and table cells,
  // and either wherever an element's "displaystyle" says so (declared).
  enum class display_style : uint8_t { display, text, text_declared };
  // Sets the display style for as long as it lives.
  struct display_scope : scoped_value<display_style> {
    display_scope(CMlMathML& reader, display_style style) : scoped_value(reader.display_, style) {}
  };
  // Text style where the equation is in display style, else the style as it is.
  display_style TextStyleHere() const {
    return display_ == display_style::display ? display_style::text : display_;
  }
  // Marks the reading of a script, limit or index for as long as it lives.
  struct script_position {
    explicit script_position(CMlMathML& reader) : reader_(reader), style_(reader, reader.TextStyleHere()) {
      ++reader_.script_positions_;
    }
    ~script_position() { --reader_.script_positions_; }
    script_position(const script_position&) = delete;
    script_position& operator=(const script_position&) = delete;

   private:
    CMlMathML& reader_;
    display_scope style_;
  };
  // Whether the limits of an munder or munderover (its children) stand at the
  // side: in text style, for an operator whose limits move there (the
  // markup's movablelimits, or a sum of MathJax's or under a declared text style).
  bool LimitsAtSide(const xml_node_list& list) const;
  bool ReadMError(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadMPhantom(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);

  // --- Room around content ------------------------------------------------------
  // The size of an em of the equation, in points.
  double EmPoints() const;
  // The run of spaces nearest to a width in em (nothing for a width too small).
  void AddRoom(double em, CMlTemplate* parent);
  // The room an mo's "lspace" or "rspace" asks for beyond what the editor
  // gives an operator of its class by itself; 0 without the attribute.
  double OperatorRoom(const CMlXMLNode& element, const char* side);
  bool ReadMPadded(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  // The equation's row, split into lines where it asks for a line break
  // (mspace or mo with linebreak "newline"): a pile of lines, or the row.
  bool ReadEquationLines(const xml_node_list& list, const CMlAttribute& attribute, CMlTemplate* parent);
  // Names a forced line break that starts no line (one inside a construct).
  void NoteLineBreak(const CMlXMLNode& element);

  // --- Tokens -----------------------------------------------------------------
  // What a token says about its characters: the letter alphabet of its
  // mathvariant (its own or an mstyle's), and whether it is an operator.
  struct token_form {
    int32_t variant = -1;
    bool is_operator = false;
    bool is_text = false;  // mtext, ms: upright, its blanks kept
    bool is_identifier = false;  // mi: a name of several letters is upright
    int32_t delimiter = -1;      // mo the markup says opens or closes: that spacing class
  };
  token_form TokenForm(const CMlXMLNode& element) const;
  // An identifier of one letter made bold by fontweight alone: it stays italic.
  bool IsBoldItalicLetter(const CMlXMLNode& element) const;
  // Upright unless the markup gave a style: text.
  static CMlAttribute Upright(const CMlAttribute& attribute);
  // Letters of an operator ("mod", "lim"): an operator name, upright as
  // MathML draws an mo; the class they are given as their own (ordinary, as
  // letters count) writes them back as an mo.
  static CMlAttribute OperatorLetters(const CMlAttribute& attribute);
  // The attribute of a text in a letter alphabet: letters and digits take it.
  static CMlAttribute LetterStyle(const CMlAttribute& attribute, const std::string& text, int32_t variant);
  bool ReadTokenElement(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent,
                        const CMlXMLNode* next, bool* consumed);
  // A text or entity-reference child of a content token, every character of it.
  bool ReadTokenText(const CMlXMLNode& node, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadTextNode(const CMlXMLNode& text, const CMlAttribute& attribute, CMlTemplate* parent,
                    const CMlXMLNode* next, bool* consumed, const token_form& form);
  // One character above U+007E (`local` its 8-bit text, "?" when it has none).
  bool ReadWideCharacter(int32_t code_point, const std::string& local, const CMlAttribute& attribute,
                         CMlTemplate* parent, const CMlXMLNode* next, bool* consumed, const token_form& form);
  // A letter or digit of a styled alphabet (`code_point`, taken apart into
  // `letter`) as that letter in that style; a letter alphabet no face draws
  // it in is named as left out.
  bool ReadStyledAlphanumeric(int32_t code_point, const math_alphanumeric& letter, const CMlAttribute& attribute,
                              CMlTemplate* parent);
  // `in_text`: the characters of an mtext, whose signs stay characters.
  bool CreateCharacter(const std::string& text, const CMlAttribute& attribute, CMlTemplate* parent,
                       bool in_text = false);
  // `keep_slant`: a Greek letter keeps the italic bit of its font style (a
  // letter of an italic alphabet), which is otherwise its character style's.
  bool CreateSymbol(int32_t number, const CMlAttribute& attribute, CMlTemplate* parent, bool keep_slant = false);
  // The binary sign just appended to the parent as the sign of what follows
  // it, where TeX makes it one (after a relation, an opening, ...) or, with
  // `always`, wherever it stands.
  static void MarkUnarySign(CMlTemplate* parent, bool always);
  // An operator the markup gives no room on either side.
  static bool HasNoRoom(const CMlXMLNode& element);
  // The name just appended to the parent, applied as a function (U+2061
  // after it), as an operator name: TeX's thin space follows it.
  void MarkOperatorName(CMlTemplate* parent);
  // The character just appended to the parent spaced as an opening or a
  // closing (`spacing`), as a bracket or bar the markup says is one.
  static void MarkDelimiter(CMlTemplate* parent, int32_t spacing);
  // The spacing class of an operator the markup says opens or closes; -1.
  static int32_t DelimiterClass(const CMlXMLNode& element);
  bool ReadMSpace(const CMlXMLNode& element, CMlTemplate* parent);
  bool ReadMs(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  // The next element of a row as the operand of a large operator.
  bool ReadOperand(const CMlXMLNode* next, const CMlAttribute& attribute, CMlTemplate* box, bool* consumed);
  // A large-operator character as an integral or sum of the given layout.
  bool CreateLargeOperator(int32_t code_point, int integral_kind, int sum_kind, const CMlAttribute& attribute,
                           CMlTemplate* parent, CMlTemplate*& operand, CMlTemplate*& lower, CMlTemplate*& upper);

  // --- Fractions, radicals, enclosures ----------------------------------------
  bool ReadMFrac(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadMRoot(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent, bool square,
                 bool right_to_left);
  bool ReadMEnclose(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);

  // --- Scripts and limits -----------------------------------------------------
  bool ReadMScript(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent, bool lower,
                   bool upper, const CMlXMLNode* next, bool* consumed);
  bool ReadMUnderOver(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent, bool lower,
                      bool upper, const CMlXMLNode* next, bool* consumed);
  bool ReadMOver(const CMlXMLNode& element, const xml_node_list& list, const CMlAttribute& attribute,
                 CMlTemplate* parent);
  bool ReadMUnder(const CMlXMLNode& element, const xml_node_list& list, const CMlAttribute& attribute,
                  CMlTemplate* parent, const CMlXMLNode* next, bool* consumed);
  bool ReadMUnderOverBoth(const CMlXMLNode& element, const xml_node_list& list, const CMlAttribute& attribute,
                          CMlTemplate* parent, const CMlXMLNode* next, bool* consumed);
  bool ReadMMultiScript(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  // The n-th element of the list (a script or limit) in its script position.
  bool ReadScriptChild(const xml_node_list& list, const CMlAttribute& attribute, CMlTemplate* box, int n);
  // A script element with more children than places: the last one or two are
  // its scripts, those before them its base; limits (munder family) or scripts.
  bool ReadSurplusScripts(const xml_node_list& list, const CMlAttribute& styled, CMlTemplate* parent, bool lower,
                          bool upper, bool limits);

  // --- Rows, fences, tables ---------------------------------------------------
  // A row holding one element alone hands it the element after the row: a
  // large operator grouped on its own takes that element as its operand.
  bool ReadMRow(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent,
                const CMlXMLNode* next, bool* consumed);
  // The elements of a list as one row: delimiters paired into fences, a large
  // operator taking the element after it as its operand.
  bool ReadRow(const xml_node_list& list, const CMlAttribute& attribute, CMlTemplate* parent, bool right_to_left);
  bool ReadMFenced(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  // Characters as characters of the row (a delimiter no glyph draws, a
  // separator): symbols where the tables have them, a named loss where not.
  bool CreateCodePoints(const std::u32string& text, const CMlAttribute& attribute, CMlTemplate* parent);
  CMlFence* CreateFence(const std::string& open, const std::string& close, int32_t open_code, int32_t close_code,
                        const CMlAttribute& attribute, CMlTemplate* parent);
  static int GetNumOfFenceCharacter(const xml_node_list& list, int start);
  // The operand still empty of a large operator that the last large operator
  // of the row took as its own operand (the second sum of "∑∑ a"); null.
  static CMlTemplate* ChainedOperand(CMlTemplate* row);
  bool ReadMTable(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool IsLoneTable(const CMlXMLNode& table) const;
  bool IsAlignedTable(const CMlXMLNode& table, const std::vector<CMlXMLNode>& rows, int32_t columns) const;
  bool ReadAlignedTable(const std::vector<CMlXMLNode>& rows, const CMlAttribute& attribute, CMlTemplate* parent);

  // --- Content markup: applications -------------------------------------------
  bool ReadApply(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  static bool ApplyNeedsFence(const CMlXMLNode& apply);
  bool ReadOperands(const apply_call& call, int first, const char* separator, CMlTemplate* box);
  bool ReadCsymbolApply(const apply_call& call);
  bool ReadInverse(const apply_call& call);
  bool ReadDomain(const apply_call& call);
  bool ReadQuotient(const apply_call& call);
  bool ReadFactorial(const apply_call& call);
  bool ReadDivide(const apply_call& call);
  bool ReadOperator(const apply_call& call);
  bool ReadPower(const apply_call& call);
  bool ReadRoot(const apply_call& call);
  bool ReadGcdLcm(const apply_call& call);
  bool ReadNot(const apply_call& call);
  bool ReadAbs(const apply_call& call);
  bool ReadConjugate(const apply_call& call);
  bool ReadArgRealImaginary(const apply_call& call);
  bool ReadFloorCeiling(const apply_call& call);
  bool ReadFactorof(const apply_call& call);
  bool ReadTendsto(const apply_call& call);
  bool ReadExp(const apply_call& call);
  bool ReadLn(const apply_call& call);
  bool ReadLog(const apply_call& call);
  bool ReadFunction(const apply_call& call);
  bool ReadDeterminant(const apply_call& call);
  bool ReadTranspose(const apply_call& call);
  bool ReadSelector(const apply_call& call);
  bool ReadCIApply(const apply_call& call);
  bool ReadFnApply(const apply_call& call);
  // A one-pair script on a box of its own (kind 16 subscript, 17 superscript).
  class CMlMultiScript* CreatePostScript(int32_t kind, const CMlAttribute& attribute, CMlTemplate* parent);

  // --- Content markup: tokens and constants -----------------------------------
  bool ReadCN(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadCI(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadConstant(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent,
                    const std::string& name);
  bool ReadFn(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);

  // --- Content markup: qualifiers, calculus -----------------------------------
  // A bound variable: the element that names it (read whole into a box, so
  // "xy" and a Greek letter with an index stay what they are) and its degree.
  struct bound_variable {
    bool found = false;
    CMlXMLNode variable;
    CMlXMLNode degree;        // null without a degree
    std::string degree_text;  // every character of the degree, for its arithmetic
  };
  bool GetBvarValue(const xml_node_list& list, int start, int occurrence, bound_variable& bvar);
  // The variable and degree of one bvar element.
  void ReadBvarElement(const CMlXMLNode& element, bound_variable& bvar);
  bool GetDegreeValue(const xml_node_list& list, int start, CMlXMLNode& degree, std::string& text, bool& found);
  bool GetDomainOfApplicationValue(const xml_node_list& list, int start, CMlXMLNode& domain, int& position);
  // A qualifier's element read into a box.
  bool ReadQualifier(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* box);
  bool ReadInt(const apply_call& call);
  bool ReadSum(const apply_call& call);
  bool ReadLimit(const apply_call& call);
  bool ReadDiff(const apply_call& call);
  bool ReadPartialDiff(const apply_call& call);
  bool ReadDivergence(const apply_call& call);

  // --- Content markup: sets, functions, quantifiers, linear algebra -----------
  bool ReadSetList(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent,
                   const std::string& name);
  bool ReadInterval(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadLambda(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadPiecewise(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadDomainOfApplication(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadUnionIntersect(const apply_call& call);
  bool ReadForall(const apply_call& call);
  bool ReadMaxMin(const apply_call& call);
  bool ReadVector(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadMatrix(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadMean(const apply_call& call);

  int depth_ = 0;           // nesting of ReadPresentation
  CMlXMLNode math_element_;  // of the read in progress
  std::string inherited_variant_;  // the mathvariant of the mstyle elements around the element read
  std::string inherited_weight_;   // their fontweight and fontstyle
  std::string inherited_slant_;
  CMlXMLNode small_fraction_;      // the fraction an mstyle sets alone in text style
  int script_positions_ = 0;       // scripts, limits and indexes the element stands in
  display_style display_ = display_style::display;
  bool operator_names_ = false;    // a name was marked: the tree gets their spaces
  bool background_left_out_ = false;  // inside an element whose background was left out
  std::unordered_set<const void*> line_breaks_;  // the breaks that start a line of the equation
};
