// Which form a pasted text is taken as, in which order the converters are
// tried, what is shown when one fails, and what ends up in the equation.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/entry/editor_conversion_hooks.h"
#include "core/armour/armoured_text.h"
#include "core/model/ceq.h"
#include "core/services/import_export_options.h"
#include "import/import_hooks.h"
#include "platform/clipboard/clipboard_formats.h"
#include "tests/clipboard/clipboard_fixture.h"
#include "tests/support/damaged_texts.h"

namespace {

using vq::platform::recording_notifier;

struct answer {
  const char* entry;
  std::string input;
  const char* content;  // the native content the converter gives
};

struct paste_case {
  const char* name;
  std::string text;                      // CF_TEXT
  std::vector<answer> answers;
  std::vector<std::pair<std::string, std::string>> wraps;  // LaTeX the reader wraps itself
  bool latex_guess;
  bool ok;
  const char* content;                   // content afterwards; null: unchanged
  std::vector<std::string> calls;        // converter and importer calls, in order
  int messages;
};

class PasteRecognition : public ClipboardTest {
 protected:
  // A text pasted into an empty equation: whether it went in, the content
  // afterwards, what was said, and whether an undo step was recorded.
  struct pasted {
    bool ok = false;
    std::string content;
    std::vector<std::string> said;
    bool recorded = false;
  };
  pasted paste_into_empty(const std::string& text) {
    load("\\B{}");
    notes->clear();
    clipboard_text(text);
    pasted out;
    out.ok = ed->paste_clipboard();
    out.content = content();
    for (const auto& e : notes->entries()) out.said.push_back(e.text);
    out.recorded = ed->actions().can_undo();
    return out;
  }
};

const std::string k_mathml = "<math><mi>y</mi></math>";
const std::string k_long_tex = "\\documentclass" + std::string(600, 'x');
const std::string k_long_typed = "\\B{\\C(a)\\C(\\\\)\\C(documentclass" + std::string(600, 'x') + ")}";
const std::string k_tex_annotated =
    "<math><semantics><mi>y</mi><annotation encoding=\"TeX\">y^2</annotation></semantics></math>";

TEST_F(PasteRecognition, TextFormsInTheirOrder) {
  // The document is "a" with the caret after it; "y" is what a converter makes.
  const paste_case cases[] = {
      {"one character is typed", "q", {{"latex", "q", "\\B{\\C(y)}"}}, {}, false, true, "\\B{\\C(aq)}", {}, 0},
      {"MathType data", "xx MathType!MTEF!yy", {{"mtef", "xx MathType!MTEF!yy", "\\B{\\C(y)}"}}, {}, false,
       true, "\\B{\\C(ay)}", {"mtef:xx MathType!MTEF!yy"}, 0},
      // A text a reader refuses is not tried as another form: nothing is pasted.
      {"MathType data that fails is not read as wiki LaTeX", "MathType@MTEF@ <math>y</math>",
       {{"latex", "MathType@MTEF@ <math>y</math>", "\\B{\\C(y)}"}}, {}, false, false, nullptr,
       {"mtef:MathType@MTEF@ <math>y</math>"}, 1},
      {"wiki tag", "<math>\\frac12</math>", {{"latex", "<math>\\frac12</math>", "\\B{\\C(y)}"}}, {}, false, true,
       "\\B{\\C(ay)}", {"latex:<math>\\frac12</math>"}, 0},
      {"Edmodo tag", "see [math]x^2[/math] here", {{"latex", "x^2", "\\B{\\C(y)}"}}, {}, false, true,
       "\\B{\\C(ay)}", {"latex:x^2"}, 0},
      {"MathML", k_mathml, {{"mathml", k_mathml, "\\B{\\C(y)}"}}, {}, false, true, "\\B{\\C(ay)}",
       {"mathml:" + k_mathml}, 0},
      {"failed wiki LaTeX is not tried as MathML or Edmodo", "<math>y</math> [math]z[/math]",
       {{"mathml", "<math>y</math> [math]z[/math]", "\\B{\\C(y)}"}}, {}, false, false, nullptr,
       {"latex:<math>y</math> [math]z[/math]"}, 1},
      {"failed MathML is not tried as AsciiMath or LaTeX, nor typed", k_mathml,
       {{"asciimath", k_mathml, "\\B{\\C(y)}"}, {"latex", k_mathml, "\\B{\\C(y)}"}}, {}, false, false,
       nullptr, {"mathml:" + k_mathml}, 1},
      {"native text as text", native_of("\\B{\\C(y)}"), {}, {}, false, true, "\\B{\\C(ay)}", {}, 0},
      {"URL-encoded math", "q=%24x%2By%24&z", {{"latex", "$x+y$", "\\B{\\C(y)}"}}, {}, true, true,
       "\\B{\\C(ay)}", {"latex:$x+y$"}, 0},
      {"a link is typed", "  http://ex.com \r\n", {}, {}, false, true, "\\B{\\C(ahttp)\\C(://)\\C(ex)\\C(.)\\C(com)}", {}, 0},
      {"a lone caret sign is typed", " ^ ", {}, {}, false, true, "\\B{\\C(a)\\C(^)}", {}, 0},
      {"spoken words go to speech first", "two plus three", {{"asciimath", "two plus three", "\\B{\\C(y)}"}}, {},
       false, true, "\\B{\\C(ay)}", {"speech:two plus three", "asciimath:two plus three"}, 0},
      {"signs go to AsciiMath first", "2+3", {{"speech", "2+3", "\\B{\\C(y)}"}}, {}, false, true,
       "\\B{\\C(ay)}", {"asciimath:2+3", "speech:2+3"}, 0},
      // A text that is no LaTeX is AsciiMath, as a file of it opens: what
      // neither AsciiMath nor speech reads is refused, not read as LaTeX.
      {"no LaTeX is not read as LaTeX", "2+4", {{"latex", "2+4", "\\B{\\C(y)}"}}, {}, false, false, nullptr,
       {"asciimath:2+4", "speech:2+4"}, 1},
      {"inverted exclamation marks become stars", "2\xA1" "3", {{"asciimath", "2*3", "\\B{\\C(y)}"}}, {}, false,
       true, "\\B{\\C(ay)}", {"asciimath:2*3"}, 0},
      {"LaTeX skips AsciiMath and speech", "\\alpha+1", {{"latex", "\\alpha+1", "\\B{\\C(y)}"}}, {}, true, true,
       "\\B{\\C(ay)}", {"latex:\\alpha+1"}, 0},
      {"display math the reader leaves to the TeX reader is read again as display math", "$$x y$$",
       {{"latex", "\\[x y\\]", "\\B{\\C(y)}"}}, {{"$$x y$$", "$$x y$$"}}, true, true, "\\B{\\C(ay)}",
       {"latex:$$x y$$", "latex:\\[x y\\]"}, 0},
      {"display math the LaTeX reader leaves twice goes to the TeX importer", "$$x z$$", {},
       {{"$$x z$$", "$$x z$$"}, {"\\[x z\\]", "$$x z$$"}}, true, true, "\\B{\\C(ay)}",
       {"latex:$$x z$$", "latex:\\[x z\\]", "tex:$$x z$$"}, 0},
      {"what the TeX importer refuses too is not typed", "$$x w$$", {},
       {{"$$x w$$", "$$x w$$"}, {"\\[x w\\]", "$$x w$$"}}, true, false, nullptr,
       {"latex:$$x w$$", "latex:\\[x w\\]", "tex:$$x w$$"}, 1},
      {"refused LaTeX goes to no other reader and is not typed", "\\bar", {}, {}, true, false, nullptr,
       {"latex:\\bar"}, 1},
      {"refused LaTeX is not typed whatever its length", k_long_tex, {}, {}, true, false, nullptr,
       {"latex:" + k_long_tex}, 1},
  };
  for (const paste_case& c : cases) {
    SCOPED_TRACE(c.name);
    load("\\B{\\C(a)}");
    ed->set_caret(ed->root, ed->root->child);
    conv->answers.clear();
    conv->wraps.clear();
    conv->calls.clear();
    tex->calls.clear();
    tex->answers.clear();
    for (const answer& a : c.answers) conv->answers[a.entry][a.input] = native_of(a.content);
    for (const auto& w : c.wraps) conv->wraps[w.first] = w.second;
    tex->answers["$$x z$$"] = "\\B{\\C(y)}\r";
    conv->latex_guess = c.latex_guess;
    notes->clear();
    clipboard_text(c.text);
    const std::string before = content();
    EXPECT_EQ(ed->paste_clipboard(), c.ok);
    EXPECT_EQ(content(), c.content ? std::string(c.content) : before);
    std::vector<std::string> calls = conv->calls;
    for (const std::string& t : tex->calls) calls.push_back("tex:" + t);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(notes->count(recording_notifier::kind::ok), static_cast<size_t>(c.messages));
  }
}

TEST_F(PasteRecognition, ConverterErrorsAreShownWithTheirSource) {
  load("\\B{\\C(a)}");
  clipboard_text(k_mathml);
  EXPECT_FALSE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(a)}");
  ASSERT_EQ(notes->entries().size(), 1u);
  // What the reader found wrong, not where in the reader.
  EXPECT_EQ(notes->entries()[0].text, "Error while Importing MathML!!\nbad input.");
  // The MathML reader gets the DTD settings; AsciiMath and LaTeX get the asterisk option.
  EXPECT_EQ(conv->calls[0], "mathml:" + k_mathml);
}

