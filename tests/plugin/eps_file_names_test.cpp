// Names of new EPS files: default names, patterns with their tokens, the
// counter field and collisions.
#include <filesystem>

#include "plugin/eps_file_names.h"
#include "tests/plugin/plugin_unit_fixture.h"

namespace vq::test {
namespace {

// Checks how names for new EPS files are formed and kept apart from files already in the folder.
// take() puts a file there to occupy a name, pattern() switches from default names to a pattern,
// and make_eps_file_name returns the first free name. The counter lives in the global preferences
// and is moved on by the call itself, so successive calls depend on each other.
class EpsFileNameTest : public PluginUnitTest {
 protected:
  void SetUp() override {
    PluginUnitTest::SetUp();
    folder = (root / "eq").string();
    std::filesystem::create_directories(folder);
    host.docs().OpenDocument((root / "Report.indd").string());
  }
  void take(const std::string& name) { write("eq/" + name, "x"); }
  void pattern(const char* p) {
    // Needed with the pattern: while default names are on, the pattern is not used.
    globals().prefs.default_names = 0;
    globals().prefs.name_pattern = PMString(p);
  }
  std::string folder;
};

TEST_F(EpsFileNameTest, DefaultNamesRaiseTheSecondsWhileTaken) {
  EXPECT_EQ(make_eps_file_name(folder), "EQ-0303-102030.eps");
  take("EQ-0303-102030.eps");
  take("EQ-0303-102031.eps");
  EXPECT_EQ(make_eps_file_name(folder), "EQ-0303-102032.eps");
  // The seconds grow past 59 and keep their digits.
  for (int s = 32; s < 130; ++s) take("EQ-0303-1020" + std::to_string(s) + ".eps");
  // 30 to 129 are now taken, so the next is 130. It is appended whole, which makes the name one
  // digit longer instead of carrying into the minutes.
  EXPECT_EQ(make_eps_file_name(folder), "EQ-0303-1020130.eps");
}

TEST_F(EpsFileNameTest, TheDefaultPatternCountsAndStoresTheNextValue) {
  pattern("{DOCNAME}-{M2}{D2}-{#4}");
  globals().prefs.name_counter = 7;
  EXPECT_EQ(make_eps_file_name(folder), "Report-0303-0007.eps");
  EXPECT_EQ(globals().prefs.name_counter, 8);
  // The stored counter is 8, but that name is taken, so 9 is used and 10 stored: the preference
  // holds the value after the one used.
  take("Report-0303-0008.eps");
  EXPECT_EQ(make_eps_file_name(folder), "Report-0303-0009.eps");
  EXPECT_EQ(globals().prefs.name_counter, 10);
}

TEST_F(EpsFileNameTest, TheDocumentNameIsThatOfTheGivenDocument) {
  pattern("{DOCNAME}-{#2}");
  globals().prefs.name_counter = 3;
  IDataBase* report = host.docs().Front();
  host.docs().OpenDocument((root / "Other.indd").string());
  // The given document wins over the front one, and both draw on the same counter.
  EXPECT_EQ(make_eps_file_name(folder, report), "Report-03.eps");
  EXPECT_EQ(make_eps_file_name(folder), "Other-04.eps");
}

TEST_F(EpsFileNameTest, TheCounterWrapsAfter29999) {
  pattern("n{#5}");
  globals().prefs.name_counter = 29999;
  EXPECT_EQ(make_eps_file_name(folder), "n29999.eps");
  // The value after 29999 is 1, not 0; a stored 30000 is treated likewise.
  EXPECT_EQ(make_eps_file_name(folder), "n00001.eps");
  globals().prefs.name_counter = 30000;
  EXPECT_EQ(make_eps_file_name(folder), "n00001.eps");
}

TEST_F(EpsFileNameTest, TokensOfThePattern) {
  const GlobalTime t{2026, 3, 4, 5, 6, 7};
  const std::string doc = "My.indd.indd";
  struct row {
    const char* pattern;
    const char* name;
  };
  // Case matters: M is the month, m the minute. {D}{D2} on the 4th gives 4 and 04, hence 404;
  // unknown tokens stay as written.
  const row table[] = {
      {"{Y}-{Y2}", "2026-26"},  {"{M}/{M2}", "3/03"},         {"{D}{D2}", "404"},
      {"{H}-{H2}", "5-05"},     {"{m}{m2}{S}{S2}", "606707"}, {"{DOCNAME}+{DOCNAME}", "My+My"},
      {"{y}{x}", "{y}{x}"},     {"{Y}{Y}", "20262026"},
  };
  for (const row& r : table) EXPECT_EQ(expand_name_pattern(r.pattern, &doc, t), r.name) << r.pattern;
  EXPECT_EQ(expand_name_pattern("{DOCNAME}", nullptr, t), "{DOCNAME}");
  const std::string slashed = "a/b.indd";
  // The slash is replaced, as it would otherwise split the name into a folder and a file.
  EXPECT_EQ(expand_name_pattern("{DOCNAME}", &slashed, t), "a_b");
  EXPECT_EQ(expand_name_pattern("{Y2}", &doc, {1999, 1, 1, 0, 0, 0}), "00");
}

TEST_F(EpsFileNameTest, PatternsWithoutACounterNumberTakenNames) {
  pattern("fixed");
  EXPECT_EQ(make_eps_file_name(folder), "fixed.eps");
  take("fixed.eps");
  take("fixed1.eps");
  EXPECT_EQ(make_eps_file_name(folder), "fixed2.eps");
  pattern("eq{#}");
  globals().prefs.name_counter = 3;
  EXPECT_EQ(make_eps_file_name(folder), "eq3.eps");
  // One or two characters are no pattern: default names.
  pattern("ab");
  EXPECT_EQ(make_eps_file_name(folder), "EQ-0303-102030.eps");
}

}  // namespace
}  // namespace vq::test
