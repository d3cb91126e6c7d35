/*
 * Asks the user for the values that format and template commands need, through modal dialogs. List
 * questions go through choose, which gives the zero-based row, or nullopt when the dialog is
 * cancelled; a method whose values do not start at 0 shifts them on the way in and out.
 * adjust_fence_height returns nothing and hands its number to templates_ itself. fence_types,
 * matrix and line_spacing only show a notice, and the first two return an empty result.
 */
#include "app/wx_document_dialogs.h"

#include <wx/arrstr.h>
#include <wx/choicdlg.h>
#include <wx/numdlg.h>
#include <wx/textdlg.h>

#include "app/dialogs/style/CDefineStyleSheet.h"
#include "app/length_text.h"
#include "app/template_commands.h"
#include "platform/notifier.h"

namespace {

std::optional<std::int32_t> choose(wxWindow* parent, const char* caption, const wxArrayString& choices,
                                   std::int32_t current) {
  wxSingleChoiceDialog dialog(parent, caption, caption, choices);
  // A current value that matches no row, such as -1, is not preselected, as SetSelection needs a
  // valid index.
  if (current >= 0 && current < static_cast<std::int32_t>(choices.size())) dialog.SetSelection(current);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.GetSelection();
}

wxArrayString numbered(const char* word, int count) {
  wxArrayString out;
  // Labels count from 0, so the number shown equals the row that choose returns: a count of 2
  // gives "Alignment 0" and "Alignment 1".
  for (int i = 0; i < count; ++i) out.Add(wxString::Format("%s %d", word, i));
  return out;
}

void not_available(const char* what) {
  vq::platform::get_notifier().show_ok(std::string(what) + " is not available in this version.",
                                       vq::platform::message_style::information);
}

}  // namespace

std::optional<float> wx_document_dialogs::other_size() {
  wxTextEntryDialog dialog(parent_, "Size in points (or picas and points, as 1p6):", "Other Size", "12");
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  const float points = parse_length_text(dialog.GetValue().utf8_string());
  // Both bounds are excluded: 127.5 is taken, while 0 and 128 are not. A refused size looks to the
  // caller just like a cancelled dialog.
  if (points <= 0.0f || points >= 128.0f) return std::nullopt;
  return points;
}

std::optional<std::int32_t> wx_document_dialogs::size_unit(std::int32_t current) {
  wxArrayString units;
  for (const char* u : {"pt", "q", "mm", "inch", "pica"}) units.Add(u);
  // Unit values start at 2 and rows at 0. A current value of 4 preselects row 2, "mm"; picking row
  // 4, "pica", returns 6.
  const auto chosen = choose(parent_, "Change Size Unit", units, current - 2);
  if (!chosen) return std::nullopt;
  return *chosen + 2;
}

void wx_document_dialogs::define_style_sheet(std::int32_t page) { run_define_style_sheet(parent_, page); }

std::optional<std::int32_t> wx_document_dialogs::fence_alignment(std::int32_t current) {
  return choose(parent_, "Fence Alignment", numbered("Alignment", 6), current);
}

std::optional<std::int32_t> wx_document_dialogs::template_alignment(std::int32_t current) {
  wxArrayString choices;
  // The row order is the value returned, Base 0, Top 1 and Bottom 2, so these must not be
  // rearranged.
  for (const char* c : {"Base", "Top", "Bottom"}) choices.Add(c);
  return choose(parent_, "Vertical Alignment for Templates", choices, current);
}

std::int32_t wx_document_dialogs::largeop_alignment(std::int32_t current) {
  // The plain return type cannot express a cancel, so cancelling gives back the value passed in.
  return choose(parent_, "Large Operator Alignment", numbered("Alignment", 2), current).value_or(current);
}

std::optional<std::pair<std::int32_t, std::int32_t>> wx_document_dialogs::script_alignment(std::int32_t,
                                                                                         std::int32_t alignment,
                                                                                         std::int32_t second) {
  const auto chosen = choose(parent_, "Sub/Superscript box alignment", numbered("Alignment", 6), alignment);
  if (!chosen) return std::nullopt;
  // Only the first alignment is asked for; `second` goes back unchanged to fill the pair.
  return std::pair{*chosen, second};
}

void wx_document_dialogs::adjust_fence_height(std::int32_t level, ceq*) {
  const long value = wxGetNumberFromUser("Height level (0: automatic)", "Level", "Adjust Fence Height", level, -10,
                                         10, parent_);
  if (value >= -10 && value <= 10) templates_.ApplyFenceHeight(static_cast<std::int32_t>(value));
}

std::optional<std::pair<std::int32_t, std::int32_t>> wx_document_dialogs::fence_types() {
  not_available("The Fence Types dialog");
  return std::nullopt;
}

ceq* wx_document_dialogs::matrix(ceq*) {
  not_available("The Matrix dialog");
  return nullptr;
}

void wx_document_dialogs::line_spacing() { not_available("The line spacing dialog"); }
