// Save, Save As and Save Copy As over every save type: which writer runs, which file,
// path and title result; failures and kinds not available leave everything as it was.
#include <filesystem>

#include "app/core/io/document_formats.h"
#include "app/core/io/file_bytes.h"
#include "app/core/io/open_dispatch.h"
#include "app/core/io/save_types.h"
#include "core/services/import_export_options.h"
#include "core/services/user_settings.h"
#include "tests/app_core/app_fixture.h"

namespace {

namespace fs = std::filesystem;
using vq::test::AppCoreTest;
using vq::test::sample_native;

// Every type gets a writer that writes "type N", unless a test takes it away.
class SaveDispatch : public AppCoreTest {
 protected:
  void SetUp() override {
    AppCoreTest::SetUp();
    document_formats& formats = get_document_formats();
    for (std::int32_t t = 1; t <= k_save_type_count; ++t) {
      formats.set_writer(static_cast<save_type>(t), [t, this](ceqn_editor&, const fs::path& f) {
        written.push_back(t);
        return write_file_bytes(f, "type " + std::to_string(t)) ? io_result::ok()
                                                                  : io_result::failed();
      });
    }
  }
  // Save As through the dialog with this filter and name (in the test's folder).
  bool save_as(CVelmorantDoc& doc, std::int32_t filter, const std::string& name) {
    frame.save_answers.push_back({file(name).string(), filter});
    return doc.DoSave("", true);
  }
  std::vector<std::int32_t> written;
};

TEST_F(SaveDispatch, SaveAsChoosesTypePathAndTitle) {
  struct row {
    std::int32_t filter;
    const char* name;
    std::int32_t type;     // what is written
    const char* written;   // the file name it is written to
  };
  // clang-format off
  const row rows[] = {
      {8, "eq", 8, "eq.png"},
      {8, "eq.data", 8, "eq.data"},        // an extension of its own: nothing appended
      {1, "eq.png", 8, "eq.png"},          // the native filter lets the extension decide
      {1, "EQ.PNG", 8, "EQ.PNG"},          // compared case-insensitively
      {1, "x.eps.png", 8, "x.eps.png"},    // only the final extension counts
      {1, "a.c", 1, "a.c.vqf"},            // a one-letter extension is none
      {1, "eq", 1, "eq.vqf"},
      {1, "eq.tex", 11, "eq.tex"},
      {1, "eq.txt", 15, "eq.txt"},
      {1, "eq.mathtxt", 16, "eq.mathtxt"},
      {2, "eq", 2, "eq.wmf"},
      {3, "eq", 3, "eq.eps"},
      {4, "eq", 4, "eq.pdf"},
      {5, "eq", 5, "eq.bmp"},
      {6, "eq", 6, "eq.jpg"},
      {7, "eq", 7, "eq.gif"},
      {9, "eq", 9, "eq.svg"},
      {10, "eq", 10, "eq.html"},           // HTML header on, no bare math block
      {11, "eq", 11, "eq.tex"},
      {12, "eq", 12, "eq.tex"},
      {13, "eq", 13, "eq.tex"},
      {14, "eq", 14, "eq.tex"},
      {15, "eq", 15, "eq.txt"},
      {16, "eq", 16, "eq.mathtxt"},
  };
  // clang-format on
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.filter) + " " + r.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    written.clear();
    CVelmorantDoc& doc = new_document();
    doc.modified = 1;
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(save_as(doc, r.filter, r.name));
    ASSERT_EQ(written, std::vector<std::int32_t>{r.type});
    EXPECT_EQ(slurp(file(r.written)), "type " + std::to_string(r.type));
    EXPECT_EQ(doc.GetPathName(), file(r.written).string());
    EXPECT_EQ(doc.GetTitle(), r.written);
    EXPECT_EQ(static_cast<std::int32_t>(doc.GetSaveType()), r.type);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.modified, 0);
  }
}

TEST_F(SaveDispatch, AMetafileSaveNoticesTheFontsUnlessSilenced) {
  CVelmorantDoc& doc = new_document();
  ASSERT_TRUE(save_as(doc, 2, "eq"));
  ASSERT_EQ(frame.notices.size(), 1u);
  EXPECT_EQ(frame.notices[0].first, "NoticeFontWMF");
  EXPECT_EQ(frame.notices[0].second.rfind("Target computer that receives this WMF file may not display", 0), 0u);
  ASSERT_TRUE(save_as(doc, 8, "eq"));  // other kinds: none
  ASSERT_TRUE(doc.SaveCopyAs(file("copy.wmf").string(), 2));
  EXPECT_EQ(frame.notices.size(), 2u);  // a copy as WMF notices too
  profile->write_int("VQSetting", "NoticeFontWMF", 0);
  ASSERT_TRUE(save_as(doc, 2, "again"));
  EXPECT_EQ(frame.notices.size(), 2u);
}

