// The document outputs of the native-text readers and their entry points.
#include <gtest/gtest.h>

#include "convert/native/CMlVqf.h"
#include "convert/native/mathml_text_passes.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "tests/convert/native_fixture.h"
#include "tests/convert/tree_fixture.h"

namespace {

using namespace convert_test;

// A single letter x, the smallest equation with visible content. The texts expected for it are
// then almost all wrapping: tags, delimiters, comments and preamble.
const std::string kX = native_of("\\B{\\C(x)}");
const char* const kMathMLNamespace = "http://www.w3.org/1998/Math/MathML";

// A refused conversion comes back as the word "refused", so callers can compare success and
// failure alike as plain strings. Bare results are also appended to the recorded list; whole
// pages, which have an HTML header around the math, are kept out of it.
std::string mathml_of(const std::string& vqf, const MathMLExportSettings& options, const std::string& translator = "",
                      const std::string& native = "", const std::string& tex = "") {
  // Starts non-empty so that a converter which reports success without writing shows up as
  // "untouched", which matches no expected text.
  std::string out = "untouched";
  if (!convert_vqf_to_mathml(vqf, out, options, translator, native, tex)) return "refused";
  if (options.MathMLExpHTMLHeader == 0) recorded_mathml().push_back(out);
  return out;
}

std::string latex_of_text(const std::string& vqf, const LatexExportSettings& options, const std::string& translator = "",
                          const std::string& native = "", const std::string& tex = "") {
  std::string out = "untouched";
  if (!convert_vqf_to_latex(vqf, out, options, translator, native, tex)) return "refused";
  return out;
}

// Searching backwards from position 0 can only match at position 0, so the rest of the text is
// never scanned.
bool starts_with(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }
bool ends_with(const std::string& text, const std::string& tail) {
  // The size test has to come first: the subtraction is unsigned, and a tail longer than the text
  // would wrap it to a huge position, on which compare throws.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(ConvertTest, MathMLNamespaceForms) {
  const struct {
    int16_t format;
    std::string head;
  } cases[] = {
      {0, "<math><semantics><mstyle"},
      {1, "<m:math xmlns:m=\"" + std::string(kMathMLNamespace) + "\"><m:semantics><m:mstyle"},
      {2, "<math xmlns=\"" + std::string(kMathMLNamespace) + "\"><semantics><mstyle"},
  };
  for (const auto& c : cases) {
    MathMLExportSettings options;
    options.MathMLExpFormat = c.format;
    std::string text = mathml_of(kX, options);
    EXPECT_TRUE(starts_with(text, c.head)) << text;
    // Forms 0 and 2 close alike because a default namespace shows only in the start tag; the
    // prefix of form 1 is repeated in each end tag.
    EXPECT_TRUE(ends_with(text, c.format == 1 ? "</m:semantics></m:math>" : "</semantics></math>")) << text;
    if (c.format == 1) {  // every element carries the prefix
      for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        // Steps over the slash of an end tag: in "</m:math>" the name starts two characters after
        // the bracket, in "<m:math" one. A comment or DOCTYPE would fail the check below, so the
        // text must be made without a translator.
        size_t name = text[at + 1] == '/' ? at + 2 : at + 1;
        EXPECT_EQ(text.compare(name, 2, "m:"), 0) << text.substr(at, 20);
      }
    }
  }
}

TEST_F(ConvertTest, MathMLAnnotationsAndComment) {
  MathMLExportSettings options;
  // The two annotations escape differently. The native text is escaped throughout, while the TeX
  // text keeps a numeric reference: "a&b &#x41;" becomes "a&amp;b &#x41;". The native annotation
  // comes first.
  std::string both = mathml_of(kX, options, "", "N<1>", "a&b &#x41;");
  EXPECT_TRUE(ends_with(both, "</mstyle><annotation encoding=\"Velmorant\">N&lt;1&gt;</annotation>"
                              "<annotation encoding=\"TeX\">a&amp;b &#x41;</annotation></semantics></math>"))
      << both;
  // An empty native text leaves its annotation out altogether instead of writing an empty element.
  EXPECT_TRUE(ends_with(mathml_of(kX, options, "", "", "t"), "</mstyle><annotation encoding=\"TeX\">t</annotation></semantics></math>"));
  EXPECT_TRUE(starts_with(mathml_of(kX, options, "MathML2 (no namespace)"), "<!-- MathML2 (no namespace) -->\n<math>"));
  // An empty line is still an equation: it gets an mspace, so the mstyle is not left without a
  // child.
  EXPECT_EQ(mathml_of(native_of("\\B{}"), options), "<math><semantics><mstyle mathsize=\"12.0pt\"><mspace/></mstyle></semantics></math>");
  EXPECT_EQ(mathml_of(native_of(""), options), "refused");  // no content at all
}

