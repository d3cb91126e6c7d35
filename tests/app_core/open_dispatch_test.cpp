// Opening files: the chain of importers each extension picks, fall-backs, files of
// several equations, and files that cannot be read (never deleted).
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "app/core/io/document_formats.h"
#include "app/core/io/open_dispatch.h"
#include "convert/tree/report/conversion_report.h"
#include "core/services/import_export_options.h"
#include "core/services/message_texts.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "tests/app_core/app_fixture.h"

namespace {

namespace fs = std::filesystem;
using vq::test::AppCoreTest;
using vq::test::sample_native;

const char* name_of(import_kind k) {
  static const char* names[] = {"native", "metafile", "eps",   "pdf",       "bmp",   "jpeg", "gif",
                                "png",    "svg",      "mathml", "latex", "asciimath", "speech"};
  return names[static_cast<int>(k)];
}

// Every importer is a fake that records its calls and loads only what the test allows.
class OpenDispatch : public AppCoreTest {
 protected:
  void SetUp() override {
    AppCoreTest::SetUp();
    get_user_settings().CheckMissingFont = 0;
    document_formats& formats = get_document_formats();
    for (int k = 0; k < k_import_kind_count; ++k) {
      const auto kind = static_cast<import_kind>(k);
      formats.set_reader(kind, [this, kind](const fs::path&, std::int32_t n, std::string& text) {
        calls.push_back(std::string(name_of(kind)) + (n > 1 ? std::to_string(n) : ""));
        const auto it = loads.find(kind);
        if (it == loads.end() || n > it->second) return io_result::failed();
        text = sample_native(std::string(name_of(kind)).substr(0, 3));
        return io_result::ok();
      });
    }
    formats.set_latex_test([this](std::string_view text) {
      return latex_files && text.find('\\') != std::string_view::npos;
    });
    for (import_kind k : {import_kind::mathml, import_kind::latex}) {
      formats.set_equation_counter(k, [this](std::string_view) { return equation_count; });
    }
  }
  std::vector<std::string> open(const std::string& name, std::string_view content = "x") {
    calls.clear();
    spit(file(name), content);
    CVelmorantDoc& doc = new_document();
    EXPECT_TRUE(doc.OnOpenDocument(file(name).string())) << name;
    return calls;
  }
  std::vector<std::string> calls;
  std::map<import_kind, std::int32_t> loads;  // kind -> how many equations it loads
  std::optional<std::int32_t> equation_count = 1;
  bool latex_files = true;
};

using list = std::vector<std::string>;

TEST_F(OpenDispatch, EachExtensionTriesItsImportersInOrder) {
  struct row {
    const char* name;
    list chain;
  };
  // Nothing loads: the whole chain runs.
  const row rows[] = {
      {"a.vqf", {"native", "metafile"}},      {"a.VQC", {"native", "metafile"}},
      {"a.pict", {"native", "metafile"}},     {"a.wmf", {"metafile", "native"}},
      {"a.eps", {"eps"}},                     {"a.pdf", {"pdf"}},
      {"a.bmp", {"bmp"}},                     {"a.jpeg", {"jpeg"}},
      {"a.gif", {"gif"}},                     {"a.png", {"png"}},
      {"a.svg", {"svg"}},                     {"a.xml", {"mathml"}},
      {"a.htm", {"mathml"}},                  {"a.tex", {"latex"}},
      {"a.amath", {"asciimath"}},             {"a.mathtxt", {"speech"}},
      {"a.eps.png", {"png"}},                 // the final extension decides
      {"unknown.dat", {}},                    // stored form: no importer
  };
  for (const row& r : rows) EXPECT_EQ(open(r.name), r.chain) << r.name;
}

TEST_F(OpenDispatch, TextFilesGoToLatexOrAsciiMath) {
  EXPECT_EQ(open("n.txt", "a+b"), (list{"asciimath"}));
  EXPECT_EQ(open("t.txt", "\\frac"), (list{"latex"}));
  latex_files = false;
  EXPECT_EQ(open("t2.txt", "\\frac"), (list{"asciimath"}));
}

TEST_F(OpenDispatch, TheFirstImporterThatLoadsEndsTheChain) {
  loads[import_kind::metafile] = 1;
  CVelmorantDoc& doc = new_document();
  spit(file("eq.wmf"), "x");
  calls.clear();
  ASSERT_TRUE(doc.OnOpenDocument(file("eq.wmf").string()));
  EXPECT_EQ(calls, (list{"metafile"}));
  EXPECT_NE(native_of(doc).find("\\C(met)"), std::string::npos);  // the metafile's equation
  EXPECT_EQ(doc.GetTitle(), "eq.wmf");
  EXPECT_EQ(doc.GetPathName(), file("eq.wmf").string());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(notes->entries().empty());
  // The zoom box followed the document (the metafile reader sets it; EPS and PDF do not).
  EXPECT_FALSE(frame.zooms.empty());
}

TEST_F(OpenDispatch, SeveralEquationsOpenInWindowsOfTheirOwn) {
  loads[import_kind::mathml] = 3;
  equation_count = 3;
  const std::size_t before = frame.owned.size();
  EXPECT_EQ(open("three.b.xml"), (list{"mathml", "mathml2", "mathml3"}));
  ASSERT_EQ(frame.owned.size(), before + 3);  // the opening document and two new ones
  EXPECT_EQ(frame.owned[before + 1]->GetTitle(), "three.b-2.xml");
  EXPECT_EQ(frame.owned[before + 2]->GetTitle(), "three.b-3.xml");

  // A later equation that fails stops the loop quietly; the open still counts.
  loads[import_kind::mathml] = 1;
  EXPECT_EQ(open("two.xml"), (list{"mathml", "mathml2"}));
  EXPECT_TRUE(notes->entries().empty());

  // Inside an OLE launch only the first equation is imported.
  set_ole_launch();
  EXPECT_EQ(open("ole.xml"), (list{"mathml"}));
}

TEST_F(OpenDispatch, AFileOfManyEquationsOpensItsFirstAndSaysHowManyMore) {
  loads[import_kind::latex] = 2000;
  equation_count = 10;  // as many windows as one file opens into
  std::size_t before = frame.owned.size();
  EXPECT_EQ(open("ten.tex", "$x$").size(), 10u);
  EXPECT_EQ(frame.owned.size(), before + 10);
  EXPECT_TRUE(notes->entries().empty());

  equation_count = 2000;
  before = frame.owned.size();
  EXPECT_EQ(open("many.tex", "$x$"), list{"latex"});
  EXPECT_EQ(frame.owned.size(), before + 1);
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text,
            "This file holds 2000 equations. The first one is open; the other 1999 were not opened: one file "
            "opens into at most 10 windows.");
}

