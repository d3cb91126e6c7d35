/*
 * Shows the clips of one folder as a scrolling grid of cards that can be selected, dragged,
 * reordered, renamed, deleted and inserted into the active document. The clips live in folder_,
 * and cards_ holds their pictures at the same indexes, so a change to one must be matched in the
 * other. Mouse positions become clip indexes through the grid of the last relayout and the first
 * visible row. Loading a folder replaces all of this, and the order of the clips is saved when the
 * folder is left.
 */
#include "ui/palettes/CMacroPalette.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include <wx/dataobj.h>
#include <wx/dcbuffer.h>
#include <wx/dnd.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/CViewCanvas.h"
#include "app/command_ids.h"
#include "app/equation_drag.h"
#include "app/main_frame_interface.h"
#include "app/window_accessors.h"
#include "app/wx_menu_builder.h"
#include "core/base/mystring.h"
#include "core/model/ceq.h"
#include "core/services/user_data_folders.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"
#include "editor/clipboard_hooks.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/notifier.h"
#include "platform/profile_store.h"
#include "ui/palettes/picture_bitmap.h"

namespace {

constexpr int k_rename_id = 1010;
// Counted in bytes of UTF-8. The rename box takes 64 characters, at most 256 bytes, so only longer
// text given straight to finish_rename is cut.
constexpr std::size_t k_typed_name_limit = 259;
// Shared by the fitted label and the rename box; the label rectangle in OnPaint repeats the number
// and must change with it.
constexpr int k_name_width = 98;
// At most one row per 200 ms, however often the drag reports a move.
constexpr auto k_drag_scroll_step = std::chrono::milliseconds(200);

// Clips of another format version load without asking: the native reader's alert
// is off while a folder loads and back as it was after it. Only the record the
// reader reads changes; the stored preference never does.
class quiet_version_alert {
 public:
  quiet_version_alert() : kept_(std::exchange(get_user_settings().AlertDiffFormat, 0)) {}
  ~quiet_version_alert() { get_user_settings().AlertDiffFormat = kept_; }
  // Not copyable, as each copy would put the kept value back at its own end.
  quiet_version_alert(const quiet_version_alert&) = delete;
  quiet_version_alert& operator=(const quiet_version_alert&) = delete;

 private:
  std::int32_t kept_;
};

wxDataFormat native_format() {
  const auto name = vq::platform::clipboard_format::native;
  return wxDataFormat(wxString(name.data(), name.size()));
}

// The name as it fits into the card's label: whole, or cut with "...".
wxString fitted_name(wxDC& dc, const wxString& name) {
  if (dc.GetTextExtent(name).x <= k_name_width) return name;
  // Finds the first prefix that is too wide, then shortens from there until the dots fit as well.
  // With characters 7 wide and dots 6 wide, 14 characters fill 98, m stops at 15, and the cut
  // falls to 13 characters (91 + 6 = 97).
  std::size_t m = 1;
  while (m < name.length() && dc.GetTextExtent(name.Left(m)).x <= k_name_width) ++m;
  for (std::size_t d = m; d >= 1; --d) {
    const wxString cut = name.Left(d) + "...";
    if (dc.GetTextExtent(cut).x < k_name_width + 1) return cut;
  }
  // Not even one character fits beside the dots: the label stays empty.
  return {};
}

// Takes native equation text dragged over the palette, whether from one of its own cards or from
// elsewhere; drop_at tells the two apart. The base class owns the data object, and data_ is a
// second pointer to it for reading.
class clip_drop_target : public wxDropTarget {
 public:
  explicit clip_drop_target(CMacroPalette* palette) : palette_(palette) {
    data_ = new wxCustomDataObject(native_format());
    SetDataObject(data_);
  }
  wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult) override {
    const wxSize size = palette_->GetClientSize();
    const auto now = std::chrono::steady_clock::now();
    if (now - last_scroll_ >= k_drag_scroll_step) {
      // Near the top edge the cards move towards the first row, near the bottom edge towards the
      // last; ScrollBy counts upward rows as positive.
      if (y < k_clip_scroll_zone) {
        palette_->ScrollBy(1);
        last_scroll_ = now;
      } else if (y >= size.y - k_clip_scroll_zone) {
        palette_->ScrollBy(-1);
        last_scroll_ = now;
      }
    }
    // The mark is set only for the paint that Update forces at once. Cleared straight after, it is
    // gone from the next repaint without any work when the drag leaves or ends.
    palette_->insertion_mark = palette_->mark_at({x, y});
    palette_->Refresh(false);
    palette_->Update();
    palette_->insertion_mark = -1;
    return wxDragCopy;
  }
  wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override {
    if (!GetData()) return wxDragNone;
    std::string text(static_cast<const char*>(data_->GetData()), data_->GetSize());
    // The received block can be longer than the text, which ends at its first zero byte.
    if (const auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
    return palette_->drop_at(text, {x, y}) ? def : wxDragNone;
  }

 private:
  CMacroPalette* palette_;
  wxCustomDataObject* data_;
  std::chrono::steady_clock::time_point last_scroll_{};
};

}  // namespace

