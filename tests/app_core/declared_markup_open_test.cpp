// File > Open of markup whose own document type declaration asks for
// something: a MathML file's own entities open as their text; attributes a
// list declares, nesting through entities and entities within entities past
// the limits are refused with the limit, once, and no window stays behind.
// A MathML file in UTF-16 or UCS-4 opens as its UTF-8 twin.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/core/io/open_dispatch.h"
#include "core/services/user_settings.h"
#include "tests/app_core/app_fixture.h"
#include "tests/support/declared_markup.h"
#include "tests/support/wide_text.h"

namespace {

namespace fs = std::filesystem;
using vq::test::AppCoreTest;

constexpr std::int32_t k_all_files_filter = 14;

TEST_F(AppCoreTest, DeclaredMarkupOpensAsItsTextOrIsRefusedWithTheLimit) {
  get_user_settings().CheckMissingFont = 0;
  for (const auto& m : vq::test::declared_markup_texts()) {
    // A MathML file in UTF-16 or UCS-4 gets the verdict of its UTF-8 twin.
    std::vector<std::pair<std::string, std::string>> files = {{m.file, m.text}};
    if (fs::path(m.file).extension() == ".mml") {
      for (const vq::test::wide_form form : vq::test::k_wide_forms) {
        files.emplace_back(std::string(vq::test::name_of(form)) + "-" + m.file, vq::test::in_wide_form(m.text, form));
      }
    }
    for (const auto& [name, text] : files) {
      SCOPED_TRACE(m.what + (" in " + name));
      spit(file(name), text);
      notes->clear();
      const std::size_t windows = frame.owned.size();
      const bool opened = open_file_from_dialog(file(name).string(), k_all_files_filter);
      std::vector<std::string> shown;
      for (const auto& entry : notes->entries()) shown.push_back(entry.text);
      if (m.refused == input_refusal::none) {
        EXPECT_TRUE(opened);
        ASSERT_EQ(frame.owned.size(), windows + 1);
        const std::string native = vq::test::joined_runs(native_of(*frame.owned.back()));
        EXPECT_NE(native.find(m.content), std::string::npos) << native;
        EXPECT_EQ(shown, std::vector<std::string>{});
      } else {
        EXPECT_FALSE(opened);
        EXPECT_EQ(frame.owned.size(), windows);
        EXPECT_EQ(shown, std::vector<std::string>{input_refusal_message(m.refused)});
      }
    }
  }
}

// A document's settings and equation, past the file's title.
std::string settings_and_equation(const std::string& native) { return native.substr(native.find("\\SETTING")); }

// A MathML file in UTF-16 or UCS-4 with its byte order mark, as Windows
// programs write it, opens as its UTF-8 twin, without a word.
TEST_F(AppCoreTest, MathmlInUtf16OrUcs4OpensAsItsUtf8Twin) {
  get_user_settings().CheckMissingFont = 0;
  const std::string sum = vq::test::mathml_namespace_start() + "<mi>x</mi><mo>+</mo><mn>1</mn></math>";
  spit(file("twin.mml"), sum);
  ASSERT_TRUE(open_file_from_dialog(file("twin.mml").string(), k_all_files_filter));
  const std::string twin = settings_and_equation(native_of(*frame.owned.back()));
  ASSERT_NE(twin.find("\\C(x)"), std::string::npos) << twin;
  for (const vq::test::wide_form form : vq::test::k_wide_forms) {
    SCOPED_TRACE(vq::test::name_of(form));
    const fs::path path = file(std::string(vq::test::name_of(form)) + ".mml");
    spit(path, vq::test::in_wide_form(sum, form));
    notes->clear();
    ASSERT_TRUE(open_file_from_dialog(path.string(), k_all_files_filter));
    EXPECT_EQ(settings_and_equation(native_of(*frame.owned.back())), twin);
    EXPECT_TRUE(notes->entries().empty());
  }
}

}  // namespace
