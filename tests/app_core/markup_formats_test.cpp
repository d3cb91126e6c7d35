// The markup kinds are in the table exactly when the converter has their direction.
#include "app/core/io/document_formats.h"
#include "app/core/io/markup_formats.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "tests/app_core/app_fixture.h"

namespace {

using vq::test::AppCoreTest;
using MarkupFormats = AppCoreTest;

TEST_F(MarkupFormats, ListedOnlyWhenTheConverterCanDoThem) {
  using d = conversion_direction;
  const document_formats& formats = get_document_formats();
  const std::pair<save_type, d> writers[] = {
      {save_type::mathml, d::vqf_to_mathml},       {save_type::latex, d::vqf_to_latex},
      {save_type::ams_latex, d::vqf_to_latex},     {save_type::mediawiki, d::vqf_to_latex},
      {save_type::asciimath, d::vqf_to_asciimath}, {save_type::speech, d::vqf_to_speech},
  };
  for (const auto& [type, direction] : writers) {
    EXPECT_EQ(formats.writer(type) != nullptr, conversion_available(direction))
        << static_cast<int>(type);
  }
  const std::pair<import_kind, d> readers[] = {
      {import_kind::mathml, d::mathml_to_vqf},       {import_kind::latex, d::latex_to_vqf},
      {import_kind::asciimath, d::asciimath_to_vqf}, {import_kind::speech, d::speech_to_vqf},
  };
  for (const auto& [kind, direction] : readers) {
    EXPECT_EQ(formats.reader(kind) != nullptr, conversion_available(direction))
        << static_cast<int>(kind);
  }
  EXPECT_EQ(formats.counter(import_kind::mathml) != nullptr,
            conversion_available(d::mathml_to_vqf));
  ASSERT_NE(formats.latex_test(), nullptr);
}

TEST_F(MarkupFormats, SpeechFilesAreReadAsTheyStand) {
  // Unlike pasted text, a file need not look like speech: "+" is a character.
  spit(file("eq.mathtxt"), "x + y squared\n");
  std::string native;
  ASSERT_TRUE(get_document_formats().read(import_kind::speech, file("eq.mathtxt"), 1, native).succeeded());
  EXPECT_NE(native.find("\\C(x)\\C(+)\\C(y)\\T(17)"), std::string::npos) << native;
  CVelmorantDoc& doc = new_document();
  EXPECT_EQ(doc.LoadFromNativeText(native), 1);

  spit(file("bold.mathtxt"), "bold");
  const io_result r = get_document_formats().read(import_kind::speech, file("bold.mathtxt"), 1, native);
  EXPECT_FALSE(r.succeeded());
  EXPECT_EQ(r.message, "Error while Importing Speech!!\nNot a math speech data from CMlMathSpeech::OutputVqf.");
}

TEST_F(MarkupFormats, LatexFlavoursOutsideTheThreeWriteNothing) {
  CVelmorantDoc& doc = new_document();
  EXPECT_FALSE(write_latex_file(doc, file("x.tex"), 3).succeeded());
  EXPECT_FALSE(std::filesystem::exists(file("x.tex")));
}

}  // namespace
