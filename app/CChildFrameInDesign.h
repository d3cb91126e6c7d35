#pragma once
// The host link of a host-mode document window: the server on the job's port,
// the exchange when the plug-in connects (run from the window's event loop),
// and the result when the window closes. One per document made for the host.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <wx/evtloopsrc.h>

#include "app/core/hostlink/host_link_document.h"
#include "app/core/hostlink/host_link_server.h"
#include "core/model/ceqn_color_table.h"

class CVelmorantDocument;
class wxDocument;

// What the close of a window did with its host job.
enum class host_close {
  no_link,    // no job is open: the window closes as any other
  answered,   // the job has its result
  kept_open,  // the result did not reach the host: the window stays, the user was told
};

class CChildFrameInDesign : public wxEventLoopSourceHandler, public host_link_document {
 public:
  explicit CChildFrameInDesign(CVelmorantDocument& doc) : doc_(doc) {}
  ~CChildFrameInDesign() override;

  bool StartHostLinkServer(std::int32_t port);
  // The plug-in connected: the whole request runs now.
  void OnHostSocketEvent();
  // At the window's close: asks whether to keep a change and sends the result.
  host_close CloseHostLink();
  void SetNoPrompt() { no_prompt_ = true; }
  bool connected() const { return connection_.is_open(); }
  const std::vector<host_swatch>& swatches() const { return swatches_; }
  // The job's swatches as the colour bar lists them (below the document's colours,
  // locked); null when the host sent none.
  ceqn_color_table* swatch_table() { return swatch_table_.get_count() != 0 ? &swatch_table_ : nullptr; }

  // wxEventLoopSourceHandler
  void OnReadWaiting() override { OnHostSocketEvent(); }
  void OnWriteWaiting() override {}
  void OnExceptionWaiting() override {}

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
  CVelmorantDocument& doc_;
  host_link_server server_;
  host_link_connection connection_;
  std::unique_ptr<wxEventLoopSource> source_;
  std::vector<host_swatch> swatches_;
  ceqn_color_table swatch_table_;
  bool no_prompt_ = false;
};

// The host link of a document; null for a document not made for the host.
CChildFrameInDesign* host_link_of(const wxDocument* doc);
// A new host document listens on the port (the hand-over of a port, or the first one).
bool start_host_link(wxDocument* doc, std::int32_t port);
// The window of a host document closes: prompt and result. A job that did not get
// its result keeps its window (and link) open.
host_close close_host_link(CVelmorantDocument& doc);
// The Update command of host mode: the window closes and keeps its change.
void host_link_update(CVelmorantDocument& doc);
// The numbers of host document names (1 for a name's first use, then 2, 3, ...).
std::int32_t CountHostTitle(const std::string& name);
void reset_host_titles();