TEST_F(ConvertTest, MathMLNamedEntitiesAreDeclared) {
  // Named references are declared in the document itself, under the MathML
  // DTD's name: no reader needs the DTD; numeric ones and the five of XML
  // need nothing.
  const std::string equals = native_of("\\B{\\S(187)}");
  const std::string doctype = "<!DOCTYPE math PUBLIC \"-//W3C//DTD MathML 2.0//EN\" "
                              "\"http://www.w3.org/Math/DTD/mathml2/mathml2.dtd\" [\n"
                              "<!ENTITY equals \"&#x3D;\">\n]>\n";
  MathMLExportSettings options;
  options.MathMLExpEntity = 1;
  // Kept for the reading back at the end, so it stays the unprefixed form whatever is set in the
  // options afterwards. The order is DOCTYPE, translator comment, math element.
  std::string named = mathml_of(equals, options, "tr");
  EXPECT_TRUE(starts_with(named, doctype + "<!-- tr -->\n<math>")) << named;
  EXPECT_NE(named.find("&equals;"), std::string::npos) << named;
  options.MathMLExpFormat = 1;
  // A DOCTYPE has to name the root element as it is written, so the prefix goes into it too.
  EXPECT_TRUE(starts_with(mathml_of(equals, options), "<!DOCTYPE m:math PUBLIC")) << mathml_of(equals, options);
  options.MathMLExpFormat = 0;
  options.MathMLExpEntity = 0;
  EXPECT_TRUE(starts_with(mathml_of(equals, options), "<math>"));
  options.MathMLExpEntity = 1;
  // Named entities are still switched on here, but the ampersand and the less-than sign need only
  // XML's own references, so no DOCTYPE is written.
  EXPECT_TRUE(starts_with(mathml_of(native_of("\\B{\\C(a\\&b<c)}"), options), "<math>"));
  // Our own reader takes the declared document back, also when it replaces
  // the document's DOCTYPE with its own.
  for (int16_t ignore_dtd : {0, 1}) {
    ImportSettings settings;
    settings.IgnoreDTDPath = ignore_dtd;
    std::string back;
    ASSERT_TRUE(convert_mathml_to_vqf(named, back, settings)) << ignore_dtd;
    // Symbol 187 is the equals sign, so finding it shows that the reference was resolved through
    // the declaration and not dropped.
    EXPECT_NE(back.find("\\S(187)"), std::string::npos) << back;
  }
}

// The page is XHTML with the equation in it as MathML: the page's own elements in
// the XHTML namespace, the math element (whatever the namespace form) in MathML's.
TEST_F(ConvertTest, MathMLWholePage) {
  const std::string xhtml = "http://www.w3.org/1999/xhtml";
  const std::string mathml_ns = kMathMLNamespace;
  MathMLExportSettings options;
  options.MathMLExpHTMLHeader = 1;
  std::string page = mathml_of(kX, options);
  EXPECT_TRUE(starts_with(page, "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1 plus MathML 2.0//EN\"  "
                                "\"http://www.w3.org/Math/DTD/mathml2/xhtml-math11-f.dtd\">\n"
                                "<html xmlns=\"" + xhtml + "\" xml:lang=\"en\">\n<head>\n<title>"))
      << page;
  // Form 0 has no namespace when bare, but inside a page it must declare one: without it the math
  // element would inherit the XHTML namespace of the html element.
  EXPECT_NE(page.find("</head>\n\n<body>\n\n<math xmlns=\"" + mathml_ns + "\">"), std::string::npos) << page;
  EXPECT_TRUE(ends_with(page, "</math>\n\n</body>\n</html>\n")) << page;
  options.MathMLExpFormat = 2;
  page = mathml_of(kX, options);
  EXPECT_NE(page.find("<html xmlns=\"" + xhtml + "\" xml:lang=\"en\">"), std::string::npos) << page;
  EXPECT_NE(page.find("<body>\n\n<math xmlns=\"" + mathml_ns + "\">"), std::string::npos) << page;
  options.MathMLExpFormat = 1;
  page = mathml_of(kX, options, "tr");
  // In the prefixed form the html element declares the prefix as well, and the math element
  // repeats the declaration.
  EXPECT_NE(page.find("<html xmlns=\"" + xhtml + "\" xmlns:m=\"" + mathml_ns + "\" xml:lang=\"en\">"),
            std::string::npos)
      << page;
  // The translator comment stands in the body right before the equation, not at the head of the
  // page.
  EXPECT_NE(page.find("<body>\n\n<!-- tr -->\n<m:math xmlns:m=\"" + mathml_ns + "\">"), std::string::npos) << page;
  // Our own reader takes each page back.
  for (int16_t format : {0, 1, 2}) {
    options.MathMLExpFormat = format;
    std::string back;
    ASSERT_TRUE(convert_mathml_to_vqf(mathml_of(kX, options), back, ImportSettings{})) << format;
    EXPECT_NE(back.find("\\C(x)"), std::string::npos) << format << back;
  }
  // Bare MathML keeps its form: no namespace in form 0.
  options.MathMLExpHTMLHeader = 0;
  options.MathMLExpFormat = 0;
  EXPECT_TRUE(starts_with(mathml_of(kX, options), "<math>"));
}

