#include "app/CChildFrameInDesign.h"

#include <algorithm>
#include <map>

#include <wx/app.h>
#include <wx/evtloop.h>

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/window_accessors.h"
#include "core/model/ceqn_color_math.h"
#include "editor/ceqn_editor.h"
#include "platform/notifier.h"
#include "platform/wx/event_loop_nesting.h"

namespace {

constexpr const char* k_result_not_delivered =
    "The equation could not be sent back to InDesign.\n\nThe window stays open: use Save a Copy to keep "
    "your change in a file.";

// How often a link held by a modal box looks whether the box is gone.
constexpr int k_hold_check_ms = 50;

// The boxes raised for host links that are up now, each with the loop depth it was
// raised from (its own loop runs one deeper). A box is about one job: the other
// links go on while it is up.
struct link_box {
  const CChildFrameInDesign* link;
  int depth;
};

std::vector<link_box>& link_boxes() {
  static std::vector<link_box> boxes;
  return boxes;
}

// While it lives, a box of `link` is up.
class link_box_scope {
 public:
  explicit link_box_scope(const CChildFrameInDesign* link) {
    link_boxes().push_back({link, vq::platform::event_loop_depth()});
  }
  ~link_box_scope() { link_boxes().pop_back(); }
  link_box_scope(const link_box_scope&) = delete;
  link_box_scope& operator=(const link_box_scope&) = delete;
};

// An error box of `link`: the other links' jobs go on while it is up.
void show_link_error(const CChildFrameInDesign* link, const std::string& text) {
  const link_box_scope box(link);
  vq::platform::get_notifier().show_ok(text, vq::platform::message_style::error);
}

// Whether every loop between the program's own and the present one is a box of
// another link than `link`.
bool only_boxes_of_other_links(const CChildFrameInDesign* link) {
  const int depth = vq::platform::event_loop_depth();
  for (int level = 2; level <= depth; ++level) {
    const bool other_box = std::any_of(link_boxes().begin(), link_boxes().end(), [&](const link_box& b) {
      return b.link != link && b.depth + 1 == level;
    });
    if (!other_box) return false;
  }
  return true;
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

CChildFrameInDesign::CChildFrameInDesign(CVelmorantDocument& doc)
    : doc_(doc),
      listen_watch_([this] { OnHostSocketEvent(); }),
      read_watch_([this] { on_connection_readable(); }, [this] { on_connection_writable(); }) {
  timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { on_timer(); });
}

CChildFrameInDesign::~CChildFrameInDesign() {
  timer_.Stop();
  watch_sockets(false);
  // The exchange and the result refer to the connection: they go first.
  exchange_.reset();
  result_.reset();
  // The colour bar must not keep pointing at the swatches of a job that ended.
  if (auto* frame = dynamic_cast<CMainFrame*>(get_main_frame())) frame->DropHostSwatches(&swatch_table_);
}

bool CChildFrameInDesign::StartHostLinkServer(std::int32_t port) {
  int error = 0;
  if (!server_.start(port, &error)) {
    vq::platform::get_notifier().show_ok("Error = " + std::to_string(error), vq::platform::message_style::error);
    return false;
  }
  watch_sockets(true);
  return listen_source_ != nullptr;
}

void CChildFrameInDesign::watch_sockets(bool watch) {
  listen_source_.reset();
  read_source_.reset();
  if (!watch) return;
  if (server_.is_listening()) {
    listen_source_.reset(wxEventLoopBase::AddSourceForFD(server_.fd(), &listen_watch_, wxEVENT_SOURCE_INPUT));
  }
  if (in_exchange()) {
    read_source_.reset(wxEventLoopBase::AddSourceForFD(connection_.fd(), &read_watch_, wxEVENT_SOURCE_INPUT));
  } else if (sending()) {
    const int events = wxEVENT_SOURCE_INPUT | (result_->wants_to_write() ? wxEVENT_SOURCE_OUTPUT : 0);
    read_source_.reset(wxEventLoopBase::AddSourceForFD(connection_.fd(), &read_watch_, events));
  }
}

bool CChildFrameInDesign::hold_while_modal() {
  if (!vq::platform::in_nested_event_loop() || only_boxes_of_other_links(this)) return false;
  // The sockets are watched again (and what came read) once the box is gone; the
  // time it stays up does not count against the peer.
  if (!held_) {
    held_ = true;
    held_since_ = std::chrono::steady_clock::now();
    watch_sockets(false);
  }
  timer_.StartOnce(k_hold_check_ms);
  return true;
}

void CChildFrameInDesign::OnHostSocketEvent() {
  if (hold_while_modal()) return;
  host_link_connection incoming = server_.accept();
  // One job per window: a second connection is refused at once.
  if (!incoming.is_open() || connection_.is_open() || exchange_) return;
  connection_ = std::move(incoming);
  exchange_ = std::make_unique<host_link_exchange>(connection_, *this, limits_);
  watch_sockets(true);
  arm_timer();
}

void CChildFrameInDesign::on_connection_readable() {
  if (hold_while_modal()) return;
  if (sending()) {
    result_->on_readable();
    return after_result_step();
  }
  if (!in_exchange()) return;
  exchange_->on_readable();
  after_step();
}

void CChildFrameInDesign::on_connection_writable() {
  if (hold_while_modal() || !sending()) return;
  result_->on_writable();
  after_result_step();
}

std::chrono::steady_clock::time_point CChildFrameInDesign::deadline() const {
  return sending() ? result_->deadline() : exchange_->deadline();
}

void CChildFrameInDesign::on_timer() {
  if (hold_while_modal()) return;
  if (held_) {
    held_ = false;
    const auto paused = std::chrono::steady_clock::now() - held_since_;
    if (exchange_) exchange_->pause_clock(paused);
    if (result_) result_->pause_clock(paused);
    watch_sockets(true);
  }
  if (waiting() && std::chrono::steady_clock::now() >= deadline()) {
    if (sending()) {
      result_->on_timeout();
      return after_result_step();
    }
    exchange_->on_timeout();
    after_step();
    return;
  }
  arm_timer();
}

void CChildFrameInDesign::after_step() {
  if (in_exchange()) return arm_timer();
  // The request was read (or refused): nothing more to read until the result.
  timer_.Stop();
  read_source_.reset();
}

void CChildFrameInDesign::after_result_step() {
  if (sending()) {
    // Bytes waiting for room, or not: the connection is watched for what comes next.
    if (!held_) watch_sockets(true);
    return arm_timer();
  }
  timer_.Stop();
  read_source_.reset();
  result_ended();
}

void CChildFrameInDesign::result_ended() {
  if (!result_) return;
  const bool delivered = result_->delivered();
  result_.reset();
  answered_ = delivered;
  CVelmorantDocument* doc = &doc_;
  // From the event loop: closing the document takes this link away.
  post([this, doc, delivered] {
    if (delivered) {
      close_document_window(*doc);
    } else {
      // The plug-in is gone or did not answer: the edit comes back, with its marks.
      if (auto* frame = dynamic_cast<CMainFrame*>(get_main_frame())) frame->ShowDocumentWindow(*doc);
      show_link_error(this, k_result_not_delivered);
    }
    if (auto* frame = dynamic_cast<CMainFrame*>(get_main_frame())) frame->HostResultEnded(delivered);
  });
}

void CChildFrameInDesign::FinishResultNow() {
  if (!sending()) return;
  timer_.Stop();
  read_source_.reset();
  run_host_link_result(connection_, *result_);
  answered_ = result_->delivered();
  result_.reset();
}

void CChildFrameInDesign::arm_timer() {
  if (!waiting()) return;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline() -
                                                                          std::chrono::steady_clock::now());
  timer_.StartOnce(static_cast<int>(std::clamp<std::int64_t>(left.count() + 1, 1, 60000)));
}

