/*
 * Runs the main window: a notebook with one page per visible document, the bars docked around it
 * by the AUI manager, and the commands that act on whichever document is active. Commands look up
 * the active document when they run, so switching tabs needs no rebinding. Closing a page goes
 * through the child window and its document, which may refuse; the view then has the page removed.
 * A host document whose result is still being sent loses its page but stays alive, and comes back
 * if the sending fails. Quitting therefore can take two passes: the first close is put off while
 * results are on their way, and the last delivered one closes the frame again.
 */
#include "app/CMainFrame.h"
#include "app/dialogs/dialog_services.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include <wx/cmndata.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/statusbr.h>
#include <wx/timer.h>

#include "app/CChildFrame.h"
#include "app/CChildFrameInDesign.h"
#include "app/CMathInputPanel.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/CViewCanvas.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/floating_bar_bounds.h"
#include "app/CMyDocManager.h"
#include "app/CVelmorantApp.h"
#include "app/command_ids.h"
#include "app/core/context/app_context.h"
#include "core/services/style_set_name.h"
#include "core/services/run_state.h"
#include "app/window_accessors.h"
#include "app/wx_commands.h"
#include "app/wx_menu_builder.h"
#include "ui/bars/CNudgeDialogBar.h"
#include "editor/ceqn_editor.h"
#include "ui/colors/CColorList.h"
#include "ui/colors/CColorListDialogBar.h"
#include "ui/palettes/CMacroItemDialogBar.h"
#include "ui/palettes/CMacroPalette.h"
#include "ui/palettes/CUserItemPalette.h"
#include "ui/bars/CSizeInfoDialogBar.h"
#include "ui/bars/CStatusCombo.h"
#include "ui/palettes/palette_setup.h"
#include "platform/wx/held_back_window.h"

CMainFrame::CMainFrame(wxDocManager* manager, const wxString& caption)
    : wxDocParentFrame(manager, nullptr, wxID_ANY, caption, wxPoint(1, 1), wxSize(999, 699)) {
  // Bound first, so that it is asked last: every more particular handler comes before it.
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateWithoutDocument, this);
  // When no table can be loaded, accelerators_ stays as it was built. Document canvases are later
  // given a pointer to this member, so it must live as long as they do.
  if (auto table = load_accelerators(128)) accelerators_ = std::move(*table);
  SetMenuBar(build_menu_bar(128));
  // Needs the menu bar that was set just above, since it replaces an item in it.
  use_recent_file_menu();
  create_status_bar();
  // The manager has to know its frame before panes are added to it.
  aui_.SetManagedWindow(this);
  notebook_ = new wxAuiNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                                    wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_WINDOWLIST_BUTTON);
  aui_.AddPane(notebook_, wxAuiPaneInfo().Name("documents").CenterPane().PaneBorder(false));
  create_edit_bar();
  create_palettes();
  create_floating_bars();
  // Comes after the bars and palettes have been created, so that the panes a layout refers to are
  // there.
  restore_layout();
  notebook_->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &CMainFrame::OnPageChanged, this);
  notebook_->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &CMainFrame::OnPageClose, this);
  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
  Bind(wxEVT_SHOW, &CMainFrame::OnFirstShown, this);
  vq::platform::ignore_size_notices_until_shown(*this);
  // Skip hands the event on after the rectangle has been noted; without it the frame's own size
  // handling would not run. The move handler does the same.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    follow_normal_rect();
    e.Skip();
  });
  Bind(wxEVT_MOVE, [this](wxMoveEvent& e) {
    follow_normal_rect();
    e.Skip();
  });
  bind_commands();
  bind_window_list();
  get_app_context().main_frame = this;
  // The timer reports to the frame under its own id, and the handler is bound to that id alone, so
  // ticks of other timers do not reach it. It fires every 15 seconds.
  autosave_timer_ = std::make_unique<wxTimer>(this, k_autosave_timer);
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnAutosaveTick(); }, k_autosave_timer);
  autosave_timer_->Start(15000);
}

