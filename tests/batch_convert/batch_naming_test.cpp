/*
 * Pins down how a CBatchConverter names its outputs, treats a file already standing at an output
 * path, and writes its run log. The naming tests call the converter's path and template methods
 * directly, while the later ones work on real files in a fresh folder. The fixture fixes the clock
 * at Sunday 4 March 2018, 21:43:27, so dates in names and log lines can be compared as exact text.
 * The log's closing lines come when a converter is destroyed, so the tests that read the whole log
 * end the converter's scope first.
 */
#include <gtest/gtest.h>

#include "batch/convert/CBatchConverter.h"
#include "core/services/import_export_options.h"
#include "platform/clock_source.h"
#include "tests/batch_convert/batch_test_support.h"

namespace {

using namespace batch_test;
namespace fs = std::filesystem;

class batch_naming : public ::testing::Test {
 protected:
  void SetUp() override { install_fixed_clock(); }
  void TearDown() override {
    vq::platform::reset_clock();
    // OutputPathsByTarget changes the shared import and export options in place; without this
    // reset its last values would reach later tests.
    reset_import_export_options();
  }
};

// The counter moves once per expansion, however many counter fields the template has: "{#}_{#4}"
// at 5 gives "5_0005" and leaves 6. A template with no valid counter field leaves it alone, and
// INT32_MAX is followed by 0. Fields brought in by the document name are expanded too, so "at {Y}"
// becomes "at 2018".
TEST_F(batch_naming, NameTemplates) {
  const struct {
    const char* templ;
    const char* docname;
    int32_t counter;
    const char* expected;
    int32_t counter_after;
  } cases[] = {
      {"{DOCNAME}-{Y2}{M2}{D2}-{#3}", "sum", 7, "sum-180304-007", 8},
      {"{Y}{Y}", "x", 1, "20182018", 1},
      {"{#}", "x", 5, "5", 6},
      {"{#4}", "x", 5, "0005", 6},
      {"{#}_{#4}", "x", 5, "5_0005", 6},
      {"{#0}", "x", 42, "42", 43},
      {"{#}", "x", INT32_MAX, "2147483647", 0},
      {"{DOCNAME}", "at {Y}", 1, "at 2018", 1},
      {"{DOCNAME}", "{DOCNAME}", 1, "{DOCNAME}", 1},  // ends; no endless expansion
      {"{H}:{m2}:{S} {M}/{D} {H2}{m}{S2}", "x", 1, "21:43:27 3/4 214327", 1},
      {"{#12}-{#2}", "x", 3, "{#12}-{#2}", 3},
      {"100%_{#x}", "x", 3, "100%_{#x}", 3},
  };
  for (const auto& c : cases) {
    batch_settings s = settings_for("/tmp/out", target_native);
    s.name_template = c.templ;
    s.counter = c.counter;
    CBatchConverter converter(s);
    EXPECT_EQ(converter.ExpandNameTemplate(c.docname), c.expected) << c.templ;
    EXPECT_EQ(converter.counter(), c.counter_after) << c.templ;
  }
}

// The extension comes back in lower case, and is empty for a type the converter doesn't read. A
// dot in a folder name, as in "/a.b/eq", doesn't count.
TEST_F(batch_naming, SourceExtensions) {
  const struct {
    const char* path;
    const char* ext;
  } cases[] = {{"/a/Paper.DOCX", ".docx"}, {"/a/eq.Jpeg", ".jpeg"}, {"/a/eq.mathtxt", ".mathtxt"},
               {"/a/eq.rtf", ""},          {"/a/eq", ""},            {"/a.b/eq", ""}};
  for (const auto& c : cases) EXPECT_EQ(CBatchConverter::SourceExtension(c.path), c.ext) << c.path;
}

TEST_F(batch_naming, OutputPathsByTarget) {
  import_export_options& o = get_import_export_options();
  const struct {
    int32_t target;
    bool from_word;
    int32_t html_header, word_block;
    const char* expected;
  } cases[] = {
      {target_same, false, 1, 0, "/out/Eq.JPEG"}, {target_same, true, 1, 0, "/out/Eq.vqf"},
      {target_native, false, 1, 0, "/out/Eq.vqf"}, {target_wmf, false, 1, 0, "/out/Eq.wmf"},
      {target_jpeg, false, 1, 0, "/out/Eq.jpg"},  {target_mathml, false, 1, 0, "/out/Eq.html"},
      {target_mathml, false, 0, 0, "/out/Eq.xml"}, {target_mathml, false, 1, 1, "/out/Eq.xml"},
      {target_mediawiki, false, 1, 0, "/out/Eq.tex"}, {target_asciimath, false, 1, 0, "/out/Eq.txt"},
      {99, false, 1, 0, "/out/Eq"},
  };
  for (const auto& c : cases) {
    // MathML goes to .html only with the HTML header on and the Word block option off; either of
    // the other two settings tried here gives .xml.
    o.MathMLExpHTMLHeader = c.html_header;
    o.MathMLImpUseMathBlockForMSWord = c.word_block;
    CBatchConverter converter(settings_for("/out", c.target));
    EXPECT_EQ(converter.OutputPath("/in/Eq.JPEG", c.from_word), c.expected) << c.target;
  }
  // The template applies to sources, not to the Word importer's files.
  batch_settings s = settings_for("/out/", target_eps);
  // Naming mode 1 puts the template to use. The first path takes number 01 and moves the counter
  // to 2; the Word path neither uses nor advances it.
  s.naming_mode = 1;
  s.name_template = "{DOCNAME}_{#2}";
  CBatchConverter converter(s);
  EXPECT_EQ(converter.OutputPath("/in/sum.vqf", false), "/out/sum_01.eps");
  EXPECT_EQ(converter.OutputPath("/in/sum_1.tmp", true), "/out/sum_1.eps");
  EXPECT_EQ(converter.counter(), 2);
}

TEST_F(batch_naming, ExistingOutputsAreCopiedAsideOrRefused) {
  const fs::path dir = fresh_folder("existing");
  // Each file holds its own name, so the text read back later shows which file was copied. With
  // "_Old" and "_Old1" taken, the copy must go to "_Old2".
  for (const char* name : {"a.eps", "a_Old.eps", "a_Old1.eps"}) write_text(dir / name, name);
  batch_settings s = settings_for(dir / "out", target_eps);
  s.rename_old_files = 1;
  s.log_on = 1;
  s.log_file_path = dir / "run.log";
  {
    CBatchConverter converter(s);
    EXPECT_TRUE(converter.PrepareOutputFile((dir / "a.eps").string()));
    EXPECT_TRUE(converter.PrepareOutputFile((dir / "new.eps").string()));
  }
  EXPECT_EQ(read_text(dir / "a_Old2.eps"), "a.eps");
  EXPECT_EQ(read_text(dir / "a.eps"), "a.eps");  // the conversion replaces it later
  const std::string log = read_text(dir / "run.log");
  EXPECT_NE(log.find("  Rename: " + (dir / "a.eps").string() + "\r\n      To: a_Old2.eps\r\n"), std::string::npos)
      << log;

  for (int32_t naming : {0, 1}) {
    batch_settings refuse = settings_for(dir / "out", target_eps);
    refuse.naming_mode = naming;
    refuse.rename_old_files = naming;  // naming mode 1 never overwrites, renaming or not
    CBatchConverter converter(refuse);
    EXPECT_FALSE(converter.PrepareOutputFile((dir / "a.eps").string()));
    EXPECT_EQ(converter.ErrorText(), "File already exist");
  }
}

TEST_F(batch_naming, LogOpensAppendsAndCloses) {
  const fs::path dir = fresh_folder("log");
  batch_settings s = settings_for(dir, target_native);
  s.log_on = 1;
  s.log_file_path = dir / "BatchConvert.log";
  write_text(s.log_file_path, "earlier run\r\n");
  { CBatchConverter converter(s); }
  EXPECT_EQ(read_text(s.log_file_path),
            "earlier run\r\n"
            "Conversion Start. Sun Mar  4 21:43:27 2018\r\n\r\n"
            "Created by:Velmorant Pro v8.4 for InDesign\r\n"
            "\r\n0 of 0 files converted\r\n"
            "Conversion End. Sun Mar  4 21:43:27 2018\r\n\r\n");

  // A log whose folder does not exist: no log, the run still converts.
  s.log_file_path = dir / "missing" / "BatchConvert.log";
  // With a native target, "eq.vqf" would otherwise be its own output in the source folder.
  s.output_folder = (dir / "out").string();
  fs::create_directories(dir / "out");
  write_text(dir / "eq.vqf", corpus_text());
  CBatchConverter converter(s);
  EXPECT_FALSE(converter.logging());
  EXPECT_TRUE(converter.ConvertFile((dir / "eq.vqf").string()));
  EXPECT_EQ(read_text(dir / "out" / "eq.vqf"), corpus_text());
  EXPECT_FALSE(fs::exists(s.log_file_path));
}

}  // namespace