void CChildFrameInDesign::post(std::function<void()> call) {
  wxTheApp->CallAfter([alive = std::weak_ptr<const bool>(alive_), call = std::move(call)] {
    if (!alive.expired()) call();
  });
}

host_close CChildFrameInDesign::CloseHostLink() {
  if (sending()) return host_close::sending;
  if (answered_) return host_close::answered;
  if (!connection_.is_open() || in_exchange()) return host_close::no_link;
  ceqn_editor& ed = doc_.editor();
  const bool save = host_link_keeps_change(ed.modified != 0, no_prompt_, [this] {
    const link_box_scope box(this);
    return vq::platform::get_notifier().ask_yes_no(host_link::save_prompt, vq::platform::message_style::question);
  });
  no_prompt_ = false;
  std::string eps;
  if (save && !write_host_link_eps(ed, eps)) eps.clear();
  if (save && eps.empty()) {
    // Nothing was said to the plug-in: the job goes on waiting, the edit stays here.
    show_link_error(this, k_result_not_delivered);
    return host_close::kept_open;
  }
  // The equation as it stands now goes back; the window leaves the user's sight
  // at once, and the document stays until the plug-in has it.
  result_ = std::make_unique<host_link_result>(connection_, save, true, std::move(eps), limits_);
  if (sending()) {
    watch_sockets(true);
    arm_timer();
    return host_close::sending;
  }
  const bool delivered = result_->delivered();
  result_.reset();
  if (delivered) return host_close::answered;
  show_link_error(this, k_result_not_delivered);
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
  // The window closes after the exchange's step has returned (the link is its own).
  CVelmorantDocument* doc = &doc_;
  post([doc] { host_link_update(*doc); });
}