CMacroPalette::CMacroPalette(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(260, 240), wxVSCROLL | wxWANTS_CHARS) {
  // wxAutoBufferedPaintDC needs this style; OnPaint then clears the whole background itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetFont(wxFont(wxFontInfo(8).FaceName("Arial")));
  rename_ = new wxTextCtrl(this, k_rename_id, wxString(), wxDefaultPosition, wxSize(k_name_width, 17),
                           wxTE_PROCESS_ENTER);
  rename_->SetMaxLength(64);
  rename_->Hide();
  // The one place where typing is committed. Enter, a click on the palette or scrolling merely
  // moves the focus away, and this handler does the rest.
  rename_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
    if (renaming_) finish_rename(rename_->GetValue().utf8_string());
    e.Skip();
  });
  rename_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { SetFocus(); });
  rename_->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
    if (e.GetKeyCode() != WXK_ESCAPE) return e.Skip();
    renaming_ = false;  // abandoned: the kill-focus finds nothing to do
    rename_->Hide();
    SetFocus();
  });
  Bind(wxEVT_PAINT, &CMacroPalette::OnPaint, this);
  Bind(wxEVT_SIZE, &CMacroPalette::OnSize, this);
  Bind(wxEVT_LEFT_DOWN, &CMacroPalette::OnDown, this);
  Bind(wxEVT_LEFT_UP, &CMacroPalette::OnUp, this);
  Bind(wxEVT_LEFT_DCLICK, &CMacroPalette::OnDouble, this);
  Bind(wxEVT_MOTION, &CMacroPalette::OnMotion, this);
  Bind(wxEVT_MOUSEWHEEL, &CMacroPalette::OnWheel, this);
  Bind(wxEVT_MIDDLE_DOWN, [this](wxMouseEvent&) { SetFocus(); });
  Bind(wxEVT_SCROLLWIN_TOP, &CMacroPalette::OnScroll, this);
  Bind(wxEVT_SCROLLWIN_BOTTOM, &CMacroPalette::OnScroll, this);
  Bind(wxEVT_SCROLLWIN_LINEUP, &CMacroPalette::OnScroll, this);
  Bind(wxEVT_SCROLLWIN_LINEDOWN, &CMacroPalette::OnScroll, this);
  Bind(wxEVT_SCROLLWIN_PAGEUP, &CMacroPalette::OnScroll, this);
  Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CMacroPalette::OnScroll, this);
  Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CMacroPalette::OnScroll, this);
  Bind(wxEVT_CONTEXT_MENU, &CMacroPalette::OnContextMenu, this);
  Bind(wxEVT_CHAR_HOOK, &CMacroPalette::OnKey, this);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { insert_selected(); }, cmd::wx_id(cmd::clip_insert));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { copy_selected(); }, cmd::wx_id(cmd::clip_copy));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { start_rename(); }, cmd::wx_id(cmd::clip_rename));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { delete_selected(); }, cmd::wx_id(cmd::clip_delete));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { SetSortOrder(0); }, cmd::wx_id(cmd::clip_ascend));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { SetSortOrder(1); }, cmd::wx_id(cmd::clip_descend));
  // The window takes ownership of the drop target.
  SetDropTarget(new clip_drop_target(this));
  // Called directly and not through SetFolder: there is no earlier folder to save and no callback
  // is set yet.
  load({});
}

