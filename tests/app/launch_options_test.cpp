#include "app/launch_options.h"

#include <gtest/gtest.h>

namespace {

launch_options parse(std::initializer_list<std::string> args) {
  const std::vector<std::string> v(args);
  return parse_launch_options(v);
}

struct host_case {
  std::vector<std::string> args;
  bool host;
  std::int32_t port;
  bool error;
};

TEST(LaunchOptions, HostSwitchTakesTheDigitsAfterTheColon) {
  const host_case cases[] = {
      {{"-Indesign:10030"}, true, 10030, false},
      {{"eq.vqf", "-Indesign:10025"}, true, 10025, false},  // not at the start
      {{"-Indesign:1"}, true, 1, false},
      {{"-Indesign:65535"}, true, 65535, false},
      {{"-Indesign"}, false, 0, true},  // no port: never read past the switch
      {{"-Indesign:"}, false, 0, true},
      {{"-Indesign:0"}, false, 0, true},
      {{"-Indesign:65536"}, false, 0, true},
      {{"-Indesign:99999999999999"}, false, 0, true},
      {{"-Indesign:12a"}, false, 0, true},
      {{"-Indesign=10030"}, false, 0, true},
      {{"eq.vqf"}, false, 0, false},
  };
  for (const host_case& c : cases) {
    const launch_options o = parse_launch_options(c.args);
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(o.host_mode, c.host);
    EXPECT_EQ(o.host_port, c.port);
    EXPECT_EQ(!o.error.empty(), c.error);
  }
}

TEST(LaunchOptions, SwitchesAndFiles) {
  const launch_options o = parse({"/home/u/a.vqf", "-Embedding", "/reg", "b c.vqf"});
  EXPECT_TRUE(o.embedding);
  EXPECT_TRUE(o.ole_launch());
  EXPECT_TRUE(o.register_only);
  EXPECT_EQ(o.files, (std::vector<std::string>{"/home/u/a.vqf", "b c.vqf"}));
  // A path that merely starts with "/reg" is a file, not the switch.
  const launch_options p = parse({"/registry/eq.vqf", "/Automation"});
  EXPECT_FALSE(p.register_only);
  EXPECT_TRUE(p.automation);
  EXPECT_EQ(p.files.size(), 1u);
  // Host mode is never an OLE launch.
  EXPECT_FALSE(parse({"-Indesign:10030", "-Embedding"}).ole_launch());
}

TEST(LaunchOptions, HostSwitchRoundTrip) {
  EXPECT_EQ(parse({host_switch(10124)}).host_port, 10124);
}

}  // namespace

namespace {

TEST(LaunchOptions, HandoverMessagesRoundTrip) {
  EXPECT_TRUE(parse({"/dde", "a.vqf"}).shell_open);
  handover port;
  port.host_port = 10030;
  EXPECT_EQ(write_handover(port), "PORT 10030\n");
  EXPECT_EQ(read_handover(write_handover(port)).host_port, 10030);
  handover files;
  files.files = {"/home/u/a b.vqf", "c.vqf"};
  EXPECT_EQ(read_handover(write_handover(files)).files, files.files);
  // Hostile or broken messages read as nothing.
  for (const char* bad : {"PORT 0\n", "PORT 70000\n", "PORT 99999999999\n", "PORT x\n", "HELLO\n", ""}) {
    const handover h = read_handover(bad);
    EXPECT_EQ(h.host_port, 0) << bad;
    EXPECT_TRUE(h.files.empty()) << bad;
  }
}

}  // namespace

#include "app/core/settings/app_settings.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "platform/profile_store.h"

namespace {

// Start-up records the mode every part reads and loads the settings of the mode's profile.
TEST(LaunchOptions, StartUpRecordsTheModeAndLoadsItsProfile) {
  // One value that only the host-mode profile holds, read by the loader.
  select_profile_for_mode(true);
  ASSERT_TRUE(vq::platform::get_profile().write_int("ImpExpOptions", "CompactFormat", 0));
  ASSERT_TRUE(vq::platform::get_profile().write_int("VQSetting", "PaletteViewType", 0));
  ASSERT_TRUE(vq::platform::get_profile().write_int("VQSetting", "PaletteIconList2", 300));
  struct row {
    std::vector<std::string> args;
    bool host, ole;
    std::int32_t port;
    bool compact;
  };
  const row rows[] = {
      {{"-Indesign:10030"}, true, false, 10030, false},
      {{"-Indesign:10031", "-Embedding"}, true, false, 10031, false},  // host mode is never an OLE launch
      {{"-Embedding"}, false, true, 0, true},
      {{"/Automation"}, false, true, 0, true},
      {{"eq.vqf"}, false, false, 0, true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.args.front());
    reset_run_state();
    reset_user_settings();
    ceqn_export_mgr::set_compact_format(false);
    start_process_state(parse_launch_options(r.args));
    EXPECT_EQ(is_host_mode(), r.host);
    EXPECT_EQ(get_host_port(), r.port);
    EXPECT_EQ(is_ole_launch(), r.ole);
    EXPECT_EQ(is_embedding_launch(), r.ole);
    EXPECT_EQ(ceqn_export_mgr::compact_format(), r.compact);
    // The host profile's palettes are in zoom mode: 300 % became 200 % there.
    EXPECT_EQ(get_user_settings().PaletteIconList2, r.host ? 200 : 100);
  }
  reset_run_state();
  reset_user_settings();
  ceqn_export_mgr::reset_options();
  vq::platform::reset_profile();
}

}  // namespace