void CChildFrameInDesign::show_message(const std::string& text) { failure_text_ = text; }

void CChildFrameInDesign::close_window() {
  // The request was refused: the window closes, and no further connection is taken
  // on its port (a second one that failed too would only repeat the message).
  server_.stop();
  watch_sockets(false);
  timer_.Stop();
  // The message box runs a loop of its own: it comes up from the event loop, after
  // the exchange's step has returned, and the window closes only if it is still there.
  CVelmorantDocument* doc = &doc_;
  const std::weak_ptr<const bool> alive(alive_);
  post([this, doc, alive] {
    const std::string text = failure_text_;  // kept as it is while the box is up
    show_link_error(this, text);
    if (!alive.expired()) close_document_window(*doc);
  });
}

CChildFrameInDesign* host_link_of(const wxDocument* doc) {
  const auto* velmorant = dynamic_cast<const CVelmorantDocument*>(doc);
  return velmorant ? velmorant->host_link() : nullptr;
}

bool start_host_link(wxDocument* doc, std::int32_t port) {
  auto* velmorant = dynamic_cast<CVelmorantDocument*>(doc);
  if (velmorant == nullptr) return false;
  auto link = std::make_unique<CChildFrameInDesign>(*velmorant);
  if (!link->StartHostLinkServer(port)) return false;
  velmorant->set_host_link(std::move(link));
  return true;
}

host_close close_host_link(CVelmorantDocument& doc) {
  CChildFrameInDesign* link = doc.host_link();
  if (link == nullptr) return host_close::no_link;
  const host_close result = link->CloseHostLink();
  if (result == host_close::answered || result == host_close::no_link) doc.set_host_link(nullptr);
  return result;
}

bool host_results_pending() {
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  if (manager == nullptr) return false;
  for (wxDocument* d : manager->GetDocumentsVector()) {
    if (const CChildFrameInDesign* link = host_link_of(d); link && link->sending()) return true;
  }
  return false;
}

void finish_host_results_now() {
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  if (manager == nullptr) return;
  for (wxDocument* d : manager->GetDocumentsVector()) {
    if (CChildFrameInDesign* link = host_link_of(d)) link->FinishResultNow();
  }
}

void host_link_update(CVelmorantDocument& doc) {
  CChildFrameInDesign* link = doc.host_link();
  if (link == nullptr) return;
  link->SetNoPrompt();
  close_document_window(doc);
}
