// The main frame's saved layout: the window's place and state, and where each
// bar stood, whether it was shown, floating or docked at the bottom.
#include <algorithm>

#include <wx/settings.h>

#include "app/CMainFrame.h"
#include "app/bar_layout.h"
#include "app/floating_bar_bounds.h"
#include "app/command_ids.h"
#include "app/wx_commands.h"
#include "platform/profile_store.h"
#include "ui/bars/CNudgeDialogBar.h"
#include "ui/colors/CColorListDialogBar.h"
#include "ui/palettes/CMacroItemDialogBar.h"
#include "ui/bars/CSizeInfoDialogBar.h"
#include "ui/palettes/CToolPalette.h"

namespace {

// The frame allowance of the clip bar's smallest size (its caption not counted).
wxPoint frame_allowance() {
  // GetMetric gives -1 for a metric the platform does not have, so the difference can drop below
  // zero. With no frame size and an edge of 2 it would be -3, and the clamp turns that into 0.
  return {std::max(0, wxSystemSettings::GetMetric(wxSYS_FRAMESIZE_X) - wxSystemSettings::GetMetric(wxSYS_EDGE_X)),
          std::max(0, wxSystemSettings::GetMetric(wxSYS_FRAMESIZE_Y) - wxSystemSettings::GetMetric(wxSYS_EDGE_Y))};
}

}  // namespace

// Registers the floating bars under the names by which toggle_pane, pane_shown and the layout code
// find them again. A renamed pane is not an error there: its lookup fails quietly and the bar is
// passed over. It has to run before restore_layout, which skips names it cannot find.
void CMainFrame::create_floating_bars() {
  size_info_ = new CSizeInfoDialogBar(this);
  aui_.AddPane(size_info_, wxAuiPaneInfo().Name("Size").Caption("Size").Float().Dockable(false).CloseButton(true));
  on_command(*this, cmd::size_info_window, [this] { toggle_pane("Size"); });
  on_update(*this, cmd::size_info_window, [this](wxUpdateUIEvent& e) { e.Check(pane_shown("Size")); });
  clip_bar_ = new CMacroItemDialogBar(this);
  const wxPoint allowance = frame_allowance();
  // Read before the pane is added, because the stored size goes into the pane's description as its
  // floating size.
  const clip_bar_size clip_size = read_clip_bar_size(vq::platform::get_profile(), allowance.x, allowance.y);
  aui_.AddPane(clip_bar_, wxAuiPaneInfo()
                              .Name("Clips")
                              .Caption("Clips")
                              .Float()
                              .Dockable(false)
                              .CloseButton(true)
                              .MinSize(160, 160)
                              .FloatingSize(clip_size.width, clip_size.height));
  clip_bar_->attach(aui_);
  on_command(*this, cmd::clips_window, [this] { toggle_pane("Clips"); });
  on_update(*this, cmd::clips_window, [this](wxUpdateUIEvent& e) { e.Check(pane_shown("Clips")); });
  color_bar_ = new CColorListDialogBar(this);
  aui_.AddPane(color_bar_, wxAuiPaneInfo()
                               .Name("Color")
                               .Caption("Color")
                               .Float()
                               .Dockable(false)
                               .CloseButton(true)
                               .MinSize(330, 275)
                               .FloatingSize(340, 300));
  color_bar_->attach(aui_);
  on_command(*this, cmd::color_window, [this] { toggle_pane("Color"); });
  on_update(*this, cmd::color_window, [this](wxUpdateUIEvent& e) { e.Check(pane_shown("Color")); });
  nudge_bar_ = new CNudgeDialogBar(this);
  aui_.AddPane(nudge_bar_, wxAuiPaneInfo().Name("Nudge").Caption("Nudge").Float().Dockable(false).CloseButton(true));
  on_command(*this, cmd::nudge_window, [this] { toggle_pane("Nudge"); });
  on_update(*this, cmd::nudge_window, [this](wxUpdateUIEvent& e) { e.Check(pane_shown("Nudge")); });
  on_command(*this, cmd::main_toolbar, [this] { toggle_pane("Main Toolbar"); });
  on_update(*this, cmd::main_toolbar, [this](wxUpdateUIEvent& e) { e.Check(pane_shown("Main Toolbar")); });
  // The status bar belongs to the frame and is no pane of the manager, so it is switched directly.
  // The size event makes the frame share out its client area again.
  on_command(*this, cmd::status_bar, [this] {
    GetStatusBar()->Show(!GetStatusBar()->IsShown());
    SendSizeEvent();
  });
  on_update(*this, cmd::status_bar, [this](wxUpdateUIEvent& e) { e.Check(GetStatusBar()->IsShown()); });
  on_command(*this, cmd::reset_floating, [this] { reset_floating_positions(); });
}

