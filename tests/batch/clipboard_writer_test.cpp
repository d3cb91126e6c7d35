// The equation clipboard writer: which formats a flag word places, the PNG
// and metafile forms carrying the equation, the text forms and their notes.
#include <gtest/gtest.h>

#include <fstream>

#include "app/core/clipboard/equation_clipboard_writer.h"
#include "batch/picture/metafile_carrier.h"
#include "batch/picture/picture_formats.h"
#include "core/model/picture_margins.h"
#include "core/native/native_document_io.h"
#include "core/services/import_export_options.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_tiff_preview.h"
#include "export/tex/plain_tex_writer.h"
#include "platform/clipboard/clipboard.h"
#include "platform/fonts/font_service.h"
#include "platform/memory_profile_store.h"
#include "platform/profile_store.h"
#include "platform/recording_notifier.h"
#include "tests/batch/raster_test_images.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"

namespace {

using vq::platform::get_clipboard;

class ClipboardWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    notes = vq::test::install_fake_services();
    vq::platform::reset_font_service();
    vq::platform::set_profile(std::make_unique<vq::platform::memory_profile_store>());
    vq::platform::reset_clipboard();
    std::ifstream in(vq::test::data_dir() / "render" / "accent_sum.vqf", std::ios::binary);
    native.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(read_native_document(doc, native));
    native = write_native_document(doc);
  }
  void TearDown() override {
    vq::platform::reset_clipboard();
    vq::platform::reset_profile();
    reset_import_export_options();
    vq::test::reset_fake_services();
  }
  std::vector<uint8_t> data(std::string_view format) {
    std::vector<uint8_t> out;
    get_clipboard().get_data(format, out);
    return out;
  }
  vq::platform::recording_notifier* notes = nullptr;
  ceqn_editor doc;
  std::string native;
  equation_clipboard_writer writer;
};

TEST_F(ClipboardWriter, CopyAsPngPlacesTwoIdenticalPngsCarryingTheEquation) {
  get_clipboard().set_text("CF_TEXT", "old");
  ASSERT_TRUE(writer.write(native, doc, clip_png));
  EXPECT_EQ(get_clipboard().formats(), (std::vector<std::string>{"PNG", "image/png"}));
  const auto png = data("PNG");
  EXPECT_EQ(data("image/png"), png);
  const auto path = vq::test::temp_path("clip.png");
  vq::test::write_bytes(path, png);
  std::string back;
  ASSERT_TRUE(read_png_picture_file(path, 1, back).succeeded());
  EXPECT_EQ(back, native);
}

TEST_F(ClipboardWriter, NativeBitmapAndMetafileInOrder) {
  ASSERT_TRUE(writer.write(native, doc, clip_native | clip_bitmap | clip_metafile));
  EXPECT_EQ(get_clipboard().formats(), (std::vector<std::string>{"CF_VELMORANT", "CF_BITMAP", "CF_ENHMETAFILE"}));
  std::string text;
  ASSERT_TRUE(vq::platform::get_text(get_clipboard(), "CF_VELMORANT", text));
  EXPECT_EQ(text, native);
  const auto dib = data("CF_BITMAP");
  ASSERT_GE(dib.size(), 40u);
  EXPECT_EQ(dib[0], 40);
  EXPECT_EQ(dib[14], 24);  // bits per pixel
  auto emf = vq::platform::enhanced_metafile::from_emf(data("CF_ENHMETAFILE"));
  ASSERT_TRUE(emf);
  const auto comment = find_equation_comment(*emf);
  ASSERT_TRUE(comment);
  std::string back;
  ASSERT_TRUE(native_text_of_equation_comment(*comment, back));
  EXPECT_EQ(back, native);
}