TEST_F(PasteRecognition, AnnotationsWinWhenTheirOptionsAreOn) {
  load("\\B{\\C(a)}");
  ed->set_caret(ed->root, ed->root->child);
  conv->answers["latex"]["y^2"] = native_of("\\B{\\C(t)}");
  conv->answers["mathml"][k_tex_annotated] = native_of("\\B{\\C(m)}");
  clipboard_text(k_tex_annotated);
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(am)}");  // "MathMLImpTexAnno" is off by default
  profile->write_int("ImpExpOptions", "MathMLImpTexAnno", 1);
  reload_import_export_options();
  load("\\B{\\C(a)}");
  ed->set_caret(ed->root, ed->root->child);
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(at)}");
}

TEST_F(PasteRecognition, NativeDataInMathMLAndLaTeXAnnotations) {
  std::string armoured;
  ASSERT_TRUE(armour_native_text(native_of("\\B{\\C(n)}"), armoured));
  const std::string mathml = "<math><semantics><mi>m</mi><annotation encoding=\"Velmorant\">" + armoured +
                             "</annotation></semantics></math>";
  conv->answers["mathml"][mathml] = native_of("\\B{\\C(m)}");
  load("\\B{}");
  clipboard_text(mathml);
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(n)}");
  EXPECT_TRUE(conv->calls.empty());
  // With the option off the MathML itself is converted.
  profile->write_int("ImpExpOptions", "MathMLImpVQFAnno", 0);
  reload_import_export_options();
  load("\\B{}");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(m)}");
  // Native data in a LaTeX text ("LaTeXImpVQFAnno", on by default).
  const std::string latex = "% " + armoured + "\n$m$";
  load("\\B{}");
  clipboard_text(latex);
  conv->calls.clear();
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(n)}");
  EXPECT_TRUE(conv->calls.empty());
}