CMacroPalette::~CMacroPalette() { unload(); }

void CMacroPalette::load(const std::string& name) {
  folder_name_ = name;
  folder_ = std::make_unique<clip_folder>(get_clips_folder(name));
  {
    // The inner block ends the quiet period as soon as the clips are read.
    const quiet_version_alert quiet;
    folder_->load();
  }
  // One empty bitmap for each clip; card_of draws a picture when its card is first painted.
  cards_.assign(static_cast<std::size_t>(folder_->count()), wxBitmap());
  first_row_ = 0;
  selection_ = folder_->count() > 0 ? 0 : -1;
  Refresh(false);
}

// Saves the order of the clips, making the folder first if it is not there; a failure to make it
// is ignored through the error code. Afterwards cards_ is empty while folder_ still has its clips,
// so load must follow before the next paint.
void CMacroPalette::unload() {
  if (folder_ && !folder_->folder().empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder_->folder(), ec);
    folder_->save_order();
  }
  cards_.clear();
}

// The old folder is saved first. Then everything that refers to its clips by index is reset, so
// that nothing points into the new folder by accident.
void CMacroPalette::SetFolder(const std::string& name) {
  unload();
  selection_ = -1;
  // Cleared before the box is hidden, so a focus loss caused by hiding it commits no rename.
  renaming_ = false;
  rename_->Hide();
  pressed_ = false;
  drag_source_ = -1;
  insertion_mark = -1;
  load(name);
  changed();
}

void CMacroPalette::changed() {
  Refresh(false);
  if (on_count_changed) on_count_changed();
}

// Keeps the same clip selected by looking up its name after the sort: with "b", "a" and "b"
// selected at 0, ascending order moves the selection to 1. The name is copied beforehand because
// sorting moves the clips under the pointer. The pictures are dropped, as their indexes no longer
// match.
void CMacroPalette::SetSortOrder(std::int32_t order) {
  const clip* selected = selection_ >= 0 && selection_ < Count() ? &folder_->clips()[static_cast<std::size_t>(selection_)] : nullptr;
  const std::string selected_name = selected ? selected->name : std::string();
  folder_->sort(order);
  cards_.assign(static_cast<std::size_t>(folder_->count()), wxBitmap());
  if (selected) {
    const auto& clips = folder_->clips();
    const auto it = std::find_if(clips.begin(), clips.end(), [&](const clip& c) { return c.name == selected_name; });
    selection_ = static_cast<std::int32_t>(it - clips.begin());
  }
  Refresh(false);
  if (on_sorted) on_sorted();
}

// Positive rows go towards the first clip. The result may be out of range until relayout clamps
// it.
void CMacroPalette::ScrollBy(std::int32_t rows) {
  first_row_ -= rows;
  relayout();
  Refresh(false);
}

// Brings grid, first row and scroll bar into line with the window size and the clip count. It must
// run before a point is looked up if any of these changed.
void CMacroPalette::relayout() {
  const wxSize size = GetClientSize();
  grid_ = layout_clip_cells(size.x, size.y);
  first_row_ = clamp_first_row(first_row_, Count(), grid_);
  // Rounded up: 7 clips in 2 columns need (7 + 1) / 2 = 4 rows. A grid without columns would
  // divide by zero and counts as no rows.
  const std::int32_t needed = grid_.columns > 0 ? (Count() + grid_.columns - 1) / grid_.columns : 0;
  scroll_bar_.set(*this, first_row_, std::max(1, grid_.rows), needed + 1);
}

// With 3 columns and first row 2, cell 4 is clip 2 * 3 + 4 = 10. Points outside the cells and
// cells after the last clip give -1.
std::int32_t CMacroPalette::index_at(const wxPoint& p) const {
  const std::int32_t cell = clip_cell_at(grid_, p.x, p.y);
  if (cell < 0) return -1;
  const std::int32_t index = first_row_ * grid_.columns + cell;
  return index < Count() ? index : -1;
}

