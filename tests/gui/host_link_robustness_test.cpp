// What peers on the host link can do to the editor's windows: connections that
// break while a message box is up, and a peer that takes its time, while the
// user works in other windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <wx/evtloop.h>
#include <wx/timer.h>

#include "app/CChildFrameInDesign.h"
#include "app/CMainFrame.h"
#include "app/CVelmorantDocument.h"
#include "app/CChildFrame.h"
#include "app/CVelmorantView.h"
#include "app/core/hostlink/host_link_tokens.h"
#include "core/armour/armoured_text.h"
#include "core/armour/eps_data_block.h"
#include "editor/ceqn_editor.h"
#include "tests/gui/gui_app.h"
#include "tests/gui/host_jobs.h"
#include "tests/support/host_link_peer.h"

namespace vq::test {
namespace {

// Message boxes that stay up a while, as the user reads them: each runs a loop of
// its own, as a real box does, in which the window's events go on.
class lingering_boxes : public vq::platform::recording_notifier {
 public:
  void show_ok(std::string_view text, vq::platform::message_style style) override {
    recording_notifier::show_ok(text, style);
    ++up;
    most_up = std::max(most_up, up);
    wxGUIEventLoop loop;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.Exit(); });
    timer.StartOnce(400);
    loop.Run();
    --up;
  }
  int up = 0, most_up = 0;
};

bool is_open(const wxDocument* doc) {
  for (const wxDocument* d : wxDocManager::GetDocumentManager()->GetDocumentsVector()) {
    if (d == doc) return true;
  }
  return false;
}

// A slow peer's test must not depend on how fast a loaded machine types: the
// window waits minutes for each message, where a peer gets seconds.
void lengthen_waits(const wxDocument* doc) {
  exchange_limits slow;
  slow.wait = std::chrono::minutes(2);
  slow.total_time = std::chrono::minutes(5);
  host_link_of(doc)->SetExchangeLimits(slow);
}

// The slow peer keeps silent until the user's keys are in; a minute at most.
void wait_for_keys(const std::atomic<bool>& typed) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!typed && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// The native text an EPS carries.
std::string native_of_eps(const std::string& eps) {
  std::string digits, native;
  if (!extract_eps_native_data(eps, digits) || !unarmour_native_text(digits, native)) return {};
  return native;
}

TEST(HostLinkRobustness, TwoConnectionsDroppedOnAWaitingWindowCloseItAloneWithOneMessage) {
  close_all_documents();
  // Another host window, with an equation its user typed.
  const int other_port = free_loopback_port();
  auto* other = static_cast<CVelmorantDocument*>(frame().OnHostNewLink(other_port));
  ASSERT_NE(other, nullptr);
  new_equation_job job(other_port, "Other.indd");
  ASSERT_TRUE(pump_until([&] { return job.asked(); }));
  pump();
  ASSERT_TRUE(focus_view(other->first_view()));
  type_text("xy");
  ASSERT_NE(document_content(other).find("\\C(xy)"), std::string::npos) << document_content(other);

  // A window still waiting for its job: two connections come and go at once.
  const int port = free_loopback_port();
  wxDocument* waiting = frame().OnHostNewLink(port);
  ASSERT_NE(waiting, nullptr);
  {
    const scoped_notes boxes(std::make_unique<lingering_boxes>());
    {
      host_link_peer first(port), second(port);
    }
    EXPECT_TRUE(pump_until([&] { return !is_open(waiting); }));
    pump(std::chrono::milliseconds(300));
    const auto& shown = static_cast<lingering_boxes&>(notes());
    ASSERT_EQ(shown.entries().size(), 1u);
    EXPECT_EQ(shown.entries()[0].text, std::string(host_link::not_understood));
    EXPECT_EQ(shown.most_up, 1);
  }

  // The other window and its equation live on, and its job gets the equation back.
  ASSERT_TRUE(is_open(other));
  EXPECT_NE(document_content(other).find("\\C(xy)"), std::string::npos);
  host_link_update(*other);
  EXPECT_TRUE(pump_until([&] { return !is_open(other); }));
  EXPECT_EQ(job.result(), "VQ_R_SAVE_AND_CLOSE");
  EXPECT_NE(native_of_eps(job.eps()).find("\\C(xy)"), std::string::npos);
}

