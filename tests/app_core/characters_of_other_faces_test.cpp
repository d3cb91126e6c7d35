// MathML files of characters the equation's faces lack, through File > Open and
// Save Copy As: what a face of the machine holds is drawn from it and what none
// holds is a "?", with no search of the installed faces for a character none
// holds and one search for each other character, however many layouts and
// exports ask for it; the message names a few and counts the rest.
#include <filesystem>
#include <string>

#include "app/core/io/open_dispatch.h"
#include "core/services/user_settings.h"
#include "platform/fonts/font_service.h"
#include "platform/fonts/ft_font_engine.h"
#include "tests/app_core/app_fixture.h"

namespace {

namespace fs = std::filesystem;
using vq::test::AppCoreTest;

constexpr std::int32_t k_mathml_filter = 10;
constexpr std::int32_t k_eps_filter = 3;
constexpr std::int32_t k_svg_filter = 9;
constexpr std::int32_t k_asciimath_filter = 15;

// The searches the machine's font service has made so far.
vq::platform::ft_font_engine::fallback_counts searches() {
  auto* engine = dynamic_cast<vq::platform::ft_font_engine*>(&vq::platform::font_service());
  return engine != nullptr ? engine->fallback_searches() : vq::platform::ft_font_engine::fallback_counts{};
}

// The application's core on the machine's fonts, as the program runs.
class OtherFacesOpen : public AppCoreTest {
 protected:
  void SetUp() override {
    AppCoreTest::SetUp();
    vq::platform::reset_font_service();
    get_user_settings().CheckMissingFont = 0;
  }
};

std::string entities(char32_t first, int count) {
  std::string text;
  for (int k = 0; k < count; ++k) text += "&#" + std::to_string(first + k) + ";";
  return text;
}

TEST_F(OtherFacesOpen, CharactersNoFaceHoldsOpenAsQuestionMarksNamedFewInTheMessage) {
  ASSERT_NE(dynamic_cast<vq::platform::ft_font_engine*>(&vq::platform::font_service()), nullptr);
  // 600 ideographs no face here holds, each twice.
  const std::string twice = entities(0x20000, 600) + entities(0x20000, 600);
  spit(file("ideographs.mml"), "<math><mtext>" + twice + "</mtext><mi>x</mi></math>");
  const auto before = searches();
  notes->clear();
  ASSERT_TRUE(open_file_from_dialog(file("ideographs.mml").string(), k_mathml_filter));
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text,
            "The MathML was imported with changes:\n"
            "Shown as \"?\": U+20000, U+20001, U+20002, U+20003 and 596 more");
  const std::string native = native_of(*frame.owned.back());
  EXPECT_NE(native.find(std::string(1200, '?')), std::string::npos);
  // Answered from the faces' character sets: no face was looked at for any.
  EXPECT_EQ(searches().walks, before.walks);
}

// Armenian, Hebrew and Arabic letters, which the text face lacks and faces
// of the machine hold, in four styles: 91 characters, 364 in all.
std::string letters_in_four_styles() {
  const std::string letters = entities(0x531, 38) + entities(0x5D0, 27) + entities(0x621, 26);
  std::string mathml = "<math>";
  for (const char* variant : {"normal", "bold", "italic", "bold-italic"})
    mathml += std::string("<mtext mathvariant=\"") + variant + "\">" + letters + "</mtext>";
  return mathml + "</math>";
}

TEST_F(OtherFacesOpen, CharactersOfOtherFacesAreSearchedOnceForEveryLayoutAndExport) {
  spit(file("letters.mml"), letters_in_four_styles());
  const auto before = searches();
  notes->clear();
  ASSERT_TRUE(open_file_from_dialog(file("letters.mml").string(), k_mathml_filter));
  EXPECT_TRUE(notes->entries().empty()) << notes->entries()[0].text;
  CVelmorantDoc& doc = *frame.owned.back();
  const auto opened = searches();
  EXPECT_GT(opened.walks, before.walks);
  EXPECT_LE(opened.walks - before.walks, 4u * (38 + 27 + 26));
  // Saved as SVG and EPS (layouts at the export zoom), nothing is searched again.
  ASSERT_TRUE(doc.SaveCopyAs(file("letters").string(), k_svg_filter));
  ASSERT_TRUE(doc.SaveCopyAs(file("letters").string(), k_eps_filter));
  EXPECT_GT(fs::file_size(file("letters.svg")), 0u);
  EXPECT_GT(fs::file_size(file("letters.eps")), 0u);
  EXPECT_EQ(searches().walks, opened.walks);
}

// A format that has no form for them says so in one line that names four
// characters and counts the rest, where it gave a line for each of the 364.
TEST_F(OtherFacesOpen, ExportingCharactersTheFormatLacksNamesAFewAndCountsTheRest) {
  spit(file("letters.mml"), letters_in_four_styles());
  ASSERT_TRUE(open_file_from_dialog(file("letters.mml").string(), k_mathml_filter));
  notes->clear();
  ASSERT_TRUE(frame.owned.back()->SaveCopyAs(file("letters").string(), k_asciimath_filter));
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, "The Unicode was not converted : 1329, 1330, 1331, 1332 and 87 more\n");
}

}  // namespace