TEST_F(PasteRecognition, SingleCharactersAndEmptyDropsAreRefused) {
  load("\\B{\\C(a)}");
  for (const char* dropped : {"", "!"}) {
    ed->paste_req.dropped_text = dropped;
    EXPECT_FALSE(ed->paste_clipboard()) << dropped;
  }
  ed->paste_req = {};
  board->clear();
  EXPECT_FALSE(ed->paste_clipboard());  // nothing on the clipboard
  EXPECT_TRUE(notes->entries().empty());
}

TEST_F(PasteRecognition, SpokenMathIsReadByTheSpeechReader) {
  install_editor_conversion_hooks();
  load("\\B{}");
  clipboard_text("x squared plus fraction 1 over 2");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(x)\\T(17){\\B{\\C(2)}}\\S(378)\\T(6){\\B{\\C(2)}\\B{\\C(1)}\\V(23)}}");
  EXPECT_TRUE(notes->entries().empty());
  // Pasted text must look like speech: with a sign in it, AsciiMath reads it.
  load("\\B{}");
  clipboard_text("x squared + 1 plus y");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content().find("\\T(17)"), std::string::npos) << content();
}

TEST_F(PasteRecognition, PastedTextKeepsEveryCharacter) {
  install_editor_conversion_hooks();
  // MathML with characters beyond Windows-1252 (fraktur g, the dot operator,
  // alpha) reaches the reader as they are.
  load("\\B{}");
  board->clear();
  board->set_text(vq::platform::clipboard_format::unicode_text,
                  "<math><mi>\xF0\x9D\x94\xA4</mi><mo>\xE2\x8B\x85</mo><mi>\xCE\xB1</mi></math>");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C[,,,35,,,,1,,](g)\\S(129)\\S(57)}");
  EXPECT_TRUE(notes->entries().empty());
  // 8-bit text alone is read as Windows-1252: the e acute survives.
  load("\\B{}");
  clipboard_text("<math><mtext>caf\xE9</mtext></math>");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C[,,,,,,,1,,](caf)\\u[,,,,,,,1,,](233)}");
  // One character that the keyboard types is typed; one it cannot is read.
  load("\\B{}");
  board->clear();
  board->set_text(vq::platform::clipboard_format::unicode_text, "\xC3\xA9");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\u(233)}");
}

