// A style set applied to several equations at once: one job per equation, and
// one summary of the run once the last started job has sent its request.
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "plugin/VQIDs.h"
#include "tests/plugin/plugin_fixture.h"

namespace vq::test {
namespace {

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
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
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

TEST_F(PluginTest, ARunOfSeveralEquationsEndsWithOneSummary) {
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
  ASSERT_TRUE(run_jobs(std::chrono::seconds(40)));
  ASSERT_EQ(editors.size(), 2u);
  for (auto& e : editors) {
    EXPECT_TRUE(e->join());
    EXPECT_EQ(e->failures(), std::vector<std::string>{});
  }
  // At the last request: two equations, two started, two requests sent, one closed so far.
  EXPECT_EQ(alerts(), std::vector<std::string>{translate("0x7D200kStrStyleSetMsg1Key") + " 2\n" +
                                               translate("0x7D200kStrStyleSetMsg2Key") + " 2\n" +
                                               translate("0x7D200kStrStyleSetMsg3Key") + " 2\n" +
                                               translate("0x7D200kStrStyleSetMsg4Key") + " 1"});
}

}  // namespace
}  // namespace vq::test
