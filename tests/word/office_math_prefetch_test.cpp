// Office Math equations offered to other worker processes: the import's files,
// log and counts stay those of an import on one thread, an equation a taker
// gave up or died with is converted at home, and what does not fit is not offered.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "convert/tree/report/conversion_report.h"
#include "import/word/office_math_exchange.h"
#include "import/word/office_math_prefetch.h"
#include "import/word/omml_converter.h"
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

// Converts each element for real, as a batch worker does.
bool convert_for_real(const office_math_offer_settings& settings, const std::string& omml, word_import_log& log,
                      std::string& text) {
  return convert_omml_to_vqf(omml, office_math_import_settings(settings), log, text);
}

// A worker process (slot 1) that converts what slot 0 offers until slot 0 is
// no longer busy; it ends with the count it converted.
pid_t start_taker(office_math_exchange& exchange, const office_math_exchange::convert_fn& convert) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  int converted = 0;
  const auto counting = [&](const office_math_offer_settings& s, const std::string& omml, word_import_log& log,
                            std::string& text) {
    ++converted;
    return convert(s, omml, log, text);
  };
  exchange.convert_offers(1, counting);
  ::_exit(std::min(converted, 255));
}

int end_of(pid_t taker) {
  int status = 0;
  ::waitpid(taker, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
  const std::string replaced = "<m:oMath><m:r><m:t>a\xCD\xB8" "b</m:t></m:r></m:oMath>";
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

TEST_F(OfficeMathPrefetch, EveryPackageImportsAlikeWhenAnotherWorkerTakesEquations) {
  std::vector<fs::path> documents = corpus_packages();
  ASSERT_GE(documents.size(), 20u);
  documents.push_back(package_with_warnings_and_refusals());
  // The elements of the large package's refused equations fill a room of 8 MB halfway.
  office_math_exchange exchange(2, 8u << 20);
  ASSERT_TRUE(exchange.ready());
  int converted_there = 0;
  size_t warned = 0, refused = 0;
  for (const fs::path& document : documents) {
    SCOPED_TRACE(document.filename().string());
    const import_outcome alone = import_document(document, "alone");
    exchange.start_run();
    exchange.set_busy(0, true);
    const pid_t taker = start_taker(exchange, convert_for_real);
    import_outcome shared;
    {
      const scoped_office_math_exchange offering({&exchange, 0});
      shared = import_document(document, "shared");
    }
    exchange.set_busy(0, false);
    converted_there += end_of(taker);
    EXPECT_EQ(shared.log, alone.log);
    EXPECT_EQ(shared.code, alone.code);
    EXPECT_EQ(shared.unreadable, alone.unreadable);
    EXPECT_EQ(shared.files, alone.files);
    EXPECT_EQ(shared.replaced, alone.replaced);
    warned += alone.log.find(": Warning: ") != std::string::npos;
    refused += alone.unreadable > 0;
  }
  // What came back from the other process was there to come back.
  EXPECT_GT(warned, 0u);
  EXPECT_GT(refused, 0u);
  EXPECT_GT(converted_there, 0);
}

// Equations of a fake converter: "fail" fails with code 10 and a refusal,
// "throw" throws in the taker only, anything else warns and becomes its own
// text reversed. At home, the first equation lasts until the taker has one.
struct fake_converter {
  office_math_exchange* exchange = nullptr;
  pid_t home = ::getpid();
  int at_home = 0;
  bool operator()(const std::string& omml, word_import_log& log, std::string& text) {
    const bool there = ::getpid() != home;
    if (!there) ++at_home;
    for (int waited = 0; !there && omml == "a" && exchange->taken(0) == 0 && waited < 10000; ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    clear_conversion_reports();
    if (omml == "throw" && there) throw std::runtime_error("taker");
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

TEST_F(OfficeMathPrefetch, WhatATakerStoredReachesTheImportingThread) {
  const std::vector<std::string> elements = {"a", "fail", "throw", "bc", "de", "fail", "fg", "hi"};
  std::vector<const std::string*> omml;
  for (const std::string& e : elements) omml.push_back(&e);
  office_math_exchange exchange(2);
  exchange.start_run();
  exchange.set_busy(0, true);
  fake_converter convert{&exchange};
  const pid_t taker = start_taker(exchange, [&](const office_math_offer_settings&, const std::string& o,
                                                word_import_log& log, std::string& text) {
    return convert(o, log, text);
  });
  size_t converted_there = 0;
  {
    office_math_prefetch prefetch(
        omml, [&](const std::string& o, word_import_log& log, std::string& text) { return convert(o, log, text); },
        {&exchange, 0}, {});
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
    converted_there = prefetch.converted_elsewhere();
  }
  exchange.set_busy(0, false);
  end_of(taker);
  // Each equation was converted once, and one whose conversion threw in the taker again here.
  EXPECT_EQ(static_cast<size_t>(convert.at_home) + converted_there, elements.size());
  EXPECT_GT(converted_there, 0u);
}

TEST_F(OfficeMathPrefetch, AnEquationWhoseTakerDiedIsConvertedAtHome) {
  const std::vector<std::string> elements = {"ab", "cd", "ef"};
  std::vector<const std::string*> omml;
  for (const std::string& e : elements) omml.push_back(&e);
  office_math_exchange exchange(2);
  exchange.start_run();
  const auto reversed = [](const std::string& o, word_import_log&, std::string& text) {
    text.assign(o.rbegin(), o.rend());
    return true;
  };
  office_math_prefetch prefetch(omml, reversed, {&exchange, 0}, {});
  // The taker dies in the middle of the last equation.
  const pid_t taker = ::fork();
  if (taker == 0) {
    exchange.convert_one(1, [](const office_math_offer_settings&, const std::string&, word_import_log&,
                               std::string&) -> bool { ::_exit(3); });
    ::_exit(0);
  }
  ASSERT_EQ(end_of(taker), 3);
  EXPECT_EQ(exchange.taken(0), 1u);
  for (size_t k = 0; k < elements.size(); ++k) {
    word_import_log log(false);
    std::string text;
    ASSERT_TRUE(prefetch.convert(k, log, text));
    EXPECT_EQ(text, std::string(elements[k].rbegin(), elements[k].rend()));
  }
  EXPECT_EQ(prefetch.converted_elsewhere(), 0u);
}

TEST(office_math_exchange, WhatDoesNotFitOrWhoseWorkerDiedIsNotOffered) {
  office_math_exchange exchange(2, 4096);
  exchange.start_run();
  // 4,096 bytes: 2,048 for the offer, of which 128 for its header, 32 for each
  // equation's entry; the small element and the large one just fit.
  const std::string small = "<m:oMath/>", large(1830, 'x');
  const office_math_offer_settings settings;
  // Half the room holds the elements, from the first: the other half is for what comes back.
  EXPECT_EQ(exchange.offer(0, {&small, &large, &small}, settings), 2u);
  exchange.withdraw(0);
  EXPECT_EQ(exchange.offer(0, {&large, &large, &small}, settings), 0u);
  EXPECT_EQ(exchange.offer(0, {&small}, settings), 0u);  // one equation is its importing thread's
  EXPECT_FALSE(exchange.wanted());
  ASSERT_EQ(exchange.offer(0, {&small, &small}, settings), 2u);
  EXPECT_TRUE(exchange.wanted());
  exchange.worker_gone(0);
  EXPECT_FALSE(exchange.wanted());
  EXPECT_EQ(exchange.offer(0, {&small, &small}, settings), 0u);
  exchange.start_run();
  EXPECT_EQ(exchange.offer(0, {&small, &small}, settings), 2u);
  exchange.withdraw(0);
  EXPECT_FALSE(exchange.wanted());
  exchange.set_busy(1, true);
  EXPECT_TRUE(exchange.wanted());
}

TEST(office_math_exchange, AFreeWorkerTakesFromTheOfferWithMostLeft) {
  const std::string element = "<m:oMath/>";
  const office_math_offer_settings settings;
  const auto converting = [](const office_math_offer_settings&, const std::string&, word_import_log&,
                             std::string& text) {
    text = "\\B{}";
    return true;
  };
  // The offers of slots 0 and 1, of `first` and `second` equations; slot 2 takes.
  for (const auto& [first, second] : {std::pair{size_t(2), size_t(3)}, std::pair{size_t(3), size_t(2)}}) {
    SCOPED_TRACE(std::to_string(first) + " and " + std::to_string(second));
    office_math_exchange exchange(3, 1u << 16);
    exchange.start_run();
    ASSERT_EQ(exchange.offer(0, std::vector<const std::string*>(first, &element), settings), first);
    ASSERT_EQ(exchange.offer(1, std::vector<const std::string*>(second, &element), settings), second);
    ASSERT_TRUE(exchange.convert_one(2, converting));
    EXPECT_EQ(exchange.taken(0), first > second ? 1u : 0u);
    EXPECT_EQ(exchange.taken(1), first > second ? 0u : 1u);
    exchange.withdraw(0);
    exchange.withdraw(1);
  }
}

}  // namespace