TEST_F(OpenDispatch, WhatTheMarkupReadersLeaveOutIsSaidOnce) {
  // The reader of each equation reports a left-out element and a character.
  document_formats& formats = get_document_formats();
  formats.set_reader(import_kind::mathml, [this](const fs::path&, std::int32_t n, std::string& text) {
    calls.push_back("mathml" + std::to_string(n));
    report_warning("mlabeledtr", "The Tag is not supported. Ignored.");
    report_warning_number("The Unicode is not supported. Converted to '?'", 0x1F600);
    text = sample_native("mat");
    return io_result::ok();
  });
  equation_count = 2;
  EXPECT_EQ(open("two.xml"), (list{"mathml1", "mathml2"}));
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text,
            "The MathML was imported with changes:\nLeft out: <mlabeledtr>\nShown as \"?\": U+1F600");
  // A native file says nothing, even after an import that lost something.
  loads[import_kind::native] = 1;
  open("plain.vqf");
  EXPECT_EQ(notes->entries().size(), 1u);
}

TEST_F(OpenDispatch, CountsOfNothingAndFailedCounts) {
  equation_count = 0;
  EXPECT_EQ(open("none.tex"), list{});  // nothing to import, and no message
  EXPECT_TRUE(notes->entries().empty());
  equation_count = std::nullopt;        // the count fails: the reader reads the first, or says why not
  EXPECT_EQ(open("bad.tex", "\\x"), list{"latex"});
  get_import_export_options().LaTeXImpAllBlocks = 0;
  equation_count = 5;
  EXPECT_EQ(open("one.tex"), (list{"latex"}));
}

TEST_F(OpenDispatch, UnreadableFilesAreReportedAndNeverDeleted) {
  // Nothing reads it: reported, the document stays open and empty, the file stays.
  // The document does not take the file's name: Save asks for one (here: Cancel)
  // and the file is never replaced.
  CVelmorantDoc& doc = new_document();
  spit(file("bad.vqf"), "not an equation");
  ASSERT_TRUE(doc.OnOpenDocument(file("bad.vqf").string()));
  EXPECT_EQ(slurp(file("bad.vqf")), "not an equation");
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, "This file has incorrect Velmorant Format.");
  EXPECT_EQ(doc.GetPathName(), "");
  EXPECT_EQ(doc.GetTitle(), "Equation");
  const std::size_t prompts = frame.save_prompt_types.size();
  EXPECT_FALSE(doc.DoSave(doc.GetPathName(), true));
  EXPECT_EQ(frame.save_prompt_types.size(), prompts + 1);
  EXPECT_EQ(slurp(file("bad.vqf")), "not an equation");

  // An empty file opens quietly, under its name: it holds nothing to lose.
  notes->clear();
  spit(file("empty.vqf"), "");
  CVelmorantDoc& empty = new_document();
  ASSERT_TRUE(empty.OnOpenDocument(file("empty.vqf").string()));
  EXPECT_TRUE(notes->entries().empty());
  EXPECT_EQ(empty.GetPathName(), file("empty.vqf").string());

  // A path that cannot be opened as a file is left alone and the open fails.
  fs::create_directories(file("folder.vqf"));
  spit(file("folder.vqf") / "inside", "keep");
  CVelmorantDoc& third = new_document();
  EXPECT_FALSE(third.OnOpenDocument(file("folder.vqf").string()));
  EXPECT_EQ(slurp(file("folder.vqf") / "inside"), "keep");
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text.rfind("The file could not be opened:", 0), 0u);

  // A new name: the document opens empty and unmodified under it.
  notes->clear();
  CVelmorantDoc& fresh = new_document();
  ASSERT_TRUE(fresh.OnOpenDocument(file("new.vqf").string()));
  EXPECT_TRUE(fs::exists(file("new.vqf")));
  EXPECT_FALSE(fresh.IsModified());
  EXPECT_EQ(fresh.GetTitle(), "new.vqf");
  EXPECT_TRUE(notes->entries().empty());
}

