// The settings block is read in its long and its short keywords, whatever the
// compact switch of the caller says: the editor writes the form of its own
// switch, and the converter must not refuse it for the other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "core/model/ceqn.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/native_document_io.h"
#include "tests/support/test_env.h"

namespace {

std::string editor_text(bool compact) {
  std::ifstream in(vq::test::data_dir() / "render" / "quadratic_formula.vqf", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  ceqn doc;
  EXPECT_TRUE(read_native_document(doc, s.str()));
  ceqn_export_mgr::set_compact_format(compact);
  std::string text = write_native_document(doc);
  ceqn_export_mgr::set_compact_format(false);
  return text;
}

TEST(KeywordForms, EitherFormConvertsTheSameUnderEitherSwitch) {
  const std::string long_form = editor_text(false);
  const std::string short_form = editor_text(true);
  ASSERT_NE(long_form.find("\\SIZE("), std::string::npos);
  ASSERT_NE(short_form.find("\\sz("), std::string::npos);
  ASSERT_NE(short_form.find("\\mf("), std::string::npos);

  std::string reference;
  for (const std::string* text : {&long_form, &short_form}) {
    for (int16_t compact : {0, 1}) {
      MathMLExportSettings options;
      options.CompactFormat = compact;
      std::string mathml;
      ASSERT_TRUE(convert_vqf_to_mathml(*text, mathml, options, "", "", ""))
          << (text == &short_form ? "short" : "long") << " form, switch " << compact << ": "
          << CMlError::GetInstance().GetLocation();
      if (reference.empty()) reference = mathml;
      EXPECT_EQ(mathml, reference) << (text == &short_form ? "short" : "long") << " form, switch " << compact;
    }
  }
}

}  // namespace