// For an unknown name GetPane returns an empty pane that is not IsOk, so the answer is false and
// the menu item stays unticked.
bool CMainFrame::pane_shown(const char* name) {
  wxAuiPaneInfo& pane = aui_.GetPane(name);
  return pane.IsOk() && pane.IsShown();
}

// Show changes just the pane's record; Update is what makes the change visible.
void CMainFrame::toggle_pane(const char* name) {
  wxAuiPaneInfo& pane = aui_.GetPane(name);
  if (!pane.IsOk()) return;
  pane.Show(!pane.IsShown());
  aui_.Update();
}

// Puts the window and the docked bars in their stored places. Floating bars that were shown are
// kept hidden and their names collected in floating_to_show_, which OnFirstShown works off later.
void CMainFrame::restore_layout() {
  vq::platform::profile_store& profile = vq::platform::get_profile();
  const window_placement w = read_window_placement(profile, k_default_window_rect);
  SetSize(w.rect.left, w.rect.top, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top);
  // Taken from the stored rectangle before Maximize or Iconize below, so the normal place is known
  // even if the window starts in another state.
  normal_rect_.reset(w.rect);
  // One bar with a stored place is enough to make this false, and then OnFirstShown does no tiling
  // that could move bars from where they were left.
  default_bar_places_ = std::none_of(k_floating_bars.begin(), k_floating_bars.end(), [&](const floating_bar_keys& k) {
    return floating_bar_placed_before(profile, k);
  });
  for (const floating_bar_keys& k : k_floating_bars) {
    wxAuiPaneInfo& pane = aui_.GetPane(k.name);
    if (!pane.IsOk()) continue;
    const bar_state s = read_floating_bar(profile, k);
    pane.Float().FloatingPosition(clamped_floating_position(s.x, s.y)).Show(false);
    if (s.shown) floating_to_show_.emplace_back(k.name);
  }
  for (const docking_bar_keys& k : k_docking_bars) {
    wxAuiPaneInfo& pane = aui_.GetPane(k.name);
    if (!pane.IsOk()) continue;
    const bar_state s = read_docking_bar(profile, k);
    // Floating wins over the bottom flag. A shown bar that floats gets Show(false) below and is
    // queued by name; a shown bar that is docked gets Show(true) at once.
    if (s.floating) {
      pane.Float().FloatingPosition(clamped_floating_position(s.x, s.y));
    } else if (s.bottom) {
      pane.Dock().Bottom();
    } else {
      pane.Dock().Top();
    }
    pane.Show(s.shown && !s.floating);
    if (s.shown && s.floating) floating_to_show_.emplace_back(k.name);
  }
  // A window stored as both maximised and iconic is just iconised.
  if (w.maximised && !w.iconic) Maximize();
  if (w.iconic) Iconize();
}

