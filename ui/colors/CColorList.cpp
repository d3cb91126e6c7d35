/*
 * Shows two colour tables as one scrolling list, with a single index running through the first
 * table and on into the second. The selection and the top row are both kept in that combined
 * index, so they have to be checked again whenever a table or the scroll position changes. Visible
 * rows are rectangles rebuilt from the client size, and clicks and painting both map a rectangle
 * to an entry by adding the top index. The tables are held by plain pointer and not deleted here,
 * so they must outlive their use by the list.
 */
#include "ui/colors/CColorList.h"

#include <algorithm>
#include <cstring>

#include <wx/dcbuffer.h>

#include "app/window_accessors.h"
#include "ui/colors/user_colors.h"

namespace {

constexpr int k_row_height = 15;

// The low byte is red, then green, then blue: 0x0000FF is pure red.
wxColour colour_of(std::uint32_t ref) { return wxColour(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF); }

// The model badge: "RGB", "CMYK" or grey, drawn as a small letter box.
void draw_model_badge(wxDC& dc, const color_unit_t& c, int x, int y) {
  const char* letter = is_rgb_model(c.model) ? "R" : c.model == color_unit_t::model_cmyk ? "C" : "G";
  dc.SetPen(*wxGREY_PEN);
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(x, y, 10, 10);
  wxFont small = dc.GetFont();
  small.SetPointSize(6);
  const wxFont old = dc.GetFont();
  dc.SetFont(small);
  dc.DrawLabel(letter, wxRect(x, y, 10, 10), wxALIGN_CENTER);
  // The caller goes on drawing names with this DC, so its font is put back.
  dc.SetFont(old);
}

}  // namespace

wxString truncate_to_width(wxDC& dc, const wxString& name, int width) {
  wxString text = name;
  bool cut = false;
  while (!text.empty() && dc.GetTextExtent(text).x > width) {
    text.RemoveLast();
    cut = true;
  }
  // A name that fits is returned whole. Otherwise one more character goes and the dots are added,
  // then characters are dropped until both fit. When not even the dots fit, "..." comes back all
  // the same, wider than asked.
  if (!cut) return text;
  if (!text.empty()) text.RemoveLast();
  wxString out = text + "...";
  while (!text.empty() && dc.GetTextExtent(out).x > width) {
    text.RemoveLast();
    out = text + "...";
  }
  return out;
}

CColorList::CColorList(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(137, 139), wxVSCROLL | wxBORDER_NONE) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetFont(wxFont(wxFontInfo(8).FaceName("Arial")));
  Bind(wxEVT_PAINT, &CColorList::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
    hide_palette_popups(255);
    click_at(e.GetPosition(), false);
  });
  Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) { click_at(e.GetPosition(), true); });
  for (auto type : {wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                    wxEVT_SCROLLWIN_THUMBTRACK}) {
    Bind(type, &CColorList::OnScroll, this);
  }
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    layout_rows();
    Refresh(false);
    e.Skip();
  });
  layout_rows();
}

// Without a primary table the list counts as empty, even if a secondary one is set.
std::int32_t CColorList::entry_count() const {
  if (!primary_) return 0;
  return static_cast<std::int32_t>(primary_->get_count() + (secondary_ ? secondary_->get_count() : 0));
}

// With 5 primary entries, index 4 is the last of them and index 5 is entry 0 of the secondary
// table.
bool CColorList::entry_at(std::int32_t index, color_unit_t& entry) const {
  if (!primary_ || index < 0) return false;
  const auto n = static_cast<std::int32_t>(primary_->get_count());
  if (index < n) return primary_->get_entry(static_cast<std::uint32_t>(index), entry);
  return secondary_ && secondary_->get_entry(static_cast<std::uint32_t>(index - n), entry);
}

