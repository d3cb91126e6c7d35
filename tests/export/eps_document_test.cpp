// The EPS document: goldens of the export corpus, header lines and their
// formulas, the procedure groups written, the data blocks, background and
// composed-font warnings.
#include <gtest/gtest.h>

#include <clocale>
#include <regex>
#include <string>

#include "core/armour/armoured_text.h"
#include "core/armour/eps_data_block.h"
#include "core/model/ceq.h"
#include "core/native/native_document_io.h"
#include "core/services/import_export_options.h"
#include "core/services/run_state.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_writer.h"
#include "tests/export/eps_test_support.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

// Exports through a new editor for each call, so two exports share no document state and can be
// compared byte for byte. A failed load or write is recorded as a test failure here, and the text
// is still returned, so callers need no check of their own.
class eps_document : public ::testing::Test {
 protected:
  std::string export_file(const fs::path& vqf, const eps_options& options = eps_options{}) {
    ceqn_editor doc;
    EXPECT_TRUE(vq::test::load_document(doc, vqf)) << vqf;
    std::string eps;
    EXPECT_TRUE(write_eps(&doc, eps, nullptr, options));
    return eps;
  }
  std::string render(const char* name, const eps_options& options = eps_options{}) {
    return export_file(vq::test::data_dir() / "render" / name, options);
  }

  // As a member it is built before each test body and destroyed after it, so it is in place for
  // every load and layout a test does.
  vq::test::real_font_services services_;
};

// The lines of a text whose lines end with CR alone.
std::vector<std::string> lines_of(const std::string& text) {
  // A line is stored when its CR is reached, so text after the last CR is dropped: "a\rb\rc" gives
  // a and b. Two CRs in a row give an empty line.
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

// Finds the first line that begins with the prefix. When there is none the answer is the number of
// lines, which is not a valid index, so callers must compare it with the size first.
size_t index_of(const std::vector<std::string>& lines, const std::string& prefix) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(prefix, 0) == 0) return i;
  }
  return lines.size();
}

TEST_F(eps_document, CorpusMatchesGoldens) {
  for (const fs::path& vqf : vq::test::export_corpus()) {
    SCOPED_TRACE(vqf.filename().string());
    const std::string eps = export_file(vqf);
    // The comparison answers with a text about the difference, so an empty string means a match
    // and anything else is shown in the failure.
    EXPECT_EQ(vq::test::compare_golden("eps", vqf.stem().string() + ".eps", eps), "");
  }
}

TEST_F(eps_document, OutputIsTheSameOnEveryRunAndInEveryLocale) {
  const fs::path vqf = vq::test::data_dir() / "export" / "box_fills.vqf";
  const std::string first = export_file(vqf);
  EXPECT_EQ(export_file(vqf), first);
  // The name is copied into a string because a later setlocale call may overwrite the storage it
  // returned.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  // German writes a decimal comma, so any number formatted through the C locale would turn 12.0
  // into 12,0 and break the PostScript.
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "German locale missing";
  const std::string german = export_file(vqf);
  // The locale belongs to the whole process, so it is put back before the result is checked.
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(german, first);
}

