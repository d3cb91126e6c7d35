#include "app/CMainFrame2.h"

#include "app/CMathInputPanel.h"
#include "ui/palettes/palette_setup.h"

#include "app/CVelmorantApp.h"
#include "app/CVelmorantDocument.h"
#include "app/bar_layout.h"
#include "app/command_ids.h"
#include "app/string_table.h"
#include "app/window_accessors.h"
#include "app/wx_commands.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "platform/notifier.h"
#include "platform/profile_store.h"

CMainFrame2::CMainFrame2(wxDocManager* manager) : CMainFrame(manager, "VelmorantPro v8.4 for InDesign") {
  // One document: no tabs.
  notebook()->SetTabCtrlHeight(0);
  const window_placement w = read_window_placement(vq::platform::get_profile(), k_default_window_rect_single);
  SetSize(w.rect.left, w.rect.top, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top);
  on_command(*this, cmd::update_equation, [this] { update_equation(); });
  // The keys of an opened embedded equation: Ctrl+S updates the container (table 5).
  if (auto table = load_accelerators(5)) accelerators_ = std::move(*table);
  on_command(*this, cmd::file_update, [this] { update_equation(); });
}

void CMainFrame2::update_equation() {
  // The container takes the changed equation; there is no container on this system,
  // so the change marks simply say the equation went out.
  if (!wxGetApp().launch().embedding) return;
  if (CVelmorantDocument* doc = get_active_document()) {
    doc->editor().modified = 0;
    doc->Modify(false);
  }
}

void CMainFrame2::OnClose(wxCloseEvent& e) {
  CVelmorantDocument* doc = get_active_document();
  if (doc && wxGetApp().launch().embedding) {
    const ceq* root = doc->editor().root;
    const bool empty = !root || !root->child || (root->child->kind == ceq_kind_box && !root->child->child);
    if (empty) vq::platform::get_notifier().show_ok(load_string(59391), vq::platform::message_style::information);
    if (doc->editor().modified) update_equation();
  }
  CMainFrame::OnClose(e);
}
