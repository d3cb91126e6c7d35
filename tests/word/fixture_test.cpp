// The Word documents stored under tests/data/word for other test programs are
// made here; this test checks they are what the builder makes. Regenerate with
// VQ_UPDATE_GOLDENS=1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "import/word/word_object_classes.h"
#include "tests/support/test_env.h"
#include "tests/word/cfb_builder.h"
#include "tests/word/doc_builder.h"
#include "tests/word/zip_builder.h"

namespace {

using vq::test::read_file;

// Two equations of our own class: a real native text and a damaged one.
std::vector<uint8_t> two_equations_doc() {
  doc_layout layout;
  layout.has_data = false;
  doc_piece_layout piece;
  // Both objects go into the same piece, each as a letter, a separator naming the object's number
  // and a picture character. The numbers 11 and 12 have to be those listed in layout.objects, as
  // they tie the place in the text to the stored object.
  for (uint32_t object : {11u, 12u}) {
    piece.chars.push_back(plain_char('a'));
    piece.chars.push_back(object_separator(object));
    piece.chars.push_back(picture_char(0));
  }
  layout.pieces = {piece};
  const std::string native = read_file(vq::test::data_dir() / "render" / "accent_sum.vqf");
  layout.objects = {{11, k_equation_object_class_id, object_stream(native), true},
                  {12, k_equation_object_class_id, object_stream("not native text"), true}};
  return build_doc(layout);
}

// A package with an Office Math element and an embedded equation object.
std::vector<uint8_t> one_package(const std::filesystem::path& folder) {
  cfb_builder object;
  object.add(root_entry(1));
  object.add(stream_entry("Contents", object_stream(read_file(vq::test::data_dir() / "render" / "sum_row.vqf"))));
  // The finished compound file is kept in memory and becomes the zip member oleObject1.bin. It is
  // copied there by its range, since it may hold zero bytes that would end a C string.
  const auto object_bytes = object.build();
  const std::string ns =
      "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
      "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
      "xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
  // The r:id values in the document have to match the Id values in the relationships, and each
  // Target is relative to the word folder: rObj leads to word/embeddings/oleObject1.bin. The image
  // is only the three letters "WMF", enough to be found but not a picture that can be drawn.
  const zip_members members = {
      {"word/document.xml",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document " + ns +
           "><w:body><w:p><m:oMath><m:sSup><m:e><m:r><m:t>x</m:t></m:r></m:e><m:sup><m:r><m:t>2</m:t></m:r>"
           "</m:sup></m:sSup></m:oMath></w:p><w:p><w:r><w:object><v:shape><v:imagedata r:id=\"rImg\"/></v:shape>"
           "<o:OLEObject ProgID=\"Equation.DSMT4\" r:id=\"rObj\"/></w:object></w:r></w:p></w:body></w:document>"},
      {"word/_rels/document.xml.rels",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rObj\" "
       "Target=\"embeddings/oleObject1.bin\"/><Relationship Id=\"rImg\" Target=\"media/image1.wmf\"/>"
       "</Relationships>"},
      {"word/embeddings/oleObject1.bin", std::string(object_bytes.begin(), object_bytes.end())},
      {"word/media/image1.wmf", "WMF"},
  };
  // The zip is written to disk and read back to get its bytes, so the folder has to exist before
  // the call.
  write_zip(folder / "package.docx", members);
  return read_bytes(folder / "package.docx");
}

TEST(word_fixtures, StoredDocumentsMatchTheBuilder) {
  const auto folder = vq::test::data_dir() / "word";
  const auto scratch = vq::test::sandbox_dir() / "word_fixtures";
  // Has to come before the table below, whose initializer already writes a package into this
  // folder.
  std::filesystem::create_directories(scratch);
  const struct {
    const char* name;
    std::vector<uint8_t> built;
  } fixtures[] = {{"two_equations.doc", two_equations_doc()}, {"one_package.docx", one_package(scratch)}};
  for (const auto& f : fixtures) {
    // Only the presence of the variable is tested, so even VQ_UPDATE_GOLDENS=0 rewrites the files.
    // The comparison that follows then reads back what was just written.
    if (std::getenv("VQ_UPDATE_GOLDENS")) write_bytes(folder / f.name, f.built);
    // Whole files are compared byte by byte, so the builders have to give the same bytes on each
    // run; a time stamp in the zip, for one, would break this.
    EXPECT_EQ(read_bytes(folder / f.name), f.built) << f.name;
  }
}

}  // namespace
