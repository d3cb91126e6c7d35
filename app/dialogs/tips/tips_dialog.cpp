/*
 * Shows one tip at a time under a painted heading and steps through the tips on request. The
 * tips_reader holds the file and position; the dialog displays its current tip and hands it the
 * start-up setting on closing. The constructor shows the first tip before reporting trouble with
 * the file, and next_tip goes through the same show_tip.
 */
#include "app/dialogs/dialog_messages.h"
#include "app/dialogs/tips/tips_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/dialogs/tips/tip_picture.h"
#include "core/services/message_texts.h"
#include "core/services/user_data_folders.h"

namespace {
constexpr std::int32_t k_did_you_know = 57645;
constexpr std::int32_t k_trouble = 57647;
}  // namespace

std::filesystem::path tips_file_path() { return get_tips_file_path(); }

tips_dialog::tips_dialog(wxWindow* parent, const std::filesystem::path& tips_file)
    : wxDialog(parent, wxID_ANY, "Tip of the Day"), reader_(tips_file) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  // The picture frame, white inside its black border: the bulb and the heading
  // are painted, the tip stands below them.
  auto* frame = new wxPanel(this, 1127, wxDefaultPosition, wxSize(360, 180), wxBORDER_SIMPLE);
  frame->SetBackgroundColour(*wxWHITE);
  frame->SetForegroundColour(*wxBLACK);
  frame_ = frame;
  auto* inner = new wxBoxSizer(wxVERTICAL);
  // Reserves the height of the painted bulb and heading, so the tip label does not cover them.
  inner->AddSpacer(k_tip_bulb_height);
  tip_ = new wxStaticText(frame, 1128, "", wxDefaultPosition, wxSize(330, -1));
  inner->Add(tip_, 1, wxEXPAND | wxALL, 10);
  frame->SetSizer(inner);
  // wxWidgets requires a wxPaintDC to be created inside the paint handler, even if little is
  // drawn.
  frame->Bind(wxEVT_PAINT, [frame](wxPaintEvent&) {
    wxPaintDC dc(frame);
    paint_tip_frame(dc, frame->GetClientRect(), wxString::FromUTF8(load_message_text(k_did_you_know)));
  });
  top->Add(frame, 1, wxEXPAND | wxALL, 12);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  startup_ = new wxCheckBox(this, 1130, "&Show Tips on StartUp");
  startup_->SetValue(reader_.show_at_startup());
  row->Add(startup_, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  auto* next = new wxButton(this, 1129, "&Next Tip");
  // Without a file there is nothing to step to, so the button stays disabled.
  next->Enable(reader_.has_file());
  row->Add(next, 0, wxALL, 4);
  row->Add(new wxButton(this, wxID_OK, "&Close"), 0, wxALL, 4);
  top->Add(row, 0, wxEXPAND | wxALL, 6);
  SetSizerAndFit(top);
  show_tip();
  if (reader_.has_file() && !reader_.opened_cleanly()) {
    tell(load_message_text(k_trouble));
  }
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { next_tip(); }, 1129);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // The check box is read here, while the control still exists, and given to the reader as it
    // closes.
    reader_.close(startup_->GetValue());
    EndModal(wxID_OK);
  }, wxID_OK);
}

void tips_dialog::next_tip() {
  // A failed step is reported, but the label is refreshed anyway with whatever tip the reader now
  // holds.
  if (!reader_.next_tip()) {
    tell(load_message_text(k_trouble));
  }
  show_tip();
}

void tips_dialog::show_tip() {
  std::string text = reader_.tip();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  // The new label goes in before Wrap, which breaks the text it finds there; Layout then fits the
  // changed height. Trailing line ends were removed first, so "Tip\r\n" takes no empty line.
  tip_->SetLabel(wxString::FromUTF8(text));
  tip_->Wrap(330);
  Layout();
}