TEST_F(PasteRecognition, WhatAConversionLeavesOutIsSaidOnce) {
  install_editor_conversion_hooks();
  load("\\B{}");
  board->clear();
  board->set_text(vq::platform::clipboard_format::unicode_text,
                  "<math><mi>x</mi><foo/><mi>\xCD\xB8</mi><foo/><mi>\xCD\xB8</mi></math>");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(x)\\C(?\?)}");
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text,
            "The MathML was imported with changes:\nLeft out: <foo>\nShown as \"?\": U+0378");
  // Nothing lost, nothing said.
  load("\\B{}");
  clipboard_text("<math><mi>y</mi></math>");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(notes->entries().size(), 1u);
}

TEST_F(PasteRecognition, TextTheLatexReaderRefusesIsNotTypedIn) {
  // The real readers: the LaTeX reader refuses the unclosed group and says
  // why, in words of the input; nothing is inserted and nothing is recorded.
  install_editor_conversion_hooks();
  install_importer_hooks();
  load("\\B{}");
  clipboard_text("\\frac{a");
  EXPECT_FALSE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{}");
  ASSERT_EQ(notes->count(recording_notifier::kind::ok), 1u);
  EXPECT_EQ(notes->entries()[0].text, "Error while Importing LaTeX!!\nIllegal Latex format.");
  EXPECT_FALSE(ed->actions().can_undo());
}

TEST_F(PasteRecognition, ATableLargerThanTheEditorsIsRefusedByItsLimit) {
  install_editor_conversion_hooks();
  install_importer_hooks();
  // 32 rows are an equation; 33 are refused with the limit, and nothing is typed in.
  auto column = [](int rows) {
    std::string tex = "\\begin{pmatrix}";
    for (int i = 0; i < rows; ++i) tex += i == 0 ? "x" : " \\\\ x";
    return tex + "\\end{pmatrix}";
  };
  load("\\B{}");
  clipboard_text(column(32));
  EXPECT_TRUE(ed->paste_clipboard());
  EXPECT_NE(content().find("\\T(47,32,1"), std::string::npos) << content();
  EXPECT_TRUE(notes->entries().empty());
  load("\\B{}");
  clipboard_text(column(33));
  EXPECT_FALSE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{}");
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text,
            "The table is too large: Velmorant keeps at most 32 rows and 32 columns.");
}

