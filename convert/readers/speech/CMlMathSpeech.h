#pragma once
// The speech-text reader: mathematics written out in English words, such as
// "fraction a over b end fraction", into a conversion tree, written out as
// native text. Construct with the import settings, ReadMathSpeech, then
// OutputVqf.
//
// GetNextToken takes one phrase word (or one character) at a time; ReadItem
// hands a phrase to its reader, which reads its parts back through ReadItem
// until their end words. False means an error was reported and the read stops.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>

#include "convert/readers/common/foreign_reader.h"

class CMlScript;
class CMlTemplate;

// Token kinds: the phrase that opens an item.
enum speech_token_kind : int {
  speech_open = 0,
  speech_fraction = 1,
  speech_vertical_division = 2,
  speech_squareroot = 3,
  speech_root_index = 4,
  speech_super = 5,
  speech_sub = 6,
  speech_over = 7,
  speech_under = 8,
  speech_table = 9,
  speech_crossout = 10,
  speech_superscript = 11,
  speech_subscript = 12,
  speech_overscript = 13,
  speech_underscript = 14,
  speech_subsuperscript = 15,
  speech_underoverscript = 16,
  speech_modifier = 17,
  speech_integral = 18,
  speech_double_integral = 19,
  speech_triple_integral = 20,
  speech_sum = 21,
  speech_product = 22,
  speech_coproduct = 23,
  speech_intersection = 24,
  speech_union = 25,
  speech_symbol = 26,
  speech_character = 27,
  speech_space = 28,
  speech_slash = 29,
  speech_cuberoot = 30,
  speech_quadroot = 31,
};

// What the token reader found at one position.
struct SpeechToken {
  int kind = -1;
  int value = 0;        // modifier: its row value
  int32_t symbol = -1;  // symbol: its number
  std::string text;     // character: what to write
  CMlAttribute attribute;  // the inherited style, with the style words read before a character
};

class CMlMathSpeech : public foreign_reader {
 public:
  explicit CMlMathSpeech(const ImportSettings& settings);
  ~CMlMathSpeech() override;

  bool ReadMathSpeech(const std::string& text);
  bool OutputVqf(std::string& out);

  // --- Tokens (no nodes) ------------------------------------------------------
  // False, and nothing read, at the end of the text or at a byte that makes no
  // token (the position then moves past it).
  static bool GetNextToken(const std::string& text, size_t& position, SpeechToken& token);
  // One style word at the position: its font style (or fraktur variant) and
  // mode 1 in the attribute.
  static bool GetStyleWords(const std::string& text, size_t& position, CMlAttribute& attribute);
  // Without leading and trailing blanks (32 only).
  static std::string TrimBlanks(const std::string& text);

  // Nesting of phrases (each in the part of the one around it) a read follows.
  static constexpr int k_max_nesting = k_max_tree_depth / 2;

 private:
  // --- Frame ------------------------------------------------------------------
  bool ReadTop(const std::string& text, const CMlAttribute& attribute);
  bool ReadLine(const std::string& line, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadItem(const std::string& text, size_t& position, const CMlAttribute& attribute, CMlTemplate* parent);
  // Items into the box until one of the words begins the text at the position
  // (passed over; `ended_by` is its index) or the text ends (`ended_by` -1).
  // False as soon as an item fails.
  bool ReadPart(const std::string& text, size_t& position, const CMlAttribute& attribute, CMlTemplate* box,
                std::initializer_list<const char*> words, int& ended_by);
  // Moves the parent's last child, if any, into the box; false (reported at
  // `location`) when the nesting it makes would be too deep.
  bool TakeLastChild(CMlTemplate* parent, CMlTemplate* box, const char* location);
  // Levels of composite nodes below and including a finished node.
  int Height(const CMlBase* node);
  // All children of `from`, in order, appended to `to`.
  static void MoveChildren(CMlTemplate* from, CMlTemplate* to);

  // --- Leaves -----------------------------------------------------------------
  bool ReadSymbol(const SpeechToken& token, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadCharacter(const SpeechToken& token, const CMlAttribute& attribute, CMlTemplate* parent);
  bool CreateCharacter(const std::string& text, const CMlAttribute& attribute, CMlTemplate* parent);
  bool CreateSymbol(int32_t number, int32_t value, const CMlAttribute& attribute, CMlTemplate* parent);
  // One more part of the editor's equation made: past the node budget the
  // text is too large, refused as soon as it passes it.
  void CountPart();
  CMlAttribute GetCharacterAttribute(const std::string& text, const CMlAttribute& attribute) const;

  // --- Phrases ----------------------------------------------------------------
  bool ReadFraction(const std::string& text, size_t& position, const SpeechToken& token,
                    const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadFence(const std::string& text, size_t& position, const SpeechToken& token,
                 const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadSubSpuer(const std::string& text, size_t& position, const SpeechToken& token,
                    const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadUnderOver(const std::string& text, size_t& position, const SpeechToken& token,
                     const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadScript(const std::string& text, size_t& position, const SpeechToken& token,
                  const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadRoot(const std::string& text, size_t& position, const SpeechToken& token,
                const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadIntegral(const std::string& text, size_t& position, const SpeechToken& token,
                    const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadSum(const std::string& text, size_t& position, const SpeechToken& token,
               const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadTable(const std::string& text, size_t& position, const SpeechToken& token,
                 const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadThrough(const std::string& text, size_t& position, const SpeechToken& token,
                   const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadSlash(const std::string& text, size_t& position, const SpeechToken& token,
                 const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadModifier(const SpeechToken& token, const CMlAttribute& attribute, CMlTemplate* parent);
  bool ReadSpace(CMlTemplate* parent);

  // "sub" a ["super" b] or "under" a ["over" b] at the position into the
  // limit boxes; `limits` 0 none, 1 lower, 2 both, 3 lower under, 4 both under
  // and over.
  bool ReadLimits(const std::string& text, size_t& position, const CMlAttribute& attribute, CMlTemplate* lower,
                  CMlTemplate* upper, int& limits);
  // One item as the operand, when the text goes on.
  bool ReadOperand(const std::string& text, size_t& position, const CMlAttribute& attribute, CMlTemplate* operand);
  // The operator word alone at the end of the text: its symbol.
  bool ReadLoneOperator(const SpeechToken& token, const CMlAttribute& attribute, CMlTemplate* parent,
                        const char* location);
  // An under or over word ("bar", "right arrow", ...) that ends the phrase:
  // the script (the parent's last child) is replaced by that mark over its
  // base. True when one was taken.
  bool TakeMarkWord(const std::string& text, size_t& position, bool under, const char* end_word,
                    const CMlAttribute& attribute, CMlTemplate* parent, CMlScript* script);

  std::string clause_separator_ = ",";
  int depth_ = 0;  // nesting of ReadItem
  // Parts of the editor's equation made so far: the root box, each character
  // and symbol, and the template of a square or a cube (other templates and
  // their slots are not counted).
  int64_t parts_ = 0;
  // Heights of finished nodes, so that wrapping the last child again and again
  // costs no walk over what was measured already.
  std::unordered_map<const CMlBase*, int> heights_;
};
