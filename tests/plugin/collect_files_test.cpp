// Collecting the EPS files of the front document's equations into a chosen
// folder: linked files are copied, embedded ones written from the document,
// names that are taken get a counter, and the first layer is left out.
#include <filesystem>
#include <fstream>

#include "plugin/VQIDs.h"
#include "tests/plugin/plugin_fixture.h"

namespace vq::test {
namespace {

namespace fs = std::filesystem;

class CollectFilesTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    doc = open_document("Report.indd");
    out = root / "collected";
    fs::create_directories(out);
  }
  void collect() {
    host.choosers().folder_answers.push_back({out.string()});
    perform(vq_action::collect_equation_files);
  }
  std::string summary(int written, int copied) {
    return translate("0x7D200kStrKeyMsg16") + std::to_string(written + copied) + "\n" +
           translate("0x7D200kStrKeyMsg17") + std::to_string(written) + ", " + translate("0x7D200kStrKeyMsg18") +
           std::to_string(copied) + "\n";
  }
  MemoryDocument* doc = nullptr;
  fs::path out;
};

TEST_F(CollectFilesTest, LinkedFilesAreCopiedAndEmbeddedOnesWritten) {
  const UID page = first_page(doc);
  place_equation(doc, "eq.eps", {.data = "linked"});
  // An equation reached through a group and an inline one in a text frame.
  const UID grouped = place_equation(doc, "grouped.eps");
  doc->AddGroup(page, {grouped});
  const UID story = doc->StoryOf(doc->AddTextFrame(page, U"ab"));
  const UID inline_frame = doc->AddInlineGraphic(story, 1, write_file("work/Report.eqdb/inline.eps", make_eps()));
  const UID resource = doc->LinkResource(doc->LinksOf(doc->Children(inline_frame)[0])[0]);
  ASSERT_TRUE(doc->Embed(resource));
  fs::remove(root / "work/Report.eqdb/inline.eps");  // the document holds its data
  // On the first layer: left out.
  doc->AddGraphicFrame(page, write_file("work/Report.eqdb/base.eps", make_eps()), 0);
  std::ofstream(out / "eq.eps") << "taken";

  collect();
  EXPECT_EQ(alerts(), std::vector<std::string>{summary(1, 2)});
  EXPECT_EQ(read_file((out / "eq.eps").string()), "taken");
  EXPECT_EQ(read_file((out / "eq#1.eps").string()), make_eps({.data = "linked"}));
  EXPECT_TRUE(fs::exists(out / "grouped.eps"));
  EXPECT_EQ(read_file((out / "inline.eps").string()), make_eps());
  EXPECT_FALSE(fs::exists(out / "base.eps"));

  collect();
  EXPECT_TRUE(fs::exists(out / "eq#2.eps"));
  EXPECT_TRUE(fs::exists(out / "grouped#1.eps"));
  EXPECT_EQ(alerts(), std::vector<std::string>{summary(1, 2)});
}

TEST_F(CollectFilesTest, NothingHappensUnlessExactlyOneFolderIsChosen) {
  place_equation(doc, "eq.eps");
  perform(vq_action::collect_equation_files);  // cancelled
  host.choosers().folder_answers.push_back({out.string(), (root / "work").string()});
  perform(vq_action::collect_equation_files);
  EXPECT_EQ(alerts(), std::vector<std::string>{});
  EXPECT_TRUE(fs::is_empty(out));
}

}  // namespace
}  // namespace vq::test
