// The speech-text reader: tokens, lines and the character check, and what
// each phrase becomes in native text (every text written must load in the
// editor).
#include <gtest/gtest.h>

#include "convert/readers/speech/CMlMathSpeech.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "tests/readers/reader_fixture.h"

namespace {

using namespace readers_test;

ImportSettings unchecked() {
  ImportSettings s = windows();
  s.UncheckedText = 1;
  return s;
}

// The content the reader writes for a speech text, or the error text.
std::string speech(const std::string& text, const ImportSettings& settings = windows()) {
  std::string native;
  if (!convert_speech_to_vqf(text, native, settings)) return error_text();
  EXPECT_TRUE(editor_reads(native)) << native;
  return content_of(native);
}

void expect_speech(std::initializer_list<latex_case> cases, const ImportSettings& settings = windows()) {
  for (const latex_case& c : cases) EXPECT_EQ(speech(c.tex, settings), c.content) << c.tex;
}

// Every token of a text as "kind" or "kind:detail" (modifier value, symbol
// number, characters with "/style" or "/variant" when styled).
std::string tokens_of(const std::string& text) {
  std::string out;
  size_t position = 0;
  while (position < text.size()) {
    SpeechToken token;
    token.attribute.mode = 0;
    if (!CMlMathSpeech::GetNextToken(text, position, token)) {
      if (position < text.size()) out += (out.empty() ? "" : " ") + std::string("?");
      continue;
    }
    if (!out.empty()) out += " ";
    out += std::to_string(token.kind);
    if (token.kind == speech_modifier) out += ":" + std::to_string(token.value);
    if (token.kind == speech_symbol) out += ":" + std::to_string(token.symbol);
    if (token.kind == speech_character) {
      out += ":" + token.text;
      if (token.attribute.mode == 1) {
        out += token.attribute.variant != -1 ? "/v" + std::to_string(token.attribute.variant)
                                             : "/" + std::to_string(token.attribute.style);
      }
    }
  }
  return out;
}

TEST_F(ReaderTest, SpeechTokens) {
  const struct {
    const char* text;
    const char* tokens;
  } cases[] = {
      // Modifiers first, and they need no word end.
      {"x squared", "27:x 17:0"},
      {"x over bar", "27:x 17:2"},
      {"x over b", "27:x 7 27:b"},
      {"x double prime", "27:x 17:11"},
      // Keywords need a word end: "subset of" is a symbol, "sub set" a keyword.
      {"subset of", "26:437"},
      {"sub set", "6 27:s 27:e 27:t"},
      {"to the power of", "5"},
      {"root index", "4"},
      // Symbols may be followed by a comma.
      {"plus, minus", "26:378 27:, 26:291"},
      {"less than", "26:574"},
      // Operator words win over the symbols of the same name.
      {"sum integral product union intersection", "21 18 22 25 24"},
      {"double integral space slash", "19 28 29"},
      // Spoken punctuation and function names.
      {"comma period", "27:, 27:."},
      {"sine hyperbolic sine logarithm", "27:sin 27:sinh 27:log"},
      // The longer phrase wins over the symbol "natural".
      {"natural logarithm natural", "27:ln 26:302"},
      // Characters one at a time, with capitals and style words.
      {"xy", "27:x 27:y"},
      {"capital a", "27:A"},
      {"capital 7", "27:7"},
      {"bold x", "27:x/2"},
      {"bold italic x italic bold y", "27:x/6 27:y/6"},
      {"italic x", "27:x/4"},
      {"german g", "27:g/v35"},
      // A style word with nothing after it, and bytes that make no token.
      {"bold", ""},
      {"\x01 x \xC3\xA9 y", "27:x ? ? 27:y"},
  };
  for (const auto& c : cases) EXPECT_EQ(tokens_of(c.text), c.tokens) << c.text;

  // "squared" gives way only to a symbol that has such a name.
  EXPECT_EQ(tokens_of("squared plus"), "17:0 26:378");
}

TEST_F(ReaderTest, SpeechLinesAndCharacterCheck) {
  expect_speech({
      {"a newline b", R"(\M(0,0){\B{\C(a)}\B{\C(b)}})"},
      {"a newline", R"(\B{\C(a)})"},
      {"a newline newline b", R"(\M(0,0){\B{\C(a)}\B{}\B{\C(b)}})"},
      {"x plus y", R"(\B{\C(x)\S(378)\C(y)})"},
      // Dashes join the words of a name.
      {"x-y", R"(\B{\C(x)\C(y)})"},
      {"left-parenthesis", speech("left parenthesis")},
      // Line ends and tabs end words as blanks do.
      {"x plus\ny\r\n", R"(\B{\C(x)\S(378)\C(y)})"},
      {"sum\n", R"(\B{\S(450)})"},
      // A "?" is an ordinary character.
      {"a ? b.", R"(\B{\C(a)\C(?)\C(b)\C(.)})"},
      {"a bold", R"(\B{\C(a)})"},
  });
  EXPECT_EQ(speech("newline"), "error 18 at CMlMathSpeech::ReadTop");
  EXPECT_EQ(speech(""), "error 18 at CMlMathSpeech::ReadTop");
  // Pasted text must look like speech; an opened file is read as it stands.
  EXPECT_EQ(speech("x + y"), "error 18 at CMlMathSpeech::ReadTop");
  EXPECT_EQ(speech("x \x01 y"), "error 18 at CMlMathSpeech::ReadTop");
  EXPECT_EQ(speech("x + y", unchecked()), R"(\B{\C(x)\C(+)\C(y)})");
  // Words that build nothing are no equation.
  EXPECT_EQ(speech("bold"), "error 18 at CMlMathSpeech::OutputVqf");
  EXPECT_EQ(speech("prime"), "error 18 at CMlMathSpeech::OutputVqf");
  EXPECT_EQ(speech("   "), "error 18 at CMlMathSpeech::OutputVqf");
  EXPECT_EQ(speech("x", windows(100)), "error 7 at CMlMathSpeech::ReadMathSpeech");
}

TEST_F(ReaderTest, SpeechCharactersAndStyles) {
  expect_speech({
      {"capital a", R"(\B{\C(A)})"},
      {"bold x", R"(\B{\C[,,,,,,,2,0,](x)})"},
      {"bold italic x", R"(\B{\C[,,,,,,,6,0,](x)})"},
      {"german g", R"(\B{\C[,,,35,,,,0,,](g)})"},
      {"comma", R"(\B{\C(\,)})"},
      {"sine x", R"(\B{\C(sin)\C(x)})"},
      {"hyperbolic sine", R"(\B{\C(sinh)})"},
      {"2 alpha", R"(\B{\C(2)\S(57)})"},
      {"symbol of boxplus", R"(\B{\S(108)})"},
      {"x space y", R"(\B{\C(x)\SP(5)\C(y)})"},
  });
}

TEST_F(ReaderTest, SpeechPhrases) {
  expect_speech({
      // Fractions and divisions.
      {"fraction a over b end fraction", R"(\B{\T(6){\B{\C(b)}\B{\C(a)}\V(23)}})"},
      {"fraction a over b, c", R"(\B{\T(6){\B{\C(b)}\B{\C(a)}\V(23)}\C(c)})"},
      {"vertical division a with result b end vertical division", R"(\B{\T(14){\B{\C(b)}\B{\C(a)}\V(32)}})"},
      {"vertical division a end vertical division", R"(\B{\T(13){\B{\C(a)}\V(32)}})"},
      {"vertical division 1 2 3", R"(\B{\T(13){\B{\C(1)\C(2)\C(3)}\V(32)}})"},
      {"a slash b", R"(\B{\T(10){\B{\C(a)}\B{\C(b)}\V(21)}})"},
      // Fences.
      {"open left parenthesis x right parenthesis", R"(\B{\T(0,3){\B{\C(x)}\V(3)\V(4)}})"},
      {"open left bracket x close", R"(\B{\T(1,3){\B{\C(x)}\V(5)}})"},
      {"open x right brace", R"(\B{\T(2,3){\B{\C(x)}\V(8)}})"},
      {"open vertical line x vertical line, y", R"(\B{\T(0,3){\B{\C(x)}\V(22)\V(22)}\C(y)})"},
      {"open left parenthesis  right parenthesis", R"(\B{\T(0,3){\B{}\V(3)\V(4)}})"},
      // Scripts after an item, and under or over it.
      {"x sub 2 end sub", R"(\B{\C(x)\T(16){\B{\C(2)}}})"},
      {"x to the power of 2 end super", R"(\B{\C(x)\T(17){\B{\C(2)}}})"},
      {"x sub i super 2 end subsuper", R"(\B{\C(x)\T(15){\B{\C(i)}\B{\C(2)}}})"},
      {"x squared plus 1", R"(\B{\C(x)\T(17){\B{\C(2)}}\S(378)\C(1)})"},
      {"x cubed", R"(\B{\C(x)\T(17){\B{\C(3)}}})"},
      {"x under bar", R"(\B{\T(45){\B{\C(x)}\V(23)}})"},
      {"x over right arrow, y", R"(\B{\T(44){\B{\C(x)}\V(30)}\C(y)})"},
      {"x over  barn", R"(\B{\T(23){\B{\C(x)}\B{\C(b)\C(a)\C(r)\C(n)}}})"},
      {"x under a over b end underover", R"(\B{\T(21){\B{\C(x)}\B{\C(a)}\B{\C(b)}}})"},
      {"x over a end over", R"(\B{\T(23){\B{\C(x)}\B{\C(a)}}})"},
      {"under a", R"(\B{\T(22){\B{}\B{\C(a)}}})"},
      // Script phrases with a base of their own.
      {"superscript x super 2 end superscript", R"(\B{\T(26){\B{\C(x)}\B{\C(2)}}})"},
      {"subscript x sub i end subscript", R"(\B{\T(25){\B{\C(x)}\B{\C(i)}}})"},
      {"subsuperscript x sub a super b end subsuperscript", R"(\B{\T(24){\B{\C(x)}\B{\C(a)}\B{\C(b)}}})"},
      {"underoverscript x under a over b end underoverscript", R"(\B{\T(21){\B{\C(x)}\B{\C(a)}\B{\C(b)}}})"},
      {"overscript x over tilda end overscript", R"(\B{\T(46){\B{\C(x)}\V(41)}})"},
      {"underscript x under bar, y", R"(\B{\T(45){\B{\C(x)}\V(23)}\C(y)})"},
      {"underscript x under a, y", R"(\B{\T(22){\B{\C(x)}\B{\C(a)}}\C(y)})"},
      {"superscript x super end superscript", R"(\B{\T(26){\B{\C(x)}\B{}}})"},
      // Roots.
      {"squareroot x end squareroot", R"(\B{\T(11, 0){\B{\C(x)}\V(0)}})"},
      {"cuberoot x end root", R"(\B{\T(12, 0){\B{\C(x)}\B{\C(3)}\V(0)}})"},
      {"quadroot x, y", R"(\B{\T(12, 0){\B{\C(x)}\B{\C(4)}\V(0)}\C(y)})"},
      {"root index n root x end root", R"(\B{\T(12, 0){\B{\C(x)}\B{\C(n)}\V(0)}})"},
      // The "root" of "end root" ends the index.
      {"root index n x end root", R"(\B{\T(12, 0){\B{}\B{\C(n)\C(x)\C(e)\C(n)\C(d)}\V(0)}})"},
      // Integrals and large operators.
      {"integral sub 0 super 1 end subsuper f", R"(\B{\T(32){\B{\C(f)}\B{\C(0)}\B{\C(1)}\I(0,1)}})"},
      {"integral sub 0, f", R"(\B{\T(31){\B{\C(f)}\B{\C(0)}\I(0,1)}})"},
      {"integral under a over b,f", R"(\B{\T(34){\B{\C(f)}\B{\C(a)}\B{\C(b)}\I(0,1)}})"},
      {"integral under d end under f", R"(\B{\T(33){\B{\C(f)}\B{\C(d)}\I(0,1)}})"},
      {"double integral f", R"(\B{\T(30){\B{\C(f)}\I(0,2)}})"},
      {"triple integral f", R"(\B{\T(30){\B{\C(f)}\I(0,3)}})"},
      {"sum under i over n end underover i", R"(\B{\T(39){\B{\C(i)}\B{\C(i)}\B{\C(n)}\L(450,1)}})"},
      {"product sub k super m,y", R"(\B{\T(37){\B{\C(y)}\B{\C(k)}\B{\C(m)}\L(389,1)}})"},
      {"union sub s,c", R"(\B{\T(36){\B{\C(c)}\B{\C(s)}\L(86,1)}})"},
      {"intersection under capital a,d", R"(\B{\T(38){\B{\C(d)}\B{\C(A)}\L(84,1)}})"},
      {"coproduct x", R"(\B{\T(35){\B{\C(x)}\L(145,1)}})"},
      // The word alone at the end of the text is the symbol of that name.
      {"sum", R"(\B{\S(450)})"},
      {"a plus integral", R"(\B{\C(a)\S(378)\S(228)})"},
      // Accents over the item before; nothing before them builds nothing.
      {"x prime", R"(\B{\A(1,5){\C(x)}})"},
      {"x prime prime", R"(\B{\A(1,5){\A(1,5){\C(x)}}})"},
      {"x over bar prime", R"(\B{\A(1,5){\A(2,2){\C(x)}}})"},
      {"a vector", R"(\B{\A(2,3){\C(a)}})"},
      {"t over dot", R"(\B{\A(2,8){\C(t)}})"},
      {"prime x", R"(\B{\C(x)})"},
      // Tables and strike-throughs.
      {"table 2 by 2 row 1 column 1 a column 2 b row 2 column 1 c column 2 d end table",
       R"(\B{\T(47,2,2,0,1){\R(1,0){\B{\C(a)}\B{\C(c)}}\R(1,0){\B{\C(b)}\B{\C(d)}}}})"},
      {"table 1 by 2 row 1 column 1 a b column 2, y",
       R"(\B{\T(47,1,2,0,1){\R(1,0){\B{\C(a)\C(b)}}\R(1,0){\B{}}}\C(y)})"},
      {"crossout x end crossout", R"(\B{\T(56){\B{\C(x)}\V(21)}})"},
      {"crossout end crossout", R"(\B{\T(56){\B{}\V(21)}})"},
  });
}

TEST_F(ReaderTest, SpeechPhraseErrors) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"open x close", "error 18 at CMlMathSpeech::ReadFence"},
      {"open left parenthesis x right parenthesis plus 1", "error 18 at CMlMathSpeech::ReadFence"},
      {"root index n", "error 18 at CMlMathSpeech::ReadRoot"},
      {"table 2 by 0 row 1 column 1 a", "error 18 at CMlMathSpeech::ReadTable"},
      {"table two by 2 row 1 column 1 a", "error 18 at CMlMathSpeech::ReadTable"},
      {"table 2 by 2", "error 18 at CMlMathSpeech::ReadTable"},
      {"table 2 2 row 1", "error 18 at CMlMathSpeech::ReadTable"},
      {"table 1 by 1 column 1 a", "error 18 at CMlMathSpeech::ReadTable"},
      {"table 1 by 1 row 1", "error 18 at CMlMathSpeech::ReadTable"},
      {"table 2 by 1 row 1 column 1 a", "error 18 at CMlMathSpeech::ReadTable"},
      // A failure inside a part, or as the last phrase, fails the read.
      {"fraction a over open b close", "error 18 at CMlMathSpeech::ReadFence"},
      {"squareroot root index n", "error 18 at CMlMathSpeech::ReadRoot"},
      {"x super open y close", "error 18 at CMlMathSpeech::ReadFence"},
      {"a newline open b close", "error 18 at CMlMathSpeech::ReadFence"},
  };
  for (const auto& c : cases) EXPECT_EQ(speech(c.text), c.error) << c.text;
}

}  // namespace
