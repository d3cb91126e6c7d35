// Both builds of the plug-in: each sends its own identity query, accepts only
// its own identity answer, and keeps its preferences in files of its own.
#include <filesystem>

#include "plugin/VQIDs.h"
#include "tests/plugin/plugin_fixture.h"

namespace vq::test {
namespace {

namespace fs = std::filesystem;

struct host_build {
  const char* name;
  const char* library;
  const char* query;
  const char* answer;
  const char* prefs_file;
  const char* conversion_file;
  const char* other_answer;  // the other build's
};

const host_build k_builds[] = {
    {"CC2018", VQ_PLUGIN_LIBRARY, "VQ_Q_IdCc2018", "VQ2018", "Velmorant CC18 Plug-in.pref",
     "Velmorant CC18 Conversion.pref", "VQ_CC2017"},
    {"CC2017", VQ_PLUGIN_LIBRARY_CC17, "VQ_Q_CC17", "VQ_CC2017", "Velmorant CC17 Plug-in.pref",
     "Velmorant CC17 Conversion.pref", "VQ2018"},
};

class HostVersionTest : public PluginTest, public ::testing::WithParamInterface<host_build> {
 protected:
  const char* library() const override { return GetParam().library; }
  fs::path data() const { return root / "Documents/Velmorant Equation Editor/Velmorant Plug-ins"; }
  // A new-equation job whose editor answers the identity query with `answer`.
  void run_new_equation(const std::string& answer) {
    script_editor([answer](editor_peer& p) {
      if (answer_handshake(p, GetParam().query, answer).empty()) return;
      p.expect("VQ_R_NEW_EQUATION");
      p.send("VQ_R_CLOSE");
      p.expect("VQ_R_DISCONNECT");
    });
    perform(vq_action::new_equation);
    ASSERT_TRUE(run_jobs());
    ASSERT_TRUE(editor->join());
  }
};

TEST_P(HostVersionTest, PreferenceFilesCarryTheHostVersion) {
  set_editor_path(write_file("programs/VelmorantPro", "#!/bin/sh\n"));
  perform(vq_action::conversion_prefs);
  ASSERT_EQ(host.dialogs().Confirm(), 0u);
  EXPECT_TRUE(fs::exists(data() / GetParam().prefs_file));
  EXPECT_TRUE(fs::exists(data() / GetParam().conversion_file));
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(data())) files += entry.path().extension() == ".pref";
  EXPECT_EQ(files, 2u);  // none of the other build's
}

TEST_P(HostVersionTest, TheHandshakeIsTheBuildsOwn) {
  set_editor_path(write_file("programs/VelmorantPro", "#!/bin/sh\n"));
  new_document("Report.indd");
  run_new_equation(GetParam().answer);
  EXPECT_EQ(editor->failures(), std::vector<std::string>{});
  EXPECT_EQ(alerts(), std::vector<std::string>{});

  // The other host version's answer is refused.
  script_editor([](editor_peer& p) {
    p.expect(GetParam().query);
    p.send(GetParam().other_answer);
    p.expect("VQ_R_DISCONNECT");
  });
  perform(vq_action::new_equation);
  ASSERT_TRUE(run_jobs());
  ASSERT_TRUE(editor->join());
  EXPECT_EQ(editor->failures(), std::vector<std::string>{});
  EXPECT_EQ(alerts(), std::vector<std::string>{translate("0x7D200kStrKeyErrVersion")});
}

INSTANTIATE_TEST_SUITE_P(Builds, HostVersionTest, ::testing::ValuesIn(k_builds),
                         [](const ::testing::TestParamInfo<host_build>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vq::test