void CMainFrame::use_recent_file_menu() {
  // The recent files take the place of the menu's "Recent File" item, as a submenu.
  wxMenuBar* bar = GetMenuBar();
  wxDocManager* manager = GetDocumentManager();
  if (!bar || !manager) return;
  wxMenu* owner = nullptr;
  wxMenuItem* item = bar->FindItem(cmd::wx_id(cmd::file_mru_first), &owner);
  if (!item || !owner) return;
  // Insert wants an index, so the item's position is found by comparing pointers before the item
  // is destroyed. An item at index 3 leaves a gap there, and the submenu inserted at 3 takes
  // exactly its place.
  size_t position = 0;
  for (; position < owner->GetMenuItemCount(); ++position) {
    if (owner->FindItemByPosition(position) == item) break;
  }
  owner->Destroy(item);
  auto* recent = new wxMenu;
  // The destructor finds this submenu again by its label without the ampersand, "Recent Files"; a
  // change of the text has to be made in both places.
  owner->Insert(position, wxID_ANY, "Recent &Files", recent);
  // The first call makes the manager keep this menu up to date as files are opened; the second
  // fills in the entries it already holds.
  manager->FileHistoryUseMenu(recent);
  manager->FileHistoryAddFilesToMenu(recent);
}

void CMainFrame::bind_commands() {
  on_command(*this, cmd::file_close, [this] { close_active_document(); });
  on_command(*this, cmd::close_all, [this] { close_all_documents(); });
  // A host document never becomes a file of its own: that would take the change
  // away from its job. Save sends it back, Save As saves a copy (as the menu says).
  on_command(*this, cmd::file_save, [] {
    CVelmorantDocument* doc = get_active_document();
    if (doc && host_link_of(doc)) {
      host_link_update(*doc);
    } else if (doc) {
      doc->Save();
    }
  });
  on_command(*this, cmd::file_save_as, [] {
    CVelmorantDocument* doc = get_active_document();
    // Host mode alone is enough to turn Save As into a copy, even for a document that has no link.
    if (doc && (is_host_mode() || host_link_of(doc))) {
      doc->core().OnSaveCopyAs();
    } else if (doc) {
      doc->SaveAs();
    }
  });
  on_command(*this, cmd::save_copy_as, [] {
    if (CVelmorantDocument* doc = get_active_document()) doc->core().OnSaveCopyAs();
  });
  on_update(*this, cmd::save_copy_as, [](wxUpdateUIEvent& e) {
    CVelmorantDocument* doc = get_active_document();
    e.Enable(doc && doc->core().OnUpdateNeedsEquation());
  });
  on_command(*this, cmd::file_print, [this] { print(true); });
  on_command(*this, cmd::file_print_direct, [this] { print(false); });
  on_command(*this, cmd::file_print_preview, [this] { print_preview(); });
  on_command(*this, cmd::file_print_setup, [this] {
    wxPageSetupDialog dialog(this, &print_data_);
    // Settings are taken over only on OK. Printing and the preview both start from print_data_, so
    // a choice made here holds for the two of them.
    if (dialog.ShowModal() == wxID_OK) print_data_ = dialog.GetPageSetupData();
  });
  on_update(*this, cmd::file_print_setup, [](wxUpdateUIEvent& e) {
    e.Enable(get_active_document() != nullptr && get_active_view() != nullptr);
  });
  on_command(*this, cmd::math_input_panel, [this] {
    // The panel is made at first use and afterwards only shown or hidden. It gets a function
    // rather than a document: each call looks up the active document, so the panel follows a
    // change of tab and gets null when nothing is open.
    if (!math_input_) {
      math_input_ = std::make_unique<CMathInputPanel>([]() -> editor_port* {
        CVelmorantDocument* doc = get_active_document();
        return doc ? &doc->port() : nullptr;
      });
      math_input_->Show();
    } else if (math_input_->IsVisible()) {
      math_input_->Hide();
    } else {
      math_input_->Show();
    }
  });
  on_update(*this, cmd::math_input_panel,
            [this](wxUpdateUIEvent& e) { e.Check(math_input_ && math_input_->IsVisible()); });
  on_command(*this, cmd::next_pane, [this] { next_pane(true); });
  on_command(*this, cmd::previous_pane, [this] { next_pane(false); });
  bind_dialog_commands(*this);
}

// Decides the state of commands that no more particular handler has settled. Without a document,
// both the frame's commands and the document commands are greyed. With one, the frame's commands
// are enabled here, and everything else is skipped on.
void CMainFrame::OnUpdateWithoutDocument(wxUpdateUIEvent& e) {
  // The frame's own commands that act on the active document.
  static constexpr std::int32_t k_on_active_document[] = {cmd::file_close, cmd::close_all,  cmd::file_save,
                                                           cmd::file_save_as, cmd::file_print, cmd::file_print_direct,
                                                           cmd::file_print_preview};
  const std::int32_t command = cmd::command_of(e.GetId());
  const bool frame_command = std::find(std::begin(k_on_active_document), std::end(k_on_active_document), command) !=
                             std::end(k_on_active_document);
  const bool has_document = get_active_document() != nullptr;
  if ((frame_command || CVelmorantDocument::is_document_command(command)) && !has_document) {
    e.Enable(false);
    return;
  }
  // The toolkit leaves an item as it was last set: an item greyed while there was no
  // document (a menu opened then) would stay greyed. These are enabled again here.
  if (frame_command) {
    e.Enable(true);
    return;
  }
  e.Skip();
}

