#include "app/CChildFrameInDesign.h"

#include <map>

#include <wx/app.h>
#include <wx/evtloop.h>

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/core/hostlink/host_link_exchange.h"
#include "app/window_accessors.h"
#include "core/model/ceqn_color_math.h"
#include "editor/ceqn_editor.h"
#include "platform/notifier.h"

namespace {

constexpr const char* k_result_not_delivered =
    "The equation could not be sent back to InDesign.\n\nThe window stays open: use Save a Copy to keep "
    "your change in a file.";

std::map<const wxDocument*, std::unique_ptr<CChildFrameInDesign>>& links() {
  static std::map<const wxDocument*, std::unique_ptr<CChildFrameInDesign>> m;
  return m;
}

std::map<std::string, std::int32_t>& titles() {
  static std::map<std::string, std::int32_t> m;
  return m;
}

void close_document_window(CVelmorantDocument& doc) {
  if (CVelmorantView* view = doc.first_view()) {
    if (CChildFrame* child = view->child_frame()) child->Close();
  }
}

}  // namespace

std::int32_t CountHostTitle(const std::string& name) { return ++titles()[name]; }

void reset_host_titles() { titles().clear(); }

CChildFrameInDesign::~CChildFrameInDesign() {
  source_.reset();
  // The colour bar must not keep pointing at the swatches of a job that ended.
  if (auto* frame = dynamic_cast<CMainFrame*>(get_main_frame())) frame->DropHostSwatches(&swatch_table_);
}

bool CChildFrameInDesign::StartHostLinkServer(std::int32_t port) {
  int error = 0;
  if (!server_.start(port, &error)) {
    vq::platform::get_notifier().show_ok("Error = " + std::to_string(error), vq::platform::message_style::error);
    return false;
  }
  source_.reset(wxEventLoopBase::AddSourceForFD(server_.fd(), this, wxEVENT_SOURCE_INPUT));
  return source_ != nullptr;
}

void CChildFrameInDesign::OnHostSocketEvent() {
  host_link_connection incoming = server_.accept();
  // One job per window: a second connection is refused at once.
  if (!incoming.is_open() || connection_.is_open()) return;
  connection_ = std::move(incoming);
  run_host_link_exchange(connection_, *this);
}

host_close CChildFrameInDesign::CloseHostLink() {
  if (!connection_.is_open()) return host_close::no_link;
  ceqn_editor& ed = doc_.editor();
  const bool save = host_link_keeps_change(ed.modified != 0, no_prompt_, [] {
    return vq::platform::get_notifier().ask_yes_no(host_link::save_prompt, vq::platform::message_style::question);
  });
  no_prompt_ = false;
  if (send_host_link_result(connection_, save, true, [&](std::string& out) { return write_host_link_eps(ed, out); })) {
    return host_close::answered;
  }
  // The plug-in is gone or did not answer: the edit stays here, with its marks.
  vq::platform::get_notifier().show_ok(k_result_not_delivered, vq::platform::message_style::error);
  return host_close::kept_open;
}

void CChildFrameInDesign::set_host_swatches(const std::vector<host_swatch>& swatches) {
  swatches_ = swatches;
  swatch_table_.clear();
  for (const host_swatch& s : swatches) {
    color_unit_t c = make_color(0, s.name.c_str());
    c.model = color_unit_t::model_rgb;
    c.component[0] = s.red;
    c.component[1] = s.green;
    c.component[2] = s.blue;
    c.tint = 1.0f;
    std::int32_t r = 0, g = 0, b = 0;
    color_to_rgb8(c, r, g, b);
    c.screen = static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16;
    std::int32_t id = 0;
    swatch_table_.add_entry(c, &id);
  }
  auto* frame = dynamic_cast<CMainFrame*>(get_main_frame());
  if (frame == nullptr) return;
  if (get_active_document() == &doc_) frame->SetDocumentColors(&doc_);
  frame->RedrawColorLists();
}

std::int32_t CChildFrameInDesign::count_host_title(const std::string& name) { return CountHostTitle(name); }

void CChildFrameInDesign::set_title(const std::string& title) {
  doc_.set_document_title(wxString::FromUTF8(title));
}

bool CChildFrameInDesign::load_native_text(const std::string& native) {
  const wxString title = doc_.GetTitle();
  if (!doc_.load_native_text(native)) return false;
  doc_.set_document_title(title);
  doc_.OnRefresh();
  return true;
}

ceqn_editor& CChildFrameInDesign::editor() { return doc_.editor(); }

void CChildFrameInDesign::refresh() {
  doc_.sync_modified();
  doc_.OnRefresh();
}

void CChildFrameInDesign::host_update() {
  // The window closes after the exchange has returned (it owns this object).
  CVelmorantDocument* doc = &doc_;
  wxTheApp->CallAfter([doc] { host_link_update(*doc); });
}

void CChildFrameInDesign::show_message(const std::string& text) {
  vq::platform::get_notifier().show_ok(text, vq::platform::message_style::error);
}

void CChildFrameInDesign::close_window() {
  CVelmorantDocument* doc = &doc_;
  wxTheApp->CallAfter([doc] {
    if (host_link_of(doc) != nullptr) close_document_window(*doc);
  });
}

CChildFrameInDesign* host_link_of(const wxDocument* doc) {
  const auto it = links().find(doc);
  return it == links().end() ? nullptr : it->second.get();
}

bool start_host_link(wxDocument* doc, std::int32_t port) {
  auto* velmorant = dynamic_cast<CVelmorantDocument*>(doc);
  if (velmorant == nullptr) return false;
  auto link = std::make_unique<CChildFrameInDesign>(*velmorant);
  if (!link->StartHostLinkServer(port)) return false;
  links()[doc] = std::move(link);
  return true;
}

host_close close_host_link(CVelmorantDocument& doc) {
  const auto it = links().find(&doc);
  if (it == links().end()) return host_close::no_link;
  const host_close result = it->second->CloseHostLink();
  if (result != host_close::kept_open) links().erase(it);
  return result;
}

void host_link_update(CVelmorantDocument& doc) {
  CChildFrameInDesign* link = host_link_of(&doc);
  if (link == nullptr) return;
  link->SetNoPrompt();
  close_document_window(doc);
}
