// Edit jobs end to end: the plug-in in the in-memory host against a scripted
// editor over loopback TCP.
#include <filesystem>

#include "tests/plugin/plugin_fixture.h"

namespace vq::test {
namespace {

namespace fs = std::filesystem;

class EditJobTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    set_editor_path(write_file("programs/VelmorantPro", "#!/bin/sh\n"));
  }
};

TEST_F(EditJobTest, NewEquationWithoutTextFocusIsPlacedWhenTheEditorReturnsIt) {
  MemoryDocument* doc = new_document("Report.indd");
  const std::string eps = make_eps();
  std::string name_sent;
  script_editor([&](editor_peer& p) {
    name_sent = answer_handshake(p);
    // The request is the last message before the plug-in waits for the user.
    p.expect("VQ_R_NEW_EQUATION");
    send_eps_result(p, eps, true, 3);
    p.expect_ok_then_disconnect();
  });
  perform(0x7D200);
  ASSERT_TRUE(run_jobs());
  EXPECT_TRUE(editor->join());
  EXPECT_EQ(editor->failures(), std::vector<std::string>{});
  EXPECT_EQ(name_sent, "Report.indd");
  EXPECT_EQ(alerts(), std::vector<std::string>{});
  // An unsaved document's equations go to the temporary folder, with a default name.
  const fs::path file = root / "Documents/Velmorant Equation Editor/Velmorant Plug-ins/EQ-temp.eqdb/EQ-0303-102030.eps";
  EXPECT_EQ(read_file(file.string()), eps);
  ASSERT_EQ(doc->PlaceRecord().size(), 1u);
  EXPECT_EQ(doc->LinkedPath(doc->PlaceRecord()[0]), file.string());
  EXPECT_EQ(doc->LinkStateOf(doc->PlaceRecord()[0]), kLinkEmbedded);
}

}  // namespace
}  // namespace vq::test
