// What the host learns from the plug-in at load time: its implementations, its
// tool and tracker, its start-up service reading the preferences.
#include <algorithm>

#include "plugin/VQIDs.h"
#include "tests/plugin/plugin_fixture.h"

namespace vq::test {
namespace {

TEST_F(PluginTest, EveryImplementationIsRegisteredOnce) {
  std::vector<ImplementationID> ids;
  for (const ImplementationRegistration& r : host.PlugIn()->Registrations()) {
    ids.push_back(r.id);
    EXPECT_GT(r.size(), 0u);
  }
  std::vector<ImplementationID> expected;
  // The range holds 27 IDs; leaving out the two below makes 25 expected registrations.
  for (ImplementationID id = 0x7D200; id <= 0x7D21A; ++id) {
    if (id != 0x7D201 && id != 0x7D217) expected.push_back(id);
  }
  // Sorting makes the order of registration irrelevant, while an ID registered twice would still
  // make the lists differ.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, expected);
}

TEST_F(PluginTest, TheToolAndItsTrackerAreRegistered) {
  EXPECT_EQ(host.events().TrackerFor(0x7D203), 0x7D204u);
  EXPECT_EQ(host.events().tracker_host_class, 118787u);
  ASSERT_EQ(host.events().tool_widgets.size(), 1u);
  const auto& w = host.events().tool_widgets[0];
  EXPECT_EQ(w.name_key, "0x7D200VelmorantkVQToolStringKey");
  EXPECT_EQ(w.widget, 0x7D200u);
  EXPECT_DOUBLE_EQ(w.rect.right, 30);
  EXPECT_DOUBLE_EQ(w.rect.bottom, 24);
}

TEST_F(PluginTest, PreferencesAreReadAtStartUp) {
  set_editor_path("/opt/VelmorantPro");
  // Unloading and loading again means the path has to come back from the preference file that
  // confirming the dialog wrote.
  host.Unload();
  std::string error;
  ASSERT_TRUE(host.Load(VQ_PLUGIN_LIBRARY, &error)) << error;
  perform(vq_action::preferences);
  // The dialog shows the stored path without the test calling any read routine, so loading must
  // have read it.
  EXPECT_EQ(host.dialogs().Panel()->GetText(0x7D208), "/opt/VelmorantPro");
  // Closes the dialog before TearDown unloads the plug-in.
  host.dialogs().Cancel();
}

}  // namespace
}  // namespace vq::test