CChildFrame* CMainFrame::active_child() const {
  const int page = notebook_->GetSelection();
  return page == wxNOT_FOUND ? nullptr : dynamic_cast<CChildFrame*>(notebook_->GetPage(static_cast<size_t>(page)));
}

void CMainFrame::close_active_document() {
  if (CChildFrame* child = active_child()) child->Close();
}

// Closes the active page again and again, relying on each accepted close to take its page out of
// the notebook. The first refusal ends the loop: if the second of three documents refuses, the
// first is already closed and the third is untouched.
bool CMainFrame::close_all_documents() {
  // As many closes as there are documents with a view; each may be refused.
  std::size_t count = notebook_->GetPageCount();
  for (; count > 0; --count) {
    CChildFrame* child = active_child();
    if (!child || !child->Close()) return false;
  }
  return true;
}

void CMainFrame::print(bool with_dialog) {
  CVelmorantView* view = get_active_view();
  if (!view) return;
  wxPrintDialogData data(print_data_.GetPrintData());
  wxPrinter printer(&data);
  // wxPrinter does not take ownership of the printout, so it is freed here. The printer settings
  // are kept only when Print succeeds, so a cancelled dialog changes nothing.
  std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout());
  if (printer.Print(this, printout.get(), with_dialog)) print_data_.SetPrintData(printer.GetPrintDialogData().GetPrintData());
}

void CMainFrame::print_preview() {
  CVelmorantView* view = get_active_view();
  if (!view) return;
  wxPrintDialogData data(print_data_.GetPrintData());
  // The preview owns both printouts, one for showing pages and one for printing from the preview
  // window, so they must be separate objects. If the preview is not usable, deleting it frees them
  // as well; otherwise the preview frame takes it over.
  auto* preview = new wxPrintPreview(view->OnCreatePrintout(), view->OnCreatePrintout(), &data);
  if (!preview->IsOk()) {
    delete preview;
    return;
  }
  auto* frame = new wxPreviewFrame(preview, this, "Print Preview");
  frame->Initialize();
  // The preview sizes itself for its page: it is kept within the screen that shows the
  // main window, over the main window's middle.
  const screen_rect r = fit_over_window(screen_rect_of(wxRect(frame->GetPosition(), frame->GetSize())),
                                        screen_rect_of(GetRect()), screen_rect_of(usable_area_of(*this)));
  frame->SetSize(r.left, r.top, r.right - r.left, r.bottom - r.top);
  frame->Show();
}

void CMainFrame::next_pane(bool forward) {
  const size_t pages = notebook_->GetPageCount();
  if (pages < 2) return;
  const int page = notebook_->GetSelection();
  // Going back adds pages - 1 instead of subtracting 1, which keeps the remainder from turning
  // negative. With three pages, back from 0 gives (0 + 2) % 3 = 2, and forward from 2 gives 3 % 3
  // = 0.
  notebook_->SetSelection(static_cast<size_t>((page + (forward ? 1 : static_cast<int>(pages) - 1)) % static_cast<int>(pages)));
}

CMainFrame::~CMainFrame() {
  style_set_name_.reset();  // before the box goes with the bars
  if (autosave_timer_) autosave_timer_->Stop();
  // The document manager holds a pointer to the recent files submenu, which is destroyed with the
  // menu bar. It is taken off the manager's list first, so no dangling pointer remains there.
  if (wxDocManager* manager = GetDocumentManager()) {
    if (wxMenuBar* bar = GetMenuBar()) {
      wxMenu* owner = nullptr;
      for (size_t i = 0; i < bar->GetMenuCount() && !owner; ++i) {
        for (wxMenuItem* item : bar->GetMenu(i)->GetMenuItems()) {
          if (item->GetSubMenu() && item->GetItemLabelText() == "Recent Files") owner = item->GetSubMenu();
        }
      }
      if (owner) manager->FileHistoryRemoveMenu(owner);
    }
  }
  if (get_app_context().main_frame == this) get_app_context().main_frame = nullptr;
  // wxAUI requires this before the managed frame is destroyed, because the manager has hooked
  // itself into the frame's event handling.
  aui_.UnInit();
}

