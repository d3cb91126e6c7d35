// Office Math equations converted ahead on lent cores: the import's files, log
// and counts stay those of an import on one thread, and the cores come back.
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "convert/tree/report/conversion_report.h"
#include "import/word/lent_cores.h"
#include "import/word/office_math_prefetch.h"
#include "import/word/word_equation_import.h"
#include "import/word/word_import_log.h"
#include "platform/fixed_clock_source.h"
#include "tests/support/test_env.h"
#include "tests/word/word_test_support.h"
#include "tests/word/zip_builder.h"

namespace fs = std::filesystem;

namespace {

// What an import leaves: its log, its code and count of unread equations, and
// each equation file's bytes by name, and whether it replaced characters.
struct import_outcome {
  std::string log;
  int32_t code = 0;
  int32_t unreadable = 0;
  std::map<std::string, std::string> files;
  std::map<std::string, bool> replaced;
};

import_outcome import_document(const fs::path& document, const std::string& folder_name) {
  const fs::path out = fresh_folder(folder_name);
  word_import_log log(true);
  std::vector<std::string> files;
  word_equation_import(document.string(), out.string(), (out / "images").string(), "eq", false, false, 1, 0, "", &log,
                       &files);
  import_outcome o{log.text(), log.code, log.unreadable(), {}, {}};
  for (const std::string& f : files) {
    const std::string name = fs::path(f).filename().string();
    o.files[name] = vq::test::read_file(f);
    o.replaced[name] = log.replaced_characters(f);
  }
  return o;
}

// Lends up to `most` of the cores this process may run on (at least one);
// the count lent.
size_t lend_own_cores(spare_core_set& spare, size_t most) {
  cpu_set_t own;
  CPU_ZERO(&own);
  size_t lent = 0;
  if (::sched_getaffinity(0, sizeof own, &own) == 0)
    for (int cpu = 0; cpu < CPU_SETSIZE && lent < most; ++cpu)
      if (CPU_ISSET(cpu, &own) && spare.lend(cpu)) ++lent;
  if (lent == 0 && spare.lend(0)) lent = 1;
  return lent;
}

// Every equation file is dated at one fixed time, so that two imports' files
// compare whole.
class OfficeMathPrefetch : public ::testing::Test {
 protected:
  void SetUp() override {
    vq::platform::set_clock(std::make_unique<vq::platform::fixed_clock_source>(
        vq::platform::local_time{2026, 12, 15, 9, 30, 0}));
  }
  void TearDown() override { vq::platform::reset_clock(); }
};

// A package of Office Math equations the converter warns about (characters it
// replaces) or refuses (past the size limit), between plain ones.
fs::path package_with_warnings_and_refusals() {
  const std::string plain = "<m:oMath><m:r><m:t>x+1</m:t></m:r></m:oMath>";
  const std::string replaced = "<m:oMath><m:r><m:t>a\xF0\x9F\x98\x80" "b</m:t></m:r></m:oMath>";
  const std::string too_large = "<m:oMath><m:r><m:t>" + std::string(1 << 20, 'x') + "</m:t></m:r></m:oMath>";
  std::string body;
  for (const std::string* e : {&plain, &replaced, &too_large, &plain, &replaced, &plain, &too_large, &plain})
    body += "<w:p>" + *e + "</w:p>";
  const fs::path path = fresh_folder("package") / "warnings.docx";
  write_zip(path, {{"word/document.xml",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
                    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                    "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\"><w:body>" +
                        body + "</w:body></w:document>"},
                   {"word/_rels/document.xml.rels",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                    "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>"}});
  return path;
}

std::vector<fs::path> corpus_packages() {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(fs::path(VQ_TEST_DATA_DIR) / "realworld" / "word"))
    if (entry.path().extension() == ".docx") out.push_back(entry.path());
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(OfficeMathPrefetch, EveryPackageImportsAlikeWithLentCores) {
  std::vector<fs::path> documents = corpus_packages();
  ASSERT_GE(documents.size(), 20u);
  documents.push_back(package_with_warnings_and_refusals());
  spare_core_set spare;
  const size_t lent_count = lend_own_cores(spare, 7);
  lent_cores cores(spare);
  size_t warned = 0, refused = 0;
  for (const fs::path& document : documents) {
    SCOPED_TRACE(document.filename().string());
    const import_outcome alone = import_document(document, "alone");
    import_outcome shared;
    {
      const scoped_lent_cores lent(&cores);
      shared = import_document(document, "shared");
    }
    EXPECT_EQ(shared.log, alone.log);
    EXPECT_EQ(shared.code, alone.code);
    EXPECT_EQ(shared.unreadable, alone.unreadable);
    EXPECT_EQ(shared.files, alone.files);
    EXPECT_EQ(shared.replaced, alone.replaced);
    warned += alone.log.find(": Warning: ") != std::string::npos;
    refused += alone.unreadable > 0;
  }
  // What the importing thread takes over from a lent core was there to take.
  EXPECT_GT(warned, 0u);
  EXPECT_GT(refused, 0u);
  EXPECT_GT(cores.works_lent(), 0u);
  EXPECT_EQ(spare.count(), lent_count);
}

TEST_F(OfficeMathPrefetch, NoCoreSpareConvertsEverythingOnTheImportingThread) {
  spare_core_set spare;
  lent_cores cores(spare);
  const scoped_lent_cores lent(&cores);
  const fs::path document = fs::path(VQ_TEST_DATA_DIR) / "realworld" / "word" / "handwritten-officemath.docx";
  EXPECT_FALSE(import_document(document, "none_spare").files.empty());
  EXPECT_EQ(cores.works_lent(), 0u);
  EXPECT_EQ(spare.count(), 0u);
}

// Equations of a fake converter: "fail" fails with code 10 and a refusal,
// "throw" throws on a lent core only, anything else warns and becomes its own
// text reversed.
struct fake_converter {
  std::thread::id importing = std::this_thread::get_id();
  std::atomic<int> on_lent_cores{0};
  int on_importing_thread = 0;
  bool operator()(const std::string& omml, word_import_log& log, std::string& text) {
    const bool lent = std::this_thread::get_id() != importing;
    if (lent) ++on_lent_cores;
    else ++on_importing_thread;
    // The importing thread's first equation lasts until a lent core has
    // converted one: the lent cores are sure to take part.
    for (int waited = 0; !lent && omml == "a" && on_lent_cores == 0 && waited < 10000; ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    clear_conversion_reports();
    if (omml == "throw" && lent) throw std::runtime_error("lent core");
    if (omml == "fail") {
      log.code = 10;
      report_refusal(input_refusal::too_deep, "fake");
      return false;
    }
    report_warning(omml, "seen");
    text.assign(omml.rbegin(), omml.rend());
    return true;
  }
};

TEST_F(OfficeMathPrefetch, WhatALentCoreStoredReachesTheImportingThread) {
  const std::vector<std::string> elements = {"a", "fail", "throw", "bc", "de", "fail", "fg", "hi"};
  std::vector<const std::string*> omml;
  for (const std::string& e : elements) omml.push_back(&e);
  spare_core_set spare;
  lend_own_cores(spare, 2);
  lent_cores cores(spare);
  fake_converter convert;
  auto converter = [&](const std::string& o, word_import_log& log, std::string& text) {
    return convert(o, log, text);
  };
  office_math_prefetch prefetch(omml, converter, &cores);
  take_input_refusal();
  for (size_t k = 0; k < elements.size(); ++k) {
    SCOPED_TRACE(elements[k]);
    word_import_log log(false);
    std::string text;
    const bool ok = prefetch.convert(k, log, text);
    if (elements[k] == "fail") {
      EXPECT_FALSE(ok);
      EXPECT_EQ(log.code, 10);
      EXPECT_EQ(CMlError::GetInstance().GetCode(), k_error_too_deep);
      EXPECT_EQ(take_input_refusal(), input_refusal::too_deep);
      continue;
    }
    EXPECT_TRUE(ok);
    EXPECT_EQ(log.code, 0);
    EXPECT_EQ(text, std::string(elements[k].rbegin(), elements[k].rend()));
    ASSERT_EQ(CMlWarning::GetInstance().GetEntries().size(), 1u);
    EXPECT_EQ(CMlWarning::GetInstance().GetEntries()[0].item, elements[k]);
    EXPECT_EQ(take_input_refusal(), input_refusal::none);
  }
  // Each equation was converted once, and an equation whose conversion threw on
  // a lent core again here.
  EXPECT_EQ(static_cast<size_t>(convert.on_importing_thread) + prefetch.converted_ahead(), elements.size());
  EXPECT_GT(prefetch.converted_ahead(), 0u);
}

}  // namespace