TEST_F(ClipboardWriter, TextForms) {
  // The editor writes full keywords: the converter must be told so.
  get_import_export_options().CompactFormat = 0;
  ASSERT_TRUE(writer.write(native, doc, clip_native_text));
  std::string text;
  ASSERT_TRUE(vq::platform::get_text(get_clipboard(), "CF_TEXT", text));
  EXPECT_EQ(text, native);
  ASSERT_TRUE(writer.write(native, doc, 0x004000F0));  // Copy As MathML
  ASSERT_TRUE(vq::platform::get_text(get_clipboard(), "CF_TEXT", text));
  EXPECT_NE(text.find("<math"), std::string::npos) << text;
  ASSERT_TRUE(writer.write(native, doc, 0x003000F0));  // Copy As Edmodo: web LaTeX wrapped
  ASSERT_TRUE(vq::platform::get_text(get_clipboard(), "CF_TEXT", text));
  EXPECT_EQ(text.rfind("[math]", 0), 0u) << text;
  EXPECT_EQ(text.substr(text.size() - 7), "[/math]");
  EXPECT_EQ(text.find("Velmorant Pro Win"), std::string::npos);  // no generator text
}

TEST_F(ClipboardWriter, ConverterErrorIsShownAndStopsTheTexts) {
  // A settings block without sizes: the converter refuses; its error is shown
  // once and the earlier formats stay.
  std::string broken = native;
  for (const char* keyword : {"\\SIZE(", "\\sz("}) {
    for (std::size_t at = broken.find(keyword); at != std::string::npos; at = broken.find(keyword, at)) {
      broken[at + 1] = 'X';
    }
  }
  EXPECT_FALSE(writer.write(broken, doc, clip_native | clip_mathml));
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text.rfind("Error while Exporting!!\n", 0), 0u);
  EXPECT_FALSE(get_clipboard().has_format("CF_TEXT"));
  EXPECT_TRUE(get_clipboard().has_format("CF_VELMORANT"));
}

TEST_F(ClipboardWriter, PlainTexForTheWebWarnsFromTwoHundredBytes) {
  std::string tex;
  write_plain_tex(tex, doc);
  ASSERT_TRUE(writer.write(native, doc, 0x000100F0));  // Copy As Plain TeX: never warns
  EXPECT_FALSE(plain_tex_bracket_root());
  ASSERT_TRUE(writer.write(native, doc, 0x002100F0));  // Google Docs form
  EXPECT_TRUE(plain_tex_bracket_root());
  std::string text;
  ASSERT_TRUE(vq::platform::get_text(get_clipboard(), "CF_TEXT", text));
  EXPECT_EQ(text.rfind("$$", 0), 0u);
  const size_t warnings = notes->entries().size();
  EXPECT_EQ(warnings, text.size() >= 200 ? 1u : 0u) << text.size();
  set_plain_tex_bracket_root(false);
}

TEST_F(ClipboardWriter, RefusalsAndTheWindowsFormats) {
  get_clipboard().set_text("CF_TEXT", "old");
  EXPECT_FALSE(writer.write("not native text", doc, clip_native));
  std::string text;
  ASSERT_TRUE(vq::platform::get_text(get_clipboard(), "CF_TEXT", text));
  EXPECT_EQ(text, "old");  // untouched
}

// The zoom at which the picture of `doc` is 18,000 pixels wide, with more
// pixels than a picture may have.
int32_t zoom_past_the_count(ceqn_editor& doc) {
  return int32_t(1000 * 18000 / equation_picture_size(doc, 1000, 0).first);
}

// The sentence that says the size of `doc`'s picture at `zoom`, with its margins, past the pixel count.
std::string past_the_count(ceqn_editor& doc, int32_t zoom) {
  const auto [width, height] = equation_picture_size(doc, zoom, 0);
  const myrect m = picture_margins(doc, zoom);
  return "The picture of this equation would be " + std::to_string(width + m.left + m.right) + " x " +
         std::to_string(height + m.top + m.bottom) + " pixels, more than the 89 million pixels a picture may have.";
}

