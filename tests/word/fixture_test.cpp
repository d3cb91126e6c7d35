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

namespace {

std::string file_text(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two equations of our own class: a real native text and a damaged one.
std::vector<uint8_t> two_equations_doc() {
  doc_spec spec;
  spec.has_data = false;
  doc_piece_spec piece;
  for (uint32_t object : {11u, 12u}) {
    piece.chars.push_back(plain_char('a'));
    piece.chars.push_back(object_separator(object));
    piece.chars.push_back(picture_char(0));
  }
  spec.pieces = {piece};
  const std::string native = file_text(vq::test::data_dir() / "render" / "accent_sum.vqf");
  spec.objects = {{11, k_equation_object_class_id, object_stream(native), true},
                  {12, k_equation_object_class_id, object_stream("not native text"), true}};
  return build_doc(spec);
}

TEST(word_fixtures, StoredDocumentsMatchTheBuilder) {
  const auto path = vq::test::data_dir() / "word" / "two_equations.doc";
  const std::vector<uint8_t> built = two_equations_doc();
  if (std::getenv("VQ_UPDATE_GOLDENS")) write_bytes(path, built);
  EXPECT_EQ(read_bytes(path), built);
}

}  // namespace
