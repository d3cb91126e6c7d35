/*
 * Runs the colour bar: an application list and a document list side by side, arrows that copy
 * between them, and buttons that edit colours or apply them to the active document. A click in one
 * list clears the other, so the handlers can tell from the selections which colour is meant.
 * Colours reach the document by their id in the document's table, so one chosen elsewhere is first
 * matched or added there. Changes to the application colours are saved as they are made and once
 * more on destruction. After most actions the arrows are worked out again, which also repaints the
 * bar.
 */
#include "ui/colors/CColorListDialogBar.h"

#include <cstring>

#include <wx/button.h>
#include <wx/dcbuffer.h>

#include "app/CVelmorantDocument.h"
#include "app/format_commands.h"
#include "app/window_accessors.h"
#include "core/model/ceq.h"
#include "core/services/user_data_folders.h"
#include "editor/ceqn_editor.h"
#include "platform/notifier.h"
#include "ui/colors/CColorList.h"
#include "ui/colors/CColorNameValue.h"
#include "ui/colors/user_colors.h"

namespace {

// Gives a button its text. The toolkit lays a button out again on every new text, which
// paints the bar again: the same text is left alone, or painting never ends.
void set_label(wxButton* button, const wxString& text) {
  if (button->GetLabel() != text) button->SetLabel(text);
}

// The masks tell the owner which table a row came from. The match mask is the application and
// document bits together, without the swatch bits.
constexpr std::uint32_t k_app_mask = 0xF, k_doc_mask = 0xF00, k_swatch_mask = 0xF000, k_match_mask = 0xF0F;
constexpr int k_box_template_kind = 4, k_box_template_subtype = 57;

// Corners are relative to the positions below. Painting and hit testing share both, so moving an
// arrow here moves its clickable area too.
const wxPoint k_right_arrow[] = {{0, 5}, {0, 14}, {10, 14}, {10, 18}, {19, 9}, {10, 0}, {10, 5}};
const wxPoint k_left_arrow[] = {{0, 9}, {9, 18}, {9, 14}, {19, 14}, {19, 5}, {9, 5}, {9, 0}};
const wxPoint k_right_at{151, 70}, k_left_at{149, 95};

wxColour colour_of(std::uint32_t ref) { return wxColour(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF); }

// Even-odd test: each edge crossed by a ray going right from the point flips the result. The half
// pixel tests the pixel's centre, so the ray never runs exactly through a corner, whose
// coordinates are whole numbers.
bool in_arrow(const wxPoint (&shape)[7], const wxPoint& at, const wxPoint& p) {
  bool inside = false;
  const double x = p.x - at.x + 0.5, y = p.y - at.y + 0.5;
  for (int i = 0, j = 6; i < 7; j = i++) {
    const wxPoint a = shape[i], b = shape[j];
    if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y)) inside = !inside;
  }
  return inside;
}

void say(std::string_view message) { vq::platform::get_notifier().show_ok(message, vq::platform::message_style::error); }

std::string name_of(const color_unit_t& c) { return std::string(c.name, strnlen(c.name, sizeof c.name)); }

// The box that a box template around the current box frames; null outside one.
ceq* framed_box(ceqn_editor& ed) {
  // The walk starts at the current box itself, then goes up, so the innermost matching template
  // wins.
  for (ceq* n = ed.cur_box; n; n = n->parent) {
    if (n->kind == k_box_template_kind && n->subtype == k_box_template_subtype) return n->child;
  }
  return nullptr;
}

}  // namespace