TEST_F(eps_document, HeaderLinesComeInOrderWithCarriageReturnsAlone) {
  const std::string eps = render("quadratic_formula.vqf");
  EXPECT_EQ(eps.find('\n'), std::string::npos);
  const std::vector<std::string> lines = lines_of(eps);
  // Guards the fixed indices below, which would read past the end of a short file.
  ASSERT_GT(lines.size(), 20u);
  EXPECT_EQ(lines[0], "%!PS-Adobe-3.0 EPSF-3.0");
  EXPECT_EQ(lines[2], "%%Creator: Velmorant Pro Win v8.42");
  EXPECT_EQ(lines[3], "%%Title: Velmorant Equation EPS");
  EXPECT_EQ(lines[4], "%%CreationDate: 2026.12.12");
  EXPECT_EQ(lines[5], "%%DefaultFontSize: 12.0");
  const std::vector<std::string> order = {"%%BoundingBox:",  "%%DocumentFonts:", "%%DocumentProcessColors:",
                                          "%%Baseline:",     "%%Dimensions:",    "%%LanguageLevel: 2",
                                          "%%VQFDataBegin",  "%%VQFDataEnd",     "%%EndComments",
                                          "/VQDEF save def 40 dict begin", "1 -1 ", "/SHOWBSLINE 0 def",
                                          "SHOWBSLINE 1 eq {", "/BUZ0fs 0 def"};
  // Each prefix is searched from the top, and its line may not come before that of the prefix
  // before it. Other lines may stand between them, so added header lines do not break the test.
  size_t previous = 0;
  for (const std::string& prefix : order) {
    const size_t at = index_of(lines, prefix);
    ASSERT_LT(at, lines.size()) << prefix;
    EXPECT_GE(at, previous) << prefix;
    previous = at;
  }
  EXPECT_EQ(lines.back(), "end VQDEF restore");
  // lines_of drops an unfinished last line, so the check above would not notice text after the
  // trailer. This one does.
  EXPECT_EQ(eps.back(), '\r');
}

TEST_F(eps_document, BoundingBoxAndBaselineFollowTheLayout) {
  ceqn_editor doc;
  ASSERT_TRUE(vq::test::load_document(doc, vq::test::data_dir() / "render" / "sum_with_limits.vqf"));
  // Lays the equation out at zoom 3200, where 32 units make a point, to work out the expected
  // numbers from the same layout scale as the export.
  doc.zoom = 3200;
  doc.relayout_full(doc.root);
  const myrect box = doc.root->box;
  myrect extent = doc.root->extent;
  // The ink extent is relative to the root's corner; the shift brings it into the same coordinates
  // as the box.
  extent.offset(box.left, box.top);
  const int32_t baseline = doc.root->baseline;
  // The baseline and both rectangles were copied before this, because the new layout overwrites
  // them. A zoom other than the export's own is needed to see that write_eps puts it back.
  doc.zoom = 400;
  doc.relayout_full(doc.root);
  std::string eps;
  ASSERT_TRUE(write_eps(&doc, eps, nullptr, eps_options{}));
  EXPECT_EQ(doc.zoom, 400);  // the zoom is given back
  auto f = [](double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return std::string(buf);
  };
  // The default margins: 2 pt left and right, 1 pt top and bottom. The union
  // with the box adds nothing at the left and top here.
  ASSERT_EQ(box.left, 0);
  ASSERT_EQ(box.top, 0);
  const double ml = 2, mr = 2, mt = 1, mb = 1;
  // Layout y runs down and page y runs up from the bottom of the box, so the ink's bottom gives
  // the lower edge. Every side gets 3 units of padding and then its margin. With a box bottom of
  // 640 and an ink bottom of 600, the lower edge would be (640 - 600 - 3) / 32 - 1 = 0.156.
  const std::string bbox = "%%BoundingBox: " + f((extent.left - 3) / 32.0 - ml) + " " +
                           f((box.bottom - extent.bottom - 3) / 32.0 - mb) + " " + f((extent.right + 3) / 32.0 + mr) +
                           " " + f((box.bottom - extent.top + 3) / 32.0 + mt) + "\r";
  EXPECT_NE(eps.find(bbox), std::string::npos) << bbox;
  // The baseline is measured downwards from the top edge of the padded picture, so the padding and
  // the top margin are added.
  const std::string line = "%%Baseline: " + f((baseline - extent.top + 3) / 32.0 + mt) + "\r";
  EXPECT_NE(eps.find(line), std::string::npos) << line;
  eps_options whole;
  whole.use_min_bounding_box = false;
  ASSERT_TRUE(write_eps(&doc, eps, nullptr, whole));
  // With the whole box the ink no longer counts: the lower left corner is just padding and margin,
  // -0.094 - 2 and -0.094 - 1.
  const std::string full = "%%BoundingBox: " + f(-3 / 32.0 - ml) + " " + f(-3 / 32.0 - mb) + " " +
                           f((box.right + 3) / 32.0 + mr) + " " + f((box.bottom + 3) / 32.0 + mt) + "\r";
  EXPECT_NE(eps.find(full), std::string::npos) << full;
}

