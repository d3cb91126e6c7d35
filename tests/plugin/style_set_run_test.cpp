// A style set applied to several equations at once: one job per equation, and
// one summary of the run once its last job has ended. Each job asks for the
// style set chosen when it started.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "plugin/VQIDs.h"
#include "tests/plugin/plugin_fixture.h"

namespace vq::test {
namespace {

class StyleSetRunTest : public PluginTest {
 protected:
  std::string summary(int total, int started, int sent, int closed) {
    return translate("0x7D200kStrStyleSetMsg1Key") + " " + std::to_string(total) + "\n" +
           translate("0x7D200kStrStyleSetMsg2Key") + " " + std::to_string(started) + "\n" +
           translate("0x7D200kStrStyleSetMsg3Key") + " " + std::to_string(sent) + "\n" +
           translate("0x7D200kStrStyleSetMsg4Key") + " " + std::to_string(closed);
  }
};

// The editor restyles nothing: it takes the request and closes without a change.
// `after` is a flag it waits for before it takes the payload.
void take_request_and_close(editor_peer& p, const std::atomic<bool>* after, std::atomic<bool>& done) {
  answer_handshake(p);
  p.expect("VQ_R_USE_STYLESET");
  p.send("OK");
  const std::string expected = "..sSet_Default..VQ_R_APPLY_STYLESET";
  std::string name_and_request;
  while (name_and_request.size() < expected.size()) {
    const std::string got = p.receive();
    if (got.empty()) break;
    name_and_request += got;
  }
  if (name_and_request != expected) p.failures.push_back("got " + name_and_request);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(k_peer_hang_guard_ms);
  while (after != nullptr && !*after && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  p.send("OK");
  const std::string length = p.receive();
  p.send("OK");
  p.receive_exact(std::stoul(length.empty() ? "0" : length));
  p.send("VQ_R_CLOSE");
  p.expect("VQ_R_DISCONNECT");
  done = true;
}

TEST_F(StyleSetRunTest, ARunOfSeveralEquationsEndsWithOneSummary) {
  set_editor_path(write_file("programs/VelmorantPro", "#!/bin/sh\n"));
  MemoryDocument* doc = open_document("Report.indd");
  place_equation(doc, "a.eps");
  place_equation(doc, "b.eps");
  // One editor per job; the second takes its payload once the first has closed.
  std::vector<std::unique_ptr<scripted_editor>> editors;
  std::atomic<bool> done[2] = {false, false};
  host.shell().hook = [&](const std::string&, const std::string& parameters) {
    const std::size_t n = editors.size();
    if (n >= 2) return 2;
    auto e = std::make_unique<scripted_editor>();
    if (!e->listen(port_of_parameters(parameters))) return 2;
    const std::atomic<bool>* after = n == 0 ? nullptr : &done[0];
    e->start([after, &done, n](editor_peer& p) { take_request_and_close(p, after, done[n]); });
    editors.push_back(std::move(e));
    return 42;
  };
  perform(vq_action::apply_style_set_dialog);
  ASSERT_EQ(host.dialogs().Confirm(), 0u);  // nothing selected: the page, the default setting
  ASSERT_TRUE(run_jobs());
  ASSERT_EQ(editors.size(), 2u);
  for (auto& e : editors) {
    EXPECT_TRUE(e->join());
    EXPECT_EQ(e->failures(), std::vector<std::string>{});
  }
  // Once both have ended: two equations, two started, two requests sent, two closed.
  EXPECT_EQ(alerts(), std::vector<std::string>{summary(2, 2, 2, 2)});
}

// Takes a style-set request, records the style set and the payload, and closes
// without a change: the equation "CCC" at once, the others once it is closed.
void record_style_set_and_close(editor_peer& p, std::string& request, std::atomic<bool>& ccc_closed) {
  answer_handshake(p);
  request = p.receive();
  p.send("OK");
  // The name and the apply request come back to back: one read or two.
  while (request.find("VQ_R_APPLY_STYLESET") == std::string::npos) {
    const std::string got = p.receive();
    if (got.empty()) break;
    request += got;
  }
  p.send("OK");
  const std::string length = p.receive();
  p.send("OK");
  const std::string payload = p.receive_exact(std::stoul(length.empty() ? "0" : length));
  request += ":" + payload;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(k_peer_hang_guard_ms);
  while (payload != "CCC" && !ccc_closed && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  p.send("VQ_R_CLOSE");
  p.expect("VQ_R_DISCONNECT");
  if (payload == "CCC") ccc_closed = true;
}

TEST_F(StyleSetRunTest, AnApplyWhileARunWaitsChangesNeitherItsStyleSetNorItsSummary) {
  set_editor_path(write_file("programs/VelmorantPro", "#!/bin/sh\n"));
  MemoryDocument* doc = open_document("Report.indd");
  place_equation(doc, "a.eps", {.data = "AAA"});
  place_equation(doc, "b.eps", {.data = "BBB"});
  const UID other_page = doc->AddPage(doc->Spreads()[0]);
  const UID c = doc->AddGraphicFrame(other_page, write_file("work/Report.eqdb/c.eps", make_eps({.data = "CCC"})));
  std::vector<std::unique_ptr<scripted_editor>> editors;
  std::vector<std::string> requests(3);
  std::atomic<bool> ccc_closed{false};
  host.shell().hook = [&](const std::string&, const std::string& parameters) {
    const std::size_t n = editors.size();
    if (n >= requests.size()) return 2;
    auto e = std::make_unique<scripted_editor>();
    if (!e->listen(port_of_parameters(parameters))) return 2;
    e->start([&requests, &ccc_closed, n](editor_peer& p) { record_style_set_and_close(p, requests[n], ccc_closed); });
    editors.push_back(std::move(e));
    return 42;
  };
  // A run on the page with force on; before its jobs send anything, the factory
  // setting from the menu for the equation on the other page.
  perform(vq_action::apply_style_set_dialog);
  host.dialogs().Switch(0x7D231, true);
  ASSERT_EQ(host.dialogs().Confirm(), 0u);
  host.selection().SelectItems({UIDRef(doc, c)});
  host.RebuildDynamicMenus();
  perform(0x7D233);
  ASSERT_TRUE(run_jobs());
  ASSERT_EQ(editors.size(), 3u);
  for (auto& e : editors) {
    EXPECT_TRUE(e->join());
    EXPECT_EQ(e->failures(), std::vector<std::string>{});
  }
  std::sort(requests.begin(), requests.end());
  EXPECT_EQ(requests, (std::vector<std::string>{"VQ_R_FORCE_USE_STYLESET..sSet_Default..VQ_R_APPLY_STYLESET:AAA",
                                                "VQ_R_FORCE_USE_STYLESET..sSet_Default..VQ_R_APPLY_STYLESET:BBB",
                                                "VQ_R_FORCE_USE_STYLESET..sSet_Factory..VQ_R_APPLY_STYLESET:CCC"}));
  // The single apply, closed first, is not part of the run.
  EXPECT_EQ(alerts(), std::vector<std::string>{summary(2, 2, 2, 2)});
}

}  // namespace
}  // namespace vq::test
