// Names, styles, cmaps and embedding rights of the generated faces, as the
// font service, fontconfig and the PDF writer see them.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "tests/fonts/font_table.h"
#include "tests/fonts/ft_font.h"
#include "tests/support/test_env.h"

#include FT_TRUETYPE_TABLES_H

namespace vq::test {
namespace {

TEST(FaceNames, FamilyStylePostScriptNameAndEmbedding) {
  for (const auto& face : font_faces()) {
    ft_font font(face);
    ASSERT_TRUE(font.is_open()) << face.file;
    const FT_Face f = font.face();
    EXPECT_STREQ(f->family_name, face.family) << face.file;
    const std::string style = face.style;
    const bool bold = style == "Bold" || style == "BoldItalic";
    const bool italic = style == "Italic" || style == "BoldItalic";
    EXPECT_EQ((f->style_flags & FT_STYLE_FLAG_BOLD) != 0, bold) << face.file;
    EXPECT_EQ((f->style_flags & FT_STYLE_FLAG_ITALIC) != 0, italic) << face.file;
    EXPECT_STREQ(FT_Get_Postscript_Name(f), face.ps_name) << face.file;
    // Installable embedding: the PDF writer embeds these files.
    EXPECT_EQ(FT_Get_FSType_Flags(f), 0) << face.file;
  }
}

TEST(FaceNames, FacesUseTrueTypeOutlines) {
  for (const auto& face : font_faces()) {
    ft_font font(face);
    ASSERT_TRUE(font.is_open());
    // libharu loads glyf outlines only: a glyf table and no CFF table.
    FT_ULong length = 0;
    EXPECT_EQ(FT_Load_Sfnt_Table(font.face(), FT_MAKE_TAG('g', 'l', 'y', 'f'), 0, nullptr, &length), 0);
    EXPECT_GT(length, 0u) << face.file;
    length = 0;
    FT_Load_Sfnt_Table(font.face(), FT_MAKE_TAG('C', 'F', 'F', ' '), 0, nullptr, &length);
    EXPECT_EQ(length, 0u) << face.file;
  }
}

// A Greek letter or a symbol sits in a row beside text: every non-text face
// takes the cell (Windows ascent and descent) of the default text face, never
// the math sources' own, which cover their tallest variants.
TEST(FaceNames, NonTextFacesShareTheTextCell) {
  const TT_OS2* reference = nullptr;
  std::unique_ptr<ft_font> text;
  for (const auto& face : font_faces()) {
    if (std::string(face.family) == "VQCenturyNew" && std::string(face.style) == "Regular") {
      text = std::make_unique<ft_font>(face);
      reference = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(text->face(), FT_SFNT_OS2));
    }
  }
  ASSERT_NE(reference, nullptr);
  EXPECT_LT(reference->usWinAscent + reference->usWinDescent, 1600);
  for (const auto& face : font_faces()) {
    if (std::string(face.layout) == "text") continue;
    ft_font font(face);
    ASSERT_TRUE(font.is_open()) << face.file;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(font.face(), FT_SFNT_OS2));
    ASSERT_NE(os2, nullptr) << face.file;
    EXPECT_EQ(os2->usWinAscent, reference->usWinAscent) << face.file;
    EXPECT_EQ(os2->usWinDescent, reference->usWinDescent) << face.file;
  }
}

TEST(FaceNames, SymbolFacesHaveOnlyASymbolCmap) {
  for (const auto& face : font_faces()) {
    ft_font font(face);
    ASSERT_TRUE(font.is_open());
    bool has_symbol = false, has_unicode = false;
    for (int i = 0; i < font.face()->num_charmaps; ++i) {
      const FT_CharMap cm = font.face()->charmaps[i];
      if (cm->platform_id == 3 && cm->encoding_id == 0) has_symbol = true;
      if (cm->platform_id == 3 && cm->encoding_id == 1) has_unicode = true;
    }
    EXPECT_EQ(has_symbol, face.symbol_cmap) << face.file;
    EXPECT_EQ(has_unicode, !face.symbol_cmap) << face.file;
  }
}

// In the math text faces "-" (45) is the minus sign: as wide as "+", so that
// the fences' axis (the minus sign's height) and typed minus signs agree.
TEST(FaceNames, TextFacesDrawCode45AsTheMinusSign) {
  for (const auto& face : font_faces()) {
    if (std::string(face.layout) != "text") continue;
    ft_font font(face);
    EXPECT_EQ(font.advance('-'), font.advance('+')) << face.file;
    const auto minus = font.ink('-'), plus = font.ink('+');
    ASSERT_TRUE(minus && plus) << face.file;
    EXPECT_NEAR((minus->y_min + minus->y_max) / 2, (plus->y_min + plus->y_max) / 2, 20) << face.file;
  }
}

struct fc_config_deleter {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct fc_pattern_deleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct fc_object_set_deleter {
  void operator()(FcObjectSet* o) const { FcObjectSetDestroy(o); }
};
struct fc_font_set_deleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

TEST(FaceNames, FontconfigListsEveryFamily) {
  std::unique_ptr<FcConfig, fc_config_deleter> config(FcConfigCreate());
  ASSERT_TRUE(config);
  // A private cache folder inside the test sandbox.
  const std::string conf = "<fontconfig><cachedir>" + (sandbox_dir() / "fc-cache").string() + "</cachedir></fontconfig>";
  ASSERT_TRUE(FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(conf.c_str()), FcTrue));
  ASSERT_TRUE(FcConfigAppFontAddDir(config.get(), reinterpret_cast<const FcChar8*>(font_build_dir().c_str())));
  std::unique_ptr<FcPattern, fc_pattern_deleter> all(FcPatternCreate());
  std::unique_ptr<FcObjectSet, fc_object_set_deleter> objects(FcObjectSetBuild(FC_FAMILY, nullptr));
  std::unique_ptr<FcFontSet, fc_font_set_deleter> fonts(FcFontList(config.get(), all.get(), objects.get()));
  ASSERT_TRUE(fonts);
  std::set<std::string> families;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n) {
      families.insert(reinterpret_cast<const char*>(name));
    }
  }
  for (const auto& face : font_faces()) EXPECT_EQ(families.count(face.family), 1u) << face.family;
  // Older documents name the bold stretchy faces as families of their own.
  for (const char* legacy : {"VQVariable Bold", "VQVariable2 Bold", "VQa Variable Bold", "VQa Variable2 Bold"}) {
    EXPECT_EQ(families.count(legacy), 1u) << legacy;
  }
}

TEST(FaceNames, LicenceTextsLieBesideTheFonts) {
  const auto dir = font_build_dir() / "licences";
  for (const char* name : {"TeX-Gyre-GUST-FONT-LICENSE.txt", "Latin-Modern-GUST-FONT-LICENSE.txt",
                           "STIX-copyright-OFL.txt", "TeX-Gyre-Math-copyright.txt"}) {
    EXPECT_GT(std::filesystem::file_size(dir / name), 1000u) << name;
  }
}

}  // namespace
}  // namespace vq::test
