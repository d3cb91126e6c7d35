#include <gtest/gtest.h>

#include <iterator>
#include <numeric>
#include <vector>

#include "batch/convert/CBatchConverter.h"
#include "convert/tree/report/CMlError.h"
#include "core/armour/armoured_text.h"
#include "core/armour/eps_data_block.h"
#include "core/native/native_document_io.h"
#include "core/services/import_export_options.h"
#include "core/services/user_data_folders.h"
#include "editor/ceqn_editor.h"
#include "platform/clock_source.h"
#include "tests/batch_convert/batch_test_support.h"
#include "tests/support/fake_services.h"
#include "tests/support/mtef_bytes.h"
#include "tests/support/test_env.h"
#include "tests/support/wide_text.h"

namespace {

using namespace batch_test;
namespace fs = std::filesystem;

class batch_converter : public ::testing::Test {
 protected:
  void SetUp() override {
    install_fixed_clock();
    dir_ = fresh_folder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "out");
  }
  void TearDown() override {
    vq::platform::reset_clock();
    reset_import_export_options();
  }
  // Settings for a run into "out" that writes its log to "run.log".
  batch_settings logged(int32_t target) const {
    batch_settings s = settings_for(dir_ / "out", target);
    s.log_on = 1;
    s.log_file_path = dir_ / "run.log";
    return s;
  }
  fs::path dir_;
};

// The native text a file re-opens as, written again by the native writer.
std::string normalised(const std::string& native) {
  ceqn_editor editor;
  if (!read_native_document(editor, native, 0)) return "(unreadable)";
  return write_native_document(editor);
}

TEST_F(batch_converter, RoundTripsThroughOwnFormats) {
  // Native -> EPS / PDF / SVG / metafile / pictures -> native: the equation comes back.
  const std::string native = corpus_text("quadratic_formula.vqf");
  write_text(dir_ / "eq.vqf", native);
  for (int32_t target :
       {target_eps, target_pdf, target_svg, target_wmf, target_bmp, target_jpeg, target_gif, target_png}) {
    const fs::path stage = dir_ / ("stage" + std::to_string(target));
    const fs::path back = dir_ / ("back" + std::to_string(target));
    fs::create_directories(stage);
    fs::create_directories(back);
    CBatchConverter there(settings_for(stage, target));
    ASSERT_TRUE(there.ConvertFile((dir_ / "eq.vqf").string())) << target << " " << there.ErrorText();
    const fs::path produced = fs::directory_iterator(stage)->path();
    CBatchConverter home(settings_for(back, target_native));
    ASSERT_TRUE(home.ConvertFile(produced.string())) << produced << " " << home.ErrorText();
    EXPECT_EQ(normalised(read_text(back / "eq.vqf")), normalised(native)) << target;
    EXPECT_EQ(home.converted(), 1);
  }
}

// Temporary files a killed save left in the output folder go before the run's
// first output there; the folder is not read again for every later output.
TEST_F(batch_converter, StaleTemporaryFilesAreSweptOncePerRunAndFolder) {
  const std::string native = corpus_text("quadratic_formula.vqf");
  write_text(dir_ / "a.vqf", native);
  write_text(dir_ / "b.vqf", native);
  const fs::path out = dir_ / "out";
  write_text(out / ".old.vqf.AbC123.tmp", "half an equation");
  {
    CBatchConverter run(settings_for(out, target_native));
    ASSERT_TRUE(run.ConvertFile((dir_ / "a.vqf").string())) << run.ErrorText();
    EXPECT_FALSE(fs::exists(out / ".old.vqf.AbC123.tmp"));
    write_text(out / ".new.vqf.Zz9999.tmp", "half an equation");
    ASSERT_TRUE(run.ConvertFile((dir_ / "b.vqf").string())) << run.ErrorText();
    EXPECT_TRUE(fs::exists(out / ".new.vqf.Zz9999.tmp"));
    EXPECT_EQ(read_text(out / "b.vqf"), native);
  }
  CBatchConverter next(settings_for(out, target_native));
  EXPECT_FALSE(next.ConvertFile((dir_ / "a.vqf").string()));  // the output exists already
  write_text(dir_ / "c.vqf", native);
  ASSERT_TRUE(next.ConvertFile((dir_ / "c.vqf").string())) << next.ErrorText();
  EXPECT_FALSE(fs::exists(out / ".new.vqf.Zz9999.tmp"));
}

TEST_F(batch_converter, PicturesKeepTheirKindUnderSameFormat) {
  const std::string native = corpus_text("quadratic_formula.vqf");
  write_text(dir_ / "eq.vqf", native);
  CBatchConverter to_png(settings_for(dir_ / "out", target_png));
  ASSERT_TRUE(to_png.ConvertFile((dir_ / "eq.vqf").string())) << to_png.ErrorText();
  fs::create_directories(dir_ / "same");
  CBatchConverter same(settings_for(dir_ / "same", target_same));
  ASSERT_TRUE(same.ConvertFile((dir_ / "out" / "eq.png").string())) << same.ErrorText();
  const std::string png = read_text(dir_ / "same" / "eq.png");
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  fs::create_directories(dir_ / "back");
  CBatchConverter back(settings_for(dir_ / "back", target_native));
  ASSERT_TRUE(back.ConvertFile((dir_ / "same" / "eq.png").string())) << back.ErrorText();
  EXPECT_EQ(normalised(read_text(dir_ / "back" / "eq.vqf")), normalised(native));
}

