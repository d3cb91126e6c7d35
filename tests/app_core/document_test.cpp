// The document core: storage header, native loading, new and close, refresh, titles.
#include <cstring>

#include "app/core/context/app_context.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "core/model/ceq.h"
#include "core/services/message_texts.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "export/eps/eps_options.h"
#include "tests/app_core/app_fixture.h"

namespace {

using vq::test::AppCoreTest;
using vq::test::counting_view;
using vq::test::minimal_native;
using vq::test::sample_native;

using Document = AppCoreTest;

// Builds the number from the highest byte down, so the byte at `at` ends up lowest: 01 02 00 00
// reads as 513. The cast to an unsigned byte keeps a value of 0x80 or more from being
// sign-extended over the bytes already gathered. Four bytes must exist from `at` on.
std::uint32_t le32_at(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | std::uint8_t(b[at + std::size_t(i)]);
  return v;
}

TEST_F(Document, StorageHeaderRoundTrip) {
  CVelmorantDoc& a = new_document();
  ASSERT_EQ(a.LoadFromNativeText(sample_native("xyz")), 1);
  a.SetTitle("Kept");  // the title is the document's own, never taken from storage
  const std::string stored = a.SerializeStore();
  ASSERT_GE(stored.size(), CVelmorantDoc::k_storage_header);
  const std::string native = native_of(a);
  // The length 8 is given because the literal starts with a zero byte and would otherwise make an
  // empty string. Byte 2 holds the version, bytes 4 to 7 an offset of 0, bytes 8 to 11 the text
  // length, then 16 zero bytes up to the text at 28.
  EXPECT_EQ(stored.substr(0, 8), std::string("\0\0\1\0\0\0\0\0", 8));
  EXPECT_EQ(le32_at(stored, 8), native.size());
  EXPECT_EQ(stored.substr(12, 16), std::string(16, '\0'));
  EXPECT_EQ(stored.substr(28), native);

  CVelmorantDoc& b = new_document();
  b.SetTitle("Kept");
  // Both modified marks are set before the load, so a load that cleared either of them would show.
  // LoadFromNativeText, by contrast, does clear them.
  b.modified = 1;
  b.SetModifiedFlag(true);
  ASSERT_TRUE(b.SerializeLoad(stored));
  EXPECT_EQ(native_of(b), native);
  // Loading from storage leaves title and modified state alone.
  EXPECT_EQ(b.GetTitle(), "Kept");
  EXPECT_TRUE(b.IsModified());
  EXPECT_EQ(b.modified, 1);
}

TEST_F(Document, EmptyEquationStoresItsWholeText) {
  CVelmorantDoc doc;
  // Even with nothing typed the native text is not empty, so the length field is above 0 and
  // covers everything after the 28 header bytes.
  const std::string stored = doc.SerializeStore();
  EXPECT_GT(le32_at(stored, 8), 0u);
  EXPECT_EQ(le32_at(stored, 8), stored.size() - 28);
}

// Each row spoils one thing in a good block. The same document takes all the rows, so its tree
// must survive every refusal, not just the first.
TEST_F(Document, BadStoredBlocksAreRefusedAndTheOldTreeStays) {
  CVelmorantDoc& doc = new_document();
  ASSERT_EQ(doc.LoadFromNativeText(sample_native("old")), 1);
  const std::string before = native_of(doc);
  CVelmorantDoc& source = new_document();
  ASSERT_EQ(source.LoadFromNativeText(sample_native("new")), 1);
  const std::string good = source.SerializeStore();

  struct row {
    const char* what;
    std::string stored;
  };
  std::string version2 = good;
  version2[2] = 2;
  std::string offset4 = good;
  offset4[4] = 1;
  std::string oversized = good;
  // Byte 11 is the top byte of the little-endian length, so 0x7F there claims at least 0x7F000000
  // bytes, whatever the lower three hold.
  oversized[11] = char(0x7F);  // a length of about 2 GB
  std::string one_more = good;
  // Only the lowest length byte is raised, with no carry, so the sample's length must not end in
  // 0xFF.
  one_more[8] = char(std::uint8_t(one_more[8]) + 1);  // one byte more than stored
  const row rows[] = {
      {"version 2", version2},
      {"offset 4 not 0", offset4},
      {"truncated header", good.substr(0, 20)},
      {"oversized length", oversized},
      {"length past the end", one_more},
      {"cut text", good.substr(0, good.size() - 10)},
      {"not native text", good.substr(0, 28) + std::string(good.size() - 28, 'x')},
  };
  for (const row& r : rows) {
    // Cleared for each row, so that the count of one below means one message per refusal.
    notes->clear();
    EXPECT_FALSE(doc.SerializeLoad(r.stored)) << r.what;
    EXPECT_EQ(native_of(doc), before) << r.what;
    ASSERT_EQ(notes->entries().size(), 1u) << r.what;
    EXPECT_EQ(notes->entries()[0].text, "Does not Support this file format!") << r.what;
  }
  // The caret still lies in the kept tree: moving it touches only live nodes.
  EXPECT_EQ(doc.cur_box, doc.root);
  EXPECT_TRUE(doc.go_right());
}

TEST_F(Document, LoadPutsTheCaretAtTheStartAndClearsMarks) {
  CVelmorantDoc& doc = new_document();
  // All three marks are set first, so that the checks after the load prove it cleared them.
  doc.modified = 1;
  doc.autosave_pending = 1;
  doc.SetModifiedFlag(true);
  // Two lines under \M give a multibox root whose children are the lines, so the caret belongs in
  // the first child and not in the root itself.
  ASSERT_EQ(doc.LoadFromNativeText(minimal_native("\\M(3,0){\\B{\\C(a)}\\B{\\C(b)}}")), 1);
  ASSERT_EQ(doc.root->kind, ceq_kind_multibox);
  EXPECT_EQ(doc.cur_box, doc.root->child);  // the first line
  EXPECT_EQ(doc.cur_item, nullptr);
  EXPECT_EQ(doc.modified, 0);
  EXPECT_EQ(doc.autosave_pending, 0);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_FALSE(doc.actions().can_undo());
  // Text that yields no equation changes nothing.
  const std::string before = native_of(doc);
  EXPECT_EQ(doc.LoadFromNativeText("\\CONTENT{"), 0);
  EXPECT_EQ(native_of(doc), before);
  EXPECT_EQ(doc.LoadFromNativeStream(nullptr), 0);
}

TEST_F(Document, NewDocumentTitleAndReuse) {
  CVelmorantDoc doc;
  // The result is false without a window, yet the titles are set all the same, as the next two
  // checks show.
  EXPECT_FALSE(doc.OnNewDocument());  // no window shows it
  EXPECT_EQ(doc.GetTitle(), "Equation");
  EXPECT_STREQ(doc.title.data(), "Equation");  // written into the native text too

  CVelmorantDoc& shown = new_document();
  EXPECT_EQ(shown.GetTitle(), "Equation");
  EXPECT_FALSE(shown.IsModified());
  // Gives the document content and then an edit, so that emptying it and clearing the mark can be
  // seen.
  ASSERT_EQ(shown.LoadFromNativeText(sample_native("abc")), 1);
  shown.modified = 1;  // an edit
  ASSERT_TRUE(shown.OnNewDocument());
  EXPECT_EQ(shown.root->child, nullptr);  // emptied
  EXPECT_FALSE(shown.IsModified());
  EXPECT_EQ(shown.modified, 0);
  EXPECT_EQ(shown.cur_box, shown.root);
}

TEST_F(Document, RefreshNeedsAViewAndUpdatesTheBars) {
  CVelmorantDoc alone;
  EXPECT_FALSE(alone.OnRefresh());
  CVelmorantDoc& doc = new_document();
  // The view of the document just made is the last in the frame's list, so this must follow
  // new_document().
  counting_view& view = *frame.views.back();
  const int before = view.redraws;
  EXPECT_TRUE(doc.OnRefresh());
  // Redraws are compared with the count taken before, since showing the document may already have
  // drawn it. The format bar count is a total: the refused refresh of the windowless document must
  // not have added to it.
  EXPECT_EQ(view.redraws, before + 1);
  EXPECT_EQ(frame.format_bar_updates, 1);
}

TEST_F(Document, CloseRemovesTheBackupAndShowsTheActiveColours) {
  CVelmorantDoc& doc = new_document();
  get_app_context().active_document = &doc;
  get_app_context().autosave_armed = true;
  doc.autosave_pending = 1;
  // The document is read again after this call, so closing must leave the object itself alive.
  doc.OnCloseDocument();
  EXPECT_EQ(doc.autosave_pending, 0);
  EXPECT_FALSE(get_app_context().autosave_armed);
  EXPECT_EQ(get_app_context().active_document, nullptr);
  EXPECT_EQ(frame.colors_shown, nullptr);  // the last document: no table
}

TEST_F(Document, TheEngineSeesWhetherThereIsAnActiveDocument) {
  // The EPS writer's MathML block asks through the run state.
  EXPECT_FALSE(has_active_document());
  EXPECT_FALSE(eps_options::from_user_settings().has_active_document);
  CVelmorantDoc& doc = new_document();
  get_app_context().active_document = &doc;
  EXPECT_TRUE(has_active_document());
  // The options are built anew for each check, because the flag is filled in when they are made.
  EXPECT_TRUE(eps_options::from_user_settings().has_active_document);
  doc.OnCloseDocument();
  EXPECT_FALSE(has_active_document());
}

TEST_F(Document, EnablingRules) {
  CVelmorantDoc& doc = new_document();
  EXPECT_FALSE(doc.OnUpdateNeedsEquation());
  ASSERT_EQ(doc.LoadFromNativeText(sample_native("a")), 1);
  EXPECT_TRUE(doc.OnUpdateNeedsEquation());

  // Starts as true so that the first update has to write false into it.
  bool checked = true;
  doc.show_max_width_margin = 1;
  // Spacing 117 at 0 makes the command unavailable, and the update also resets a margin flag that
  // was left on.
  doc.get_spacing(117).value = 0.0f;
  EXPECT_FALSE(doc.OnUpdateShowMaxWidthMargin(checked));
  EXPECT_FALSE(checked);
  EXPECT_EQ(doc.show_max_width_margin, 0);
  doc.get_spacing(117).value = 300.0f;
  // The flag is 0 after the update above, so one toggle turns it on. With a spacing of 300 the
  // command is then both enabled and checked.
  doc.ToggleShowMaxWidthMargin();
  EXPECT_TRUE(doc.OnUpdateShowMaxWidthMargin(checked));
  EXPECT_TRUE(checked);
}

TEST_F(Document, InsertMathMLReportsAFailedConversionAndLeavesTheDocument) {
  // The MathML reader is built; without the editor's conversion hooks the
  // conversion itself answers "not available".
  ASSERT_TRUE(conversion_available(conversion_direction::mathml_to_vqf));
  CVelmorantDoc& doc = new_document();
  const std::string before = native_of(doc);
  EXPECT_FALSE(doc.InsertMathML("<math><mi>x</mi></math>"));
  EXPECT_EQ(native_of(doc), before);
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, "Error while Importing MathML!!\nThe converter is not available.");
}

}  // namespace

