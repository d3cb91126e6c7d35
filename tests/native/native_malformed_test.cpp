// Bad input is refused cleanly: truncated texts, bad counts, bad indices,
// unknown tokens and huge numbers. Run under AddressSanitizer and UBSan by
// ./test.sh, so a refusal that leaks or reads out of bounds fails too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/model/ceqn.h"
#include "core/native/ceqn_document_settings.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_document_io.h"
#include "tests/native/native_fixture.h"
#include "tests/support/test_env.h"

namespace {

// Binary mode keeps the CR line ends as they are in the file. A file that can't be opened gives an
// empty string rather than an error, so callers must check for that before using the text.
std::string corpus(const char* name) {
  std::ifstream in(vq::test::data_dir() / "native" / name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class NativeMalformed : public NativeTest {};

TEST_F(NativeMalformed, EveryTruncationIsRefused) {
  for (const char* name : {"multibox.vqf", "accents.vqf", "box_frames.vqf", "phantoms.vqf",
                           "templates_all.vqf", "glyphs_all.vqf"}) {
    std::string text = corpus(name);
    // Without this check a missing corpus file would pass unnoticed, since the cut loop runs zero
    // times on an empty text.
    ASSERT_FALSE(text.empty()) << name;
    // The final CR after the content's "}" is optional.
    for (size_t n = 0; n + 1 < text.size(); ++n) {
      // Each cut gets its own reader, so nothing held in the object carries over from the length
      // before. The longest cut is size - 2 bytes, which drops the closing brace along with the
      // CR.
      ceqn_import_mgr reader;
      // The view has no terminator at n, so the reader has to stop by length. The ceq_ptr owns
      // whatever comes back, so a tree returned by mistake is still freed.
      ceq_ptr root(reader.read(std::string_view(text.data(), n), 0));
      ASSERT_EQ(root, nullptr) << name << " cut at " << n;
      ceqn_document_settings settings;
      // The result is ignored on purpose: a cut that falls after the setting block can leave the
      // settings complete, so either answer is right. The call is here for the sanitizers.
      read_native_settings(std::string_view(text.data(), n), settings);
    }
    // The whole text must still load, which shows that the refusals above come from the cut and
    // not from the file.
    EXPECT_NE(read(text), nullptr) << name;
  }
}

TEST_F(NativeMalformed, TableOfBadTexts) {
  // One text and whether read() should return a tree for it; `what` only names the row in a
  // failure message.
  struct Case {
    const char* what;
    std::string text;
    bool accepted;
  };
  // Rows marked true hold odd input that is skipped, ignored or replaced by a default, so the
  // document still opens. Rows marked false must give no tree at all.
  const Case cases[] = {
      // counts
      {"gap row too short", native_text("\\B{}", "\\GAP(1,2,3)\r"), false},
      {"colour too short", native_text("\\B{}", "\\CLR(130,x,1)\r"), false},
      {"style too short", native_text("\\B{}", "\\STYLE(1,x)\r"), false},
      {"version too short", native_text("\\B{}", "", "5, 7"), false},
      {"multibox header too short", native_text("\\M(1){\\B{}}"), false},
      {"line spacing too short", native_text("\\B{\\LS(1,2)}"), false},
      // indices
      {"level 99", native_text("\\B[,,99,]{}"), false},
      {"style 99", native_text("\\B{\\C[,,,99,](x)}"), false},
      {"class -2", native_text("\\B{\\C[,,,,-2,](x)}"), false},
      {"style index 99 ignored", native_text("\\B{}", "\\STYLE(99,x, 0)\r"), true},
      {"font index -1 ignored", native_text("\\B{}", "\\FONT(-1,x)\r"), true},
      {"unknown font index", native_text("\\B{\\C[,,,,,77,,,,](x)}"), true},
      {"template 64", native_text("\\B{\\T(64){\\B{}}}"), true},
      {"template -5", native_text("\\B{\\T(-5){\\B{}}}"), true},
      {"template without body", native_text("\\B{\\T(64)}"), false},
      {"phantom holding a run", native_text("\\B{\\VP{\\C(ab)}}"), false},
      {"phantom holding a box and a run", native_text("\\B{\\HP{\\B{}\\C(ab)}}"), false},
      // unknown tokens
      {"unknown element with groups", native_text("\\B{\\ZZZ[1](2){\\B{}}\\C(a)}"), true},
      {"unknown setting", native_text("\\B{}", "\\ZZZ(1,{2)})\r"), true},
      {"unknown information", "\\INFORMATION{\\WHO(x)\\VERSION(5,7,0)}\\SETTING{}\\CONTENT{\\B{}}", true},
      {"no information block", "\\SETTING{}\\CONTENT{\\B{}}", false},
      {"no content block", native_text("\\B{}").substr(0, native_text("\\B{}").find("\\CONTENT")), false},
      {"unbalanced braces", native_text("\\B{\\B{\\C(a)}"), false},
      {"stray closing brace first", native_text("}\\B{}"), false},
      {"text after the content is left alone", native_text("\\B{}}"), true},
      {"empty text", "", false},
      {"only blanks", " \r\n\t", false},
      // huge numbers
      {"nudge beyond 32 bits", native_text("\\B[99999999999,,,]{}"), false},
      {"size with exponent", native_text("\\B{}", "\\SIZE(0,2,1e3)\r"), false},
      {"size beyond float", native_text("\\B{}", "\\SIZE(0,2,9" + std::string(60, '9') + ")\r"), false},
      {"huge arrowhead count keeps default", native_text("\\B{}", "\\al(2147483647,1,1,1,0,0,1,1)\r"), true},
      {"huge version", native_text("\\B{}", "", "99999, 0, 0"), true},
      {"huge multibox header", native_text("\\M(99999999999,1){\\B{}}"), true},  // reads as 0
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.text) != nullptr, c.accepted) << c.what;
}

TEST_F(NativeMalformed, SettingsReadKeepsWhatCameBeforeAnError) {
  ceqn_document_settings s;
  // The x in the SIZE line ends the read. SUM stands before it and is kept, while INT(3) after it
  // is not reached, so integral_variant stays 1.
  EXPECT_FALSE(read_native_settings(native_text("\\B{}", "\\SUM(4)\r\\SIZE(0,2,x)\r\\INT(3)\r"), s));
  EXPECT_EQ(s.sum_variant, 4);
  EXPECT_EQ(s.integral_variant, 1);
}

}  // namespace