// An EPS of MathType without our data block: its MathML when the option asks for
// it, else its MTEF text form through the direct reader.
TEST_F(batch_converter, MathTypeEpsReadsItsMathMLOrItsMtef) {
  const std::string mathml_lines =
      "%MathType@Translator@5@5@MathML2\r\n%<mathdisplay='block'>\r\n%<mi>x</mi><mostretchy='false'>+</mo><mi>y\r\n"
      "%</mi></math>\r\n";
  write_text(dir_ / "mt.eps", "%!PS-Adobe-3.0 EPSF-3.0\r\n%%BoundingBox: 0 0 20 10\r\n" + mathml_lines +
                                  "newpath\r\nshowpage\r\n%%EOF\r\n");
  get_import_export_options().MathTypeImpMathML = 1;
  {
    CBatchConverter converter(settings_for(dir_ / "out", target_native));
    ASSERT_TRUE(converter.ConvertFile((dir_ / "mt.eps").string())) << converter.ErrorText();
    const std::string text = read_text(dir_ / "out" / "mt.vqf");
    EXPECT_NE(text.find("\\C(x"), std::string::npos) << text;
    EXPECT_NE(text.find("y)"), std::string::npos) << text;
  }
  // Without the option the MathML is not read: nothing else in the file converts.
  get_import_export_options().MathTypeImpMathML = 0;
  fs::create_directories(dir_ / "off");
  CBatchConverter off(settings_for(dir_ / "off", target_native));
  EXPECT_FALSE(off.ConvertFile((dir_ / "mt.eps").string()));

  // A version-3 MTEF equation "x" in MathType's text form: three bytes to four
  // characters, low bits first, and "!" at the end.
  const uint8_t raw[] = {3, 0, 0, 0, 0, 0x01, 0x02, 128 + 3, 'x', 0x00, 0x00};
  const char* alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-";
  std::string form;
  for (size_t i = 0; i < sizeof raw; i += 3) {
    const uint32_t group = raw[i] | (i + 1 < sizeof raw ? raw[i + 1] : 0) << 8 | (i + 2 < sizeof raw ? raw[i + 2] : 0) << 16;
    for (int k = 0; k < 4; ++k) form += alphabet[group >> (6 * k) & 63];
  }
  write_text(dir_ / "v3.eps", "%!PS-Adobe-3.0 EPSF-3.0\r\n%MathType!MTEF!2!1!+-\r\n%" + form + "!\r\nshowpage\r\n");
  CBatchConverter mtef(settings_for(dir_ / "off", target_native));
  ASSERT_TRUE(mtef.ConvertFile((dir_ / "v3.eps").string())) << mtef.ErrorText();
  EXPECT_NE(read_text(dir_ / "off" / "v3.vqf").find("(x)"), std::string::npos) << read_text(dir_ / "off" / "v3.vqf");

  // MTEF neither reader takes (a record of type 15 in its line): the file's error says why.
  const uint8_t refused[] = {3, 0, 0, 0, 0, 0x01, 0x0F, 0x00};
  std::string bad;
  for (size_t i = 0; i < sizeof refused; i += 3) {
    const uint32_t group = refused[i] | (i + 1 < sizeof refused ? refused[i + 1] : 0) << 8 |
                           (i + 2 < sizeof refused ? refused[i + 2] : 0) << 16;
    for (int k = 0; k < 4; ++k) bad += alphabet[group >> (6 * k) & 63];
  }
  write_text(dir_ / "bad3.eps", "%!PS-Adobe-3.0 EPSF-3.0\r\n%MathType!MTEF!2!1!+-\r\n%" + bad + "!\r\nshowpage\r\n");
  EXPECT_FALSE(mtef.ConvertFile((dir_ / "bad3.eps").string()));
  EXPECT_NE(mtef.ErrorText().find("record type 15"), std::string::npos) << mtef.ErrorText();
}

TEST_F(batch_converter, ClipsLoseTheirHeaderAndSameFormatKeepsTheSource) {
  const std::string native = corpus_text();
  write_text(dir_ / "clip.vqc", "HEAD" + native);
  CBatchConverter converter(settings_for(dir_ / "out", target_native));
  ASSERT_TRUE(converter.ConvertFile((dir_ / "clip.vqc").string()));
  EXPECT_EQ(read_text(dir_ / "out" / "clip.vqf"), native);
  // As a clip again: its length in front, so that it reads back whole.
  fs::create_directories(dir_ / "same");
  CBatchConverter same(settings_for(dir_ / "same", target_same));
  ASSERT_TRUE(same.ConvertFile((dir_ / "clip.vqc").string()));
  const std::string clip = read_text(dir_ / "same" / "clip.vqc");
  ASSERT_EQ(clip.size(), native.size() + 4);
  EXPECT_EQ(clip.substr(4), native);
  const auto length = [&](int i) { return static_cast<uint32_t>(static_cast<uint8_t>(clip[i])) << (8 * i); };
  EXPECT_EQ(length(0) | length(1) | length(2) | length(3), native.size());
  fs::create_directories(dir_ / "back");
  ASSERT_TRUE(CBatchConverter(settings_for(dir_ / "back", target_native)).ConvertFile((dir_ / "same" / "clip.vqc").string()));
  EXPECT_EQ(read_text(dir_ / "back" / "clip.vqf"), native);
}

