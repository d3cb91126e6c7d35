// The main frame's palettes: the template and symbol strips docked at the top,
// their keyboard access, and the 36 tear-off windows with their commands.
#include <wx/settings.h>

#include "app/CMainFrame.h"
#include "app/floating_bar_bounds.h"
#include "app/bar_layout.h"
#include "app/command_ids.h"
#include "app/wx_commands.h"
#include "app/string_table.h"
#include "app/wx_menu_builder.h"
#include "core/services/user_settings.h"
#include "platform/notifier.h"
#include "platform/profile_store.h"
#include "ui/bars/CTabDialogBar.h"
#include "ui/palettes/CFloatDialogBar.h"
#include "ui/palettes/CItemDialogBar.h"
#include "ui/palettes/CToolFloat.h"
#include "ui/palettes/CToolPalette.h"
#include "ui/palettes/CToolPopup.h"
#include "ui/palettes/CUserItemPalette.h"
#include "ui/palettes/palette_setup.h"

namespace {

// What a floating bar's own window adds round it: its border and its caption.
const wxSize k_floating_frame_allowance(4, 24);

// The prefix keeps these names apart from the fixed panes such as "Template". The index is not
// checked here and must lie within tear_off_bars().
std::string tear_off_pane(std::int32_t index) { return std::string("tear:") + tear_off_bars()[index].key; }

}  // namespace

