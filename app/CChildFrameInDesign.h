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

class CVelmorantDocument;
class wxDocument;

class CChildFrameInDesign : public wxEventLoopSourceHandler, public host_link_document {
 public:
  explicit CChildFrameInDesign(CVelmorantDocument& doc) : doc_(doc) {}
  ~CChildFrameInDesign() override;

  bool StartHostLinkServer(std::int32_t port);
  // The plug-in connected: the whole request runs now.
  void OnHostSocketEvent();
  // At the window's close: sends the result; false when no connection is open.
  bool CloseHostLink();
  void SetNoPrompt() { no_prompt_ = true; }
  bool connected() const { return connection_.is_open(); }
  const std::vector<host_swatch>& swatches() const { return swatches_; }

  // wxEventLoopSourceHandler
  void OnReadWaiting() override { OnHostSocketEvent(); }
  void OnWriteWaiting() override {}
  void OnExceptionWaiting() override {}

  // host_link_document
  std::int32_t count_host_title(const std::string& name) override;
  void set_title(const std::string& title) override;
  bool load_native_text(const std::string& native) override;
  void set_host_swatches(const std::vector<host_swatch>& swatches) override { swatches_ = swatches; }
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
  bool no_prompt_ = false;
};

// The host link of a document; null for a document not made for the host.
CChildFrameInDesign* host_link_of(const wxDocument* doc);
// A new host document listens on the port (the hand-over of a port, or the first one).
bool start_host_link(wxDocument* doc, std::int32_t port);
// The window of a host document closes: prompt and result; false when it has no link.
bool close_host_link(CVelmorantDocument& doc);
// The Update command of host mode: the window closes and keeps its change.
void host_link_update(CVelmorantDocument& doc);
// The numbers of host document names (1 for a name's first use, then 2, 3, ...).
std::int32_t CountHostTitle(const std::string& name);
void reset_host_titles();