TEST_F(batch_converter, TextTargets) {
  // As the editor saves it (the converters read saved files, not hand-written ones).
  write_text(dir_ / "eq.vqf", normalised(corpus_text("quadratic_formula.vqf")));
  // The converter reads the settings block only when the text is not compact.
  get_import_export_options().CompactFormat = 0;
  struct {
    int32_t target;
    const char* file;
    const char* contains;
  } cases[] = {
      {target_mathml, "eq.html", "<math"},
      {target_plain_tex, "eq.tex", "\\over"},
      {target_ams_latex, "eq.tex", "\\frac"},
      {target_asciimath, "eq.txt", "sqrt"},
  };
  for (const auto& c : cases) {
    const fs::path out = dir_ / ("out" + std::to_string(c.target));
    fs::create_directories(out);
    CBatchConverter converter(settings_for(out, c.target));
    ASSERT_TRUE(converter.ConvertFile((dir_ / "eq.vqf").string()))
        << c.target << " " << converter.ErrorText() << " " << CMlError::GetInstance().GetMessageText() << " at "
        << CMlError::GetInstance().GetLocation();
    EXPECT_NE(read_text(out / c.file).find(c.contains), std::string::npos) << read_text(out / c.file);
  }
}

TEST_F(batch_converter, SpeechTextSources) {
  // Read as it stands (a file need not look like pasted speech); "the same
  // format" writes speech text again.
  write_text(dir_ / "eq.mathtxt", "x + fraction a over b end fraction\n");
  CBatchConverter native(settings_for(dir_ / "out", target_native));
  ASSERT_TRUE(native.ConvertFile((dir_ / "eq.mathtxt").string())) << native.ErrorText();
  EXPECT_NE(read_text(dir_ / "out" / "eq.vqf").find("\\C(x)\\C(+)\\T(6){"), std::string::npos);

  fs::create_directories(dir_ / "same");
  CBatchConverter same(settings_for(dir_ / "same", target_same));
  ASSERT_TRUE(same.ConvertFile((dir_ / "eq.mathtxt").string()))
      << same.ErrorText() << " " << CMlError::GetInstance().GetLocation();
  EXPECT_EQ(read_text(dir_ / "same" / "eq.mathtxt"), "x plus fraction a over b");

  write_text(dir_ / "bad.mathtxt", "open x close");
  CBatchConverter bad(settings_for(dir_ / "out", target_native));
  EXPECT_FALSE(bad.ConvertFile((dir_ / "bad.mathtxt").string()));
  EXPECT_EQ(bad.ErrorText(), "Convert error: Not a math speech data.");
}

// A foreign source's native text is the converter's, which names only the
// settings that differ from the defaults; every text target still converts it,
// with the switch for the short setting keywords either way.
TEST_F(batch_converter, ForeignSourcesToTextTargets) {
  const struct {
    const char* file;
    const char* text;
  } sources[] = {
      {"eq.amath", "x+a/b"},
      {"eq.tex", "$x+\\frac{a}{b}$"},
      {"eq.mml", "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>x</mi><mo>+</mo>"
                 "<mfrac><mi>a</mi><mi>b</mi></mfrac></math>"},
      {"eq.mathtxt", "x + fraction a over b end fraction"},
  };
  const struct {
    int32_t target;
    const char* file;  // the output's name
    const char* contains;
  } targets[] = {
      {target_mathml, "eq.html", "<mfrac>"},
      {target_ams_latex, "eq.tex", "\\frac"},
      {target_latex, "eq.tex", "\\frac"},
      {target_mediawiki, "eq.tex", "\\frac"},
      {target_plain_tex, "eq.tex", "\\over"},
      {target_asciimath, "eq.txt", "( a )/( b )"},
      // Not on the dialog's list (the same format of a speech source): no extension of its own.
      {target_speech, "eq", "fraction a over b"},
  };
  int run = 0;
  for (int32_t compact : {0, 1}) {
    get_import_export_options().CompactFormat = compact;
    for (const auto& s : sources) {
      write_text(dir_ / s.file, s.text);
      for (const auto& t : targets) {
        SCOPED_TRACE(std::string(s.file) + " to " + std::to_string(t.target) + " compact " + std::to_string(compact));
        const fs::path out = dir_ / ("run" + std::to_string(run++));
        fs::create_directories(out);
        CBatchConverter converter(settings_for(out, t.target));
        ASSERT_TRUE(converter.ConvertFile((dir_ / s.file).string()))
            << converter.ErrorText() << " at " << CMlError::GetInstance().GetLocation();
        const std::string written = read_text(out / t.file);
        EXPECT_NE(written.find(t.contains), std::string::npos) << written;
      }
    }
  }
  // The converter's text saved as it came (a native target) converts later too.
  fs::create_directories(dir_ / "saved");
  ASSERT_TRUE(CBatchConverter(settings_for(dir_ / "saved", target_native)).ConvertFile((dir_ / "eq.mml").string()));
  fs::create_directories(dir_ / "later");
  CBatchConverter later(settings_for(dir_ / "later", target_mathml));
  ASSERT_TRUE(later.ConvertFile((dir_ / "saved" / "eq.vqf").string())) << later.ErrorText();
  EXPECT_NE(read_text(dir_ / "later" / "eq.html").find("<mfrac>"), std::string::npos);
}

