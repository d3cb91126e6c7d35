#pragma once
// The editor's main window: the menu bar, the document notebook in the middle,
// and every bar and palette around it as panes of one docking manager.
#include <cstdint>
#include <memory>
#include <vector>

#include <string>
#include <utility>

#include <wx/aui/aui.h>
#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/cmndata.h>
#include <wx/docview.h>

#include "app/accelerator_resource.h"
#include "app/bar_layout.h"
#include "app/bar_manager.h"
#include "app/core/context/app_frame.h"
#include "app/main_frame_interface.h"

class CChildFrame;
class CVelmorantDocument;
class CEditBar;
class CNudgeDialogBar;
class CMacroItemDialogBar;
class CColorListDialogBar;
class CUserItemPalette;
class ceqn_color_table;
class CStatusCombo;
class CVelmorantView;
class wxTimer;

class CMainFrame : public wxDocParentFrame, public main_frame_interface, public app_frame {
 public:
  CMainFrame(wxDocManager* manager, const wxString& caption);
  ~CMainFrame() override;
  // The single-document twin of an OLE launch answers true.
  virtual bool single_document() const { return false; }

  // A document window for a view, as a page of the notebook.
  CChildFrame* create_child_frame(CVelmorantView* view);
  void destroy_child_frame(CChildFrame* child);
  // A host window whose result is on its way leaves the notebook; it comes back
  // when the result did not reach the host.
  void HideDocumentWindow(CChildFrame* child);
  void ShowDocumentWindow(CVelmorantDocument& doc);
  // A host window's result is through: a quit that waited for it goes on.
  void HostResultEnded(bool delivered);
  wxAuiNotebook* notebook() const { return notebook_; }
  bar_manager& aui() { return aui_; }
  const std::vector<accelerator>& accelerators() const { return accelerators_; }
  CStatusCombo* zoom_combo() const { return zoom_combo_; }
  CEditBar* edit_bar() const { return edit_bar_; }
  CNudgeDialogBar* nudge_bar() const { return nudge_bar_; }
  CMacroItemDialogBar* clip_bar() const { return clip_bar_; }
  CColorListDialogBar* color_bar() const { return color_bar_; }
  CUserItemPalette* user_items() const { return user_items_; }
  // The size box's text shown for a size in points, in the active document's unit.
  void ShowSizeText(float points);
  // The status bar's style text or the style box's entry for a style code.
  void ShowStyleName(std::int32_t code);
  void SelectFontName(const std::string& face);

  // main_frame_interface
  wxFrame* frame() override { return this; }
  void SetZoomCombo(std::int32_t percent) override;
  void UpdateFormatBars(ceqn_editor* editor) override;
  void ShowPaletteKeyLetters() override;
  void HidePaletteKeyLetters() override;
  bool OpenTemplateGroupByKey(std::int32_t x, std::int32_t y) override;
  bool OpenSymbolGroupByKey(std::int32_t x, std::int32_t y) override;
  void ClosePalettePopups() override;
  void RedrawColorLists() override;
  void UpdateSizeInfo() override;
  void UpdateNudgeValues() override;
  void HidePalettePopups(std::int32_t flags) override;
  std::int32_t PaletteCellWidth() const override;
  void AddUserItem(std::int32_t kind, std::int32_t group, std::int32_t item) override;
  void TearOffPalette(std::int32_t kind, std::int32_t group, std::int32_t x, std::int32_t y) override;

  void SetDocumentColors(CVelmorantDocument* doc) override;
  // The bar lets go of a host job's swatches that are about to go away.
  void DropHostSwatches(const ceqn_color_table* table);
  // The colour bar's mask of host swatches.
  static constexpr std::uint32_t k_host_swatch_mask = 0xFF000;
  void MakeClip(const std::string& native_text) override;
  bool ScrollBarAt(std::int32_t rows, std::int32_t x, std::int32_t y) override;

  // app_frame: what the headless document asks of the windows.
  bool update_format_bars(CVelmorantDoc& doc) override;
  void set_zoom_combo(std::int32_t zoom) override;
  void set_document_colors(CVelmorantDoc* doc) override;
  CVelmorantDoc* open_new_document() override;
  void close_new_document(CVelmorantDoc& doc) override;
  std::vector<CVelmorantDoc*> documents() override;
  std::optional<save_choice> prompt_save_file(CVelmorantDoc& doc, bool copy, std::int32_t initial_type) override;
  void add_recent_file(const std::string& path) override;
  void show_notice(std::string_view text, std::string_view key) override;

  // Timer 5: the first tick only arms; later ticks back the active document up.
  void OnAutosaveTick();
  // The real timer that sends those ticks (a test stops it to tick by hand).
  wxTimer* autosave_timer() const { return autosave_timer_.get(); }
  // Start-up: opens the recovery backups a crash left behind.
  void OpenAutoRecoveryFiles();

  // Host mode: a new document for the plug-in's job, listening on its port; null when
  // none could be made. Its number is given back, so the user's own new documents
  // keep theirs.
  wxDocument* OnHostNewLink(std::int32_t port);
  // Host mode's File menu: Update in place of Save, Save a Copy in place of Save As,
  // no Close All.
  void AdaptMenuForHostMode();
  // Closes the document windows one by one, the active one first; false when one
  // refused (its user kept it open). Host windows answer the host as they close.
  bool close_all_documents();
  // Writes where the window and its bars are (done when the frame closes).
  void save_layout();