// A point on no clip means the end, given as Count().
std::int32_t CMacroPalette::mark_at(const wxPoint& p) const {
  const std::int32_t index = index_at(p);
  return index < 0 ? Count() : index;
}

// The reverse of index_at, for visible cards only: a clip scrolled out of view gives an empty
// rectangle, which start_rename relies on.
wxRect CMacroPalette::card_rect(std::int32_t index) const {
  const std::int32_t cell = index - first_row_ * grid_.columns;
  if (index < 0 || index >= Count() || cell < 0 || cell >= static_cast<std::int32_t>(grid_.cells.size())) return {};
  const pal_rect& c = grid_.cells[static_cast<std::size_t>(cell)];
  return {c.left, c.top, c.right - c.left, c.bottom - c.top};
}

// Draws the picture on first use. If none can be made the bitmap stays invalid, so callers test
// IsOk. The reference holds only until cards_ changes.
const wxBitmap& CMacroPalette::card_of(std::int32_t index) {
  wxBitmap& card = cards_[static_cast<std::size_t>(index)];
  if (!card.IsOk()) {
    if (auto picture = clip_card_picture(folder_->clips()[static_cast<std::size_t>(index)].native_text)) {
      card = bitmap_of(*picture);
    }
  }
  return card;
}

void CMacroPalette::OnSize(wxSizeEvent& e) {
  relayout();
  Refresh(false);
  e.Skip();
}

void CMacroPalette::OnPaint(wxPaintEvent&) {
  // Others set first_row_ beyond its range and leave the clamping to relayout, so it runs before
  // any index is worked out.
  relayout();
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetFont(GetFont());
  const std::int32_t first = first_row_ * grid_.columns;
  for (std::size_t j = 0; j < grid_.cells.size(); ++j) {
    const std::int32_t k = first + static_cast<std::int32_t>(j);
    const pal_rect& c = grid_.cells[j];
    if (k >= Count()) break;
    // A drop lands before this card, so the bar stands at its left edge.
    if (k == insertion_mark) {
      dc.SetPen(*wxBLACK_PEN);
      dc.SetBrush(*wxBLACK_BRUSH);
      dc.DrawRectangle(c.left - 1, c.top - 1, 4, c.bottom - c.top + 4);
    }
    const wxBitmap& card = card_of(k);
    if (card.IsOk()) dc.DrawBitmap(card, c.left + 2, c.top + 2);
    const wxString name = wxString::FromUTF8(folder_->clips()[static_cast<std::size_t>(k)].name);
    // The same place, 8 across and 85 down, at which start_rename lays its box.
    dc.DrawLabel(fitted_name(dc, name), wxRect(c.left + 8, c.top + 85, 98, 17), wxALIGN_CENTER);
    if (k == selection_) {
      dc.SetPen(wxPen(wxColour(0, 120, 215), 2));
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      dc.DrawRectangle(c.left + 1, c.top + 1, c.right - c.left - 2, c.bottom - c.top - 2);
    }
  }
  // No card has the index Count(), so a drop at the end is marked at the right of the last card,
  // if that one is visible. With 5 clips and the first row at 0 that is cell 4.
  if (insertion_mark == Count() && Count() > 0) {
    const std::int32_t cell = Count() - 1 - first;
    if (cell >= 0 && cell < static_cast<std::int32_t>(grid_.cells.size())) {
      const pal_rect& last = grid_.cells[static_cast<std::size_t>(cell)];
      dc.SetPen(*wxBLACK_PEN);
      dc.SetBrush(*wxBLACK_BRUSH);
      dc.DrawRectangle(last.right - 2, last.top - 1, 4, last.bottom - last.top + 4);
    }
  }
  const wxSize size = GetClientSize();
  dc.SetPen(wxPen(wxColour(77, 77, 77), 2));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(1, 1, size.x - 1, size.y - 1);
}

// An index out of range clears the selection.
void CMacroPalette::select(std::int32_t index) {
  selection_ = index >= 0 && index < Count() ? index : -1;
  Refresh(false);
}

void CMacroPalette::OnDown(wxMouseEvent& e) {
  hide_palette_popups(255);
  pressed_ = true;
  press_ = e.GetPosition();
  // Taking the focus commits an open rename. This must come before select, because finish_rename
  // names whichever clip is selected at that moment.
  if (renaming_) SetFocus();
  const std::int32_t index = index_at(e.GetPosition());
  if (index >= 0 && index != selection_) select(index);
  e.Skip();
}