TEST_F(PasteRecognition, MathMLTheReaderRefusesIsNotTypedIn) {
  // The real readers: a MathML table past the limit is refused by its limit;
  // the XML is not read again as AsciiMath or LaTeX, nor typed in.
  install_editor_conversion_hooks();
  install_importer_hooks();
  std::string rows;
  for (int i = 0; i < 33; ++i) rows += "<mtr><mtd><mi>x</mi></mtd><mtd><mi>y</mi></mtd></mtr>";
  load("\\B{}");
  clipboard_text("<math><mtable>" + rows + "</mtable></math>");
  EXPECT_FALSE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{}");
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text,
            "The table is too large: Velmorant keeps at most 32 rows and 32 columns.");
  // Malformed MathML: the reader's message, and nothing in the equation.
  notes->clear();
  clipboard_text("<math><mi>x</mi>");
  EXPECT_FALSE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{}");
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text.rfind("Error while Importing MathML!!\n", 0), 0u) << notes->entries()[0].text;
  EXPECT_EQ(notes->entries()[0].text.find("CMl"), std::string::npos) << notes->entries()[0].text;
}

TEST_F(PasteRecognition, EveryRefusalOfAReaderIsToldWithoutItsPlaceAndPastesNothing) {
  // The real readers, each road a refusal can take: the user reads the limit
  // or what is wrong with the input, once, never a place in a reader; the
  // text is not read again as another form, nor typed in.
  install_editor_conversion_hooks();
  install_importer_hooks();
  const auto repeated = [](const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
  };
  const std::string table = "The table is too large: Velmorant keeps at most 32 rows and 32 columns.";
  const std::string deep = "The equation is nested too deeply: Velmorant keeps at most 256 levels of nesting.";
  const struct {
    const char* what;
    std::string text;
    std::string message;
  } cases[] = {
      // (A table of one column, and aligned lines, are a pile of lines, which holds any number of them.)
      {"array of 40 rows", "$\\begin{array}{cc}" + repeated("x&y\\\\", 39) + "x&y\\end{array}$", table},
      {"array of 33 columns", "\\begin{array}{" + repeated("c", 33) + "}" + repeated("x&", 32) + "x\\end{array}",
       table},
      {"cases of 40 rows", "f=\\begin{cases}" + repeated("a&b\\\\", 39) + "a&b\\end{cases}", table},
      {"substack of 33 rows", "\\sum_{\\substack{" + repeated("i\\\\", 32) + "i}} x", table},
      {"40 rows in a wiki tag", "<math>\\begin{matrix}" + repeated("x\\\\", 39) + "x\\end{matrix}</math>", table},
      {"fractions 300 deep", repeated("\\frac{1}{", 300) + "x" + repeated("}", 300), deep},
      {"MathML 40 rows", "<math><mtable>" + repeated("<mtr><mtd><mi>x</mi></mtd><mtd><mi>y</mi></mtd></mtr>", 40) + "</mtable></math>",
       table},
      {"MathML 300 deep", "<math>" + repeated("<mrow>", 300) + "<mi>x</mi>" + repeated("</mrow>", 300) + "</math>",
       deep},
      {"unclosed group", "x+\\sqrt{a", "Error while Importing LaTeX!!\nIllegal Latex format."},
      {"unclosed MathML", "<math><mfrac><mi>x</mi>", "Error while Importing MathML!!\nParse error."},
      // What the reader left out of an equation it then found empty is named.
      {"MathML of an undefined entity", "<math><mi>&foo;</mi></math>",
       "Error while Importing MathML!!\nThe equation is empty: there is nothing in it to show. Left out: the "
       "undefined entity &foo;."},
      {"AsciiMath grid of 33 rows", "[" + repeated("(a,b),", 32) + "(a,b)]", table},
      {"AsciiMath grid of 33 columns", "[(" + repeated("a,", 32) + "a),(" + repeated("b,", 32) + "b)]", table},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    load("\\B{\\C(a)}");
    notes->clear();
    clipboard_text(c.text);
    EXPECT_FALSE(ed->paste_clipboard());
    EXPECT_EQ(content(), "\\B{\\C(a)}");
    EXPECT_FALSE(ed->actions().can_undo());
    ASSERT_EQ(notes->entries().size(), 1u);
    const std::string& told = notes->entries()[0].text;
    EXPECT_EQ(told, c.message);
    EXPECT_EQ(told.find("CMl"), std::string::npos) << told;
    EXPECT_EQ(told.find("::"), std::string::npos) << told;
    EXPECT_EQ(told.find(" from "), std::string::npos) << told;
  }
}

