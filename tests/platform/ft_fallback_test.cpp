// Which installed face draws a character the face asked for lacks: fontconfig
// sorts its faces once for each face and style, and a character is looked up
// in their character sets, where every character sorted them all again.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <string>
#include <vector>

#include "platform/fonts/ft_font.h"
#include "platform/fonts/ft_font_engine.h"

namespace vq::platform {
namespace {

// The search as fontconfig answers it for one character: its faces sorted for
// the request with the character in the pattern, the first few that hold it
// opened in turn until one draws it.
std::string sorted_for_the_character(FcConfig* config, ft_font_engine& fonts, const font_request& request,
                                     char32_t code_point) {
  const auto draws = [&](const font_handle& f) {
    return f && !f->is_symbol_encoded() && f->glyph_index(unicode_font_code(code_point));
  };
  font_request own_request = request;
  own_request.height = 100;
  const font_handle own = fonts.create_font(own_request);
  if (draws(own)) return request.face;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.face.c_str()));
  const auto* ft = dynamic_cast<const ft_font*>(own.get());
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(ft ? ft->generic_family() : "serif"));
  FcPatternAddInteger(pattern, FC_WEIGHT, request.weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, code_point);
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  FcCharSetDestroy(wanted);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
  FcPatternDestroy(pattern);
  std::string found;
  int tries = 0;
  for (int i = 0; sorted != nullptr && i < sorted->nfont && tries < 8 && found.empty(); ++i) {
    FcCharSet* has = nullptr;
    FcChar8* name = nullptr;
    if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch ||
        !FcCharSetHasChar(has, code_point) ||
        FcPatternGetString(sorted->fonts[i], FC_FAMILY, 0, &name) != FcResultMatch)
      continue;
    font_request probe = own_request;
    probe.face = reinterpret_cast<const char*>(name);
    if (probe.face.size() > max_face_name_bytes) continue;
    ++tries;
    const font_handle f = fonts.create_font(probe);
    if (draws(f) && ::strcasecmp(f->family().c_str(), probe.face.c_str()) == 0) found = probe.face;
  }
  if (sorted != nullptr) FcFontSetDestroy(sorted);
  return found;
}

// A sample of the code points of the first three planes, in faces of
// every kind of fallback (serif, monospace), upright and bold italic: the
// face each is drawn from is the one a sort for that character finds.
TEST(FtFallback, TheFaceFoundIsTheOneASortForTheCharacterFinds) {
  ft_font_engine fonts;
  FcConfig* config = FcInitLoadConfigAndFonts();
  ASSERT_NE(config, nullptr);
  const std::vector<font_request> requests = {
      {"Liberation Serif", 10}, {"Liberation Serif", 10, 0, 700, true}, {"DejaVu Sans Mono", 10}};
  int borrowed = 0;
  for (const font_request& request : requests) {
    // Closer together where most faces have their characters.
    for (char32_t c = 0x100; c < 0x30000; c += c < 0x3400 ? 53 : 1999) {
      const std::string expected = sorted_for_the_character(config, fonts, request, c);
      EXPECT_EQ(fonts.family_for_char(request, c), expected)
          << request.face << " " << request.weight << " U+" << std::hex << static_cast<uint32_t>(c);
      borrowed += !expected.empty() && expected != request.face;
    }
  }
  FcConfigDestroy(config);
  EXPECT_GT(borrowed, 100);  // the sample reaches faces other than the one asked for
}

// Characters no installed face holds (U+20000 on, ideographs Debian's fonts
// here lack) are answered from the faces' character sets: one sort for the
// face, no face looked at for any of them.
TEST(FtFallback, CharactersNoFaceHoldsAreAnsweredWithoutASearch) {
  ft_font_engine fonts;
  for (char32_t c = 0x20000; c < 0x20000 + 5000; ++c) {
    ASSERT_EQ(fonts.family_for_char({"Liberation Serif", 10}, c), "") << std::hex << static_cast<uint32_t>(c);
  }
  EXPECT_EQ(fonts.fallback_searches().sorts, 1u);
  EXPECT_EQ(fonts.fallback_searches().walks, 0u);
}

// 4,500 characters another face holds, asked five times in a row (as five
// layouts of an equation ask): each is searched once, and the face kept for
// it is the one found the first time.
TEST(FtFallback, EachBorrowedCharacterIsSearchedOnceHoweverOftenItIsAsked) {
  const font_request serif{"Liberation Serif", 10};
  std::vector<std::pair<char32_t, std::string>> borrowed;
  {
    ft_font_engine fonts;
    for (char32_t c = 0x100; c < 0x10000 && borrowed.size() < 4500; ++c) {
      std::string family = fonts.family_for_char(serif, c);
      if (!family.empty() && family != serif.face) borrowed.emplace_back(c, std::move(family));
    }
  }
  ASSERT_EQ(borrowed.size(), 4500u);
  ft_font_engine fonts;
  for (int round = 0; round < 5; ++round) {
    for (const auto& [c, family] : borrowed) {
      ASSERT_EQ(fonts.family_for_char(serif, c), family) << std::hex << static_cast<uint32_t>(c);
    }
  }
  EXPECT_EQ(fonts.fallback_searches().sorts, 1u);
  EXPECT_EQ(fonts.fallback_searches().walks, 4500u);
  // Another style is another search, sorted once too.
  const font_request bold{"Liberation Serif", 10, 0, 700};
  for (int round = 0; round < 2; ++round) fonts.family_for_char(bold, borrowed.front().first);
  EXPECT_EQ(fonts.fallback_searches().sorts, 2u);
  EXPECT_EQ(fonts.fallback_searches().walks, 4501u);
}

}  // namespace
}  // namespace vq::platform