void CMacroPalette::OnUp(wxMouseEvent& e) {
  pressed_ = false;
  e.Skip();
}

void CMacroPalette::OnDouble(wxMouseEvent& e) {
  const std::int32_t index = index_at(e.GetPosition());
  // The first press of the double click has already selected the card, so the second must hit the
  // same one.
  if (index >= 0 && index == selection_) insert_selected();
}

// A drag starts once the mouse has left the pressed point but is still on the selected card. It
// needs an active document, even for reordering.
void CMacroPalette::OnMotion(wxMouseEvent& e) {
  if (renaming_ || !pressed_ || !e.LeftIsDown() || e.GetPosition() == press_ || selection_ < 0) return;
  if (!get_active_document() || !card_rect(selection_).Contains(e.GetPosition())) return;
  // Set only while the drag runs, so a drop arriving meanwhile is known as a move of this clip and
  // not as a new one.
  drag_source_ = selection_;
  equation_drag_active() = true;
  start_equation_drag(this, folder_->clips()[static_cast<std::size_t>(selection_)].native_text);
  equation_drag_active() = false;
  drag_source_ = -1;
  // The release that ends a drag need not reach OnUp, so the press is ended here.
  pressed_ = false;
  Refresh(false);
}

void CMacroPalette::OnWheel(wxMouseEvent& e) {
  SetFocus();
  if (e.GetWheelRotation() == 120) ScrollBy(1);
  if (e.GetWheelRotation() == -120) ScrollBy(-1);
}

void CMacroPalette::OnScroll(wxScrollWinEvent& e) {
  // A page keeps one row in view: 4 visible rows move by 3, and a single row still moves by 1.
  const std::int32_t page = std::max(1, grid_.rows - 1);
  const wxEventType t = e.GetEventType();
  if (t == wxEVT_SCROLLWIN_LINEUP) first_row_ -= 1;
  else if (t == wxEVT_SCROLLWIN_LINEDOWN) first_row_ += 1;
  else if (t == wxEVT_SCROLLWIN_PAGEUP) first_row_ -= page;
  else if (t == wxEVT_SCROLLWIN_PAGEDOWN) first_row_ += page;
  else if (t == wxEVT_SCROLLWIN_THUMBTRACK) first_row_ = e.GetPosition();
  else if (t == wxEVT_SCROLLWIN_TOP) first_row_ = 0;
  else if (t == wxEVT_SCROLLWIN_BOTTOM) first_row_ = Count();
  // The rename box stays where it was put while the cards move, so it is closed first.
  if (renaming_) SetFocus();
  relayout();
  Refresh(false);
}

void CMacroPalette::OnContextMenu(wxContextMenuEvent& e) {
  const wxPoint at = ScreenToClient(e.GetPosition());
  const std::int32_t index = index_at(at);
  if (index < 0) return;
  if (renaming_) SetFocus();
  // The menu commands act on the selection, so the card under the mouse has to become selected
  // before the menu opens.
  select(index);
  std::unique_ptr<wxMenu> menu(build_popup_menu(1449));
  if (menu) PopupMenu(menu.get(), at);
}

void CMacroPalette::OnKey(wxKeyEvent& e) {
  if (e.GetKeyCode() == WXK_ESCAPE && renaming_) {
    renaming_ = false;
    rename_->Hide();
    SetFocus();
    return;
  }
  e.Skip();
}

// Puts the clip before the card under the drop point, or at the end without a point or with one on
// no card. If the folder refuses it, selection and pictures stay as they were.
bool CMacroPalette::AddClip(const std::string& native_text, std::optional<std::string> name,
                            std::optional<wxPoint> drop) {
  std::int32_t before = -1;
  if (drop) {
    relayout();
    before = index_at(*drop);
  }
  const auto at = folder_->add(native_text, std::move(name), before);
  if (!at) return false;
  // An empty slot at the same index keeps the later pictures beside their clips.
  cards_.insert(cards_.begin() + *at, wxBitmap());
  selection_ = *at;
  if (before < 0) first_row_ = Count();  // the next layout clamps it: the end shows
  relayout();
  changed();
  return true;
}