TEST_F(PasteRecognition, LatexWrittenByProgramsIsPastedAsLatex) {
  // With the real recogniser and readers: a command anywhere, not only at
  // the first backslash, makes a text LaTeX; a braced script too.
  install_editor_conversion_hooks();
  install_importer_hooks();
  load("\\B{}");
  clipboard_text("a\\ b+\\frac{1}{2}");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(a)\\SP(12)\\C(b)\\S(378)\\T(6){\\B{\\C(2)}\\B{\\C(1)}\\V(23)}}");
  // "$" inside the math is math in its text, as a file opens it.
  load("\\B{}");
  clipboard_text("\\text{if $x$} = y");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content().find("\\C(x)\\S(187)\\C(y)") != std::string::npos, true) << content();
  // A command the reader does not know is named, never drawn; its argument goes with it.
  notes->clear();
  load("\\B{}");
  clipboard_text("\\foo{x}+1");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\S(378)\\C(1)}");
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, "The LaTeX was imported with changes:\nLeft out: \\foo");
  // Backquotes in a group are LaTeX's text, not AsciiMath's delimiters: the
  // quotes of text are its curly quotes.
  notes->clear();
  load("\\B{}");
  clipboard_text("\\text{``a''}");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\S(625)\\C[,,,7,,,,,,](a)\\u[,,,,,,,1,,](8221)}");
  EXPECT_TRUE(notes->entries().empty());
  // A coloured box keeps its content: what is left out is its colour, and that is said.
  notes->clear();
  load("\\B{}");
  clipboard_text("\\colorbox{yellow}{$x$}");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(x)}");
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, "The LaTeX was imported with changes:\nLeft out: the background of \\colorbox");
}

TEST_F(PasteRecognition, DamagedTextIsRefusedWithItsReadersReason) {
  // The real readers: as a file of it opens, the reader that refuses the text
  // says why, once; nothing is pasted, typed in or recorded.
  install_editor_conversion_hooks();
  install_importer_hooks();
  for (const vq::test::damaged_text& d : vq::test::damaged_texts()) {
    if (!d.pasted_as_read) continue;
    SCOPED_TRACE(d.what);
    load("\\B{\\C(a)}");
    notes->clear();
    clipboard_text(d.text);
    EXPECT_FALSE(ed->paste_clipboard());
    EXPECT_EQ(content(), "\\B{\\C(a)}");
    EXPECT_FALSE(ed->actions().can_undo());
    ASSERT_EQ(notes->entries().size(), 1u);
    EXPECT_EQ(notes->entries()[0].text, "Error while Importing " + std::string(d.reader) + "!!\n" + d.reason + ".");
  }
  // MathType data that is damaged is refused: it pasted an empty equation.
  load("\\B{\\C(a)}");
  notes->clear();
  clipboard_text(vq::test::latex_carrying_a_damaged_matrix());
  EXPECT_FALSE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(a)}");
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, "Error while Importing MathType!!\nIllegal MTEF format.");
}