// Builds the docked palettes and connects the palette commands. The shared setup in palettes_ is
// filled first, since the bars receive it in their constructors.
void CMainFrame::create_palettes() {
  // The settings loaded at start-up hold the sizes (zoom mode has no 300 % there).
  const user_settings& settings = get_user_settings();
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  palettes_ = std::make_unique<palette_setup>(vq::platform::rgb(face.Red(), face.Green(), face.Blue()));
  palettes_->mode = settings.PaletteViewType == 0 ? palette_mode::zoom : palette_mode::scaled;
  const std::int32_t list = settings.PaletteIconList2;
  const std::int32_t window = settings.PaletteIconWin2;
  // The two percentages live both in the palette scale and in palettes_. set_palette_size changes
  // them together, and they have to stay equal.
  get_palette_scale().SetPercent(CPaletteScale::docked, list);
  get_palette_scale().SetPercent(CPaletteScale::tear_off, window);
  palettes_->docked_zoom = list;
  palettes_->tear_off_zoom = window;

  // Each bar takes the whole length of its dock and keeps its thickness.
  auto* templates = new CTemplateItemDialogBar(this, *palettes_);
  // Two pointers are kept for one bar: template_bar_ for sizing the pane, template_palette_ for
  // the popups and key letters of the strip inside it. The symbol and user item bars are kept
  // likewise.
  template_bar_ = templates;
  template_palette_ = templates->palette();
  add_occupied_pane(*templates, wxAuiPaneInfo().Name("Template").Caption("Template").Top().Row(1).CloseButton(false));
  auto* symbols = new CSymbolItemDialogBar(this, *palettes_);
  symbol_bar_ = symbols;
  symbol_palette_ = symbols->palette();
  add_occupied_pane(*symbols, wxAuiPaneInfo().Name("Symbol").Caption("Symbol").Top().Row(2).CloseButton(false));
  // Both palettes again on tabs: the tab bar stays hidden, no command shows it.
  tab_bar_ = new CTabDialogBar(this, *palettes_);
  add_occupied_pane(*tab_bar_, wxAuiPaneInfo().Name("Tab").Caption("Tab").Top().Row(4).CloseButton(false).Hide());
  auto* user_items = new CUserItemDialogBar(this, *palettes_);
  user_item_bar_ = user_items;
  user_items_ = user_items->palette();
  add_occupied_pane(*user_items, wxAuiPaneInfo().Name("UserItem").Caption("User Items").Top().Row(3).CloseButton(true));
  // The pane was sized when it was added, before the list was loaded, so the bar is measured and
  // the pane sized a second time.
  user_items_->LoadList();
  user_items->RefreshSize();  // the row the list asks for
  size_occupied_pane(*user_items);
  // The docks are as long as the frame is wide and high.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    // Without Skip the event would end here, and the frame's other size handling would not run.
    e.Skip();
    for (COccupiedBar* bar : {static_cast<COccupiedBar*>(template_bar_), static_cast<COccupiedBar*>(symbol_bar_),
                              static_cast<COccupiedBar*>(user_item_bar_), static_cast<COccupiedBar*>(tab_bar_)}) {
      size_occupied_pane(*bar);
    }
  });
  on_command(*this, cmd::user_item_bar, [this] { toggle_pane("UserItem"); });
  on_update(*this, cmd::user_item_bar, [this](wxUpdateUIEvent& e) { e.Check(pane_shown("UserItem")); });
  on_command(*this, cmd::template_bar, [this] { toggle_pane("Template"); });
  on_update(*this, cmd::template_bar, [this](wxUpdateUIEvent& e) { e.Check(pane_shown("Template")); });
  on_command(*this, cmd::symbol_bar, [this] { toggle_pane("Symbol"); });
  on_update(*this, cmd::symbol_bar, [this](wxUpdateUIEvent& e) { e.Check(pane_shown("Symbol")); });
  on_command(*this, cmd::hide_detached_palettes, [this] {
    // The old flag is the new visibility. Not hidden yet: false is passed, the palettes go, and
    // the flag becomes true. The next call passes true and brings them back.
    show_detached_palettes(palettes_hidden_);
    palettes_hidden_ = !palettes_hidden_;
  });
  on_update(*this, cmd::hide_detached_palettes, [this](wxUpdateUIEvent& e) {
    bool any = false;
    // Looks for panes that exist, hidden or not, so the item stays enabled while the palettes are
    // hidden and can show them again.
    for (std::size_t i = 0; i < tear_off_bars().size(); ++i) any |= aui_.GetPane(tear_off_pane(i)).IsOk();
    e.Enable(torn_off_ && any);
    e.Check(palettes_hidden_);
  });
  on_command(*this, cmd::close_detached_palettes, [this] { close_detached_palettes(); });
  on_update(*this, cmd::close_detached_palettes, [this](wxUpdateUIEvent& e) { e.Enable(torn_off_); });
  // Palette sizes: stored at once; the scaled pictures follow at the next start.
  const std::pair<std::int32_t, std::int32_t> lists[] = {
      {cmd::palette_list_100, 100}, {cmd::palette_list_150, 150}, {cmd::palette_list_200, 200}, {cmd::palette_list_300, 300}};
  for (const auto& [id, percent] : lists) {
    // The percentage is copied into the lambda under a new name, because C++17 does not let a
    // lambda capture a structured binding directly.
    on_command(*this, id, [this, p = percent] { set_palette_size(true, p); });
    on_update(*this, id, [p = percent](wxUpdateUIEvent& e) { e.Check(get_user_settings().PaletteIconList2 == p); });
  }
  const std::pair<std::int32_t, std::int32_t> windows[] = {{cmd::palette_window_100, 100},
                                                           {cmd::palette_window_150, 150},
                                                           {cmd::palette_window_200, 200},
                                                           {cmd::palette_window_300, 300}};
  for (const auto& [id, percent] : windows) {
    on_command(*this, id, [this, p = percent] { set_palette_size(false, p); });
    on_update(*this, id, [p = percent](wxUpdateUIEvent& e) { e.Check(get_user_settings().PaletteIconWin2 == p); });
  }
  // Zoom mode has no 300 % size: its two items leave the menu.
  if (palettes_->mode == palette_mode::zoom) {
    // This takes away just the menu items. Their commands are still bound above, and
    // set_palette_size itself refuses 300 in this mode.
    remove_menu_items(GetMenuBar(), {cmd::palette_list_300, cmd::palette_window_300});
  }
  for (const auto& [id, type] : {std::pair{cmd::legacy_view, 0}, std::pair{cmd::light_gray_view, 1},
                                 std::pair{cmd::dark_gray_view, 2}}) {
    // The choice goes to the profile and leaves palettes_->mode as it is, so the running palettes
    // do not change. The tick reads the profile and moves at once.
    on_command(*this, id, [t = type] {
      vq::platform::get_notifier().show_ok(load_string(59516), vq::platform::message_style::information);
      vq::platform::get_profile().write_int("VQSetting", "PaletteViewType", t);
    });
    on_update(*this, id, [t = type, id = id](wxUpdateUIEvent& e) {
      e.Check(vq::platform::get_profile().get_int("VQSetting", "PaletteViewType", 1) == t);
      if (id == cmd::dark_gray_view) e.Enable(false);
    });
  }
}