void CColorList::SetPrimaryTable(ceqn_color_table* table) {
  primary_ = table;
  // The selection is an index, not an id: one still in range stays and may now stand for a
  // different colour.
  if (selection_ >= entry_count()) selection_ = -1;
  Redraw();
}

void CColorList::SetSecondaryTable(ceqn_color_table* table) {
  secondary_ = table;
  if (selection_ >= entry_count()) selection_ = -1;
  Redraw();
}

// The id is set to -1 when nothing is selected, so a caller that looks only at the id doesn't take
// it for entry 0.
bool CColorList::GetSelectedEntry(color_unit_t& entry) const {
  if (!primary_ || selection_ < 0) {
    entry.id = -1;
    return false;
  }
  return entry_at(selection_, entry);
}

// Returns 0 when nothing is selected; otherwise the mask tells which table the selected row comes
// from.
std::uint32_t CColorList::GetSelectionMask() const {
  if (!primary_ || selection_ < 0) return 0;
  return selection_ < static_cast<std::int32_t>(primary_->get_count()) ? primary_mask_ : secondary_mask_;
}

bool CColorList::selection_locked() const {
  return primary_ && selection_ >= static_cast<std::int32_t>(primary_->get_count());
}

// Looks only through the primary table. An id not found there leaves the selection as it was, and
// on_select isn't called, so the owner may call this from its own selection handler.
void CColorList::SelectById(std::int32_t id) {
  if (!primary_) return;
  for (std::uint32_t i = 0; i < primary_->get_count(); ++i) {
    color_unit_t c{};
    if (primary_->get_entry(i, c) && c.id == id) {
      selection_ = static_cast<std::int32_t>(i);
      break;
    }
  }
  Redraw();
}

bool CColorList::FindById(std::int32_t id, color_unit_t& entry) const {
  return primary_ && primary_->find_entry(id, entry, nullptr);
}

bool CColorList::FindMatch(const color_unit_t& entry, std::int32_t& id, std::uint32_t mask) const {
  return primary_ && primary_->find_match(entry, &id, mask);
}

bool CColorList::AddUnique(const color_unit_t& entry, std::int32_t& id) {
  const bool added = primary_ && add_unique_color(*primary_, entry, id);
  Redraw();
  return added;
}

void CColorList::ReplaceEntry(const color_unit_t& entry) {
  if (primary_) primary_->update_entry(entry);
  Redraw();
}

void CColorList::RemoveById(std::int32_t id) {
  if (primary_) primary_->remove_entry(id);
  // Entries behind the removed one may move up, so the old index can't be kept.
  ClearSelection();
}

void CColorList::ClearSelection() {
  selection_ = -1;
  Redraw();
}

void CColorList::Redraw() {
  Refresh(false);
  // Update paints at once rather than at the next idle time, so the tables must be in a consistent
  // state before this is called.
  Update();
}

void CColorList::layout_rows() {
  rows_.clear();
  const wxSize size = GetClientSize();
  // At the initial height of 139 the tops run 2, 17, ... 122, which makes 9 rows. Each is 13
  // pixels high, and the 2 pixels between rows belong to none, so a click there clears the
  // selection.
  for (int top = 2; top + k_row_height - 2 < size.y - 1; top += k_row_height) {
    rows_.emplace_back(wxPoint(4, top), wxPoint(size.x - 3 - 1, top + 13 - 1));
  }
}

void CColorList::clamp_scroll() {
  const std::int32_t total = entry_count();
  const std::int32_t rows = visible_rows();
  if (top_ < 0 || total < rows) {
    top_ = 0;
  } else if (top_ > total - rows) {
    // With 20 entries and 9 rows the top index stops at 11, which puts the last entry on the last
    // row.
    top_ = total - rows;
  }
  // The selection stays on a visible row.
  if (selection_ >= 0 && selection_ < top_) selection_ = top_;
  if (selection_ >= 0 && rows > 0 && selection_ > top_ + rows - 1) selection_ = top_ + rows - 1;
}

