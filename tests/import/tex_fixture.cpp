#include "tests/import/tex_fixture.h"

#include "import/tex/tex_import.h"
#include "import/tex/tex_reader_state.h"
#include "tests/support/fake_services.h"

void ImportTest::SetUp() {
  vq::test::install_fake_services();
  reset_tex_reader();
}

void ImportTest::TearDown() {
  reset_tex_reader();
  vq::test::reset_fake_services();
}

std::string ImportTest::tex(std::string_view text) {
  std::string content;
  if (!tex_import_content(text, content)) return "<fails>";
  // The content block's line end is not part of what the tests compare.
  if (!content.empty() && content.back() == '\r') content.pop_back();
  return content;
}