// Applies a new size to the docked palettes or to the tear-off windows. The percentage is written
// to the user settings, the palette scale and palettes_, and then the bars are measured again from
// those values.
void CMainFrame::set_palette_size(bool docked, std::int32_t percent) {
  // Zoom mode has no 300 % size.
  if (palettes_->mode == palette_mode::zoom && percent == 300) return;
  set_user_setting(docked ? &user_settings::PaletteIconList2 : &user_settings::PaletteIconWin2, percent);
  get_palette_scale().SetPercent(docked ? CPaletteScale::docked : CPaletteScale::tear_off, percent);
  (docked ? palettes_->docked_zoom : palettes_->tear_off_zoom) = percent;
  // Emptied before the bars are measured and redrawn, so neither step can pick up an entry from
  // before the change.
  palettes_->pictures.clear();
  for (CItemDialogBar* bar : {template_bar_, symbol_bar_, user_item_bar_}) {
    bar->RefreshSize();
    size_occupied_pane(*bar);
    bar->content()->Refresh();
  }
  for (std::size_t i = 0; i < tear_off_bars().size(); ++i) {
    wxAuiPaneInfo& pane = aui_.GetPane(tear_off_pane(static_cast<std::int32_t>(i)));
    if (!pane.IsOk()) continue;
    // The cast relies on TearOffPalette, which puts a CFloatDialogBar into the pane of this name.
    auto* bar = static_cast<CFloatDialogBar*>(pane.window);
    // From the inside out: the picture's window takes its new size, the bar measures itself round
    // it, and the pane then copies the bar's sizes. In another order the pane would keep the old
    // ones.
    bar->content()->SetMinSize(bar->content()->picture_size());
    bar->content()->SetSize(bar->content()->picture_size());
    bar->RefreshSize();
    size_tear_off_pane(pane, *bar);
    bar->content()->Refresh();
  }
  aui_.Update();
}

// Null means either that the kind and group have no tear-off window or that this one has not been
// torn off. A hidden palette still has its pane and is returned.
CToolFloat* CMainFrame::tear_off_window(std::int32_t kind, std::int32_t group) {
  const std::int32_t index = tear_off_index(static_cast<palette_kind>(kind), group);
  if (index < 0) return nullptr;
  wxAuiPaneInfo& pane = aui_.GetPane(tear_off_pane(index));
  return pane.IsOk() ? static_cast<CFloatDialogBar*>(pane.window)->content() : nullptr;
}

// Registers a bar that takes the length of its dock. size_occupied_pane looks the pane up by its
// window, so it can run only after AddPane.
void CMainFrame::add_occupied_pane(COccupiedBar& bar, wxAuiPaneInfo pane) {
  bar.attach(aui_);
  // The bar spans its dock; only its own sizes set how thick the dock is.
  aui_.AddPane(&bar, pane.Resizable().DockFixed());
  size_occupied_pane(bar);
  bar.on_dock_changed = [this](COccupiedBar& moved) {
    // Put off until the current event is finished, so the layout is not changed in the middle of
    // the dock change that reported it. The bar is captured by reference and must still exist when
    // the call runs.
    CallAfter([this, &moved] {
      size_occupied_pane(moved);
      aui_.Update();
    });
  };
}