TEST_F(ConvertTest, MathMLIndentedOutput) {
  MathMLExportSettings options;
  options.MathMLImpIndentOutput = 1;
  std::string text = mathml_of(kX, options);
  EXPECT_TRUE(starts_with(text, "<math>\n")) << text;
  // The start tag has lost its indentation but the lines below keep the depth they had in the
  // wrapper: four blanks, then six, and two before the end tag. That is the shape math_element_of
  // gives when it cuts the element out.
  EXPECT_NE(text.find("\n    <semantics>\n      <mstyle"), std::string::npos) << text;  // as inside the wrapper
  EXPECT_TRUE(ends_with(text, "\n  </math>")) << text;
}

// Swaps the last number of the size setting, so "9" gives \SIZE(0,2,9). The 13 is the length of
// the text searched for; if the default settings stop containing exactly that text, find returns
// npos and replace throws.
std::string with_size(const std::string& size) {
  std::string settings = default_settings();
  settings.replace(settings.find("\\SIZE(0,2,12)"), 13, "\\SIZE(0,2," + size + ")");
  return native_of("\\B{\\C(x)}", "Velmorant Pro Win v8.42", settings);
}

TEST_F(ConvertTest, LatexForms) {
  LatexExportSettings options;
  options.LineEnd = "\r\n";
  EXPECT_EQ(latex_of_text(kX, options), "$\r\nx\r\n$\r\n");
  // The translator comment goes before the equation and the native and TeX comments after it, all
  // inside the math delimiters. The chosen line end closes each line, the last one included.
  EXPECT_EQ(latex_of_text(kX, options, "LaTeX", "NATIVE", "x"), "$\r\n%Translator LaTeX\r\nx\r\n%Velmorant NATIVE\r\n%TeX x\r\n$\r\n");
  options.LineEnd = "\n";
  options.LaTeXExpMathStyle = 1;
  EXPECT_EQ(latex_of_text(kX, options), "\\[\nx\n\\]\n");
  options.LatexKind = 2;  // MediaWiki: no comments, no packages
  // Stays set for the bare kind below as well: neither kind may write a preamble even when a
  // document class is asked for.
  options.LaTeXExpDocumentClass = 1;
  EXPECT_EQ(latex_of_text(kX, options, "LaTeX", "NATIVE", "x"), "<math>\nx\n</math>\n");
  options.LatexKind = 4;  // bare
  EXPECT_EQ(latex_of_text(kX, options, "LaTeX", "NATIVE", "x"), "x\n");
}