CColorListDialogBar::CColorListDialogBar(wxWindow* parent)
    : COccupiedBar(parent, "Color", wxSize(330, 275)) {
  SetMinFloatingSize(330, 275);
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  app_list_ = new CColorList(this, 2003);
  doc_list_ = new CColorList(this, 2004);
  app_list_->SetPosition({10, 22});
  doc_list_->SetPosition({173, 22});
  app_list_->on_select = [this](std::uint32_t mask, bool dbl) { on_select(mask, dbl); };
  doc_list_->on_select = [this](std::uint32_t mask, bool dbl) { on_select(mask, dbl); };
  struct button_def {
    const char* text;
    wxRect at;
    void (CColorListDialogBar::*run)();
  };
  const button_def buttons[] = {
      {"New", {10, 196, 67, 20}, &CColorListDialogBar::OnNew},
      {"Delete", {85, 196, 67, 20}, &CColorListDialogBar::OnDelete},
      {"ReAssign", {160, 196, 67, 20}, &CColorListDialogBar::OnReAssign},
      {"Apply", {243, 196, 67, 20}, &CColorListDialogBar::OnApply},
      {"Apply Box Background", {160, 227, 150, 18}, &CColorListDialogBar::OnBoxBackground},
      {"Apply Full Background", {160, 249, 150, 18}, &CColorListDialogBar::OnFullBackground},
  };
  // The order of the table matters: the rest of the class reaches the buttons by index, with 1 for
  // Delete, 2 for ReAssign, 3 for Apply, and 4 and 5 for the two backgrounds.
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i] = new wxButton(this, 10001 + static_cast<int>(i), buttons[i].text, buttons[i].at.GetPosition(),
                               buttons[i].at.GetSize());
    buttons_[i]->SetFont(wxFont(wxFontInfo(8)));
    const auto run = buttons[i].run;
    buttons_[i]->Bind(wxEVT_BUTTON, [this, run](wxCommandEvent&) { (this->*run)(); });
  }
  // Apply stays off until EnableApply turns it on.
  buttons_[3]->Disable();
  app_list_->SetPrimaryMask(k_app_mask);
  load_user_colors(get_color_folder(), app_colors_);
  // The list keeps a pointer to this member, so later edits through the list change the very table
  // that SaveUserColors writes.
  app_list_->SetPrimaryTable(&app_colors_);
  doc_list_->SetPrimaryMask(k_doc_mask);
  Bind(wxEVT_LEFT_DOWN, &CColorListDialogBar::OnDown, this);
  Bind(wxEVT_LEFT_UP, &CColorListDialogBar::OnUp, this);
}

CColorListDialogBar::~CColorListDialogBar() { SaveUserColors(); }

void CColorListDialogBar::SaveUserColors() { save_user_colors(get_color_folder(), app_colors_); }

void CColorListDialogBar::SetDocumentColors(ceqn_color_table* table) {
  doc_list_->SetPrimaryTable(table);
  // Starts on the entry with id 0, if the table has one. With a null table this does nothing, and
  // setting the table has already dropped the selection.
  doc_list_->SelectById(0);
  Refresh();
}

void CColorListDialogBar::SetHostSwatches(ceqn_color_table* table, std::uint32_t mask) {
  doc_list_->SetSecondaryTable(table);
  doc_list_->SetSecondaryMask(mask);
  Refresh();
}

void CColorListDialogBar::RedrawColorLists() {
  app_list_->Redraw();
  doc_list_->Redraw();
}

void CColorListDialogBar::SetCurrentColor(std::int32_t text_color, std::int32_t background) {
  if (text_color != current_color_) select_current(text_color);
  current_color_ = text_color;
  current_background_ = background;
  if (IsShownOnScreen()) {
    // Forgets the last click, so that paint shows the colour at the caret again and not the
    // clicked row.
    last_click_ = 0;
    Refresh();
  }
}

void CColorListDialogBar::EnableApply(bool on) { buttons_[3]->Enable(on); }

bool CColorListDialogBar::ScrollListAt(int rows, int x, int y) {
  for (CColorList* list : {app_list_, doc_list_}) {
    if (list->GetScreenRect().Contains(x, y)) {
      list->ScrollBy(rows);
      return true;
    }
  }
  // Over the bar but outside both lists nothing scrolls, yet the result is still true, as it is
  // after a scroll.
  return GetScreenRect().Contains(x, y);
}

void CColorListDialogBar::on_select(std::uint32_t mask, bool double_click) {
  color_unit_t entry{};
  CColorList* from = nullptr;
  if (mask & k_app_mask) {
    // ClearSelection doesn't call on_select, so the two lists can't set each other off.
    if (doc_list_->GetPrimaryTable()) doc_list_->ClearSelection();
    from = app_list_;
  } else if (mask & (k_doc_mask | k_swatch_mask)) {
    app_list_->ClearSelection();
    from = doc_list_;
  }
  if (!from || !from->GetSelectedEntry(entry)) return;
  if (double_click) {
    // For a row of the application list this changes nothing, because the document list has just
    // lost its selection; OnApply then finds the colour in the application list.
    select_current(entry.id);
    OnApply();
    return;
  }
  const bool locked = from->selection_locked();
  buttons_[1]->Enable(!locked);
  buttons_[2]->Enable(!locked);
  // For the next three seconds paint describes the clicked colour in place of the current one.
  last_click_ = std::time(nullptr);
  update_arrows();
}