TEST_F(SaveDispatch, MathMLExtensionFollowsTheOptions) {
  get_import_export_options().MathMLExpHTMLHeader = 0;
  CVelmorantDoc& doc = new_document();
  ASSERT_TRUE(save_as(doc, 10, "eq"));
  EXPECT_TRUE(fs::exists(file("eq.xml")));
}

TEST_F(SaveDispatch, AFolderNameNeverDecidesTheType) {
  fs::create_directories(file("pictures.eps"));
  CVelmorantDoc& doc = new_document();
  ASSERT_TRUE(save_as(doc, 1, "pictures.eps/eq"));
  EXPECT_EQ(written, std::vector<std::int32_t>{1});
  EXPECT_TRUE(fs::exists(file("pictures.eps/eq.vqf")));
}

TEST_F(SaveDispatch, PlainSaveUsesTheDocumentsOwnTypeNeverAnothers) {
  // One document saved as EPS...
  CVelmorantDoc& first = new_document();
  ASSERT_TRUE(save_as(first, 3, "first"));
  // ...does not make a later document write EPS into its PNG file.
  CVelmorantDoc& second = new_document();
  second.SetPathName(file("eq.png").string());
  written.clear();
  ASSERT_TRUE(second.DoSave(second.GetPathName(), true));
  EXPECT_EQ(written, std::vector<std::int32_t>{8});
  // The first keeps its own type for a plain save, whatever the extension.
  written.clear();
  ASSERT_TRUE(first.DoSave(first.GetPathName(), true));
  EXPECT_EQ(written, std::vector<std::int32_t>{3});
}

TEST_F(SaveDispatch, SaveCopyAsLeavesTheDocumentAlone) {
  CVelmorantDoc& doc = new_document();
  doc.SetPathName(file("mine.vqf").string());
  doc.modified = 1;
  doc.SetModifiedFlag(true);
  frame.save_answers.push_back({file("copy.eps.png").string(), 1});
  ASSERT_TRUE(doc.OnSaveCopyAs());
  EXPECT_EQ(written, std::vector<std::int32_t>{8});
  EXPECT_EQ(slurp(file("copy.eps.png")), "type 8");
  ASSERT_TRUE(doc.SaveCopyAs(file("c").string(), 3));
  EXPECT_EQ(slurp(file("c.eps")), "type 3");
  EXPECT_EQ(doc.GetPathName(), file("mine.vqf").string());
  EXPECT_EQ(doc.GetTitle(), "mine.vqf");
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.modified, 1);
  EXPECT_EQ(doc.GetSaveType(), save_type::none);
  EXPECT_EQ(frame.save_prompt_copies, std::vector<bool>{true});
}

TEST_F(SaveDispatch, AFailingWriterLeavesTheOldFileAndTheDocument) {
  spit(file("eq.eps"), "old bytes");
  get_document_formats().set_writer(save_type::eps, [](ceqn_editor&, const fs::path& f) {
    write_file_bytes(f, "half an EPS");
    return io_result::failed("Saving EPS failed.");
  });
  CVelmorantDoc& doc = new_document();
  doc.SetPathName(file("old.vqf").string());
  doc.modified = 1;
  doc.SetModifiedFlag(true);
  EXPECT_FALSE(save_as(doc, 3, "eq.eps"));
  EXPECT_EQ(slurp(file("eq.eps")), "old bytes");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  EXPECT_EQ(doc.GetPathName(), file("old.vqf").string());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.modified, 1);
  EXPECT_EQ(doc.GetSaveType(), save_type::none);
  ASSERT_FALSE(notes->entries().empty());
  EXPECT_EQ(notes->entries().back().text, "Saving EPS failed.");
}

TEST_F(SaveDispatch, AKindNotAvailableTouchesNoFile) {
  get_document_formats().set_writer(save_type::png, nullptr);
  CVelmorantDoc& doc = new_document();
  doc.modified = 1;
  doc.SetModifiedFlag(true);
  EXPECT_FALSE(save_as(doc, 8, "eq"));
  EXPECT_TRUE(fs::is_empty(dir_));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetPathName(), "");
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, "Saving as PNG is not available.");
}

