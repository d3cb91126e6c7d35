// The lexer's tokens for typical and tricky texts, and its scanning helpers.
#include <gtest/gtest.h>

#include <string>

#include "import/tex/tex_lexer.h"
#include "import/tex/tex_reader_state.h"
#include "import/tex/tex_scan.h"
#include "import/tex/tex_symbols.h"

namespace {

// The tokens of a text, with their values, joined by " | ".
std::string tokens(const std::string& text) {
  tex_reader_state s;
  s.input = text;
  s.init();
  std::string out;
  // The bound keeps a lexer that never reports an end from hanging the test; after 200 tokens the
  // text ends in "...", which no expected string contains.
  for (int32_t n = 0; n < 200; ++n) {
    const int32_t t = tex_lex(s);
    // Zero and negative results both stop the loop but print differently, so the cases can tell
    // "NONE" from "END".
    if (t <= 0) {
      out += t == 0 ? "NONE" : "END";
      return out;
    }
    out += tex_symbol_name(t);
    // The kind of token decides which slot field is valid: text for characters, runs and words,
    // number for the others listed. Kinds that fall to the default, such as a wide run, print
    // their name only.
    switch (t) {
      case tk_char: case tk_run: case tk_unknown_word: case tk_defined_word:
        out += " " + s.slot.text;
        break;
      case tk_symbol: case tk_function_name: case tk_prime: case tk_thickness: case kw_int: case kw_size:
        out += " " + std::to_string(s.slot.number);
        break;
      case tk_wide_char:
        out += " " + std::to_string(s.slot.number);
        break;
      default:
        break;
    }
    // The separator follows each token, also the last one before "END", which is why the expected
    // strings in the cases end in " | ".
    out += " | ";
  }
  return out + "...";
}

// Just the tokens inside the math segment of "$...$".
std::string math(const std::string& inner) {
  std::string all = tokens("$" + inner + "$");
  const std::string head = "TEXT_BEGIN | MATH_OPEN | ";
  const std::string tail = "MATH_CLOSE | TEXT_END | END";
  // rfind at position 0 is a starts-with test. The length check keeps head and tail from
  // overlapping; without it the length passed to substr below could wrap around.
  if (all.rfind(head, 0) != 0 || all.size() < head.size() + tail.size() ||
      all.compare(all.size() - tail.size(), tail.size(), tail) != 0)
    return "unframed: " + all;
  return all.substr(head.size(), all.size() - head.size() - tail.size());
}

struct lex_case {
  const char* text;
  const char* tokens;
};

TEST(TexLexer, MathTokens) {
  // Several cases show that context matters. Plain "ab" is one run, but after "^" or "\hat" the
  // characters come singly, so that a script or accent can take just one. One "\int" token counts
  // at most three signs, so four give 3 and then 1, and "\!" between signs is absorbed. Sizes lose
  // their fraction: 14.7pt gives 14. A "^" or "\limits" with nothing before it in its group
  // becomes a PRE_ token.
  const lex_case cases[] = {
      {"a b", "RUN ab | "},
      {"x^23", "CHAR x | \\sp | CHAR 2 | CHAR 3 | "},
      {"^2", "PRE_SUP | CHAR 2 | "},
      {"{_2}", "LBRACE | PRE_SUB | CHAR 2 | RBRACE | "},
      {"\\left( x \\right)", "\\left | \\lparen | CHAR x | \\right | \\rparen | "},
      {"\\left\\{ x \\right.", "\\left | \\lbrace | CHAR x | \\right | \\dot | "},
      {"\\left\\| x \\right\\Vert", "\\left | \\dvert | CHAR x | \\right | \\dvert | "},
      {"(x)", "RUN (x) | "},
      {"\\lbrace \\Vert", "SYMBOL 243 | SYMBOL 50 | "},
      {"\\int\\!\\!\\int f", "\\int 2 | CHAR f | "},
      {"\\int\\int\\int\\int", "\\int 3 | \\int 1 | "},
      {"\\sum\\, x", "\\sum | CHAR x | "},
      {"\\sum\\quad x", "\\sum | CHAR x | "},
      {"\\sin x", "FUNCTION_NAME 40 | CHAR x | "},
      {"\\alpha", "SYMBOL 57 | "},
      {"\\foo", "UNKNOWN_WORD foo | "},
      {"\\sp\\text", "\\sp | \\text | "},
      {"x'''", "CHAR x | PRIME 7 | "},
      {"x' '", "CHAR x | PRIME 6 | "},
      {"a\\above 2pt b", "CHAR a | \\above | THICKNESS 2 | CHAR b | "},
      {"\\size=14.7pt x", "\\size 14 | CHAR x | "},
      {"a \\| b", "CHAR a | \\parallel | CHAR b | "},
      {"\\{\\}\\$\\&\\'\\^\\_", "CHAR { | CHAR } | CHAR $ | CHAR & | CHAR ' | CHAR ^ | CHAR _ | "},
      {"a\\,b\\;c\\>d\\!e\\0f\\1g\\ h",
       "CHAR a | \\thinspace | CHAR b | \\thickspace | CHAR c | \\medspace | CHAR d | NEG_SPACE | CHAR e | "
       "ZERO_SPACE | CHAR f | UNIT_SPACE | CHAR g | \\space | CHAR h | "},
      {"a & b", "CHAR a | & | CHAR b | "},
      {"a\\cr b", "CHAR a | \\cr | CHAR b | "},
      {"{a \\\\}", "LBRACE | CHAR a | RBRACE | "},
      {"x\\limits{\\limits\\nolimits}", "CHAR x | \\limits | LBRACE | PRE_LIMITS | \\nolimits | RBRACE | "},
      {"\\sqrt\\matrix ab", "\\sqrt | \\matrix | RUN ab | "},
      // The two delimiters after a "...withdelims" word, and the thickness after them.
      {"a\\abovewithdelims()3pt b", "CHAR a | \\abovewithdelims | \\lparen | \\rparen | THICKNESS 3 | CHAR b | "},
      {"a\\atopwithdelims\\lbrace.(b", "CHAR a | \\atopwithdelims | \\lbrace | \\dot | CHAR ( | CHAR b | "},
      {"\\bigl\\langle\\bigr\\Vert", "\\bigl | \\langle | \\bigr | \\dvert | "},
      {"50\\%x\\#", "RUN 50 | CHAR % | CHAR x | CHAR # | "},
      {"\\eqalign{x}", "LBRACE | CHAR x | RBRACE | "},
      {"\\mathstyle\\rm\\bf\\it x", "\\mathstyle | \\rm | \\bf | \\it | CHAR x | "},
      {"a%comment\n b", "RUN ab | "},
      {"\\hat ab", "\\hat | CHAR a | CHAR b | "},
  };
  for (const lex_case& c : cases) EXPECT_EQ(math(c.text), c.tokens) << c.text;
}

TEST(TexLexer, WholeTexts) {
  // Text before the first "$" yields no token, while text between two formulas comes as a run. A
  // missing closing "$" drops MATH_CLOSE but still gives TEXT_END, whereas a malformed definition
  // or a backslash at the very end stops with "END" at once. A row break just before the closing
  // "$" is dropped.
  const lex_case cases[] = {
      {"xy", "NONE"},
      {"x", "END"},
      {"", "END"},
      {"$x$", "TEXT_BEGIN | MATH_OPEN | CHAR x | MATH_CLOSE | TEXT_END | END"},
      {"$$x$$", "TEXT_BEGIN | MATH_OPEN | CHAR x | MATH_CLOSE | TEXT_END | END"},
      {"$a$ b c $d$",
       "TEXT_BEGIN | MATH_OPEN | CHAR a | MATH_CLOSE | RUN bc | MATH_OPEN | CHAR d | MATH_CLOSE | TEXT_END | END"},
      {"$a \\\\$", "TEXT_BEGIN | MATH_OPEN | CHAR a | MATH_CLOSE | TEXT_END | END"},
      {"$a \\cr $", "TEXT_BEGIN | MATH_OPEN | CHAR a | MATH_CLOSE | TEXT_END | END"},
      {"text $x", "TEXT_BEGIN | MATH_OPEN | CHAR x | TEXT_END | END"},
      // A control word running to the end, a lone backslash at the end, a malformed definition.
      {"$\\alpha", "TEXT_BEGIN | MATH_OPEN | END"},
      {"$x\\", "TEXT_BEGIN | MATH_OPEN | CHAR x | END"},
      {"$\\font\\tt x$", "TEXT_BEGIN | MATH_OPEN | END"},
      {"$\\size x$", "TEXT_BEGIN | MATH_OPEN | END"},
  };
  for (const lex_case& c : cases) EXPECT_EQ(tokens(c.text), c.tokens) << c.text;
}

TEST(TexLexer, FontDefinitions) {
  // The slot of a defined word carries the quoted font name, not the word itself.
  EXPECT_EQ(math("\\font\\tt=\"Times\" \\tt a"), "DEFINED_WORD Times | CHAR a | ");
  // A second definition of the same word replaces the first.
  EXPECT_EQ(math("\\font\\tt=\"A\"\\font\\tt=\"B\"\\tt"), "DEFINED_WORD B | ");
  // A definition is no token: after it the previous token still counts.
  EXPECT_EQ(math("\\hat\\font\\tt=\"A\" ab"), "\\hat | CHAR a | CHAR b | ");
}

TEST(TexLexer, DoubleByteCharacters) {
  // The first byte is the low half of the value: B0 A1 gives 0xA1 * 256 + 0xB0 = 41216 + 176 =
  // 41392.
  EXPECT_EQ(math("\xB0\xA1"), "WIDE_CHAR 41392 | ");
  // A blank between two wide characters does not split the run, just as "a b" gives one run; after
  // "\hat" they come singly.
  EXPECT_EQ(math("\xB0\xA1 \xB0\xA2"), "WIDE_RUN | ");
  EXPECT_EQ(math("\\hat\xB0\xA1\xB0\xA2"), "\\hat | WIDE_CHAR 41392 | WIDE_CHAR 41648 | ");
  // A lead byte at the very end takes a zero trail byte.
  EXPECT_EQ(tokens("$a\xB0"), "TEXT_BEGIN | MATH_OPEN | CHAR a | WIDE_CHAR 176 | TEXT_END | END");
}

// Runs and words are kept whole, however long.
TEST(TexLexer, LongRunsAreKeptWhole) {
  tex_reader_state s;
  // The closing "$" is needed to end the long word, since a control word that runs to the end of
  // the input gives no word token.
  s.input = "$" + std::string(300, 'a') + " \\" + std::string(200, 'w') + "$";
  s.init();
  EXPECT_EQ(tex_lex(s), tk_text_begin);
  EXPECT_EQ(tex_lex(s), tk_math_open);
  EXPECT_EQ(tex_lex(s), tk_run);
  EXPECT_EQ(s.slot.text, std::string(300, 'a'));
  EXPECT_EQ(tex_lex(s), tk_unknown_word);
  // The stored word lacks its backslash, so its length is 200 and not 201.
  EXPECT_EQ(s.slot.text, std::string(200, 'w'));
}

TEST(TexScan, Helpers) {
  std::string word;
  // The result is the position just after the word: "\alpha" fills 0 to 5, so 6. With nothing
  // after the word, or no backslash at the start, it is -1.
  EXPECT_EQ(tex_read_control_word("\\alpha x", 0, word), 6);
  EXPECT_EQ(word, "\\alpha");
  EXPECT_EQ(tex_read_control_word("\\alpha", 0, word), -1);
  // "@" is no letter, so the word stays a bare backslash and the position moves by one.
  EXPECT_EQ(tex_read_control_word("\\@x", 0, word), 1);
  EXPECT_EQ(word, "\\");
  EXPECT_EQ(tex_read_control_word("alpha", 0, word), -1);

  // The comment from "%" up to the line end counts as blank, as do the line end itself and the
  // space after it; "x" stands at 7.
  EXPECT_EQ(tex_skip_blanks(" \t%c\r\n x", 0), 7u);
  std::string text;
  // Neither the quote inside the braces nor the one after the backslash closes the string. The
  // closing quote is at 8, so the result is 9, and the text keeps its braces and backslash.
  EXPECT_EQ(tex_read_delimited("\"a{\"}\\\"b\" c", 0, '"', '"', text), 9u);
  EXPECT_EQ(text, "a{\"}\\\"b");
  // Without a closing quote the result is 0, which a successful read cannot give.
  EXPECT_EQ(tex_read_delimited("\"abc", 0, '"', '"', text), 0u);
  EXPECT_EQ(tex_count_alnum("2pt x", 0), 3u);
  EXPECT_EQ(tex_line_length("abc\rd", 0), 3u);

  struct unit_case {
    const char* text;
    int32_t unit;
    size_t end;
  };
  // Leading blanks count towards the end position, so " pt" ends at 3. An unknown or absent unit
  // gives 2, the same as "pt", but leaves the position at 0; only the position tells the two
  // apart.
  const unit_case units[] = {{" pt", 2, 3}, {"mm", 4, 2}, {"q", 3, 1}, {"in", 5, 2}, {"pc", 6, 2},
                             {"pica", 6, 4}, {"cm", 2, 0}, {"", 2, 0}};
  for (const unit_case& u : units) {
    size_t pos = 0;
    EXPECT_EQ(tex_read_unit(u.text, pos), u.unit) << u.text;
    EXPECT_EQ(pos, u.end) << u.text;
  }
  size_t pos = 0;
  // The value stops at the second point, but the position runs on over ".2pt" to the blank at 9.
  EXPECT_FLOAT_EQ(tex_read_number(" -1.5.2pt x", pos), -1.5f);
  EXPECT_EQ(pos, 9u);
  pos = 0;
  EXPECT_FLOAT_EQ(tex_read_number("x", pos), 0.0f);
  EXPECT_EQ(tex_scan_int(" -12abc", 0), -12);
  // A number too large for 32 bits is held at the largest int32_t instead of wrapping.
  EXPECT_EQ(tex_scan_int("99999999999999", 0), 2147483647);
  EXPECT_EQ(tex_scan_int("pt", 0), 0);
}

}  // namespace