// Runs its work on the first show alone. The order matters: the bars and tear-offs are marked as
// shown, Update gives them their floating frames, and then tiling and the screen check can measure
// those frames.
void CMainFrame::OnFirstShown(wxShowEvent& e) {
  e.Skip();
  if (!e.IsShown() || shown_once_) return;
  shown_once_ = true;
  // Only now is the window mapped: the toolkit holds a main window back until the
  // desktop has told it the size of its decorations. A bar mapped before it is not
  // known to the desktop as the main window's own, and the desktop stacks it below.
  for (const std::string& name : floating_to_show_) {
    if (wxAuiPaneInfo& pane = aui_.GetPane(name); pane.IsOk()) pane.Show();
  }
  floating_to_show_.clear();
  restore_tear_offs();
  aui_.Update();
  if (default_bar_places_) tile_default_floating_bars();
  keep_floating_bars_on_screen();
}

// Spreads the shown floating bars so that they keep clear of the main window, or at least of its
// docked palettes. It moves existing frames, so aui_.Update() must have run before it.
void CMainFrame::tile_default_floating_bars() {
  std::vector<wxAuiPaneInfo*> panes;
  std::vector<screen_rect> wanted;
  for (const floating_bar_keys& k : k_floating_bars) {
    wxAuiPaneInfo& pane = aui_.GetPane(k.name);
    // A pane has no frame until the manager has floated it, and without one there is no rectangle
    // to measure.
    if (!pane.IsOk() || !pane.IsShown() || !pane.IsFloating() || !pane.frame) continue;
    const wxRect r = pane.frame->GetRect();
    // Both lists grow together, so index i means the same bar in panes, wanted and placed. The
    // pointers hold because no pane is added or removed in this function.
    panes.push_back(&pane);
    wanted.push_back(screen_rect_of(r));
  }
  // The buttons of the palettes docked in the window stay uncovered: the default
  // places were made for palettes shorter than ours.
  std::vector<screen_rect> docked;
  for (const auto& [name, strip] : {std::pair<const char*, wxWindow*>{"Template", template_palette_},
                                    std::pair<const char*, wxWindow*>{"Symbol", symbol_palette_}}) {
    const wxAuiPaneInfo& pane = aui_.GetPane(name);
    if (strip && pane.IsOk() && pane.IsShown() && pane.IsDocked()) docked.push_back(screen_rect_of(strip->GetScreenRect()));
  }
  // Where the screen has room, the whole main window stays uncovered, the equation's
  // area above all (a bar over it hid the start of a long equation): the bars go
  // beside and below it. The window's parts are not where they will be yet (the
  // desktop has still to put its frame round it); its own rectangle is.
  const screen_rect screen = screen_rect_of(usable_area_of(*this));
  std::vector<screen_rect> window_and_docked = docked;
  window_and_docked.insert(window_and_docked.begin(), screen_rect_of(GetRect()));
  std::vector<screen_rect> placed = tile_floating_bars(wanted, screen, window_and_docked);
  const auto on_screen = [&](const screen_rect& r) {
    return r.left >= screen.left && r.top >= screen.top && r.right <= screen.right && r.bottom <= screen.bottom;
  };
  // A single bar beyond the screen's edge discards the whole first result. The second try starts
  // again from the wanted places and lets bars cover the main window, but still avoids the docked
  // palettes.
  if (!std::all_of(placed.begin(), placed.end(), on_screen)) placed = tile_floating_bars(wanted, screen, docked);
  for (std::size_t i = 0; i < panes.size(); ++i) {
    const wxPoint at(placed[i].left, placed[i].top);
    if (at == panes[i]->frame->GetPosition()) continue;
    panes[i]->frame->Move(at);
    // The pane's record has to follow the frame, or the next Update would put the frame back at
    // the old position.
    panes[i]->FloatingPosition(at);
  }
}