  class CToolPalette* template_palette() const { return template_palette_; }
  // The docking bars that hold the template palette, the symbol palette and the user-item row.
  class CItemDialogBar* template_bar() const { return template_bar_; }
  class CItemDialogBar* symbol_bar() const { return symbol_bar_; }
  class CItemDialogBar* user_item_bar() const { return user_item_bar_; }
  // The tab bar (hidden: no command shows it).
  class CTabDialogBar* tab_bar() const { return tab_bar_; }
  class CToolPalette* symbol_palette() const { return symbol_palette_; }
  struct palette_setup& palettes() { return *palettes_; }
  // The tear-off window of a group; null before its first tear-off.
  class CToolFloat* tear_off_window(std::int32_t kind, std::int32_t group);
  // The tear-off bars that floated at the last close, each at its saved place
  // pulled into the floating area (start-up).
  void restore_tear_offs();

 protected:
  static constexpr int k_autosave_timer = 5;
  void create_status_bar();
  void use_recent_file_menu();
  void OnPageChanged(wxAuiNotebookEvent& e);
  void OnPageClose(wxAuiNotebookEvent& e);
  virtual void OnClose(wxCloseEvent& e);
  void OnZoomComboSelect(wxCommandEvent& e);
  void OnStatusBarSize(wxSizeEvent& e);
  void bind_commands();
  // The Window menu lists the open documents as they stand.
  void bind_window_list();
  // Makes the Window menu's list of documents as they stand, when it does not list them so.
  void fill_window_list(wxMenu* menu);
  void choose_more_windows();
  // The document window with the focus (the notebook's current page).
  CChildFrame* active_child() const;
  void close_active_document();
  void print(bool with_dialog);
  void print_preview();
  void next_pane(bool forward);
  // The edit bar's boxes.
  void create_edit_bar();
  void OnStyleComboSelect();
  void OnFontComboSelect();
  void OnSizeComboSelect();
  void OnSizeComboDropDown();
  void OnSizeEnter();
  void OnStyleSetDropDown();
  void OnStyleSetCloseUp();
  void apply_style_set_selection();
  void OnOpenDropDown(wxAuiToolBarEvent& e);
  // The saved layout of the window and its bars: applied once at creation,
  // written when the frame closes.
  void restore_layout();
  // Moves and sizes of the window while it is shown normal.
  void follow_normal_rect();
  void reset_floating_positions();
  // Moves every shown floating bar wholly into the visible area of the screen that
  // shows the main window.
  void keep_floating_bars_on_screen();
  // The shown floating bars at their default places, moved apart so that none covers
  // another (a first start, and "Reset Loc of all floating windows").
  void tile_default_floating_bars();
  // The window's first appearance on screen shows the floating bars and tear-offs of
  // the saved layout: mapped after it, they belong to it and stay above it.
  void OnFirstShown(wxShowEvent& e);
  void toggle_pane(const char* name);
  bool pane_shown(const char* name);
  // Without a document nobody answers for its commands, and the toolkit would leave
  // their items as they last were: they are disabled here.
  void OnUpdateWithoutDocument(wxUpdateUIEvent& e);
  // The size information bar and the other floating bars.
  void create_floating_bars();
  // The template and symbol strips, the tear-off windows and their commands.
  void create_palettes();
  void show_detached_palettes(bool shown);
  void close_detached_palettes();
  void save_tear_offs();
  void set_palette_size(bool docked, std::int32_t percent);
  // A tear-off pane's sizes from its bar: floating, and docked along its side.
  static void size_tear_off_pane(wxAuiPaneInfo& pane, const class CFloatDialogBar& bar);
  // A palette or colour bar's pane: docked, the size the bar's fixed layout gives it
  // along the dock it stands in; floating, its floating size. Again whenever the
  // bar changes its dock.
  void size_occupied_pane(class COccupiedBar& bar);
  // Adds a bar of that kind as a pane and keeps its sizes in step.
  void add_occupied_pane(class COccupiedBar& bar, wxAuiPaneInfo pane);

  bar_manager aui_;
  // The floating bars the saved layout shows, until the window is first on screen.
  std::vector<std::string> floating_to_show_;
  bool shown_once_ = false;
  // No floating bar had a place of its own in the profile: a first start.
  bool default_bar_places_ = false;
  wxAuiNotebook* notebook_ = nullptr;
  // The Window menu the list of documents was last made in, and that list.
  wxMenu* listed_menu_ = nullptr;
  std::vector<std::pair<wxString, bool>> listed_windows_;
  CStatusCombo* zoom_combo_ = nullptr;
  CEditBar* edit_bar_ = nullptr;
  class CSizeInfoDialogBar* size_info_ = nullptr;
  class CNudgeDialogBar* nudge_bar_ = nullptr;
  class CMacroItemDialogBar* clip_bar_ = nullptr;
  class CColorListDialogBar* color_bar_ = nullptr;
  class CUserItemPalette* user_items_ = nullptr;
  class CItemDialogBar* template_bar_ = nullptr;
  class CItemDialogBar* symbol_bar_ = nullptr;
  class CItemDialogBar* user_item_bar_ = nullptr;
  std::unique_ptr<class CMathInputPanel> math_input_;
  std::unique_ptr<struct palette_setup> palettes_;
  class CToolPalette* template_palette_ = nullptr;
  class CToolPalette* symbol_palette_ = nullptr;
  class CTabDialogBar* tab_bar_ = nullptr;
  bool palettes_hidden_ = false;  // "Hide all Detached Palettes"
  bool torn_off_ = false;         // some group was torn off since the last "Close all"
  bool close_after_host_results_ = false;  // a quit waits for the results on their way
  std::vector<accelerator> accelerators_;
  normal_rect_tracker normal_rect_;
  wxPageSetupDialogData print_data_;
  std::unique_ptr<wxTimer> autosave_timer_;
  // Lends the native writer the style-set box's text while the frame lives.
  std::unique_ptr<class style_set_name_source> style_set_name_;
};