namespace {

TEST_F(Document, AModifiedDocumentIsSavedWhenItsViewGivesWayIfTheSettingSaysSo) {
  using action = CVelmorantDoc::suspend_action;
  // One case: the setting, the document's state and path, and the action expected. An empty path
  // stands for a document without a file. With `ole` set, the container is updated and no path is
  // needed, but the setting must still be on.
  struct row {
    std::int32_t setting;
    bool modified, ole;
    const char* path;
    action want;
  };
  const row rows[] = {
      {1, true, false, "/home/u/eq.vqf", action::save},
      {1, true, false, "/home/u/shot.bmp", action::save},
      {1, true, false, "/home/u/page.mathtxt", action::save},
      {1, true, false, "", action::none},                    // never saved: no file to write
      {1, true, false, "/home/u/notes.doc", action::none},   // no kind that Save writes
      {1, true, false, "/home/u/eq.vqf.old", action::none},  // the final extension decides
      {1, false, false, "/home/u/eq.vqf", action::none},
      {0, true, false, "/home/u/eq.vqf", action::none},
      {1, true, true, "", action::update_container},
      {0, true, true, "", action::none},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.path);
    set_user_setting(&user_settings::AutoSaveWhenSuspended, r.setting);
    get_run_state().ole_launch = r.ole;
    CVelmorantDoc& doc = new_document();
    // The path is left unset for an empty string, which keeps the document in its never-saved
    // state.
    if (*r.path) doc.SetPathName(r.path, false);
    doc.SetModifiedFlag(r.modified);
    EXPECT_EQ(doc.WhenSuspended(), r.want);
  }
  // The last row leaves ole_launch on, so it is put back here. The loop uses EXPECT, which does
  // not return early, so this line is reached even when a row fails.
  get_run_state().ole_launch = false;
}

}  // namespace