// A box that stays up, running a loop of its own, until `until` holds (a minute at
// most, so that a broken test cannot hang); `on_up` runs as it comes up.
class box_up_until : public vq::platform::recording_notifier {
 public:
  void show_ok(std::string_view text, vq::platform::message_style style) override {
    recording_notifier::show_ok(text, style);
    if (on_up) on_up();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    wxGUIEventLoop loop;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      if (until() || std::chrono::steady_clock::now() >= deadline) loop.Exit();
    });
    timer.Start(20);
    loop.Run();
    ended_by_until = until();
  }
  std::function<void()> on_up;
  std::function<bool()> until = [] { return false; };
  bool ended_by_until = false;
};

// The box of a refused connection stays up while the user reads it: another window's
// job, whose request comes meanwhile, is answered without waiting for the box.
TEST(HostLinkRobustness, TheBoxOfOneConnectionDoesNotHoldTheOthersJobs) {
  close_all_documents();
  const int other_port = free_loopback_port();
  auto* other = static_cast<CVelmorantDocument*>(frame().OnHostNewLink(other_port));
  ASSERT_NE(other, nullptr);
  const int port = free_loopback_port();
  wxDocument* refused = frame().OnHostNewLink(port);
  ASSERT_NE(refused, nullptr);
  std::unique_ptr<new_equation_job> job;
  auto box = std::make_unique<box_up_until>();
  box_up_until& shown = *box;
  shown.on_up = [&] { job = std::make_unique<new_equation_job>(other_port, "Busy.indd"); };
  shown.until = [&] { return job && job->asked() && !job->failed(); };
  {
    const scoped_notes boxes(std::move(box));
    {
      host_link_peer first(port), second(port);
    }
    ASSERT_TRUE(pump_until([&] { return !is_open(refused); }, std::chrono::minutes(2)));
    ASSERT_EQ(shown.entries().size(), 1u);
    EXPECT_EQ(shown.entries()[0].text, std::string(host_link::not_understood));
    EXPECT_TRUE(shown.ended_by_until);  // the job was through its greeting while the box was up
  }
  ASSERT_NE(job, nullptr);
  EXPECT_FALSE(job->failed());
  ASSERT_TRUE(pump_until([&] { return other->GetTitle().StartsWith("From InDesign: Busy.indd"); }));
  // The title comes with the document's name; the request itself is read after it.
  ASSERT_TRUE(pump_until([&] { return host_link_of(other) && !host_link_of(other)->in_exchange(); }));
  // Nothing was typed into it: its update closes it unchanged.
  host_link_update(*other);
  EXPECT_TRUE(pump_until([&] { return !is_open(other); }));
  EXPECT_EQ(job->result(), "VQ_R_CLOSE");
}

TEST(HostLinkRobustness, KeysTypedWhileAPeerTakesItsTimeReachTheEquation) {
  close_all_documents();
  const int port = free_loopback_port();
  auto* doc = static_cast<CVelmorantDocument*>(frame().OnHostNewLink(port));
  ASSERT_NE(doc, nullptr);
  lengthen_waits(doc);
  std::atomic<bool> identified{false}, typed{false}, kept_waiting{false}, asked{false};
  std::string result;
  std::thread job([&] {
    host_link_peer peer(port);
    peer.ask("VQ_Q_IdCc2018");
    identified = true;
    // A slow peer: each message within the window's wait, but it comes only once
    // the user's keys are in (or after a minute, if they never come).
    wait_for_keys(typed);
    kept_waiting = !typed;
    peer.ask("VQ_I_DOCNAME");
    peer.ask("Slow.indd");
    peer.send("VQ_R_NEW_EQUATION");
    asked = true;
    result = peer.receive(60000);
    peer.send("VQ_R_DISCONNECT");
  });
  ASSERT_TRUE(pump_until([&] { return identified.load(); }));
  ASSERT_NE(host_link_of(doc), nullptr);
  // The user types into the window meanwhile.
  ASSERT_TRUE(focus_view(doc->first_view()));
  type_text("abc");
  EXPECT_TRUE(pump_until([&] { return document_content(doc).find("\\C(abc)") != std::string::npos; }))
      << document_content(doc);
  typed = true;
  EXPECT_TRUE(pump_until([&] { return asked.load(); }));
  pump();
  EXPECT_FALSE(kept_waiting.load());  // the keys were in while the peer was still silent
  EXPECT_EQ(doc->GetTitle(), "From InDesign: Slow.indd-1");
  EXPECT_NE(document_content(doc).find("\\C(abc)"), std::string::npos);
  // The window closes without keeping the change: the job hears so.
  doc->editor().modified = 0;
  doc->Modify(false);
  EXPECT_TRUE(doc->first_view()->child_frame()->Close());
  EXPECT_TRUE(pump_until([&] { return !is_open(doc); }));
  job.join();
  EXPECT_EQ(result, "VQ_R_CLOSE");
}