TEST_F(batch_converter, TextFileLookingLikeLatexIsReadAsLatexAlone) {
  // The LaTeX reader refuses the unclosed brace, and its refusal stands, as
  // File > Open and a paste have it: the AsciiMath reader made letters of the
  // markup. A text that looks like LaTeX and reads writes AMS LaTeX for "Same
  // Format".
  write_text(dir_ / "bad.txt", "\\frac{a");
  write_text(dir_ / "eq.txt", "\\frac{a}{b}");
  batch_settings s = settings_for(dir_ / "out", target_same);
  s.apply_style_set = 1;  // the readers' text gets a whole settings block
  s.style_set_name = "Factory Setting";
  CBatchConverter converter(s);
  EXPECT_FALSE(converter.ConvertFile((dir_ / "bad.txt").string()));
  EXPECT_EQ(converter.ErrorText(), "Convert error: Illegal Latex format.");
  EXPECT_FALSE(fs::exists(dir_ / "out" / "bad.txt"));
  ASSERT_TRUE(converter.ConvertFile((dir_ / "eq.txt").string())) << converter.ErrorText();
  EXPECT_NE(read_text(dir_ / "out" / "eq.txt").find("AMS LaTeX converter"), std::string::npos)
      << read_text(dir_ / "out" / "eq.txt");
}

TEST_F(batch_converter, AnAsciiMathFileItsReaderRefusesKeepsItsReason) {
  // An AsciiMath text the AsciiMath reader refuses is refused with its reason.
  write_text(dir_ / "empty.amath", "");
  write_text(dir_ / "empty.txt", "");
  CBatchConverter converter(settings_for(dir_ / "out", target_native));
  for (const char* name : {"empty.amath", "empty.txt"}) {
    EXPECT_FALSE(converter.ConvertFile((dir_ / name).string())) << name;
    EXPECT_EQ(converter.ErrorText(), "Convert error: Not an ascii math data.") << name;
  }
}

// The files that kept their worker long are named in the summary: up to five
// by name; past five, the first four and how many more.
TEST_F(batch_converter, TheSummaryNamesTheSlowFiles) {
  CBatchConverter converter(settings_for(dir_ / "out", target_native));
  converter.note_slow_file("a.svg");
  EXPECT_EQ(converter.SummaryText(), "0 of 0 files converted\n1 file took long to convert: a.svg");
  for (const char* name : {"b.svg", "c.svg", "d.svg", "e.svg"}) converter.note_slow_file(name);
  EXPECT_EQ(converter.SummaryText(),
            "0 of 0 files converted\n5 files took long to convert: a.svg, b.svg, c.svg, d.svg, e.svg");
  converter.note_slow_file("f.svg");
  EXPECT_EQ(converter.SummaryText(),
            "0 of 0 files converted\n6 files took long to convert: a.svg, b.svg, c.svg, d.svg and 2 more");
}

TEST_F(batch_converter, FailuresAndTheirLogLines) {
  write_text(dir_ / "eq.rtf", "x");
  // Pictures a Word document keeps for its equations, chosen as sources.
  write_text(dir_ / "eq.emf", "emf");
  write_text(dir_ / "eq.pict", "pict");
  write_text(dir_ / "bad.vqf", "not native text");
  // Equation data that unpacks to a text no reader opens, converted after a
  // native file that did not read: its data is damaged, not its format.
  std::string digits, block;
  ASSERT_TRUE(pack_native_text("not native text", digits));
  write_eps_data_block(digits, block);
  write_text(dir_ / "carried.eps", "%!PS-Adobe-3.0 EPSF-3.0\r%%BoundingBox: 0 0 10 12\r" + block + "%%EndComments\r");
  write_text(dir_ / "short.svg", "<svg/>");
  write_text(dir_ / "eq.png", "png");
  write_text(dir_ / "plain.pdf", std::string(200, 'x'));
  batch_settings s = logged(target_eps);
  const struct {
    const char* file;
    const char* error;
  } cases[] = {{"eq.rtf", "Does not support this file format"},
               {"eq.emf", "Does not support this file format"},
               {"eq.pict", "Does not support this file format"},
               {"bad.vqf", "Convert error: This file has incorrect Velmorant Format."},
               {"carried.eps", "The equation data in the file is damaged."},
               {"short.svg", "No equation data in the file"},
               {"eq.png", "Does not support this file format"},
               {"plain.pdf", "No equation data in the file"},
               {"missing.vqf", "File read error"}};
  {
    CBatchConverter converter(s);
    for (const auto& c : cases) {
      EXPECT_FALSE(converter.ConvertFile((dir_ / c.file).string())) << c.file;
      EXPECT_EQ(converter.ErrorText(), c.error) << c.file;
    }
    EXPECT_EQ(converter.total(), 9);
    EXPECT_EQ(converter.converted(), 0);
  }
  const std::string log = read_text(dir_ / "run.log");
  EXPECT_NE(log.find("\r\n Convert: " + (dir_ / "bad.vqf").string() + "\r\n      To: " +
                     (dir_ / "out" / "bad.eps").string() +
                     "\r\n  Error:Convert error: This file has incorrect Velmorant Format.\r\n"),
            std::string::npos)
      << log;
  // Every failing file is named before its error line, also one no reader takes.
  for (const auto& c : cases) {
    const size_t named = log.find("\r\n Convert: " + (dir_ / c.file).string() + "\r\n");
    ASSERT_NE(named, std::string::npos) << c.file << "\n" << log;
    const size_t error = log.find("\r\n  Error:", named);
    ASSERT_NE(error, std::string::npos) << c.file;
    EXPECT_EQ(log.find("\r\n Convert: ", named + 2), log.find("\r\n Convert: ", error)) << c.file << ": another file between";
    EXPECT_EQ(log.substr(error + 2, log.find("\r\n", error + 2) - error - 2), std::string("  Error:") + c.error) << c.file;
  }
  EXPECT_NE(log.find("\r\n0 of 9 files converted\r\n"), std::string::npos);
}