void CMainFrame::create_status_bar() {
  wxStatusBar* bar = CreateStatusBar(3);
  // The first field takes whatever width is left; the other two are fixed at 90 and 55 pixels.
  const int widths[] = {-1, 90, 55};
  bar->SetStatusWidths(3, widths);
  zoom_combo_ = new CStatusCombo(bar, 1, cmd::wx_id(cmd::zoom_combo));
  zoom_combo_->fill_zoom_entries();
  // The pane is as tall as the box needs, inside the bar's borders.
  bar->SetMinHeight(zoom_combo_->GetBestSize().y + 2 * bar->GetBorderY() + 2);
  zoom_combo_->FitToPane();
  zoom_combo_->Bind(wxEVT_COMBOBOX, &CMainFrame::OnZoomComboSelect, this);
  bar->Bind(wxEVT_SIZE, &CMainFrame::OnStatusBarSize, this);
}

// No sizer places the box inside the status bar, so it is fitted again whenever the bar changes
// size.
void CMainFrame::OnStatusBarSize(wxSizeEvent& e) {
  e.Skip();
  if (zoom_combo_) zoom_combo_->FitToPane();
}

CChildFrame* CMainFrame::create_child_frame(CVelmorantView* view) {
  auto* child = new CChildFrame(notebook_, view);
  child->canvas()->set_accelerators(&accelerators_);
  notebook_->AddPage(child, view->GetDocument()->GetUserReadableName(), true);
  aui_.Update();
  return child;
}

// DeletePage destroys the window along with its page. A window taken out by HideDocumentWindow has
// no page any more, so it is destroyed directly.
void CMainFrame::destroy_child_frame(CChildFrame* child) {
  const int index = notebook_->GetPageIndex(child);
  if (index != wxNOT_FOUND) {
    notebook_->DeletePage(static_cast<size_t>(index));
  } else {
    child->Destroy();
  }
}

// Takes the page out without destroying the window, so document and view live on while the result
// is sent. The view is deactivated first and the newly selected page's view activated afterwards,
// so that commands go to a document the user can see.
void CMainFrame::HideDocumentWindow(CChildFrame* child) {
  const int index = notebook_->GetPageIndex(child);
  if (index == wxNOT_FOUND) return;
  if (child->view()) child->view()->Activate(false);
  notebook_->RemovePage(static_cast<size_t>(index));
  child->Hide();
  if (CChildFrame* now = active_child(); now && now->view()) {
    now->view()->Activate(true);
    now->canvas()->SetFocus();
  }
  aui_.Update();
}

// The reverse of HideDocumentWindow, for a result that was not delivered. A window that still has
// its page is left alone, so it cannot be added twice.
void CMainFrame::ShowDocumentWindow(CVelmorantDocument& doc) {
  CVelmorantView* view = doc.first_view();
  CChildFrame* child = view ? view->child_frame() : nullptr;
  if (!child || notebook_->GetPageIndex(child) != wxNOT_FOUND) return;
  notebook_->AddPage(child, doc.GetUserReadableName(), true);
  child->Show();
  view->Activate(true);
  child->canvas()->SetFocus();
  aui_.Update();
}

// The host link calls this after each result, delivered or not; it matters only when OnClose has
// put off a quit. With two results on their way, the first delivery finds one still pending and
// waits, and the second starts the close again from the beginning.
void CMainFrame::HostResultEnded(bool delivered) {
  if (!close_after_host_results_) return;
  // A result that did not get through brings its window back: the quit stops there.
  if (!delivered) {
    close_after_host_results_ = false;
    return;
  }
  if (!host_results_pending()) {
    close_after_host_results_ = false;
    Close();
  }
}

void CMainFrame::OnPageChanged(wxAuiNotebookEvent& e) {
  e.Skip();
  auto* child = dynamic_cast<CChildFrame*>(notebook_->GetPage(static_cast<size_t>(e.GetSelection())));
  if (child && child->view()) {
    // Activating the view tells the document manager which view is current, so the active document
    // follows the tab.
    child->view()->Activate(true);
    child->canvas()->SetFocus();
  }
}

void CMainFrame::OnPageClose(wxAuiNotebookEvent& e) {
  // The document decides; its view then takes the page away itself.
  e.Veto();
  auto* child = dynamic_cast<CChildFrame*>(notebook_->GetPage(static_cast<size_t>(e.GetSelection())));
  if (child) child->Close();
}