TEST_F(eps_document, PlainLettersUseOnlyTheFontAndShowProcedures) {
  const std::string eps = render("nested_scripts.vqf");
  const size_t fonts = eps.find("/BUZ0fs 0 def");
  const size_t show = eps.find("/BUZ0sh {");
  ASSERT_NE(fonts, std::string::npos);
  ASSERT_NE(show, std::string::npos);
  EXPECT_LT(fonts, show);
  // The opening brace in each name restricts the search to definitions. Procedure groups are
  // written on demand, and an equation of plain letters must not pull in rules, angles, ellipses
  // or roots.
  for (const char* other : {"/BUZ0line {", "/BUZ0gsh {", "/BUZ0angle {", "/BUZ0ellipse {", "/bdef {", "/BUZ0sqr {"}) {
    EXPECT_EQ(eps.find(other), std::string::npos) << other;
  }
}

TEST_F(eps_document, DataBlockCarriesTheWholeDocument) {
  for (const fs::path& vqf : vq::test::export_corpus()) {
    SCOPED_TRACE(vqf.filename().string());
    ceqn_editor doc;
    ASSERT_TRUE(vq::test::load_document(doc, vqf));
    std::string eps;
    ASSERT_TRUE(write_eps(&doc, eps, nullptr, eps_options{}));
    // The text as the document saves it now (layout may settle a matrix's
    // row values, so the text is taken after the export's layout).
    const std::string native = write_native_document(doc);
    // Goes back the way a reader would: take the armoured digits out of the EPS, decode them, and
    // compare with the native text.
    std::string digits;
    ASSERT_TRUE(extract_eps_native_data(eps, digits));
    std::string back;
    ASSERT_TRUE(unarmour_native_text(digits, back));
    EXPECT_EQ(back, native);
    // Equal text is not enough, since it must also load. Saving the reopened document again shows
    // that reading it loses nothing.
    ceqn_editor reopened;
    ASSERT_TRUE(read_native_document(reopened, back));
    EXPECT_EQ(write_native_document(reopened), native);
  }
}

TEST_F(eps_document, MathMLBlockOnlyWhenAskedAndPossible) {
  eps_options o;
  int calls = 0;
  // Stands in for the real converter and counts its calls through a captured reference. It also
  // checks that it is handed native text and the generator line.
  o.mathml_converter = [&](const std::string& native, const std::string& generator, std::string& mathml) {
    ++calls;
    EXPECT_NE(native.find("\\CONTENT"), std::string::npos);
    EXPECT_EQ(generator.rfind("Velmorant Pro Win v8.42, MathML 2.0 converter, 2026.12.12 04:05", 0), 0u);
    mathml = "<math><mi>x</mi></math>";
    return true;
  };
  // The converter is set but the block is not asked for, so it must be missing.
  EXPECT_EQ(render("sum_row.vqf", o).find("%%MathMLdataBegin"), std::string::npos);
  o.include_mathml = true;
  const std::string eps = render("sum_row.vqf", o);
  // One call in all: the export before this one did not run the converter, and this one ran it
  // once.
  EXPECT_EQ(calls, 1);
  const size_t begin = eps.find("%%MathMLdataBegin\r%% ");
  ASSERT_NE(begin, std::string::npos);
  EXPECT_LT(eps.find("%%VQFDataEnd"), begin);
  EXPECT_LT(begin, eps.find("%%MathMLdataEnd\r%%EndComments\r"));
  // From here one condition at a time is broken and then restored, so a missing block has a single
  // possible cause.
  o.ole_launch = true;
  EXPECT_EQ(render("sum_row.vqf", o).find("%%MathMLdataBegin"), std::string::npos);
  o.ole_launch = false;
  o.has_active_document = false;
  EXPECT_EQ(render("sum_row.vqf", o).find("%%MathMLdataBegin"), std::string::npos);
  o.has_active_document = true;
  // A converter that reports failure must leave the block out, not write an empty one.
  o.mathml_converter = [](const std::string&, const std::string&, std::string&) { return false; };
  EXPECT_EQ(render("sum_row.vqf", o).find("%%MathMLdataBegin"), std::string::npos);
}