void CColorListDialogBar::select_current(std::int32_t id) {
  if (!doc_list_->GetPrimaryTable()) return;
  color_unit_t entry{};
  // The colour is already selected in the document's own table, so only the other list needs
  // clearing.
  if (doc_list_->GetSelectionMask() == k_doc_mask && doc_list_->GetSelectedEntry(entry) && entry.id == id) {
    app_list_->ClearSelection();
    return;
  }
  // A document list without a selection is left alone; otherwise a colour picked in the
  // application list would lose its selection each time the current colour changed.
  if (doc_list_->selection() < 0) return;
  doc_list_->SelectById(id);
  app_list_->ClearSelection();
  const bool locked = doc_list_->selection_locked();
  buttons_[1]->Enable(!locked);
  buttons_[2]->Enable(!locked);
  update_arrows();
}

// An arrow is active only when the selected colour has no match in the list it points to. The
// document list is asked first, and at most one arrow becomes active.
void CColorListDialogBar::update_arrows() {
  left_active_ = right_active_ = false;
  if (doc_list_->GetPrimaryTable()) {
    color_unit_t entry{};
    std::int32_t id = 0;
    if (doc_list_->GetSelectedEntry(entry) && !app_list_->FindMatch(entry, id, k_match_mask)) {
      left_active_ = true;
    } else if (app_list_->GetSelectedEntry(entry) && !doc_list_->FindMatch(entry, id, k_match_mask)) {
      right_active_ = true;
    }
  }
  Refresh();
}

void CColorListDialogBar::copy_left() {
  color_unit_t entry{};
  std::int32_t id = 0;
  // Saves only when the colour was really added. Afterwards the arrow usually goes dark, since the
  // colour now has a match.
  if (left_active_ && doc_list_->GetSelectedEntry(entry) && app_list_->AddUnique(entry, id)) SaveUserColors();
  update_arrows();
}

void CColorListDialogBar::copy_right() {
  color_unit_t entry{};
  std::int32_t id = 0;
  // Nothing is saved here: the bar writes only the application colours to the user's folder.
  if (right_active_ && app_list_->GetSelectedEntry(entry)) doc_list_->AddUnique(entry, id);
  update_arrows();
}

void CColorListDialogBar::OnDown(wxMouseEvent& e) {
  hide_palette_popups(3);
  // Only remembers that an active arrow was pressed. A plain flag is enough, since no more than
  // one arrow is active at a time.
  pressed_on_arrow_ = (left_active_ && in_arrow(k_left_arrow, k_left_at, e.GetPosition())) ||
                      (right_active_ && in_arrow(k_right_arrow, k_right_at, e.GetPosition()));
}

void CColorListDialogBar::OnUp(wxMouseEvent& e) {
  // Copying needs both press and release on an arrow, so dragging off it before letting go cancels
  // the copy.
  if (!pressed_on_arrow_) return;
  pressed_on_arrow_ = false;
  if (left_active_ && in_arrow(k_left_arrow, k_left_at, e.GetPosition())) {
    copy_left();
  } else if (right_active_ && in_arrow(k_right_arrow, k_right_at, e.GetPosition())) {
    copy_right();
  }
}

// Finds the id to apply, in the document's table. A document colour is used directly; a swatch or
// application colour is looked up there and added if it has no match, so this call can change the
// table. An application colour with id 7 that matches document colour 3 gives 3. With nothing
// selected the result is 0.
std::int32_t CColorListDialogBar::chosen_id(bool for_background) {
  color_unit_t entry{};
  std::int32_t id = 0;
  const std::uint32_t doc_mask = doc_list_->GetSelectionMask();
  if (doc_mask == k_doc_mask && doc_list_->GetSelectedEntry(entry) && entry.id != 0) {
    id = entry.id;
  } else if ((doc_mask == k_swatch_mask || doc_mask == doc_list_->secondary_mask()) && doc_mask != 0 &&
             doc_list_->GetSelectedEntry(entry)) {
    if (!doc_list_->FindMatch(entry, id, k_match_mask)) doc_list_->AddUnique(entry, id);
  } else if (app_list_->GetSelectedEntry(entry)) {
    if (!doc_list_->FindMatch(entry, id, k_match_mask)) doc_list_->AddUnique(entry, id);
  } else {
    id = 0;
  }
  // For a background 0 means none, so it can't be chosen as a colour. The user is told, and -1
  // makes the callers do nothing.
  if (for_background && id == 0) {
    say(k_color_not_background);
    return -1;
  }
  return id;
}