TEST_F(batch_converter, TheLogHoldsEachFileOnceItIsConverted) {
  // Read while the run goes on: a file's lines are there once it is done, a
  // Word document's included.
  write_text(dir_ / "eq.vqf", corpus_text());
  const fs::path doc = vq::test::data_dir() / "word" / "one_package.docx";
  batch_settings s = logged(target_native);
  CBatchConverter converter(s);
  EXPECT_TRUE(converter.ConvertFile((dir_ / "eq.vqf").string()));
  EXPECT_NE(read_text(dir_ / "run.log").find("\r\n Convert: " + (dir_ / "eq.vqf").string() + "\r\n      To: " +
                                               (dir_ / "out" / "eq.vqf").string() + "\r\n"),
            std::string::npos);
  EXPECT_TRUE(converter.ConvertWordFile(doc.string()));
  EXPECT_NE(read_text(dir_ / "run.log").find("      To: " + (dir_ / "out" / "one_package_2.vqf").string() + "\r\n"),
            std::string::npos);
}

TEST_F(batch_converter, EmptyEquationsOfLibreOfficeAreSkippedAndSaidToBeEmpty) {
  // LibreOffice's .doc and .docx of a text with an empty formula between two
  // others (tests/data/word/empty_equation.fodt): each document converts its two
  // equations, its log says the second one is empty, and the summary counts
  // nothing as unread.
  batch_settings s = logged(target_native);
  const fs::path word = vq::test::data_dir() / "word";
  const struct {
    const char* fixture;
    const char* source;
  } documents[] = {{"empty_equation.doc", "lo_doc.doc"}, {"empty_equation.docx", "lo_docx.docx"}};
  {
    CBatchConverter converter(s);
    for (const auto& d : documents) {
      fs::copy_file(word / d.fixture, dir_ / d.source);
      EXPECT_TRUE(converter.ConvertFile((dir_ / d.source).string())) << d.source << " " << converter.ErrorText();
    }
    EXPECT_EQ(converter.unreadable(), 0);
    EXPECT_EQ(converter.SummaryText(), "2 of 2 files converted");
  }
  const std::string log = read_text(dir_ / "run.log");
  for (const auto& d : documents) {
    const std::string stem = fs::path(d.source).stem().string();
    // Each equation's lines as it is read.
    EXPECT_NE(log.find("\r\n Convert: " + (dir_ / d.source).string() + "\r\n      To: " +
                       (dir_ / "out" / (stem + "_1.vqf")).string() +
                       "\r\n      Equation 2: The equation is empty: there is nothing in it to show\r\n" +
                       "      To: " + (dir_ / "out" / (stem + "_3.vqf")).string() + "\r\n"),
              std::string::npos)
        << d.source << "\n"
        << log;
    EXPECT_FALSE(fs::exists(dir_ / "out" / (stem + "_2.vqf"))) << d.source;
  }
}

// MathType's data a MathML file in UTF-16 carries is read as in its UTF-8
// twin: the file's own markup says "y", the data beside it "z".
TEST_F(batch_converter, MathTypesDataInAMathmlFileInUtf16IsReadAsInItsUtf8Twin) {
  std::string code = mtef_text_form(cat({v5::header(), v5::line({v5::ch(3, 'z')})}));
  for (char& c : code) {
    if (c == '-') c = '=';
  }
  const std::string mathml = "<math><semantics><mi>y</mi><annotation encoding='MathType-MTEF'>MathType@MTEF@5@5@+=" +
                             code + "@</annotation></semantics></math>";
  write_text(dir_ / "twin.mml", mathml);
  write_text(dir_ / "wide.mml", vq::test::in_wide_form(mathml, vq::test::wide_form::utf16_little));
  get_import_export_options().MathTypeImpMTEF = 1;
  CBatchConverter converter(settings_for(dir_ / "out", target_native));
  for (const char* name : {"twin.mml", "wide.mml"}) {
    EXPECT_TRUE(converter.ConvertFile((dir_ / name).string())) << name << converter.ErrorText();
    const std::string written = read_text(dir_ / "out" / fs::path(name).replace_extension(".vqf"));
    EXPECT_NE(written.find("(z)"), std::string::npos) << name << written;
    EXPECT_EQ(written.find("(y)"), std::string::npos) << name << written;
  }
}