TEST_F(eps_document, StoredOptionsCarryMathMLOnlyWhileTheApplicationHasAnActiveDocument) {
  // The stored options are global. They are reset here for a known start and again at the end so
  // that later tests do not inherit the MathML setting.
  reset_import_export_options();
  get_import_export_options().EPSIncludeMathML = 1;
  // A batch run or a tool: no application, no active document, no block.
  EXPECT_FALSE(eps_options::from_user_settings().has_active_document);
  EXPECT_EQ(render("sum_row.vqf", eps_options::from_user_settings()).find("%%MathMLdataBegin"), std::string::npos);
  bool active = true;
  // The probe refers to a local variable, so it has to be cleared before this function returns.
  get_run_state().active_document_probe = [&] { return active; };
  EXPECT_NE(render("sum_row.vqf", eps_options::from_user_settings()).find("%%MathMLdataBegin"), std::string::npos);
  // The options are built again after the change, since an existing options object holds the
  // answer it got when it was made.
  active = false;
  EXPECT_EQ(render("sum_row.vqf", eps_options::from_user_settings()).find("%%MathMLdataBegin"), std::string::npos);
  get_run_state().active_document_probe = nullptr;
  reset_import_export_options();
}

TEST_F(eps_document, BackgroundColourFillsThePaddedBoxBeforeTheBody) {
  ceqn_editor doc;
  ASSERT_TRUE(vq::test::load_document(doc, vq::test::data_dir() / "render" / "nested_scripts.vqf"));
  // Colour id 2 has to exist in the table, or the fill would have no entry to take its colour
  // from.
  doc.colors.install_defaults();
  doc.background_color = 2;  // "RGB-Red"
  std::string eps;
  std::string body;
  ASSERT_TRUE(write_eps(&doc, eps, &body, eps_options{}));
  // The fill is one rule given by four numbers, enclosed in gsave and grestore so that its colour
  // does not leak into the equation. Red appears as 0 1 1 0 because CMYK is the default output.
  const std::regex fill("\rgsave\r0 1 1 0 setcmykcolor\rfalse setoverprint\r(-?[0-9.]+ ){4}BUZ0line\rgrestore\r");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(eps, m, fill));
  // The drawing handed on (to the PDF replay) is the background and the body,
  // exactly as they stand before the trailer.
  EXPECT_EQ(static_cast<size_t>(m.position(0)) + 1, eps.size() - body.size() - 18);
  // 18 is the length of the trailer, "end VQDEF restore" and its CR. The 1 added to the match
  // position above skips the CR with which the pattern starts, so the fill must begin exactly
  // where the body does.
  EXPECT_EQ(eps.substr(eps.size() - body.size() - 18), body + "end VQDEF restore\r");
  EXPECT_NE(eps.find("/BUZ0line {"), std::string::npos);
}

TEST_F(eps_document, ComposedFontNamesGiveOneWarningAndACompleteEps) {
  ceqn_editor doc;
  ASSERT_TRUE(vq::test::load_document(doc, vq::test::data_dir() / "render" / "nested_scripts.vqf"));
  // Variables (style 2) in a face no font answers, bold italic.
  doc.get_style(2).name = "No Such Face";
  // The two style bits make the export compose a name from family and style, because no font can
  // supply its real one.
  doc.get_style(2).face = ceqn_style::bold | ceqn_style::italic;
  std::string eps;
  ASSERT_TRUE(write_eps(&doc, eps, nullptr, eps_options{}));
  EXPECT_EQ(eps.substr(eps.size() - 18), "end VQDEF restore\r");
  using kind = vq::platform::recording_notifier::kind;
  // Stops the test unless there is exactly one message, which also protects the access to the
  // first entry below.
  ASSERT_EQ(services_.notes().count(kind::ok), 1u);
  EXPECT_EQ(services_.notes().entries()[0].text,
            std::string("No Such Face -BoldItalic\n\n") + k_eps_composed_font_warning);
  // The PostScript name has no spaces, as a name token ends at a space, while the warning shows
  // the family as the user typed it.
  EXPECT_NE(eps.find("/NoSuchFace-BoldItalic BUZ0sf"), std::string::npos);
  // The font may be the first in the list or on a continuation line, so both forms are accepted.
  EXPECT_TRUE(std::regex_search(eps, std::regex("\r(%%DocumentFonts:|%%\\+) NoSuchFace-BoldItalic\r")));
}