void CMainFrame::keep_floating_bars_on_screen() {
  const wxRect area = usable_area_of(*this);
  wxAuiPaneInfoArray& panes = aui_.GetAllPanes();
  for (std::size_t i = 0; i < panes.GetCount(); ++i) {
    wxAuiPaneInfo& pane = panes.Item(i);
    if (!pane.IsFloating() || !pane.IsShown() || !pane.frame) continue;
    const wxRect r = pane.frame->GetRect();
    // GetRight is the last pixel inside, hence the + 1. In an area from 0 to 1919, a bar 300 wide
    // at 1800 moves to 1920 - 300 = 1620. A bar 2000 wide would give -80; the outer max makes it
    // 0, so its left and top edges stay in view.
    const wxPoint at(std::max(area.x, std::min(r.x, area.GetRight() + 1 - r.width)),
                     std::max(area.y, std::min(r.y, area.GetBottom() + 1 - r.height)));
    if (at != r.GetPosition()) {
      pane.frame->Move(at);
      pane.FloatingPosition(at);
    }
  }
}

void CMainFrame::save_layout() {
  vq::platform::profile_store& profile = vq::platform::get_profile();
  window_placement w;
  // Brings normal_rect_ up to date before it is stored. The stored rectangle is this one and not
  // GetRect(), which for a maximised window would be the maximised size.
  follow_normal_rect();
  w.rect = normal_rect_.rect();
  w.iconic = IsIconized();
  w.maximised = IsMaximized();
  write_window_placement(profile, w);
  // A docked pane has no floating frame, so its window's screen position serves; the recorded
  // floating position is the last resort.
  const auto where = [](wxAuiPaneInfo& pane) {
    const wxPoint p = pane.frame ? pane.frame->GetPosition()
                      : pane.window ? pane.window->GetScreenPosition()
                                    : pane.floating_pos;
    return p;
  };
  for (const floating_bar_keys& k : k_floating_bars) {
    wxAuiPaneInfo& pane = aui_.GetPane(k.name);
    if (!pane.IsOk()) continue;
    const wxPoint p = where(pane);
    write_floating_bar(profile, k, {p.x, p.y, pane.IsShown(), true, false});
    // The clip bar's size is stored from its outer frame. While it is not floating, the size
    // stored earlier is left alone.
    if (pane.window == clip_bar_ && pane.IsFloating()) {
      const wxSize size = pane.frame ? pane.frame->GetSize() : pane.floating_size;
      write_clip_bar_size(profile, {size.x, size.y});
    }
  }
  for (const docking_bar_keys& k : k_docking_bars) {
    wxAuiPaneInfo& pane = aui_.GetPane(k.name);
    if (!pane.IsOk()) continue;
    const wxPoint p = where(pane);
    write_docking_bar(profile, k,
                      {p.x, p.y, pane.IsShown(), pane.IsFloating(), pane.dock_direction == wxAUI_DOCK_BOTTOM});
  }
  profile.write_int("VQSetting", "OtherSize", 0);
}

void CMainFrame::follow_normal_rect() {
  // Right and bottom are stored as exclusive edges: x 100 and width 800 give GetRight 899, stored
  // as 900. restore_layout takes right minus left and gets 800 back; without the + 1 the window
  // would shrink by a pixel at each start.
  const wxRect r = GetRect();
  normal_rect_.follow({r.x, r.y, r.GetRight() + 1, r.GetBottom() + 1}, IsMaximized(), IsIconized());
}

// Sends the bars to their default places without changing which are shown. The floating bars are
// floated again, while docking bars move only if they float now; docked ones stay docked.
void CMainFrame::reset_floating_positions() {
  for (const floating_bar_keys& k : k_floating_bars) {
    wxAuiPaneInfo& pane = aui_.GetPane(k.name);
    if (pane.IsOk()) pane.Float().FloatingPosition(k.x_default, k.y_default);
  }
  for (const docking_bar_keys& k : k_docking_bars) {
    wxAuiPaneInfo& pane = aui_.GetPane(k.name);
    if (pane.IsOk() && pane.IsFloating()) pane.FloatingPosition(k.x_default, k.y_default);
  }
  // Tiling measures the frames, so the default positions must have reached them first.
  aui_.Update();
  tile_default_floating_bars();
}
