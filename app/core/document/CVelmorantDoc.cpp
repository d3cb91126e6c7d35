/*
 * Runs the life of an open equation document: creating, titling, refreshing and closing it, and
 * keeping its list of views. The editor's modified mark and the document's own modified flag are
 * separate, and the methods here bring them into step once an operation has settled. Views are not
 * owned; they are added and removed by pointer, and the first one in the list decides whether a
 * new document or a refresh can go ahead. Layout comes before redrawing, because views draw from
 * the laid-out tree.
 */
#include "app/core/document/CVelmorantDoc.h"

#include <algorithm>

#include "app/core/context/app_context.h"
#include "app/core/context/app_frame.h"
#include "app/core/context/document_view.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/services/message_texts.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "elements/celem_box.h"
#include "platform/notifier.h"

namespace {

constexpr std::int32_t k_max_width_spacing = 117;

std::string file_name_of(const std::string& path) {
  // "/a/b.vqs" gives "b.vqs"; a path without a slash is returned whole.
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

CVelmorantDoc::CVelmorantDoc() = default;

CVelmorantDoc::~CVelmorantDoc() {
  app_context& context = get_app_context();
  // Clears the shared pointer only when it names this document, so it neither dangles nor drops
  // another active document.
  if (context.active_document == this) context.active_document = nullptr;
}

bool CVelmorantDoc::OnNewDocument() {
  SetTitle(untitled_title);
  if (GetFirstView() == nullptr) return false;
  if (modified == 1) {
    // A document object reused for a new equation: start from an empty one.
    actions().forget_history();
    // The new root is made before the old tree is deleted, so if none can be made the old tree
    // stays in place.
    if (ceq* empty = celem_box::make_node(0, 0)) {
      delete_node_tree(root);
      set_root(empty);
      nudges.follow_tree(root);
    }
    caret_to_root_start();
    relayout_full(root);
    refresh_caret();
    scroll_to_cursor();
    for (document_view* view : views_) {
      view->rescroll();
      view->redraw();
    }
    // Comes after the relayout and caret work, so the emptied document ends up unmodified, and the
    // flag set below follows that.
    clear_marks();
  }
  SetModifiedFlag(modified != 0);
  backup_.attach(this);
  return true;
}

void CVelmorantDoc::OnCloseDocument() {
  backup_.remove();
  autosave_pending = 0;
  app_context& context = get_app_context();
  context.autosave_armed = false;
  // Has to precede the colour update, which would otherwise be handed the document being closed;
  // it gets null when this one was active.
  if (context.active_document == this) context.active_document = nullptr;
  if (!is_ole_launch() && context.main_frame != nullptr) {
    context.main_frame->set_document_colors(context.active_document);
  }
}

void CVelmorantDoc::SetTitle(std::string_view title) {
  title_.assign(title);
  set_title(title_.c_str());
}

void CVelmorantDoc::SetPathName(const std::string& path, bool add_to_recent) {
  path_name_ = path;
  SetTitle(file_name_of(path));
  if (add_to_recent) {
    if (app_frame* frame = core_main_frame()) frame->add_recent_file(path);
  }
}

void CVelmorantDoc::AddView(document_view* view) {
  // Null and repeated views are ignored, so a view is redrawn once per refresh. New views go to
  // the end, which keeps the oldest one first.
  if (view != nullptr && std::find(views_.begin(), views_.end(), view) == views_.end()) {
    views_.push_back(view);
  }
}

void CVelmorantDoc::RemoveView(document_view* view) {
  views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

bool CVelmorantDoc::OnRefresh() {
  if (GetFirstView() == nullptr || root == nullptr) return false;
  // The whole tree is marked, not just the changed part, so that relayout_full computes every box
  // again. The caret rectangles and the remembered x follow, since they depend on the new
  // positions.
  mark_subtree(root, ceq_flag_needs_layout, true);
  mark_subtree(root, ceq_flag_laid_out | ceq_flag_drawn, false);
  relayout_full(root);
  update_caret_rects();
  remember_caret_x();
  for (document_view* view : views_) {
    view->redraw();
    view->rescroll();
  }
  return UpdateFormatBars();
}

bool CVelmorantDoc::UpdateFormatBars() {
  app_frame* frame = core_main_frame();
  return frame != nullptr && frame->update_format_bars(*this);
}

bool CVelmorantDoc::InsertMathML(const std::string& mathml) {
  if (!conversion_available(conversion_direction::mathml_to_vqf)) {
    vq::platform::get_notifier().show_ok(load_message_text(msg_insert_mathml_not_available),
                                         vq::platform::message_style::information);
    return false;
  }
  const bool inserted = insert_mathml(mathml);
  // The document flag changes only after a successful insertion, while the scroll and refresh
  // below run either way.
  if (inserted) SetModifiedFlag(modified != 0);
  scroll_to_cursor();
  OnRefresh();
  return inserted;
}

void CVelmorantDoc::OnFileUpdate() {
  if (GetFirstView() == nullptr) return;
  for (document_view* view : views_) view->redraw();
  clear_marks();
}

CVelmorantDoc::suspend_action CVelmorantDoc::WhenSuspended() const {
  if (get_user_settings().AutoSaveWhenSuspended == 0 || !IsModified()) return suspend_action::none;
  // Tested before the path, so an OLE document updates its container even if it has a path.
  if (is_ole_launch()) return suspend_action::update_container;
  // The kind is read from the final extension, as Save itself does.
  return save_type_of_path(path_name_) ? suspend_action::save : suspend_action::none;
}

bool CVelmorantDoc::OnUpdateNeedsEquation() const { return root != nullptr && root->child != nullptr; }

bool CVelmorantDoc::OnUpdateShowMaxWidthMargin(bool& checked) {
  const bool enabled = get_spacing(k_max_width_spacing).value > 0.0f;
  // The switch is really cleared, not just shown as off: raising the spacing above 0 again does
  // not bring the margin back.
  if (!enabled) show_max_width_margin = 0;
  checked = show_max_width_margin == 1;
  return enabled;
}

void CVelmorantDoc::clear_marks() {
  modified = 0;
  autosave_pending = 0;
  SetModifiedFlag(false);
}