TEST(HostLinkRobustness, KeysTypedIntoAnotherWindowWhileAResultWaitsOnASlowPeerReachIt) {
  close_all_documents();
  // Another host window, open for its user.
  const int other_port = free_loopback_port();
  auto* other = static_cast<CVelmorantDocument*>(frame().OnHostNewLink(other_port));
  ASSERT_NE(other, nullptr);
  new_equation_job other_job(other_port, "Other.indd");
  ASSERT_TRUE(pump_until([&] { return other_job.asked(); }));

  // A window whose job's peer takes its time over the result.
  const int port = free_loopback_port();
  auto* doc = static_cast<CVelmorantDocument*>(frame().OnHostNewLink(port));
  ASSERT_NE(doc, nullptr);
  lengthen_waits(doc);
  std::atomic<bool> asked{false}, noticed{false}, typed{false}, kept_waiting{false};
  std::string notice, eps;
  std::thread job([&] {
    host_link_peer peer(port);
    peer.ask("VQ_Q_IdCc2018");
    peer.ask("VQ_I_DOCNAME");
    peer.ask("Slow.indd");
    peer.send("VQ_R_NEW_EQUATION");
    asked = true;
    notice = peer.receive(60000);
    noticed = true;
    // Each answer within the window's wait, but the first comes only once the
    // user's keys are in (or after a minute, if they never come).
    wait_for_keys(typed);
    kept_waiting = !typed;
    if (peer.ask("OK") == "VQ_R_EPS") {
      const std::string length = peer.ask("OK");
      peer.send("OK");
      eps = peer.receive_all(static_cast<std::size_t>(std::atol(length.c_str())));
      peer.send("OK");
    }
    peer.send("VQ_R_DISCONNECT");
  });
  ASSERT_TRUE(pump_until([&] { return asked.load(); }));
  pump();
  ASSERT_TRUE(focus_view(doc->first_view()));
  type_text("ab");
  // Update: the window leaves at once; its document waits for the host.
  host_link_update(*doc);
  ASSERT_TRUE(pump_until([&] { return noticed.load(); }));
  ASSERT_TRUE(is_open(doc));
  EXPECT_EQ(frame().notebook()->GetPageIndex(doc->first_view()->child_frame()), wxNOT_FOUND);

  // Meanwhile the user types into the other window.
  ASSERT_TRUE(focus_view(other->first_view()));
  type_text("xy");
  EXPECT_TRUE(pump_until([&] { return document_content(other).find("\\C(xy)") != std::string::npos; }))
      << document_content(other);
  typed = true;
  EXPECT_TRUE(pump_until([&] { return !is_open(doc); }));
  job.join();
  EXPECT_FALSE(kept_waiting.load());  // the keys were in while the peer was still silent
  EXPECT_EQ(notice, "VQ_R_SAVE_AND_CLOSE");
  EXPECT_NE(native_of_eps(eps).find("\\C(ab)"), std::string::npos);

  // The other window's job gets its own equation back.
  host_link_update(*other);
  EXPECT_TRUE(pump_until([&] { return !is_open(other); }));
  EXPECT_EQ(other_job.result(), "VQ_R_SAVE_AND_CLOSE");
  EXPECT_NE(native_of_eps(other_job.eps()).find("\\C(xy)"), std::string::npos);
}

}  // namespace
}  // namespace vq::test
