// File > Open of markup its reader refuses: the box says why, in the words a
// batch run's log uses, and the window made for the file goes.
#include <string>

#include "app/core/io/open_dispatch.h"
#include "core/services/user_settings.h"
#include "tests/app_core/app_fixture.h"

namespace {

using vq::test::AppCoreTest;

constexpr std::int32_t k_mathml_filter = 10;
constexpr std::int32_t k_all_files_filter = 14;

std::string asciimath_grid(int rows, int columns) {
  std::string text = "[";
  for (int r = 0; r < rows; ++r) {
    text += r ? ",(" : "(";
    for (int c = 0; c < columns; ++c) text += c ? ",a" : "a";
    text += ")";
  }
  return text + "]";
}

TEST_F(AppCoreTest, OpeningRefusedMarkupSaysWhy) {
  get_user_settings().CheckMissingFont = 0;
  const struct {
    const char* name;
    std::string text;
    std::int32_t filter;
    std::string said;
  } rows[] = {
      {"entity.mml", "<math><mi>&foo;</mi></math>", k_mathml_filter,
       "Error while Importing MathML!!\nThe equation is empty: there is nothing in it to show. Left out: the "
       "undefined entity &foo;."},
      {"cut.mml", "<math><mfrac><mi>a</mi><mi>b", k_mathml_filter, "Error while Importing MathML!!\nParse error."},
      {"wide.amath", asciimath_grid(1, 33), k_all_files_filter,
       "The table is too large: Velmorant keeps at most 32 rows and 32 columns."},
      {"grid.amath", asciimath_grid(33, 33), k_all_files_filter,
       "The table is too large: Velmorant keeps at most 32 rows and 32 columns."},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    spit(file(r.name), r.text);
    notes->clear();
    EXPECT_FALSE(open_file_from_dialog(file(r.name).string(), r.filter));
    // The reader's reason comes first, in its whole words.
    ASSERT_FALSE(notes->entries().empty());
    EXPECT_EQ(notes->entries()[0].text, r.said);
    EXPECT_TRUE(frame.owned.empty());
  }
  // The largest grid opens as a matrix.
  spit(file("fits.amath"), asciimath_grid(32, 32));
  notes->clear();
  EXPECT_TRUE(open_file_from_dialog(file("fits.amath").string(), k_all_files_filter));
  EXPECT_TRUE(notes->entries().empty());
  ASSERT_EQ(frame.owned.size(), 1u);
  EXPECT_NE(native_of(*frame.owned.back()).find("\\T(47,"), std::string::npos);
}

}  // namespace
