// Keeping a document's equation folder in step with the document: unused
// files go after a save, files follow the document to a new name, and the
// event handler comes with the first document.
#include <filesystem>

#include "tests/plugin/plugin_fixture.h"

namespace vq::test {
namespace {

namespace fs = std::filesystem;

class BookkeepingTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    EXPECT_EQ(host.events().HandlerCount(), 0u);
    doc = open_document("Report.indd");
    EXPECT_EQ(host.events().HandlerCount(), 1u);
    linked = place_equation(doc, "linked.eps");
    write_file("work/Report.eqdb/unused.eps", make_eps());
    write_file("work/Report.eqdb/notes.txt", "keep");
  }
  fs::path folder() { return root / "work/Report.eqdb"; }
  MemoryDocument* doc = nullptr;
  UID linked = kInvalidUID;
};

TEST_F(BookkeepingTest, ASaveDeletesOnlyUnlinkedEpsFiles) {
  // An inline equation's file counts as linked too.
  const UID story = doc->StoryOf(doc->AddTextFrame(first_page(doc), U"ab"));
  doc->AddInlineGraphic(story, 1, write_file("work/Report.eqdb/INLINE.EPS", make_eps()));
  host.docs().SaveDocument(doc);
  EXPECT_TRUE(fs::exists(folder() / "linked.eps"));
  EXPECT_TRUE(fs::exists(folder() / "INLINE.EPS"));
  EXPECT_TRUE(fs::exists(folder() / "notes.txt"));
  EXPECT_FALSE(fs::exists(folder() / "unused.eps"));
}

TEST_F(BookkeepingTest, GroupedAndPasteboardEquationsKeepTheirFiles) {
  const UID spread = doc->Spreads()[0];
  const UID grouped = doc->AddGraphicFrame(first_page(doc), write_file("work/Report.eqdb/grouped.eps", make_eps()));
  doc->AddGroup(first_page(doc), {grouped});
  doc->AddPasteboardGraphicFrame(spread, write_file("work/Report.eqdb/aside.eps", make_eps()));
  // An inline equation in a grouped text frame, and one on the first layer entry.
  const UID text = doc->AddTextFrame(first_page(doc), U"ab");
  doc->AddInlineGraphic(doc->StoryOf(text), 1, write_file("work/Report.eqdb/in-group.eps", make_eps()));
  doc->AddGroup(first_page(doc), {text});
  doc->AddPasteboardGraphicFrame(spread, write_file("work/Report.eqdb/layer0.eps", make_eps()), 0);
  host.docs().SaveDocument(doc);
  for (const char* kept : {"linked.eps", "grouped.eps", "aside.eps", "in-group.eps", "layer0.eps"})
    EXPECT_TRUE(fs::exists(folder() / kept)) << kept;
  EXPECT_FALSE(fs::exists(folder() / "unused.eps"));
}

TEST_F(BookkeepingTest, AFixedFolderIsLeftAlone) {
  perform(0x7D20C);
  host.dialogs().Switch(0x7D21C, true);
  host.dialogs().Type(0x7D21D, folder().string());
  ASSERT_EQ(host.dialogs().Confirm(), 0u);
  host.docs().SaveDocument(doc);
  EXPECT_TRUE(fs::exists(folder() / "unused.eps"));
}

TEST_F(BookkeepingTest, SavingUnderANewNameCopiesAndRelinks) {
  fs::create_directories(root / "elsewhere");
  const int saves = host.docs().saves;
  host.docs().SaveDocumentAs(doc, (root / "elsewhere/Final.indd").string());
  const fs::path copied = root / "elsewhere/Final.eqdb/linked.eps";
  EXPECT_TRUE(fs::exists(copied));
  EXPECT_EQ(doc->LinkedPath(linked), copied.string());
  EXPECT_TRUE(fs::exists(folder() / "linked.eps"));  // the old file stays
  EXPECT_EQ(host.docs().saves, saves + 2);            // saved again after relinking
  EXPECT_FALSE(fs::exists(root / "elsewhere/Final.eqdb/unused.eps"));
}

TEST_F(BookkeepingTest, EmbeddedEquationsNeedNoFile) {
  // With embedding on, every placed equation is embedded; an embedded link is not a
  // file of the folder.
  doc->Embed(doc->LinkResource(doc->LinksOf(doc->GraphicOf(linked))[0]));
  host.docs().SaveDocument(doc);
  EXPECT_FALSE(fs::exists(folder() / "linked.eps"));
}

}  // namespace
}  // namespace vq::test
