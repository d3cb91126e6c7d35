// A text pasted gets the verdict File Open gives a file of it: the same
// reader refuses it with the same words, once, and nothing goes in. Paste
// guesses the form the name of a file would give: an ASCII text that is no
// LaTeX is AsciiMath, as a ".txt" or ".amath" file of it opens; letters and
// signs of other scripts, which AsciiMath never reads, are LaTeX, as a ".tex"
// file of them opens.
#include <string>
#include <vector>

#include "app/core/io/open_dispatch.h"
#include "app/core/io/open_filters.h"
#include "convert/tree/entry/editor_conversion_hooks.h"
#include "editor/conversion_hooks.h"
#include "import/import_hooks.h"
#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/clipboard/memory_clipboard.h"
#include "platform/codepage.h"
#include "tests/app_core/app_fixture.h"
#include "tests/support/test_env.h"

namespace {

using vq::test::AppCoreTest;

class PasteOpenVerdicts : public AppCoreTest {
 protected:
  void SetUp() override {
    AppCoreTest::SetUp();
    board = static_cast<vq::platform::memory_clipboard*>(
        &vq::platform::set_clipboard(std::make_unique<vq::platform::memory_clipboard>()));
    install_editor_conversion_hooks();
    install_importer_hooks();
  }
  void TearDown() override {
    reset_conversion_hooks();
    reset_tex_import_hook();
    vq::platform::reset_clipboard();
    AppCoreTest::TearDown();
  }

  std::vector<std::string> shown() const {
    std::vector<std::string> texts;
    for (const auto& entry : notes->entries()) texts.push_back(entry.text);
    return texts;
  }
  // What File Open says of a file of the text; it must open nothing.
  std::vector<std::string> opened(const std::string& name, const std::string& text) {
    spit(file(name), text);
    notes->clear();
    const std::size_t windows = frame.owned.size();
    EXPECT_FALSE(open_file_from_dialog(file(name).string(), k_open_all_files_filter));
    EXPECT_EQ(frame.owned.size(), windows);
    return shown();
  }
  // What Paste says of the text offered in `format`; it must insert nothing.
  std::vector<std::string> pasted(const std::string& text, std::string_view format) {
    CVelmorantDoc& doc = new_document();
    const std::string before = native_of(doc);
    board->clear();
    board->set_text(format, text);
    notes->clear();
    EXPECT_FALSE(doc.paste_clipboard());
    EXPECT_EQ(native_of(doc), before);
    EXPECT_FALSE(doc.actions().can_undo());
    return shown();
  }

  // The equation a ".tex" (or other) file of the text opens as, from its content on.
  std::string opened_content(const std::string& name, const std::string& text) {
    spit(file(name), text);
    notes->clear();
    const std::size_t windows = frame.owned.size();
    EXPECT_TRUE(open_file_from_dialog(file(name).string(), k_open_all_files_filter));
    if (frame.owned.size() != windows + 1) {
      ADD_FAILURE() << name << " opened no window";
      return {};
    }
    return content_of(native_of(*frame.owned.back()));
  }
  // The equation a new document holds after the text offered in `format` is pasted in it.
  std::string pasted_content(const std::string& text, std::string_view format) {
    CVelmorantDoc& doc = new_document();
    board->clear();
    board->set_text(format, text);
    notes->clear();
    EXPECT_TRUE(doc.paste_clipboard());
    return content_of(native_of(doc));
  }
  static std::string content_of(const std::string& native) {
    const std::size_t at = native.find("\\CONTENT");
    return at == std::string::npos ? native : native.substr(at);
  }

  vq::platform::memory_clipboard* board = nullptr;
};

std::string code_points_from(char32_t first, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) vq::platform::append_utf8(text, first + static_cast<char32_t>(i));
  return text;
}

TEST_F(PasteOpenVerdicts, APastedTextIsRefusedAsAFileOfItIs) {
  const std::string asciimath = "Error while Importing AsciiMath!!\nNot an ascii math data.";
  const struct {
    const char* what;
    const char* file;
    std::string text;
    std::string verdict;
  } rows[] = {
      // It pasted as "a + + \"\"" read as LaTeX, with no word.
      {"broken UTF-8 after a+", "broken.amath",
       vq::test::read_file(vq::test::data_dir() / "open" / "asciimath-broken-utf8.amath"), asciimath},
      // Read as display math (it went to the TeX reader, and File Open said
      // "Empty file or No error."): all it holds is left out.
      {"a size command before a line break", "big.tex", "$$\\Big\\\\$$",
       "Error while Importing LaTeX!!\nThe equation is empty: there is nothing in it to show. Left out: \\Big."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const std::vector<std::string> verdict = {row.verdict};
    EXPECT_EQ(opened(row.file, row.text), verdict);
    // As a program offers it: as UTF-8, and the same bytes as 8-bit text (a Windows-1252 character each).
    EXPECT_EQ(pasted(row.text, vq::platform::clipboard_format::unicode_text), verdict);
  }
}

// The same bytes offered as 8-bit text are Windows-1252 characters, no broken
// ones: they paste as a ".tex" file of those characters opens.
TEST_F(PasteOpenVerdicts, BytesOfferedAsEightBitTextAreItsCharacters) {
  const std::string bytes = vq::test::read_file(vq::test::data_dir() / "open" / "asciimath-broken-utf8.amath");
  EXPECT_EQ(pasted_content(bytes, vq::platform::clipboard_format::text),
            opened_content("broken.tex", vq::platform::cp1252_to_utf8(bytes)));
}

// Letters and signs of other scripts paste as a ".tex" file of them opens,
// where a ".txt" or ".amath" file of them is refused: AsciiMath never reads them.
TEST_F(PasteOpenVerdicts, LettersOfOtherScriptsPasteAsATexFileOfThemOpens) {
  const std::string asciimath = "Error while Importing AsciiMath!!\nNot an ascii math data.";
  const struct {
    const char* what;
    const char* name;
    std::string text;
  } rows[] = {
      {"a Greek letter", "alpha", "x + \xCE\xB1"},
      {"superscript digits", "squares", "x\xC2\xB2+y\xC2\xB2"},
      {"characters no table maps", "unmapped", "x+" + code_points_from(0x20000, 300)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(opened(std::string(row.name) + ".txt", row.text), std::vector<std::string>{asciimath});
    const std::string tex = opened_content(std::string(row.name) + ".tex", row.text);
    const std::vector<std::string> told = shown();
    EXPECT_EQ(pasted_content(row.text, vq::platform::clipboard_format::unicode_text), tex);
    EXPECT_EQ(shown(), told);
  }
}

}  // namespace