// A MathML file refused at the nesting limit says so in the log, and MathType
// data a LaTeX file carries that is refused is named when the file's LaTeX is
// converted instead.
TEST_F(batch_converter, RefusalsAtALimitAreLoggedInWords) {
  const std::string too_deep = "The equation is nested too deeply: Velmorant keeps at most 256 levels of nesting.";
  std::string rows, closes;
  for (int i = 0; i < 3000; ++i) rows += "<mrow>", closes += "</mrow>";
  write_text(dir_ / "deep.mml", "<math>" + rows + "<mi>x</mi>" + closes + "</math>");
  // MathType's text form of data nested 20,000 deep (lines in lines), then the LaTeX.
  bytes mtef = {5, 1, 0, 6, 0, 'K', 0, 0};
  for (int i = 0; i < 20000; ++i) mtef.insert(mtef.end(), {0x01, 0x00});
  write_text(dir_ / "carrier.tex", "%MathType!MTEF!2!1!+-\n%" + mtef_text_form(mtef) + "!\n$y$\n");
  get_import_export_options().MathTypeImpMTEF = 1;
  batch_settings s = logged(target_native);
  {
    CBatchConverter converter(s);
    EXPECT_FALSE(converter.ConvertFile((dir_ / "deep.mml").string()));
    EXPECT_EQ(converter.ErrorText(), too_deep);
    EXPECT_TRUE(converter.ConvertFile((dir_ / "carrier.tex").string()));
  }
  const std::string log = read_text(dir_ / "run.log");
  EXPECT_NE(log.find("  Error:" + too_deep + "\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("  Warning:The MathType equation this file carries was not read: " + too_deep +
                     " Its LaTeX was read instead.\r\n"),
            std::string::npos)
      << log;
  EXPECT_NE(read_text(dir_ / "out" / "carrier.vqf").find("\\C(y)"), std::string::npos);
}

TEST_F(batch_converter, WordDocumentsConvertEachEquation) {
  // The stored document holds a real equation and a damaged one: the first is
  // written, the document is reported once, with why the second failed.
  const fs::path doc = vq::test::data_dir() / "word" / "two_equations.doc";
  batch_settings s = logged(target_eps);
  {
    CBatchConverter converter(s);
    EXPECT_FALSE(converter.ConvertFile(doc.string()));
    EXPECT_EQ(converter.error_code(), 7);
    EXPECT_EQ(converter.ErrorText(), "The equation data in the file is damaged.");
    EXPECT_EQ(converter.total(), 1);
  }
  EXPECT_TRUE(fs::exists(dir_ / "out" / "two_equations_1.eps"));
  EXPECT_FALSE(fs::exists(dir_ / "out" / "two_equations_2.eps"));
  for (const auto& e : fs::directory_iterator(dir_ / "out")) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
  const std::string log = read_text(dir_ / "run.log");
  EXPECT_NE(log.find("\r\n Convert: " + doc.string() + "\r\n      To: " +
                     (dir_ / "out" / "two_equations_1.eps").string() + "\r\n      To: " +
                     (dir_ / "out" / "two_equations_2.eps").string() +
                     "\r\n  Error:The equation data in the file is damaged.\r\n"),
            std::string::npos)
      << log;

  // As native files too: what is written opens again, and the damaged one
  // would not.
  CBatchConverter native(settings_for(dir_ / "native", target_native));
  fs::create_directories(dir_ / "native");
  EXPECT_FALSE(native.ConvertFile(doc.string()));
  EXPECT_EQ(native.ErrorText(), "The equation data in the file is damaged.");
  EXPECT_EQ(native.converted(), 0);
  EXPECT_EQ(read_text(dir_ / "native" / "two_equations_1.vqf"), corpus_text());
  EXPECT_FALSE(fs::exists(dir_ / "native" / "two_equations_2.vqf"));
}

TEST_F(batch_converter, WordEquationOutputThatCannotBeWrittenFailsTheDocumentAndSaysWhy) {
  // A folder has the second output's name: the first equation is still
  // converted, and the document fails with the reason its output did.
  const fs::path doc = vq::test::data_dir() / "word" / "two_equations.doc";
  fs::create_directories(dir_ / "out" / "two_equations_2.vqf");
  batch_settings s = logged(target_native);
  {
    CBatchConverter converter(s);
    EXPECT_FALSE(converter.ConvertFile(doc.string()));
    EXPECT_EQ(converter.error_code(), 7);
    EXPECT_EQ(converter.ErrorText(), "A folder has the output file's name");
    EXPECT_EQ(converter.converted(), 0);
  }
  EXPECT_EQ(read_text(dir_ / "out" / "two_equations_1.vqf"), corpus_text());
  EXPECT_TRUE(fs::is_directory(dir_ / "out" / "two_equations_2.vqf"));
  // The equation's line, then the document's.
  EXPECT_NE(read_text(dir_ / "run.log")
                .find((dir_ / "out" / "two_equations_2.vqf").string() +
                      "\r\n  Error:A folder has the output file's name\r\n"
                      "  Error:A folder has the output file's name\r\n"),
            std::string::npos)
      << read_text(dir_ / "run.log");
}

TEST_F(batch_converter, AWordDocumentFailsWithTheReasonOfItsFirstFailedEquation) {
  // The first equation's output is blocked by a folder, the second equation
  // is damaged: the document says why the first failed.
  const fs::path doc = vq::test::data_dir() / "word" / "two_equations.doc";
  fs::create_directories(dir_ / "out" / "two_equations_1.vqf");
  batch_settings s = logged(target_native);
  {
    CBatchConverter converter(s);
    EXPECT_FALSE(converter.ConvertFile(doc.string()));
    EXPECT_EQ(converter.error_code(), 7);
    EXPECT_EQ(converter.ErrorText(), "A folder has the output file's name");
  }
  // The first equation's line, then after the second the document's.
  const std::string log = read_text(dir_ / "run.log");
  EXPECT_NE(log.find((dir_ / "out" / "two_equations_1.vqf").string() +
                     "\r\n  Error:A folder has the output file's name\r\n      To: " +
                     (dir_ / "out" / "two_equations_2.vqf").string() +
                     "\r\n  Error:A folder has the output file's name\r\n\r\n0 of 1 files converted\r\n"),
            std::string::npos)
      << log;
}

