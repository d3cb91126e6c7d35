// The importer behind the editor's TeX hook, and the index builders the
// first editor runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/conversion_hooks.h"
#include "editor/first_editor_setup.h"
#include "import/import_hooks.h"
#include "import/tex/tex_keywords.h"
#include "tests/import/tex_fixture.h"

namespace {

class ImportHooks : public ImportTest {
 protected:
  // Installed hooks outlive a single test, so both are reset here; otherwise the paste test's
  // first parse could find an importer left behind by another test.
  void TearDown() override {
    reset_tex_import_hook();
    reset_first_editor_setup();
    ImportTest::TearDown();
  }
};

TEST_F(ImportHooks, PasteReachesTheTexImporter) {
  std::string content = "stale";
  EXPECT_FALSE(get_tex_import_hook().parse_tex("$x$", content));
  install_importer_hooks();
  ASSERT_TRUE(get_tex_import_hook().parse_tex("$x^2$", content));
  // The superscript becomes a \T(17) item after the x, with the 2 in a box of its own.
  EXPECT_EQ(content, "\\B{\\C(x)\\T(17){\\B{\\C(2)}}}\r");
  // Here content still holds the x^2 result, so the empty string below shows that a refused parse
  // clears its output.
  EXPECT_FALSE(get_tex_import_hook().parse_tex("no math", content));
  EXPECT_EQ(content, "");
}

TEST_F(ImportHooks, FirstEditorBuildsTheIndexesOnce) {
  reset_first_editor_setup();
  install_importer_hooks();
  // Repeating the install must not register the builder again: the list stays at one entry, not
  // two.
  install_importer_hooks();
  const auto& builders = first_editor_setup().index_builders;
  ASSERT_EQ(builders.size(), 1u);
  EXPECT_EQ(builders[0], &tex_build_reader_tables);
}

}  // namespace
