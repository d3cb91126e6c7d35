#pragma once
// The host link of a host-mode document window: the server on the job's port,
// the exchange when the plug-in connects, and the result when the window closes.
// One per document made for the host, owned by that document: it ends with the
// window, and so does an exchange still running.
//
// The exchange moves on as messages arrive, from the window's event loop, and
// never waits: the user types on while a slow peer takes its time. While a modal
// box runs a loop of its own, the link does not look at its sockets; what came
// meanwhile is read once the box is gone.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/evtloopsrc.h>
#include <wx/timer.h>

#include "app/core/hostlink/host_link_document.h"
#include "app/core/hostlink/host_link_exchange.h"
#include "app/core/hostlink/host_link_result.h"
#include "app/core/hostlink/host_link_server.h"
#include "core/model/ceqn_color_table.h"

class CVelmorantDocument;
class wxDocument;

// What the close of a window did with its host job.
enum class host_close {
  no_link,    // no job is open: the window closes as any other
  answered,   // the job has its result
  sending,    // the result is on its way: the window is out of sight, the document stays until it is through
  kept_open,  // the result did not reach the host: the window stays, the user was told
};

class CChildFrameInDesign : public host_link_document {
 public:
  explicit CChildFrameInDesign(CVelmorantDocument& doc);
  ~CChildFrameInDesign() override;
  CChildFrameInDesign(const CChildFrameInDesign&) = delete;
  CChildFrameInDesign& operator=(const CChildFrameInDesign&) = delete;

  bool StartHostLinkServer(std::int32_t port);
  // A connection waits on the port: a job's exchange starts (one per window).
  void OnHostSocketEvent();
  // At the window's close: asks whether to keep a change and starts sending the
  // result, which goes on from the event loop; the document closes once it is through.
  host_close CloseHostLink();
  // The result is still on its way.
  bool sending() const { return result_ && result_->running(); }
  // Sends the rest of the result at once, waiting on the connection (a quit that cannot wait).
  void FinishResultNow();
  void SetNoPrompt() { no_prompt_ = true; }
  // The bounds of the exchanges this window starts from now on (a test of a slow
  // peer on a loaded machine lengthens the wait for a message).
  void SetExchangeLimits(const exchange_limits& limits) { limits_ = limits; }
  bool connected() const { return connection_.is_open(); }
  bool listening() const { return server_.is_listening(); }
  // Whether the job's request is still being read.
  bool in_exchange() const { return exchange_ && exchange_->running(); }
  const std::vector<host_swatch>& swatches() const { return swatches_; }
  // The job's swatches as the colour bar lists them (below the document's colours,
  // locked); null when the host sent none.
  ceqn_color_table* swatch_table() { return swatch_table_.get_count() != 0 ? &swatch_table_ : nullptr; }

  // host_link_document
  std::int32_t count_host_title(const std::string& name) override;
  void set_title(const std::string& title) override;
  bool load_native_text(const std::string& native) override;
  void set_host_swatches(const std::vector<host_swatch>& swatches) override;
  ceqn_editor& editor() override;
  void refresh() override;
  void host_update() override;
  void show_message(const std::string& text) override;
  void close_window() override;

 private:
  // Calls back when a socket can be read.
  class socket_watch : public wxEventLoopSourceHandler {
   public:
    explicit socket_watch(std::function<void()> on_read) : on_read_(std::move(on_read)) {}
    socket_watch(std::function<void()> on_read, std::function<void()> on_write)
        : on_read_(std::move(on_read)), on_write_(std::move(on_write)) {}
    void OnReadWaiting() override { on_read_(); }
    void OnWriteWaiting() override {
      if (on_write_) on_write_();
    }
    void OnExceptionWaiting() override {}

   private:
    std::function<void()> on_read_, on_write_;
  };

  void on_connection_readable();
  void on_connection_writable();
  void on_timer();
  // The result moved on (or ended): the sockets and the timer follow it.
  void after_result_step();
  // The result is through: the document closes, or, when the equation did not
  // reach the host, its window comes back with the news.
  void result_ended();
  // The deadline the timer waits for: the exchange's or the result's.
  bool waiting() const { return in_exchange() || sending(); }
  std::chrono::steady_clock::time_point deadline() const;
  // The exchange moved on (or ended): the timer follows its deadline.
  void after_step();
  // A modal box's loop is running: the sockets wait until it ends.
  bool hold_while_modal();
  void watch_sockets(bool watch);
  void arm_timer();
  // Runs `call` later from the event loop, unless this link has ended by then.
  void post(std::function<void()> call);

  CVelmorantDocument& doc_;
  host_link_server server_;
  host_link_connection connection_;
  std::unique_ptr<host_link_exchange> exchange_;
  std::unique_ptr<host_link_result> result_;
  bool answered_ = false;
  socket_watch listen_watch_, read_watch_;
  std::unique_ptr<wxEventLoopSource> listen_source_, read_source_;
  wxTimer timer_;
  bool held_ = false;
  std::chrono::steady_clock::time_point held_since_{};
  std::string failure_text_;
  std::vector<host_swatch> swatches_;
  ceqn_color_table swatch_table_;
  bool no_prompt_ = false;
  exchange_limits limits_ = exchange_limits_from_environment();
  // Posted calls check it: they run only while this link lives.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

// The host link of a document; null for a document not made for the host.
CChildFrameInDesign* host_link_of(const wxDocument* doc);
// A new host document listens on the port (the hand-over of a port, or the first one).
bool start_host_link(wxDocument* doc, std::int32_t port);
// The window of a host document closes: prompt and result. A job that did not get
// its result keeps its window (and link) open.
host_close close_host_link(CVelmorantDocument& doc);
// Whether a closed host window is still sending its result.
bool host_results_pending();
// Sends what is left of every result at once (a quit that cannot wait).
void finish_host_results_now();
// The Update command of host mode: the window closes and keeps its change.
void host_link_update(CVelmorantDocument& doc);
// The numbers of host document names (1 for a name's first use, then 2, 3, ...).
std::int32_t CountHostTitle(const std::string& name);
void reset_host_titles();