// Copies the bar's measurements into its pane's record. Nothing moves on the screen until the
// manager next lays out the frame.
void CMainFrame::size_occupied_pane(COccupiedBar& bar) {
  wxAuiPaneInfo& pane = aui_.GetPane(&bar);
  if (!pane.IsOk()) return;
  // The frame's docks are as long as its client area (less the 4 pixels their borders take).
  const wxSize client = GetClientSize();
  const bar_size floating = bar.floating_size();
  // FloatingSize counts the outer frame, so the allowance is added: a bar of 200 by 60 asks for
  // 204 by 84. MinSize is about the bar itself and goes without it.
  pane.FloatingSize(wxSize(floating.width, floating.height) + k_floating_frame_allowance)
      .MinSize(bar.sizes().min_floating_width, bar.sizes().min_floating_height);
  // A floating bar keeps the floating minimum set above; for a docked one it is replaced below.
  if (bar.dock() == dock_side::floating) return;
  // A lying bar fills the dock's width and has its height held fast; a standing one fills the
  // height and has its width held. In a client area 1000 wide, the layout is worked out for 996.
  const bool lying = is_horizontal_dock(bar.dock());
  const bar_size docked = bar.fixed_layout(false, lying, client.x - 4, client.y - 4);
  pane.BestSize(docked.width, docked.height);
  // Never thinner than its thickness: the dock is as thick as its thickest bar.
  pane.MinSize(lying ? wxSize(bar.sizes().min_floating_width, docked.height)
                     : wxSize(docked.width, bar.sizes().min_floating_height));
}

// Fills in the pane's sizes for both states, so the palette can be docked or floated later without
// measuring again. Left and right docks take the vertical layout, other directions the horizontal
// one.
void CMainFrame::size_tear_off_pane(wxAuiPaneInfo& pane, const CFloatDialogBar& bar) {
  // Floating, the bar is its picture; docked, the gripper and the edge come round it.
  const tear_off_sizes& s = bar.sizes();
  const pal_size& docked = pane.dock_direction == wxAUI_DOCK_LEFT || pane.dock_direction == wxAUI_DOCK_RIGHT
                               ? s.vertical
                               : s.horizontal;
  pane.FloatingSize(wxSize(s.floating.width, s.floating.height) + k_floating_frame_allowance)
      .BestSize(docked.width, docked.height)
      .MinSize(s.floating.width, s.floating.height);
}

// Opens a palette's own window at the given position. There is one window for each kind and group:
// tearing it off again shows and moves the one that exists. A pair without a tear-off window is
// ignored, and torn_off_ stays as it was.
void CMainFrame::TearOffPalette(std::int32_t kind, std::int32_t group, std::int32_t x, std::int32_t y) {
  const std::int32_t index = tear_off_index(static_cast<palette_kind>(kind), group);
  if (index < 0) return;
  torn_off_ = true;
  const std::string name = tear_off_pane(index);
  wxAuiPaneInfo& existing = aui_.GetPane(name);
  // A closed or hidden palette still has its pane, because DestroyOnClose is off, and so it is
  // found here and used again.
  if (existing.IsOk()) {
    existing.Show().FloatingPosition(x, y);
    static_cast<CFloatDialogBar*>(existing.window)->float_at_floating_size();
  } else {
    auto* bar = new CFloatDialogBar(this, aui_, static_cast<palette_kind>(kind), group, *palettes_);
    wxAuiPaneInfo pane;
    // Docked, the bar draws its own gripper with its close and dock/float boxes.
    pane.Name(name).Caption(" ").CaptionVisible(false).Float().FloatingPosition(x, y).DestroyOnClose(false);
    size_tear_off_pane(pane, *bar);
    aui_.AddPane(bar, pane);
  }
  aui_.Update();
}

// Touches floating palettes and leaves docked ones as they are. palettes_hidden_ is not changed
// here; the callers keep it in step.
void CMainFrame::show_detached_palettes(bool shown) {
  for (std::size_t i = 0; i < tear_off_bars().size(); ++i) {
    wxAuiPaneInfo& pane = aui_.GetPane(tear_off_pane(static_cast<std::int32_t>(i)));
    if (pane.IsOk() && pane.IsFloating()) pane.Show(shown);
  }
  aui_.Update();
}