TEST_F(PasteRecognition, TextWithMathKeepsEveryEquationAndTheWordsAroundThem) {
  // The LaTeX reader takes one math segment of a text; pasted text with math
  // is read as LaTeX reads text with math: each segment inline, whatever its
  // delimiters, and the words before, between and after them in the text
  // style. A "$" that never closes before a price is the words' dollar sign.
  install_editor_conversion_hooks();
  install_importer_hooks();
  const struct {
    const char* text;
    const char* content;
  } cases[] = {
      {"The value $x$ is positive.", "\\B{\\C[,,,7,,,,,,](The value )\\C(x)\\C[,,,7,,,,,,]( is positive.)}"},
      {"$x$ and $y$", "\\B{\\C(x)\\C[,,,7,,,,,,]( and )\\C(y)}"},
      {"Let $$x$$ and \\(y\\) be",
       "\\B{\\C[,,,7,,,,,,](Let )\\C(x)\\C[,,,7,,,,,,]( and )\\C(y)\\C[,,,7,,,,,,]( be)}"},
      {"$\\frac{a}{b}$, then $y^2$",
       "\\B{\\T(6){\\B{\\C(b)}\\B{\\C(a)}\\V(23)}\\C[,,,7,,,,,,](\\, then )\\C(y)\\T(17){\\B{\\C(2)}}}"},
      // One formula with blanks alone around it is the formula.
      {" $x^2$\r\n", "\\B{\\C(x)\\T(17){\\B{\\C(2)}}}"},
      // Words and dollar signs.
      {"I paid $5 for it.", "\\B{\\C[,,,7,,,,,,](I paid $5 for it.)}"},
      {"$x$ costs $ 5", "\\B{\\C(x)\\C[,,,7,,,,,,]( costs $ 5)}"},
      // A "%" in the words is a percent sign: as a comment it took the rest with it.
      {"$x$ is 50% of $y$", "\\B{\\C(x)\\C[,,,7,,,,,,]( is 50% of )\\C(y)}"},
      {"I paid $5 for 50% of it.", "\\B{\\C[,,,7,,,,,,](I paid $5 for 50% of it.)}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const pasted got = paste_into_empty(c.text);
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.content, c.content);
    EXPECT_EQ(got.said, std::vector<std::string>{});
  }
}

TEST_F(PasteRecognition, AnEquationItsReaderLeftEmptyTellsWhatWasLeftOut) {
  // As File > Open says it of such a file; nothing goes in and nothing is
  // recorded. 100,000 "$" inserted nothing and said nothing.
  install_editor_conversion_hooks();
  install_importer_hooks();
  const struct {
    std::string text;
    const char* told;
  } cases[] = {
      {"\\newcommand{\\a}{\\a\\a}\\a",
       "Error while Importing LaTeX!!\nThe equation is empty: there is nothing in it to show. Left out: \\newcommand, "
       "\\a."},
      {"$\\def\\a{\\a}\\a$",
       "Error while Importing LaTeX!!\nThe equation is empty: there is nothing in it to show. Left out: \\def, \\a."},
      // Nothing left out: the reader found nothing to read.
      {std::string(100000, '$'), "Error while Importing LaTeX!!\nThe equation is empty: there is nothing in it to show."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const pasted got = paste_into_empty(c.text);
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(got.content, "\\B{}");
    EXPECT_FALSE(got.recorded);
    EXPECT_EQ(got.said, std::vector<std::string>{c.told});
  }
}

TEST_F(PasteRecognition, MathMLOfferedInHtmlAloneIsRead) {
  // A browser's copy of an equation: its HTML, with no text offered.
  install_editor_conversion_hooks();
  install_importer_hooks();
  const auto offer_html = [this](const std::vector<uint8_t>& bytes) {
    board->clear();
    board->set_data(vq::platform::clipboard_format::html, bytes);
  };
  const std::string html =
      "<meta charset='utf-8'><math xmlns=\"http://www.w3.org/1998/Math/MathML\"><msup><mi>x</mi><mn>2</mn></msup>"
      "</math>";
  std::vector<uint8_t> utf16 = {0xFF, 0xFE};
  for (char c : html) utf16.insert(utf16.end(), {static_cast<uint8_t>(c), 0});
  for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>(html.begin(), html.end()), utf16}) {
    load("\\B{}");
    notes->clear();
    offer_html(bytes);
    ASSERT_TRUE(ed->paste_clipboard());
    EXPECT_EQ(content(), "\\B{\\C(x)\\T(17){\\B{\\C(2)}}}");
    EXPECT_TRUE(notes->entries().empty());
  }
  // HTML without MathML pastes nothing, and says so.
  load("\\B{}");
  notes->clear();
  const std::string words = "<p>5 &lt; 6</p>";
  offer_html({words.begin(), words.end()});
  EXPECT_FALSE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{}");
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, "The HTML on the clipboard holds no MathML equation to paste.");
}

}  // namespace
