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

class PasteRecognition : public ClipboardTest {};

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
      {"MathType data that fails goes on as wiki LaTeX", "MathType@MTEF@ <math>y</math>",
       {{"latex", "MathType@MTEF@ <math>y</math>", "\\B{\\C(y)}"}}, {}, false, true, "\\B{\\C(ay)}",
       {"mtef:MathType@MTEF@ <math>y</math>", "latex:MathType@MTEF@ <math>y</math>"}, 1},
      {"wiki tag", "<math>\\frac12</math>", {{"latex", "<math>\\frac12</math>", "\\B{\\C(y)}"}}, {}, false, true,
       "\\B{\\C(ay)}", {"latex:<math>\\frac12</math>"}, 0},
      {"Edmodo tag", "see [math]x^2[/math] here", {{"latex", "x^2", "\\B{\\C(y)}"}}, {}, false, true,
       "\\B{\\C(ay)}", {"latex:x^2"}, 0},
      {"MathML", k_mathml, {{"mathml", k_mathml, "\\B{\\C(y)}"}}, {}, false, true, "\\B{\\C(ay)}",
       {"mathml:" + k_mathml}, 0},
      {"failed wiki LaTeX is tried as MathML, not as Edmodo", "<math>y</math> [math]z[/math]",
       {{"mathml", "<math>y</math> [math]z[/math]", "\\B{\\C(y)}"}}, {}, false, true, "\\B{\\C(ay)}",
       {"latex:<math>y</math> [math]z[/math]", "mathml:<math>y</math> [math]z[/math]"}, 1},
      {"native text as text", native_of("\\B{\\C(y)}"), {}, {}, false, true, "\\B{\\C(ay)}", {}, 0},
      {"URL-encoded math", "q=%24x%2By%24&z", {{"latex", "$x+y$", "\\B{\\C(y)}"}}, {}, false, true,
       "\\B{\\C(ay)}", {"asciimath:$x+y$", "speech:$x+y$", "latex:$x+y$"}, 0},
      {"a link is typed", "  http://ex.com \r\n", {}, {}, false, true, "\\B{\\C(ahttp)\\C(://)\\C(ex)\\C(.)\\C(com)}", {}, 0},
      {"a lone caret sign is typed", " ^ ", {}, {}, false, true, "\\B{\\C(a)\\C(^)}", {}, 0},
      {"spoken words go to speech first", "two plus three", {{"asciimath", "two plus three", "\\B{\\C(y)}"}}, {},
       false, true, "\\B{\\C(ay)}", {"speech:two plus three", "asciimath:two plus three"}, 0},
      {"signs go to AsciiMath first", "2+3", {{"speech", "2+3", "\\B{\\C(y)}"}}, {}, false, true,
       "\\B{\\C(ay)}", {"asciimath:2+3", "speech:2+3"}, 0},
      {"inverted exclamation marks become stars", "2\xA1" "3", {{"asciimath", "2*3", "\\B{\\C(y)}"}}, {}, false,
       true, "\\B{\\C(ay)}", {"asciimath:2*3"}, 0},
      {"LaTeX skips AsciiMath and speech", "\\alpha+1", {{"latex", "\\alpha+1", "\\B{\\C(y)}"}}, {}, true, true,
       "\\B{\\C(ay)}", {"latex:\\alpha+1"}, 0},
      {"display math the reader leaves to the TeX reader is read again as display math", "$$x y$$",
       {{"latex", "\\[x y\\]", "\\B{\\C(y)}"}}, {{"$$x y$$", "$$x y$$"}}, true, true, "\\B{\\C(ay)}",
       {"latex:$$x y$$", "latex:\\[x y\\]"}, 0},
      {"the TeX importer comes last", "\\foo", {}, {}, true, true, "\\B{\\C(ay)}",
       {"latex:\\foo", "tex:\\foo"}, 1},
      {"nothing converts: typed", "\\bar", {}, {}, true, true, "\\B{\\C(a)\\C(\\\\)\\C(bar)}", {"latex:\\bar", "tex:\\bar"}, 1},
      // Only Paste as Text has a limit: any length is typed in.
      {"nothing converts: typed whatever its length", k_long_tex, {}, {}, true, true,
       k_long_typed.c_str(),
       {"latex:" + k_long_tex, "tex:" + k_long_tex}, 1},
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
    if (std::string(c.name) == "the TeX importer comes last") tex->answers["\\foo"] = "\\B{\\C(y)}\r";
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
  EXPECT_TRUE(ed->paste_clipboard());  // typed in at last
  ASSERT_GE(notes->entries().size(), 1u);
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
                  "<math><mi>x</mi><foo/><mi>\xF0\x9F\x98\x80</mi><foo/><mi>\xF0\x9F\x98\x80</mi></math>");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(x)\\C(?\?)}");
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text,
            "The MathML was imported with changes:\nLeft out: <foo>\nShown as \"?\": U+1F600");
  // Nothing lost, nothing said.
  load("\\B{}");
  clipboard_text("<math><mi>y</mi></math>");
  ASSERT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(notes->entries().size(), 1u);
}

TEST_F(PasteRecognition, TextNoReaderTakesIsReportedAndTypedInAsOneStep) {
  // The real readers: the LaTeX reader refuses the unclosed group and says why,
  // the direct TeX reader refuses it too, and the text is typed in.
  install_editor_conversion_hooks();
  install_importer_hooks();
  load("\\B{}");
  clipboard_text("\\frac{a");
  EXPECT_TRUE(ed->paste_clipboard());
  EXPECT_EQ(content(), "\\B{\\C(\\\\)\\C(frac)\\C(\\{)\\C(a)}");
  ASSERT_EQ(notes->count(recording_notifier::kind::ok), 1u);
  const std::string& shown = notes->entries()[0].text;
  EXPECT_EQ(shown.rfind("Error while Importing LaTeX!!\n", 0), 0u) << shown;
  EXPECT_EQ(shown.find("CMl"), std::string::npos) << shown;  // no place inside the converter
  // One undo takes the whole text away again.
  ASSERT_TRUE(ed->actions().can_undo());
  EXPECT_EQ(ed->actions().top()->kind, action_kind_char);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), "\\B{}");
  EXPECT_FALSE(ed->actions().can_undo());
}

}  // namespace