// Each output written counts in the run's progress as it is written, a Word
// document's equations one by one.
TEST_F(batch_converter, TheProgressCountsEachOutputAsItIsWritten) {
  write_text(dir_ / "eq.vqf", corpus_text());
  CBatchConverter converter(settings_for(dir_ / "out", target_native));
  std::vector<int32_t> told;
  converter.set_progress_listener([&](const batch_progress& p) { told.push_back(p.outputs); });
  EXPECT_TRUE(converter.ConvertFile((dir_ / "eq.vqf").string()));
  EXPECT_EQ(converter.progress().outputs, 1);
  EXPECT_TRUE(converter.ConvertFile((vq::test::data_dir() / "word" / "one_package.docx").string()));
  const auto written = static_cast<int32_t>(std::distance(fs::directory_iterator(dir_ / "out"), fs::directory_iterator()));
  ASSERT_GT(written, 2);
  EXPECT_EQ(converter.progress().outputs, written);
  std::vector<int32_t> each(static_cast<size_t>(written));
  std::iota(each.begin(), each.end(), 1);
  EXPECT_EQ(told, each);
}

TEST_F(batch_converter, WordPicturesThatCannotBeReadAreSkippedAndTheEquationsStillConvert) {
  // The stored document has no picture stream: with pictures extracted, each
  // picture is said to be skipped, and the equations still convert. A skipped
  // picture is no error: the document's one error is its damaged equation's.
  const fs::path doc = vq::test::data_dir() / "word" / "two_equations.doc";
  batch_settings s = logged(target_native);
  s.extract_images = 1;
  {
    CBatchConverter converter(s);
    EXPECT_FALSE(converter.ConvertFile(doc.string()));
    EXPECT_EQ(converter.ErrorText(), "The equation data in the file is damaged.");
  }
  EXPECT_EQ(read_text(dir_ / "out" / "two_equations_1.vqf"), corpus_text());
  EXPECT_FALSE(fs::exists(dir_ / "out" / "two_equations_2.vqf"));
  const std::string log = read_text(dir_ / "run.log");
  EXPECT_NE(log.find(" Convert: " + doc.string() + "\r\n      To: " + (dir_ / "out" / "two_equations_1.vqf").string() +
                     "\r\n      This Image file format is not supported\r\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("  Error:"), log.rfind("  Error:The equation data in the file is damaged.\r\n")) << log;
}

TEST_F(batch_converter, WordPackagesConvertEachEquation) {
  const fs::path doc = vq::test::data_dir() / "word" / "one_package.docx";
  batch_settings s = settings_for(dir_ / "out", target_native);
  s.extract_images = 1;
  CBatchConverter converter(s);
  ASSERT_TRUE(converter.ConvertWordFile(doc.string())) << converter.ErrorText();
  EXPECT_NE(read_text(dir_ / "out" / "one_package_1.vqf").find("\\C(x)"), std::string::npos);
  EXPECT_EQ(read_text(dir_ / "out" / "one_package_2.vqf"), corpus_text("sum_row.vqf"));
  EXPECT_EQ(read_text(dir_ / "out" / "one_package.docx.image" / "one_package_2.wmf"), "WMF");
}

TEST_F(batch_converter, StyleSets) {
  // A native text whose styles differ from the defaults.
  ceqn_editor source;
  ASSERT_TRUE(read_native_document(source, corpus_text(), 0));
  source.get_spacing(0).value += 7.0f;
  source.get_style(1).face ^= 3;
  const std::string changed = write_native_document(source);
  write_text(dir_ / "eq.vqf", changed);

  batch_settings s = settings_for(dir_ / "out", target_native);
  s.apply_style_set = 1;
  s.style_set_name = "Factory Setting";
  CBatchConverter factory(s);
  ASSERT_TRUE(factory.ConvertFile((dir_ / "eq.vqf").string())) << factory.ErrorText();
  ceqn_editor restyled, defaults;
  ASSERT_TRUE(read_native_document(restyled, read_text(dir_ / "out" / "eq.vqf"), 0));
  defaults.load_defaults();
  EXPECT_EQ(restyled.get_spacing(0).value, defaults.get_spacing(0).value);
  EXPECT_EQ(restyled.get_style(1).face, defaults.get_style(1).face);

  // A named style set from the style-set folder; a missing one fails the file.
  ceqn_editor set;
  set.get_spacing(0).value = 123.0f;
  write_text(get_style_sets_folder() / "Wide.vqs", write_native_document(set));
  s.style_set_name = "Wide";
  fs::remove(dir_ / "out" / "eq.vqf");
  CBatchConverter named(s);
  ASSERT_TRUE(named.ConvertFile((dir_ / "eq.vqf").string())) << named.ErrorText();
  ceqn_editor wide;
  ASSERT_TRUE(read_native_document(wide, read_text(dir_ / "out" / "eq.vqf"), 0));
  EXPECT_EQ(wide.get_spacing(0).value, 123.0f);
  s.style_set_name = "Nowhere";
  fs::remove(dir_ / "out" / "eq.vqf");
  CBatchConverter missing(s);
  EXPECT_FALSE(missing.ConvertFile((dir_ / "eq.vqf").string()));
  EXPECT_EQ(missing.ErrorText(), "File read error");
}

TEST_F(batch_converter, StyleSetIsReadOnceForTheRun) {
  auto* notes = vq::test::install_fake_services();
  write_text(dir_ / "a.vqf", corpus_text());
  write_text(dir_ / "b.vqf", corpus_text());
  batch_settings s = settings_for(dir_ / "out", target_native);
  s.apply_style_set = 1;
  s.style_set_name = "Gone";
  {
    // A style set that cannot be read: one message, and every file fails with it.
    CBatchConverter run(s);
    for (const char* file : {"a.vqf", "b.vqf"}) {
      EXPECT_FALSE(run.ConvertFile((dir_ / file).string())) << file;
      EXPECT_EQ(run.ErrorText(), "File read error") << file;
    }
    EXPECT_EQ(notes->entries().size(), 1u);
  }
  // Deleted once the run has read it: the run still applies it.
  ceqn_editor set;
  set.get_spacing(0).value = 77.0f;
  write_text(get_style_sets_folder() / "Brief.vqs", write_native_document(set));
  s.style_set_name = "Brief";
  CBatchConverter run(s);
  fs::remove(get_style_sets_folder() / "Brief.vqs");
  for (const char* file : {"a.vqf", "b.vqf"}) {
    ASSERT_TRUE(run.ConvertFile((dir_ / file).string())) << file << " " << run.ErrorText();
    ceqn_editor restyled;
    ASSERT_TRUE(read_native_document(restyled, read_text(dir_ / "out" / file), 0));
    EXPECT_EQ(restyled.get_spacing(0).value, 77.0f) << file;
  }
  EXPECT_EQ(notes->entries().size(), 1u);
  vq::test::reset_fake_services();
}

}  // namespace

namespace {

TEST_F(batch_converter, ConverterWarningsReachTheLogAndTheSummary) {
  // A character the editor has no form for is replaced: the file converts,
  // its warning is logged, and the summary counts the equation.
  write_text(dir_ / "odd.mml", "<math><mi>x</mi><mi>&#x378;</mi></math>");
  write_text(dir_ / "plain.mml", "<math><mi>x</mi></math>");
  batch_settings s = logged(target_native);
  {
    CBatchConverter converter(s);
    EXPECT_TRUE(converter.ConvertFile((dir_ / "odd.mml").string()));
    EXPECT_TRUE(converter.ConvertFile((dir_ / "plain.mml").string()));
    EXPECT_EQ(converter.replaced(), 1);
    EXPECT_EQ(converter.SummaryText(), "2 of 2 files converted, 1 equation with losses");
  }
  const std::string log = read_text(dir_ / "run.log");
  const size_t odd = log.find("odd.mml");
  const size_t warning = log.find("  Warning:");
  const size_t plain = log.find("plain.mml");
  EXPECT_TRUE(odd < warning && warning < plain) << log;
  EXPECT_NE(log.find("\r\n2 of 2 files converted, 1 equation with losses\r\n"), std::string::npos) << log;
}

// A file of 600 characters no installed face holds, each twice, logs one
// warning line for its equation, naming four of them and counting the rest,
// where it wrote a line for each of the 1,200.
TEST_F(batch_converter, CharactersNoFaceHoldsAreOneLogLineForTheEquation) {
  std::string mathml = "<math><mtext>";
  for (int round = 0; round < 2; ++round)
    for (int k = 0; k < 600; ++k) mathml += "&#" + std::to_string(0x20000 + k) + ";";
  mathml += "</mtext></math>";
  write_text(dir_ / "ideographs.mml", mathml);
  {
    CBatchConverter converter(logged(target_native));
    ASSERT_TRUE(converter.ConvertFile((dir_ / "ideographs.mml").string())) << converter.ErrorText();
    EXPECT_EQ(converter.replaced(), 1);
  }
  const std::string log = read_text(dir_ / "run.log");
  const std::string line =
      "\r\n  Warning:The Unicode is not supported. Converted to '?' : 131072, 131073, 131074, 131075 and 596 "
      "more\r\n";
  const size_t at = log.find(line);
  EXPECT_NE(at, std::string::npos) << log.substr(0, 2000);
  EXPECT_EQ(log.find("  Warning:", at + line.size()), std::string::npos) << log.substr(0, 2000);
  EXPECT_EQ(log.find("  Warning:"), at + 2) << log.substr(0, 2000);
}

// A colour left out with the background it stood on is logged as that, in
// the words File Open says it in; it was logged as an attribute not supported.
TEST_F(batch_converter, AColourLeftOutForItsContrastIsLoggedAsSuch) {
  write_text(dir_ / "white.mml", "<math><mstyle mathbackground=\"blue\" color=\"white\"><mi>x</mi></mstyle></math>");
  {
    CBatchConverter converter(logged(target_native));
    EXPECT_TRUE(converter.ConvertFile((dir_ / "white.mml").string()));
  }
  const std::string log = read_text(dir_ / "run.log");
  EXPECT_NE(log.find("\r\n  Warning:mathbackground=\"blue\" : The attribute is not supported. Ignored.\r\n"
                     "  Warning:color=\"white\" : The colour is invisible without its background. Left out.\r\n"),
            std::string::npos)
      << log;
}

}  // namespace
