// The corpus of hand-written native texts (tests/data/native):
// - every *.vqf reads and writes back byte-identical ("\DATE" from a fixed
//   clock; files using the short setting keywords are written compact);
// - alias/*.vqf use other spellings the reader accepts: they read, and their
//   written form is stable;
// - awaiting/*.vqf use templates and glyphs: they never crash the reader and,
//   once read, write back identically.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/ceqn.h"
#include "core/model/ceqn_kind_table.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/native_document_io.h"
#include "tests/native/native_fixture.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

using vq::test::read_file;

std::vector<fs::path> files_in(const fs::path& dir) {
  std::vector<fs::path> out;
  if (!fs::is_directory(dir)) return out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".vqf") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

fs::path corpus_dir() { return vq::test::data_dir() / "native"; }

// First differing line, for a readable failure.
std::string first_difference(const std::string& a, const std::string& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  size_t from = a.rfind('\r', i == 0 ? 0 : i - 1);
  from = from == std::string::npos ? 0 : from + 1;
  auto line = [&](const std::string& s) { return s.substr(from, s.find('\r', from) - from); };
  return "at byte " + std::to_string(i) + ":\n  file:    " + line(a) + "\n  written: " + line(b);
}

std::string write_as(ceqn& doc, bool compact) {
  ceqn_export_mgr::set_compact_format(compact);
  return write_native_document(doc);
}

bool is_compact(const std::string& text) { return text.find("\r\\st(") != std::string::npos; }

class NativeCorpus : public NativeTest {};

TEST_F(NativeCorpus, EveryTextRoundTripsByteIdentical) {
  std::vector<fs::path> files = files_in(corpus_dir());
  ASSERT_GE(files.size(), 10u);
  for (const fs::path& f : files) {
    std::string text = read_file(f);
    ceqn doc;
    ASSERT_TRUE(read_native_document(doc, text)) << f.filename();
    std::string written = write_as(doc, is_compact(text));
    EXPECT_EQ(written, text) << f.filename() << " " << first_difference(text, written);
  }
}

// The other form of each text (compact for a full one and back) reads into
// the same document: written again in the text's own form it is unchanged.
TEST_F(NativeCorpus, EveryTextRoundTripsThroughTheOtherForm) {
  for (const fs::path& f : files_in(corpus_dir())) {
    std::string text = read_file(f);
    bool compact = is_compact(text);
    ceqn doc;
    ASSERT_TRUE(read_native_document(doc, text)) << f.filename();
    std::string other = write_as(doc, !compact);
    EXPECT_NE(is_compact(other), compact) << f.filename();
    ceqn again;
    ASSERT_TRUE(read_native_document(again, other)) << f.filename();
    std::string back = write_as(again, compact);
    EXPECT_EQ(back, text) << f.filename() << " " << first_difference(text, back);
  }
}

// Subtypes named by "\T(" or "\V(" anywhere in the checked corpus.
std::set<int> subtypes_in_corpus(const char* token) {
  std::set<int> seen;
  for (const fs::path& f : files_in(corpus_dir())) {
    std::string text = read_file(f);
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + 1))
      seen.insert(std::atoi(text.c_str() + at + 3));
  }
  return seen;
}

TEST_F(NativeCorpus, CoversEveryTemplateAndGlyphSubtype) {
  std::set<int> templates = subtypes_in_corpus("\\T(");
  for (int s = 0; s < k_template_count; ++s) EXPECT_TRUE(templates.count(s)) << "template " << s;
  std::set<int> glyphs = subtypes_in_corpus("\\V(");
  // 69 and 70 are refused by the reader (newer glyphs, the placeholder).
  for (int s = 0; s < k_unknown_glyph_subtype - 1; ++s) EXPECT_TRUE(glyphs.count(s)) << "glyph " << s;
}

TEST_F(NativeCorpus, AliasSpellingsReadAndWriteStably) {
  std::vector<fs::path> files = files_in(corpus_dir() / "alias");
  ASSERT_FALSE(files.empty());
  for (const fs::path& f : files) {
    ceqn doc;
    ASSERT_TRUE(read_native_document(doc, read_file(f))) << f.filename();
    std::string once = write_native_document(doc);
    ceqn again;
    ASSERT_TRUE(read_native_document(again, once)) << f.filename();
    EXPECT_EQ(write_native_document(again), once) << f.filename();
  }
}

// True when every "\\T(n" and "\\V(n" of the text has its class built.
bool classes_built(const std::string& text) {
  for (const char* token : {"\\T(", "\\V("}) {
    bool templ = token[1] == 'T';
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + 1)) {
      int subtype = std::atoi(text.c_str() + at + 3);
      if (!(templ ? get_template_element(subtype) : get_variable_element(subtype))) return false;
    }
  }
  return true;
}

TEST_F(NativeCorpus, AwaitingTextsKeepTheirStructure) {
  // Empty once every kind is built and each text has joined the checked list.
  std::vector<fs::path> files = files_in(corpus_dir() / "awaiting");
  for (const fs::path& f : files) {
    std::string text = read_file(f);
    ceqn doc;
    // Unbuilt templates are skipped whole, so the rest of the text still reads.
    ASSERT_TRUE(read_native_document(doc, text)) << f.filename();
    if (!classes_built(text)) continue;
    std::string written = write_as(doc, is_compact(text));
    EXPECT_EQ(written, text) << f.filename() << " " << first_difference(text, written);
  }
}

}  // namespace