// Copy of an equation whose picture is too large at the copy resolution: the
// equation and its text go on the clipboard, its pictures are left out, and
// the user is told which and why, once; the copy counts as done.
TEST_F(ClipboardWriter, PicturesTooLargeAreLeftOutAndTheRestIsCopied) {
  const int32_t zoom = zoom_past_the_count(doc);
  vq::platform::get_profile().write_int("VQSetting", "CopyRate", zoom);
  const std::string size = past_the_count(doc, zoom);
  ASSERT_NE(size.find("more than the 89 million"), std::string::npos) << size;
  ASSERT_TRUE(writer.write(native, doc, clip_native | clip_png | clip_bitmap | clip_metafile | clip_native_text));
  EXPECT_EQ(get_clipboard().formats(), (std::vector<std::string>{"CF_VELMORANT", "CF_ENHMETAFILE", "CF_TEXT"}));
  std::string text;
  ASSERT_TRUE(vq::platform::get_text(get_clipboard(), "CF_TEXT", text));
  EXPECT_EQ(text, native);
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, "The equation was copied without its PNG and bitmap pictures. " + size +
                                          "\n\nLower \"Image size for Copy & OLE\" in Import/Export Options to copy "
                                          "it as a picture.");
}

// Copy As PNG of such an equation places nothing: the clipboard keeps what it
// held, and the user is told why.
TEST_F(ClipboardWriter, CopyAsPngOfAPictureTooLargeLeavesTheClipboardAsItWas) {
  const int32_t zoom = zoom_past_the_count(doc);
  vq::platform::get_profile().write_int("VQSetting", "CopyRate", zoom);
  const std::string size = past_the_count(doc, zoom);
  ASSERT_NE(size.find("more than the 89 million"), std::string::npos) << size;
  get_clipboard().set_text("CF_TEXT", "old");
  EXPECT_FALSE(writer.write(native, doc, clip_png));
  EXPECT_EQ(get_clipboard().formats(), (std::vector<std::string>{"CF_TEXT"}));
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, "The equation was not copied as a picture. " + size +
                                          "\n\nLower \"Image size for Copy & OLE\" in Import/Export Options to copy "
                                          "it as a picture.");
}

// A strut alone has nothing to draw: Copy places the equation without its
// pictures and says why, where it said the clipboard could not be filled.
TEST_F(ClipboardWriter, AnEquationWithNothingToDrawIsCopiedWithoutItsPictures) {
  const std::string strut = native.substr(0, native.find("\\CONTENT")) + "\\CONTENT{\\B{\\MSA}}";
  ASSERT_TRUE(writer.write(strut, doc, clip_native | clip_png | clip_bitmap));
  EXPECT_EQ(get_clipboard().formats(), (std::vector<std::string>{"CF_VELMORANT"}));
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text,
            "The equation was copied without its PNG and bitmap pictures. This equation has no width to draw, so it "
            "has no picture.");
}

// The drag's flag word: the object formats first, then the native format.
TEST_F(ClipboardWriter, ObjectFormatsComeFirst) {
  ASSERT_TRUE(writer.write(native, doc, 0x000000FF));
  EXPECT_EQ(get_clipboard().formats(),
            (std::vector<std::string>{"Object Descriptor", "Embed Source", "CF_VELMORANT"}));
  std::string text;
  ASSERT_TRUE(vq::platform::get_text(get_clipboard(), "CF_VELMORANT", text));
  EXPECT_EQ(text, native);
  const auto descriptor = data("Object Descriptor");
  ASSERT_GE(descriptor.size(), 88u);
  EXPECT_EQ(descriptor[0] | descriptor[1] << 8, int(descriptor.size()));
  std::u16string name;
  for (size_t at = 52; at + 1 < descriptor.size() && (descriptor[at] | descriptor[at + 1]); at += 2)
    name += char16_t(descriptor[at] | descriptor[at + 1] << 8);
  EXPECT_EQ(name, u"Velmorant Equation");
  EXPECT_EQ(data("Embed Source"), std::vector<uint8_t>(native.begin(), native.end()));
  // The object bits alone: the object formats only.
  ASSERT_TRUE(writer.write(native, doc, 0x0000000F));
  EXPECT_EQ(get_clipboard().formats(), (std::vector<std::string>{"Object Descriptor", "Embed Source"}));
}

}  // namespace