TEST_F(SaveDispatch, CancelAndUnknownTypeWriteNothing) {
  CVelmorantDoc& doc = new_document();
  EXPECT_FALSE(doc.DoSave("", true));  // the dialog was cancelled
  EXPECT_EQ(frame.save_prompt_copies, std::vector<bool>{false});
  EXPECT_TRUE(written.empty());
  EXPECT_FALSE(doc.SaveCopyAs(file("x").string(), 17));
  EXPECT_TRUE(fs::is_empty(dir_));
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, "Does not Support this file format!");
}

TEST_F(SaveDispatch, WidthBeyondTheMaximumAsksFirst) {
  CVelmorantDoc& doc = new_document();
  ASSERT_EQ(doc.LoadFromNativeText(sample_native("abcdefghij")), 1);
  doc.get_spacing(117) = cunit(2, 1.0f);  // one point wide at most
  notes->script_answers({false, true});
  EXPECT_FALSE(doc.DoSave(file("eq.vqf").string(), true));
  EXPECT_TRUE(written.empty());
  EXPECT_TRUE(doc.DoSave(file("eq.vqf").string(), true));
  EXPECT_EQ(notes->count(vq::platform::recording_notifier::kind::yes_no), 2u);
  // A maximum width of 0 never asks.
  doc.get_spacing(117) = cunit(2, 0.0f);
  EXPECT_TRUE(doc.DoSave(file("eq.vqf").string(), true));
  EXPECT_EQ(notes->count(vq::platform::recording_notifier::kind::yes_no), 2u);
}

// The built-in native writer end to end, with the real table.
TEST_F(AppCoreTest, NativeSaveAndReopen) {
  get_user_settings().CheckMissingFont = 0;  // the fake font service has none of the faces
  CVelmorantDoc& doc = new_document();
  ASSERT_EQ(doc.LoadFromNativeText(sample_native("xy")), 1);
  doc.modified = 1;
  frame.save_answers.push_back({file("eq").string(), 1});
  ASSERT_TRUE(doc.DoSave("", true));
  EXPECT_EQ(doc.GetTitle(), "eq.vqf");
  EXPECT_EQ(frame.recent, std::vector<std::string>{file("eq.vqf").string()});
  CVelmorantDoc& back = new_document();
  ASSERT_TRUE(back.OnOpenDocument(file("eq.vqf").string()));
  EXPECT_EQ(native_of(back), native_of(doc));
  EXPECT_FALSE(back.IsModified());
  for (const auto& e : notes->entries()) ADD_FAILURE() << e.text;
}

}  // namespace

namespace {

// File > Open of a native file and a plain Save write the file back as it was:
// the braces of a character's accents hold its whole run, and the run stays in
// them. A file of an earlier build's form (the run after the braces) opens as
// the same equation.
TEST_F(AppCoreTest, OpeningAndSavingANativeFileChangesNothing) {
  get_user_settings().CheckMissingFont = 0;  // the fake font service has none of the faces
  const std::string blank = sample_native("x");
  // The whole text a save of `name` writes, with this content.
  auto saved_text = [&](const std::string& name, const std::string& body) {
    std::string text = blank;
    const std::string title = "\\TITLE(Velmorant Document)";
    text.replace(text.find(title), title.size(), "\\TITLE(" + name + ")");
    const size_t from = text.find("\\CONTENT\r{\r") + 11;
    return text.replace(from, text.rfind("\r}\r") - from, body);
  };
  const std::string content = "\\B{\\A(2,2){\\C(AB)}\\S(57)\\A(1,5){\\A(2,2){\\C(xy)}}}";
  const std::string accented = saved_text("accent.vqf", content);
  spit(file("accent.vqf"), accented);
  ASSERT_TRUE(open_file_from_dialog(file("accent.vqf").string(), 1));
  CVelmorantDoc& doc = *frame.owned.back();
  ASSERT_TRUE(doc.DoSave(doc.GetPathName(), true));
  EXPECT_EQ(slurp(file("accent.vqf")), accented);

  spit(file("earlier.vqf"), saved_text("earlier.vqf", "\\B{\\A(2,2){\\C(A)}\\C(B)\\S(57)\\A(1,5){\\A(2,2){\\C(x)}}\\C(y)}"));
  ASSERT_TRUE(open_file_from_dialog(file("earlier.vqf").string(), 1));
  EXPECT_EQ(native_of(*frame.owned.back()), saved_text("earlier.vqf", content));
  for (const auto& e : notes->entries()) ADD_FAILURE() << e.text;
}

}  // namespace