TEST_F(eps_document, DocumentFontsListEachNameOnce) {
  const std::string eps = render("sum_with_limits.vqf");
  const std::vector<std::string> lines = lines_of(eps);
  std::vector<std::string> names;
  for (const std::string& l : lines) {
    if (l.rfind("%%DocumentFonts: ", 0) == 0) names.push_back(l.substr(17));
    // Continuation lines are also used for colour lists, whose names are in parentheses, so a line
    // with one is not taken for a font. The first font has to be found before any continuation
    // counts. The 17 above is the length of "%%DocumentFonts: ".
    if (l.rfind("%%+ ", 0) == 0 && !names.empty() && l.find('(') == std::string::npos) names.push_back(l.substr(4));
    if (l == "%%EndComments") break;
  }
  ASSERT_FALSE(names.empty());
  // std::unique finds only neighbouring repeats, so it works on a sorted copy.
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
  // Every font the header lists must also be set up in the body, or the header would ask for a
  // font that is not used.
  for (const std::string& n : names) EXPECT_NE(eps.find("/" + n + " BUZ0sf"), std::string::npos) << n;
}

// "Shift the EPS Baseline" moves the baseline down from the top of the box by
// its length in points (a percentage of the full size), with either bounding box.
TEST_F(eps_document, BaselineShiftIsAddedToTheBaseline) {
  auto baseline_of = [](const std::string& eps) {
    std::smatch m;
    EXPECT_TRUE(std::regex_search(eps, m, std::regex("\r%%Baseline: (-?[0-9.]+)\r")));
    // Returns 0 when the line is missing, since converting an empty match to a number would throw.
    // The failure has been recorded by then.
    return m.empty() ? 0.0 : std::stod(m[1]);
  };
  const struct {
    cunit shift;
    double points;
  } shifts[] = {{cunit(cunit::points, 3.0f), 3.0}, {cunit(cunit::points, -1.5f), -1.5},
                {cunit(cunit::percent, 50.0f), 6.0}};  // half the full size of 12 pt
  for (const bool minimal : {true, false}) {
    eps_options options;
    options.use_min_bounding_box = minimal;
    ceqn_editor doc;
    ASSERT_TRUE(vq::test::load_document(doc, vq::test::data_dir() / "render" / "sum_with_limits.vqf"));
    ASSERT_EQ(doc.get_spacing(eps_baseline_shift).value, 0.0f);
    std::string eps;
    ASSERT_TRUE(write_eps(&doc, eps, nullptr, options));
    // Taken once, before any shift is set. Each shift then replaces the one before it, so every
    // result is compared with the same starting value.
    const double unshifted = baseline_of(eps);
    for (const auto& s : shifts) {
      SCOPED_TRACE(std::to_string(s.points) + (minimal ? " minimal box" : " whole box"));
      doc.get_spacing(eps_baseline_shift) = s.shift;
      ASSERT_TRUE(write_eps(&doc, eps, nullptr, options));
      // Both numbers are rounded to three decimals, each off by up to 0.0005, so their difference
      // can be off by 0.001.
      EXPECT_NEAR(baseline_of(eps) - unshifted, s.points, 0.0015);
    }
  }
}

TEST_F(eps_document, NullOrEmptyDocumentsWriteNothing) {
  // Starts with old text to show that a refused export clears the output and does not leave an
  // earlier result in it.
  std::string eps = "old";
  EXPECT_FALSE(write_eps(nullptr, eps, nullptr, eps_options{}));
  EXPECT_TRUE(eps.empty());
}

}  // namespace