// Removes the tear-off windows for good, docked ones included, unlike hiding, which keeps them for
// later.
void CMainFrame::close_detached_palettes() {
  show_detached_palettes(false);
  for (std::size_t i = 0; i < tear_off_bars().size(); ++i) {
    wxAuiPaneInfo& pane = aui_.GetPane(tear_off_pane(static_cast<std::int32_t>(i)));
    if (!pane.IsOk()) continue;
    // The window's pointer is saved first because DetachPane removes the pane that holds it.
    // Detaching comes before Destroy so that the manager is not left with a pane for a dead
    // window.
    wxWindow* content = pane.window;
    aui_.DetachPane(content);
    content->Destroy();
  }
  // With the hidden flag cleared, the next palette torn off starts from a visible state, and both
  // menu commands are disabled until then.
  palettes_hidden_ = torn_off_ = false;
  aui_.Update();
}

void CMainFrame::restore_tear_offs() {
  const vq::platform::profile_store& profile = vq::platform::get_profile();
  const auto bars = tear_off_bars();
  // In the order of the bars, except that "Align" (33) comes last.
  for (std::size_t step = 0; step < bars.size(); ++step) {
    // With 36 bars, steps 0 to 32 map to themselves, step 33 gives 34, step 34 gives 35, and the
    // last step, 35, gives 33.
    const std::size_t i = step < 33 ? step : step == bars.size() - 1 ? 33 : step + 1;
    const tear_off_state s = read_tear_off(profile, bars[i].key);
    if (!s.shown) continue;
    // A position on a display that is gone comes back into the floating area.
    const wxPoint at = clamped_floating_position(s.x, s.y);
    TearOffPalette(static_cast<std::int32_t>(bars[i].kind), bars[i].group, at.x, at.y);
  }
}

// Writes a state for each tear-off bar, also for those not open, so that an entry from an earlier
// session cannot bring a closed palette back. A docked palette counts as not shown.
void CMainFrame::save_tear_offs() {
  vq::platform::profile_store& profile = vq::platform::get_profile();
  for (std::size_t i = 0; i < tear_off_bars().size(); ++i) {
    wxAuiPaneInfo& pane = aui_.GetPane(tear_off_pane(static_cast<std::int32_t>(i)));
    tear_off_state s;
    // Bars hidden by "Hide all Detached Palettes" come back at the next start.
    s.shown = pane.IsOk() && pane.IsFloating() && (pane.IsShown() || palettes_hidden_);
    if (s.shown) {
      const wxPoint p = pane.frame ? pane.frame->GetPosition() : pane.floating_pos;
      s.x = p.x;
      s.y = p.y;
    }
    write_tear_off(profile, tear_off_bars()[i].key, s);
  }
}

// Reaches both strips without a null test, so create_palettes must have run.
void CMainFrame::ShowPaletteKeyLetters() {
  template_palette_->ShowKeyLetters(true);
  symbol_palette_->ShowKeyLetters(true);
}

void CMainFrame::HidePaletteKeyLetters() {
  template_palette_->ShowKeyLetters(false);
  symbol_palette_->ShowKeyLetters(false);
}

bool CMainFrame::OpenTemplateGroupByKey(std::int32_t x, std::int32_t y) { return template_palette_->OpenPopupByKey(x, y); }
bool CMainFrame::OpenSymbolGroupByKey(std::int32_t x, std::int32_t y) { return symbol_palette_->OpenPopupByKey(x, y); }

void CMainFrame::ClosePalettePopups() {
  template_palette_->ClosePopup();
  symbol_palette_->ClosePopup();
}

// The flags are bits: 1 for the template popup, 2 for the symbol popup, 4 for the mark in the user
// items. So 3 closes both popups and leaves the mark. The pointers are tested, which allows a call
// before the palettes exist.
void CMainFrame::HidePalettePopups(std::int32_t flags) {
  if ((flags & 1) && template_palette_) template_palette_->ClosePopup();
  if ((flags & 2) && symbol_palette_) symbol_palette_->ClosePopup();
  if ((flags & 4) && user_items_) user_items_->ClearMark();
}

// Worked out from the current docked zoom, so the result changes after set_palette_size and should
// not be kept across it.
std::int32_t CMainFrame::PaletteCellWidth() const {
  return palettes_->docked().strip_cell_width(palettes_->docked_zoom);
}

// Without a user item palette the item is dropped without a message.
void CMainFrame::AddUserItem(std::int32_t kind, std::int32_t group, std::int32_t item) {
  if (user_items_) user_items_->AddItem({kind, group, item});
}