// The steps run from what may still be refused to what is final: host windows, pending results,
// remaining documents, then the recent files. A veto at any stage leaves the frame open, though
// documents closed before it stay closed.
void CMainFrame::OnClose(wxCloseEvent& e) {
  if (autosave_timer_) autosave_timer_->Stop();
  save_layout();
  save_tear_offs();
  // In host mode every window answers the host as it closes; no save prompt of files.
  if (wxGetApp().launch().host_mode && !close_all_documents() && e.CanVeto()) {
    e.Veto();
    return;
  }
  // Closed host windows may still be sending their results: their documents
  // stay until the host has them.
  if (host_results_pending()) {
    // A quit that can wait is vetoed here and taken up again by HostResultEnded. One that cannot
    // wait sends the rest on the spot, blocking on the connections.
    if (e.CanVeto()) {
      close_after_host_results_ = true;
      e.Veto();
      return;
    }
    finish_host_results_now();
  }
  // Clear is forced exactly when the close cannot be vetoed; otherwise a document that refuses to
  // close keeps the frame open.
  if (wxDocManager* manager = GetDocumentManager(); manager && !manager->Clear(!e.CanVeto())) {
    e.Veto();
    return;
  }
  if (auto* manager = dynamic_cast<CMyDocManager*>(GetDocumentManager())) manager->save_recent_files();
  // Skipping lets the default close handling go on and destroy the frame.
  e.Skip();
}

void CMainFrame::OnZoomComboSelect(wxCommandEvent&) {
  CVelmorantDocument* doc = get_active_document();
  if (!doc) return;
  static const std::pair<const char*, std::int32_t> presets[] = {
      {"100%", cmd::zoom_100}, {"150%", cmd::zoom_150},   {"200%", cmd::zoom_200},
      {"300%", cmd::zoom_300}, {"400%", cmd::zoom_400},   {"600%", cmd::zoom_600},
      {"800%", cmd::zoom_800}, {"1600%", cmd::zoom_1600}, {"3200%", cmd::zoom_3200}};
  const wxString text = zoom_combo_->GetStringSelection();
  // A listed preset is sent as its command, the same one a menu would send. Other text is read up
  // to the percent sign, so "250%" sets 250, and text that is not a number changes nothing.
  for (const auto& [label, id] : presets) {
    if (text == label) {
      send_command(this, id);
      return;
    }
  }
  long percent = 0;
  if (text.BeforeFirst('%').ToLong(&percent)) doc->SetZoom(static_cast<std::int32_t>(percent));
}

void CMainFrame::SetZoomCombo(std::int32_t percent) {
  if (zoom_combo_) zoom_combo_->show_zoom(percent);
}

void CMainFrame::RedrawColorLists() {
  if (color_bar_) color_bar_->RedrawColorLists();
}
void CMainFrame::UpdateSizeInfo() {
  if (size_info_) size_info_->UpdateSizeInfo();
}
void CMainFrame::UpdateNudgeValues() {
  if (nudge_bar_) nudge_bar_->UpdateNudgeValues();
}

// The colour bar is handed pointers to tables owned by the document and its link, not copies. A
// null document clears both lists, and a job without swatches gives a null table.
void CMainFrame::SetDocumentColors(CVelmorantDocument* doc) {
  if (!color_bar_) return;
  color_bar_->SetDocumentColors(doc ? &doc->editor().colors : nullptr);
  // A host document lists its job's swatches below its own colours.
  CChildFrameInDesign* link = doc ? host_link_of(doc) : nullptr;
  color_bar_->SetHostSwatches(link ? link->swatch_table() : nullptr, k_host_swatch_mask);
}

// Called as a link is destroyed. The pointer comparison makes sure that only the ending job's own
// swatches go; those of another document's job stay in the bar.
void CMainFrame::DropHostSwatches(const ceqn_color_table* table) {
  if (color_bar_ && table && color_bar_->document_list()->GetSecondaryTable() == table) {
    color_bar_->SetHostSwatches(nullptr, k_host_swatch_mask);
  }
}
void CMainFrame::MakeClip(const std::string& native_text) {
  if (clip_bar_) clip_bar_->palette()->AddClip(native_text);
}
// Offers the scroll to the clips, the user items and the colour list in that order, and the first
// to take it ends the search. Hidden panes are passed over, so a bar out of sight cannot claim the
// point. The result is false when none of them takes it.
bool CMainFrame::ScrollBarAt(std::int32_t rows, std::int32_t x, std::int32_t y) {
  if (clip_bar_ && pane_shown("Clips") && clip_bar_->ScrollAt(rows, x, y)) return true;
  if (user_items_ && pane_shown("UserItem") && user_items_->GetScreenRect().Contains(x, y)) {
    user_items_->ScrollBy(rows);
    return true;
  }
  return color_bar_ && pane_shown("Color") && color_bar_->ScrollListAt(rows, x, y);
}