void CColorList::ScrollBy(std::int32_t rows) {
  // Positive counts move towards the start of the list, the reverse of the line and page events
  // below.
  top_ -= rows;
  clamp_scroll();
  Redraw();
}

void CColorList::OnScroll(wxScrollWinEvent& e) {
  const wxEventType t = e.GetEventType();
  const std::int32_t rows = visible_rows();
  if (t == wxEVT_SCROLLWIN_LINEUP) top_ -= 1;
  else if (t == wxEVT_SCROLLWIN_LINEDOWN) top_ += 1;
  else if (t == wxEVT_SCROLLWIN_PAGEUP) top_ -= rows;
  else if (t == wxEVT_SCROLLWIN_PAGEDOWN) top_ += rows;
  else if (t == wxEVT_SCROLLWIN_THUMBTRACK) top_ = e.GetPosition();
  clamp_scroll();
  Redraw();
}

void CColorList::click_at(const wxPoint& p, bool double_click) {
  if (!primary_) {
    selection_ = -1;
    Redraw();
    return;
  }
  std::int32_t index = -1;
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    if (rows_[r].Contains(p)) index = top_ + static_cast<std::int32_t>(r);
  }
  if (index < 0 || index >= entry_count()) {
    selection_ = -1;
    Redraw();
    return;
  }
  selection_ = index;
  Redraw();
  // Called last, with the selection already set and painted, because the owner reads it back
  // through GetSelectedEntry. Clicks that hit no entry don't reach this call.
  if (on_select) on_select(GetSelectionMask(), double_click);
}

void CColorList::OnPaint(wxPaintEvent&) {
  layout_rows();
  const std::int32_t total = entry_count();
  const std::int32_t rows = visible_rows();
  if (primary_) {
    // When fewer entries than rows remain, the range is padded to the end of the visible rows: 4
    // entries in 9 rows at top 0 give 9, not 4.
    const int maximum = total - top_ < rows ? top_ + rows : total;
    scroll_bar_.set(*this, top_, rows + 1, maximum + 1);
  } else {
    scroll_bar_.set(*this, 0, 0, 0);
  }
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  const wxSize size = GetClientSize();
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(0, 0, size.x, size.y);
  if (!primary_) return;
  dc.SetFont(GetFont());
  const auto n = static_cast<std::int32_t>(primary_->get_count());
  for (std::int32_t i = top_; i - top_ < rows && i < total; ++i) {
    const wxRect& r = rows_[static_cast<std::size_t>(i - top_)];
    color_unit_t c{};
    if (!entry_at(i, c)) continue;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(i == selection_ ? wxColour(200, 200, 255) : *wxWHITE));
    dc.DrawRectangle(r.x, r.y, r.width, r.height + 1);
    const bool swatch_row = i >= n;
    const bool badge = swatch_row && (secondary_mask_ & 0xF0000u) != 0;
    dc.SetTextForeground(swatch_row ? wxColour(110, 110, 110) : *wxBLACK);
    // The name is a fixed array that may be full with no terminator, so its length is bounded by
    // the array's size.
    const wxString name = wxString::FromUTF8(std::string(c.name, strnlen(c.name, sizeof c.name)));
    // The 24 pixels keep the text clear of the swatch, which starts 20 left of the row's last
    // pixel.
    dc.DrawText(truncate_to_width(dc, name, r.width - (badge ? 34 : 24)), r.x + 1, r.y);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(colour_of(c.screen)));
    dc.DrawRectangle(r.GetRight() - 20, r.y, 9, r.height);
    draw_model_badge(dc, c, r.GetRight() - 9, r.y + 2);
    // Entries with flag 2 get a small black square inside their swatch.
    if (c.flag == 2) {
      dc.SetBrush(*wxBLACK_BRUSH);
      dc.DrawRectangle(r.GetRight() - 17, r.y + 5, 4, 4);
    }
  }
}