TEST_F(OpenDispatch, OnlyRegularFilesReachTheReaders) {
  // A reader would wait on a pipe for ever: such a path is reported, never read.
  for (const char* name : {"pipe.vqf", "pipe.png", "pipe.tex"}) {
    ASSERT_EQ(::mkfifo(file(name).c_str(), 0600), 0) << name;
    calls.clear();
    notes->clear();
    EXPECT_FALSE(new_document().OnOpenDocument(file(name).string())) << name;
    EXPECT_FALSE(open_file_from_dialog(file(name).string(), 14)) << name;
    EXPECT_EQ(calls, list{}) << name;
    EXPECT_EQ(notes->entries().size(), 2u) << name;
  }
}

TEST_F(OpenDispatch, ImportersNotAvailableAreNamed) {
  get_document_formats().set_reader(import_kind::png, nullptr);
  CVelmorantDoc& doc = new_document();
  spit(file("eq.png"), "png bytes");
  ASSERT_TRUE(doc.OnOpenDocument(file("eq.png").string()));
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, "Opening PNG files is not available.");
}

TEST_F(OpenDispatch, FileOpenCommandByFilter) {
  struct row {
    const char* name;
    std::int32_t filter;
    list chain;
  };
  const row rows[] = {
      {"f1.eps", 10, {"mathml"}},                     // the filter's kind, whatever the name
      {"f2.eps", 14, {"eps"}},                        // all files: the name decides
      {"f3", 11, {"latex"}},                          // ".tex" appended first
      {"f4", 14, {"metafile", "native", "eps"}},
      {"f5", 9, {"metafile", "native", "eps"}},       // SVG filter, no extension
      {"f6.amath", 12, {"asciimath"}},
      {"f7.txt", 14, {"latex"}},
  };
  for (const row& r : rows) {
    calls.clear();
    notes->clear();
    const std::string expected_file = r.filter == 11 ? std::string(r.name) + ".tex" : r.name;
    spit(file(expected_file), "\\x");
    const std::size_t windows = frame.owned.size();
    EXPECT_FALSE(open_file_from_dialog(file(r.name).string(), r.filter)) << r.name;
    EXPECT_EQ(calls, r.chain) << r.name;
    ASSERT_EQ(notes->entries().size(), 1u) << r.name;
    EXPECT_EQ(notes->entries()[0].text, "Does not Support this file format!");
    // The window made for the file does not stay behind empty.
    EXPECT_EQ(frame.owned.size(), windows) << r.name;
  }
  latex_files = false;
  calls.clear();
  spit(file("n.txt"), "a+b");
  open_file_from_dialog(file("n.txt").string(), 14);
  EXPECT_EQ(calls, list{"asciimath"});
}

TEST_F(OpenDispatch, FileOpenRefusesAFileAlreadyOpen) {
  loads[import_kind::native] = 1;
  spit(file("eq.vqf"), "x");
  ASSERT_TRUE(open_file_from_dialog(file("eq.vqf").string(), 1));
  ASSERT_EQ(frame.owned.back()->GetPathName(), file("eq.vqf").string());
  const std::size_t windows = frame.owned.size();
  notes->clear();
  EXPECT_FALSE(open_file_from_dialog(file("eq.vqf").string(), 1));
  EXPECT_EQ(frame.owned.size(), windows);
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, "File aready opened!");
}

TEST(EquationTitle, NumbersBeforeTheExtension) {
  EXPECT_EQ(equation_title("/d/a.b.xml", 1), "/d/a.b.xml");
  EXPECT_EQ(equation_title("/d/a.b.xml", 2), "/d/a.b-2.xml");
  EXPECT_EQ(equation_title("/d/a", 2), "/d/a-2");
  EXPECT_EQ(equation_title("/d.x/a", 3), "/d.x/a-3");
}

}  // namespace