void CColorListDialogBar::OnApply() {
  CVelmorantDocument* doc = get_active_document();
  if (!doc) return;
  const std::int32_t id = chosen_id(false);
  // Here 0 is a valid choice, so Apply with no colour selected applies id 0 to the text.
  if (id >= 0) doc->formats().ApplyTextColor(id);
  update_arrows();
}

void CColorListDialogBar::OnBoxBackground() {
  CVelmorantDocument* doc = get_active_document();
  if (!doc || !doc->editor().cur_box) return;
  // The button is a toggle: a box that has a background loses it. chosen_id is called only on the
  // other path, so removing a background neither adds a colour to the document nor shows the
  // message.
  if (doc->editor().cur_box->frame_color != 0) {
    doc->formats().ApplyBackgroundColor(0, nullptr);
  } else if (const std::int32_t id = chosen_id(true); id > 0) {
    doc->formats().ApplyBackgroundColor(id, nullptr);
  }
  update_arrows();
}

void CColorListDialogBar::OnFullBackground() {
  CVelmorantDocument* doc = get_active_document();
  if (!doc) return;
  ceqn_editor& ed = doc->editor();
  // Inside a framing template the button works on the framed box; only outside one does it reach
  // the background of the whole editor. Both cases toggle as above.
  if (ceq* framed = framed_box(ed)) {
    if (framed->frame_color != 0) {
      doc->formats().ApplyBackgroundColor(0, framed);
    } else if (const std::int32_t id = chosen_id(true); id > 0) {
      doc->formats().ApplyBackgroundColor(id, framed);
    }
  } else if (ed.background_color != 0) {
    doc->formats().ApplyFullBackgroundColor(0);
  } else if (const std::int32_t id = chosen_id(true); id > 0) {
    doc->formats().ApplyFullBackgroundColor(id);
  }
  update_arrows();
}

void CColorListDialogBar::OnNew() {
  CColorNameValue dialog(this);
  // The same dialog opens again after a rejected name, so the user's input isn't lost. Only a
  // valid name or a cancel ends the loop.
  while (dialog.ShowModal() == wxID_OK) {
    color_unit_t entry{};
    // The entry starts zeroed, so the tint has to be set to 1 before the dialog fills in its
    // values.
    entry.tint = 1.0f;
    dialog.GetColor(entry);
    const std::string message = check_color_name(app_colors_, dialog.state().name());
    if (message.empty()) {
      std::int32_t id = 0;
      if (app_list_->AddUnique(entry, id)) SaveUserColors();
      break;
    }
    say(message);
  }
  update_arrows();
}

void CColorListDialogBar::OnDelete() {
  color_unit_t entry{};
  CVelmorantDocument* doc = get_active_document();
  if (doc_list_->GetSelectedEntry(entry)) {
    // A colour the active document still uses is kept and the user is told; removing it would
    // leave its id in use with no entry behind it.
    if (doc && color_used_by(doc->editor(), entry.id)) {
      say(k_color_in_use);
    } else if (!doc_list_->selection_locked()) {
      doc_list_->RemoveById(entry.id);
    }
  } else if (app_list_->GetSelectedEntry(entry)) {
    // No check for use is needed here, since documents refer to the ids of their own table, not to
    // these.
    app_list_->RemoveById(entry.id);
    SaveUserColors();
  }
  update_arrows();
}

