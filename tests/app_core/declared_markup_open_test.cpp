// File > Open of markup whose own document type declaration asks for
// something: a MathML file's own entities open as their text; attributes a
// list declares, nesting through entities and entities within entities past
// the limits are refused with the limit, once, and no window stays behind.
#include <string>
#include <vector>

#include "app/core/io/open_dispatch.h"
#include "core/services/user_settings.h"
#include "tests/app_core/app_fixture.h"
#include "tests/support/declared_markup.h"

namespace {

using vq::test::AppCoreTest;

constexpr std::int32_t k_all_files_filter = 14;

TEST_F(AppCoreTest, DeclaredMarkupOpensAsItsTextOrIsRefusedWithTheLimit) {
  get_user_settings().CheckMissingFont = 0;
  for (const auto& m : vq::test::declared_markup_texts()) {
    SCOPED_TRACE(m.what);
    spit(file(m.file), m.text);
    notes->clear();
    const std::size_t windows = frame.owned.size();
    const bool opened = open_file_from_dialog(file(m.file).string(), k_all_files_filter);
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

}  // namespace