// A drop from outside adds a clip; one from this palette's own drag moves the dragged clip. A move
// leaves the count alone, so the count callback is not called.
bool CMacroPalette::drop_at(const std::string& native_text, const wxPoint& at) {
  if (drag_source_ < 0) return AddClip(native_text, std::nullopt, at);
  relayout();
  const std::int32_t moved = folder_->move(drag_source_, mark_at(at));
  cards_.assign(static_cast<std::size_t>(Count()), wxBitmap());
  select(moved);
  return true;
}

// Inserts the clip into the active document's editor, then brings layout, frame displays, modified
// state and picture up to date, whether or not the editor took it. The focus goes to the canvas so
// that typing continues in the equation.
bool CMacroPalette::insert_selected() {
  CVelmorantDocument* doc = get_active_document();
  CVelmorantView* view = get_active_view();
  if (!doc || !view || selection_ < 0 || selection_ >= Count()) return false;
  const std::string& text = folder_->clips()[static_cast<std::size_t>(selection_)].native_text;
  mystring native;
  native.assign_text(text.c_str());
  ceqn_editor& ed = doc->editor();
  const bool inserted = ed.insert_macro(native);
  view->UpdateLayout();
  if (main_frame_interface* f = get_main_frame()) {
    f->RedrawColorLists();
    f->UpdateSizeInfo();
    f->UpdateNudgeValues();
  }
  doc->sync_modified();
  view->render_and_repaint();
  if (CViewCanvas* canvas = view->canvas()) canvas->SetFocus();
  return inserted;
}

bool CMacroPalette::copy_selected() {
  if (!get_active_document() || selection_ < 0 || selection_ >= Count()) return false;
  // A separate editor does the work, so the active document's own is not involved.
  ceqn_editor scratch;
  return write_equation_to_clipboard(folder_->clips()[static_cast<std::size_t>(selection_)].native_text, scratch,
                                     k_equation_drag_flags);
}

// Lays the box over the card's label: a card at (10, 20) puts it at (18, 105). Does nothing
// without a visible selected card.
void CMacroPalette::start_rename() {
  const wxRect cell = card_rect(selection_);
  if (cell.IsEmpty()) return;
  rename_->ChangeValue(wxString::FromUTF8(folder_->clips()[static_cast<std::size_t>(selection_)].name));
  rename_->SelectAll();
  rename_->SetSize(cell.x + 8, cell.y + 85, k_name_width, 17);
  rename_->Show();
  renaming_ = true;
  rename_->SetFocus();
}

bool CMacroPalette::finish_rename(const std::string& typed) {
  if (!renaming_) return false;
  // Cleared first, because the message box and the hiding below can move the focus and call this
  // again.
  renaming_ = false;
  std::string name = typed.substr(0, k_typed_name_limit);
  std::erase_if(name, [](char c) { return c == '\r' || c == '\n'; });
  // Line breaks are already gone, so a name made only of them counts as empty and is refused like
  // one the folder rejects.
  const bool renamed = !name.empty() && folder_->rename(selection_, name);
  if (!renamed) {
    vq::platform::get_notifier().show_ok(k_clip_rename_failed, vq::platform::message_style::error);
  }
  rename_->Hide();
  Refresh(false);
  return renamed;
}

// The question is left out when the profile's "Check" is 0; when it is missing, the user is asked.
bool CMacroPalette::delete_selected() {
  if (selection_ < 0 || selection_ >= Count()) return false;
  if (vq::platform::get_profile().get_int("VQSetting", "Check", 1) != 0 &&
      !vq::platform::get_notifier().ask_yes_no(k_clip_delete_question, vq::platform::message_style::question)) {
    return false;
  }
  folder_->remove(selection_);
  cards_.erase(cards_.begin() + selection_);
  // The clip after the deleted one moves into its index and becomes selected. Deleting index 4 of
  // 5 gives min(4, 3) = 3, and deleting the only clip gives -1, no selection.
  selection_ = std::min(selection_, Count() - 1);
  changed();
  return true;
}