TEST_F(ConvertTest, LatexWholeDocument) {
  LatexExportSettings options;
  options.LaTeXExpDocumentClass = 1;
  // The article class knows 10, 11 and 12 points. 10.6 goes to 11, while 9 and 14 lie outside the
  // range and go to its nearest end, 10 and 12.
  const struct {
    const char* size;
    const char* points;
  } sizes[] = {{"10.6", "11"}, {"9", "10"}, {"14", "12"}, {"12", "12"}};
  for (const auto& s : sizes) {
    EXPECT_EQ(latex_of_text(with_size(s.size), options),
              "\\documentclass[" + std::string(s.points) + "pt]{article}\n\\begin{document}\n$\nx\n$\n\\end{document}\n")
        << s.size;
  }
  // The mask sets bits 1 to 11, yet only ten packages are written, since the one dropped is bit 8.
  // The list expected below follows the order of the bits.
  options.LaTeXExpPackages = 0xFFE;  // all but AMS: mathdesign stays out with MnSymbol
  std::string text = latex_of_text(kX, options);
  EXPECT_EQ(text.substr(0, text.find("\\begin{document}")),
            "\\documentclass[12pt]{article}\n\\usepackage{color}\n\\usepackage{latexsym}\n\\usepackage{mathabx}\n"
            "\\usepackage{txfonts}\n\\usepackage{pxfonts}\n\\usepackage{wasysym}\n\\usepackage{MnSymbol}\n"
            "\\usepackage{eurosym}\n\\usepackage{textcomp}\n\\usepackage{fontenc}\n");
  // Dropping a requested package is not silent: it leaves a warning in the records.
  EXPECT_EQ(warnings(), "package mathdesign is invalidated. Can not use it with AMS or MnSymbol. : \n");
  // Bit 8 alone: with neither AMS nor MnSymbol asked for, mathdesign is written, with its font
  // option.
  options.LaTeXExpPackages = 0x100;
  text = latex_of_text(kX, options);
  EXPECT_NE(text.find("]{article}\n\\usepackage[utopia]{mathdesign}\n\\begin{document}"), std::string::npos) << text;
  // The mask is still 0x100, so both AMS packages come from the kind alone.
  options.LatexKind = 1;  // AMS forces amsmath and drops mathdesign
  text = latex_of_text(kX, options);
  EXPECT_NE(text.find("]{article}\n\\usepackage{amsmath}\n\\usepackage{amssymb}\n\\begin{document}"), std::string::npos)
      << text;
}

TEST_F(ConvertTest, AsciiMathDelimiters) {
  // The blanks around the equation belong to it and vanish when it is empty, leaving two
  // backquotes side by side, but the blank after the word amath stays. Delimiter 3 opens without a
  // closing word, and the unlisted value 9 behaves like 0.
  const struct {
    int16_t delimiter;
    const char* x;
    const char* empty;
  } cases[] = {
      {0, " x ", ""}, {1, "` x `", "``"}, {2, "amath x endamath", "amath endamath"}, {3, "amath x ", "amath "},
      {9, " x ", ""},
  };
  for (const auto& c : cases) {
    AsciiMathExportSettings options;
    options.AsciiMathDelimiter = c.delimiter;
    std::string out;
    ASSERT_TRUE(convert_vqf_to_asciimath(kX, out, options));
    EXPECT_EQ(out, c.x) << c.delimiter;
    ASSERT_TRUE(convert_vqf_to_asciimath(native_of("\\B{}"), out, options));
    EXPECT_EQ(out, c.empty) << c.delimiter;
  }
}

TEST_F(ConvertTest, QueryAndSpeechEntryPoints) {
  // A function name, brackets and a plus sign: the characters the URL must encode and a name that
  // speech must spell out as "sine".
  const std::string sine = native_of("\\B{\\C(sin)\\T(0){\\B{\\C(x+1)}\\V(1)\\V(2)}}");
  AsciiMathExportSettings options;
  std::string query, url;
  ASSERT_TRUE(convert_vqf_to_query_text(sine, query, options));
  EXPECT_EQ(query.find("  "), std::string::npos) << query;  // runs of blanks are collapsed
  ASSERT_TRUE(build_query_url(sine, url, options));
  EXPECT_TRUE(starts_with(url, "https://www.wolframalpha.com/input/?i=")) << url;
  EXPECT_EQ(url.find_first_of(" ()+", 8), std::string::npos) << url;  // percent-encoded
  SpeechExportSettings speech_options;
  std::string speech;
  ASSERT_TRUE(convert_vqf_to_speech(sine, speech, speech_options));
  EXPECT_NE(speech.find("sine"), std::string::npos) << speech;
  EXPECT_TRUE(conversion_available(conversion_direction::vqf_to_speech));
}