void CColorListDialogBar::OnReAssign() {
  color_unit_t entry{};
  CColorList* list = doc_list_->GetSelectedEntry(entry) ? doc_list_ : app_list_->GetSelectedEntry(entry) ? app_list_ : nullptr;
  if (!list || list->selection_locked()) return;
  CColorNameValue dialog(entry, this);
  while (dialog.ShowModal() == wxID_OK) {
    // Each round starts from the stored entry, so the list stays unchanged until a name passes the
    // check.
    color_unit_t copy = entry;
    dialog.GetColor(copy);
    const std::string message = check_color_name(*list->GetPrimaryTable(), name_of(copy), copy.id);
    if (message.empty()) {
      list->ReplaceEntry(copy);
      if (list == app_list_) {
        // The application entry with id 0 also serves as the palette's default colour, so that
        // copy must follow the change.
        if (copy.id == 0) palette_default_color() = copy;
        SaveUserColors();
      }
      break;
    }
    say(message);
    update_arrows();
  }
  update_arrows();
}

void CColorListDialogBar::paint(wxDC& dc) {
  dc.SetBackground(wxBrush(GetBackgroundColour()));
  dc.Clear();
  draw_bar_frame(dc);
  dc.SetFont(wxFont(wxFontInfo(8).FaceName("Arial")));
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(left_active_ ? wxColour(63, 63, 63) : wxColour(143, 143, 143)));
  dc.DrawPolygon(7, k_left_arrow, k_left_at.x, k_left_at.y);
  dc.SetBrush(wxBrush(right_active_ ? wxColour(63, 63, 63) : wxColour(143, 143, 143)));
  dc.DrawPolygon(7, k_right_arrow, k_right_at.x, k_right_at.y);
  dc.DrawText("Application-wide Colors", 13, 5);
  dc.DrawText("Document-used Colors", 185, 5);
  CVelmorantDocument* doc = get_active_document();
  // The button states follow the active document here, so they change at a repaint rather than
  // when the document changes.
  buttons_[4]->Enable(doc != nullptr);
  buttons_[5]->Enable(doc != nullptr);
  const auto swatch = [&](const wxRect& r, std::int32_t id, int text_y) {
    color_unit_t c{};
    // An id the document's table doesn't have gets a placeholder name and a black swatch in place
    // of an error.
    if (!doc_list_->FindById(id, c)) {
      c = make_color(id, "No Color Selected.");
      c.screen = 0;
    }
    dc.DrawText(truncate_to_width(dc, wxString::FromUTF8(name_of(c)), 250), 45, text_y);
    dc.SetBrush(wxBrush(colour_of(c.screen)));
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawRectangle(r);
  };
  if (doc) {
    dc.SetBrush(wxBrush(wxColour(153, 153, 153)));
    dc.DrawRectangle(1, 221, 328, 1);
    ceqn_editor& ed = doc->editor();
    const std::int32_t box_bg = ed.cur_box ? ed.cur_box->frame_color : 0;
    set_label(buttons_[4], box_bg > 1 ? "Remove Box Background" : "Apply Box Background");
    if (box_bg > 1) swatch({10, 228, 25, 16}, box_bg, 230);
    ceq* framed = framed_box(ed);
    // Uses the same choice between framed box and whole editor as OnFullBackground, so the label
    // names what a press will change.
    const std::int32_t full = framed ? framed->frame_color : ed.background_color;
    const char* what = framed ? "Frame" : "Full";
    set_label(buttons_[5], wxString::Format("%s %s Background", full > 1 ? "Remove" : "Apply", what));
    if (full > 1) swatch({10, 250, 25, 16}, full, 252);
  }
  const std::time_t now = std::time(nullptr);
  // A click at second 100 counts as recent through second 103. A value of 0 never does.
  const bool recent_click = now <= last_click_ + 3;
  if (current_color_ == -1 && !recent_click) return;
  color_unit_t shown{};
  // Normally the current colour is looked up by id. After a recent click, or when the id isn't
  // found, the selected row is used, document list first, and then a placeholder. The empty
  // branches are deliberate: the conditions themselves fill the entry.
  if (!recent_click && doc_list_->FindById(current_color_, shown)) {
  } else if (doc_list_->GetSelectedEntry(shown) || app_list_->GetSelectedEntry(shown)) {
  } else {
    shown = make_color(0, "No Color Selected.");
    shown.model = color_unit_t::model_rgb;
  }
  dc.DrawText(truncate_to_width(dc, wxString::FromUTF8(name_of(shown)), 250), 45, 164);
  dc.DrawText(wxString::FromUTF8(color_value_text(shown)), 45, 177);
  dc.SetBrush(wxBrush(colour_of(shown.screen)));
  dc.SetPen(*wxBLACK_PEN);
  dc.DrawRectangle(10, 165, 25, 25);
}