TEST_F(ConvertTest, EntryPointsRefuseMalformedTexts) {
  // A character run with nothing in it is malformed, and each of the readers has to refuse it.
  const std::string bad = native_of("\\B{\\C()}");
  std::string out = "untouched";
  EXPECT_FALSE(convert_vqf_to_mathml(bad, out, MathMLExportSettings{}, "", "", ""));
  EXPECT_FALSE(convert_vqf_to_latex(bad, out, LatexExportSettings{}, "", "", ""));
  EXPECT_FALSE(convert_vqf_to_asciimath(bad, out, AsciiMathExportSettings{}));
  EXPECT_FALSE(convert_vqf_to_query_text(bad, out, AsciiMathExportSettings{}));
  EXPECT_FALSE(build_query_url(bad, out, AsciiMathExportSettings{}));
  EXPECT_FALSE(convert_vqf_to_speech(bad, out, SpeechExportSettings{}));
  // The six calls share one output, so this single check shows that none of them wrote to it
  // before failing.
  EXPECT_EQ(out, "untouched");
  EXPECT_EQ(CMlError::GetInstance().GetCode(), 3);
  // The records hold the last failure only, here that of the speech reader. A refusing call added
  // after it would change the location expected.
  EXPECT_EQ(CMlError::GetInstance().GetLocation(), "CMlVqfMathSpeech::ReadCharacter");
  report_warning("stale", "warning");  // every entry point starts from empty records
  ASSERT_TRUE(convert_vqf_to_speech(kX, out, SpeechExportSettings{}));
  EXPECT_EQ(CMlError::GetInstance().GetCode(), 0);
  EXPECT_EQ(warnings(), "");
}

// The serialiser escapes every "&" of the references the writers put in: they
// are put back, numeric ones everywhere, the others before the first annotation
// (whose text stays escaped). One that follows a put-back one straight away stays.
TEST(MathMLTextPasses, EntityReferencesPutBack) {
  // One level of escaping is undone, with no second pass: "&amp;amp;" becomes "&amp;" and not a
  // bare ampersand, which is how a literal ampersand survives. Inside the annotation "&amp; b"
  // stays as it is while the numeric reference is put back.
  const struct {
    const char* xml;
    const char* restored;
  } cases[] = {
      {"<mi>&amp;#x3B1;</mi><mo>&amp;#x2212;</mo>", "<mi>&#x3B1;</mi><mo>&#x2212;</mo>"},
      {"<mo>&amp;lt;</mo><mi>&amp;alpha;</mi>", "<mo>&lt;</mo><mi>&alpha;</mi>"},
      {"&amp;&amp;x", "&&amp;x"},
      {"&amp;amp;", "&amp;"},
      {"<mi>&amp;pi;</mi><annotation encoding=\"TeX\">a &amp; b &amp;#x41;</annotation>",
       "<mi>&pi;</mi><annotation encoding=\"TeX\">a &amp; b &#x41;</annotation>"},
      {"no references", "no references"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(restore_entity_references(c.xml), c.restored) << c.xml;
}

// The first annotation is where the first "annotation encoding=" stands, after
// any '=' before it and however many of its own characters lead up to it.
TEST(MathMLTextPasses, TheFirstAnnotationIsFound) {
  // The position is that of the word itself, not of the bracket before it: "<mo>=</mo>" takes 10
  // characters and the bracket one, which gives 11. In the third case the first '=' is followed by
  // a near match lacking its first letter, and the search must go on to 21.
  const struct {
    const char* text;
    size_t at;
  } cases[] = {
      {"annotation encoding=", 0},
      {"<mo>=</mo><annotation encoding=\"TeX\">", 11},
      {"a=nnotation encoding=annotation encoding=", 21},
      {"annotation annotation encoding=x=", 11},
      {"nnotation encoding=", std::string_view::npos},
      {"annotation encoding", std::string_view::npos},
      {"=", std::string_view::npos},
      {"", std::string_view::npos},
  };
  for (const auto& c : cases) EXPECT_EQ(find_annotation_encoding(c.text), c.at) << c.text;
}

// The math element's piece of a serialised document: from its start tag to
// its end tag, whatever stands around them.
TEST(MathMLTextPasses, TheMathElementIsCutOut) {
  EXPECT_EQ(math_element_of("<root>\n\n  <math>\n    <mi>x</mi>\n  </math>\n\n</root>", "math"),
            "<math>\n    <mi>x</mi>\n  </math>");
  // The name is passed with its prefix, as it stands in the tags.
  EXPECT_EQ(math_element_of("<root><m:math><m:mi>x</m:mi></m:math></root>", "m:math"),
            "<m:math><m:mi>x</m:mi></m:math>");
  EXPECT_EQ(math_element_of("<mi>x</mi>", "math"), "<mi>x</mi>") << "no math element: the whole text";
}

}  // namespace
