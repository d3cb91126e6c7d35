// The Speech and Paths pages of the Import/Export Options sheet.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/options/options_pages.h"
#include "app/dialogs/wrapped_text.h"

using v = import_export_option_values;

namespace {
// Counted in UTF-8 bytes, not characters, because store() measures the link after utf8_string().
constexpr std::size_t k_link_limit = 127;
}

// Each check() call names its record field by member pointer, so this class's own load() and
// store() deal just with the link mode and the link text and leave the rest to options_page.
speech_page::speech_page(wxWindow* parent, import_export_option_values& record) : options_page(parent, record) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  wxStaticBoxSizer* text = group(top, "Speech Text Export");
  text->Add(new_wrapped_text(text->GetStaticBox(),
                             "Math Speech Text is a similar expression as Human reads Math in English.  (For "
                             "example, a + b = c : a plus b equals c)",
                             440),
            0, wxALL, 3);
  check(text, 1293, "Read by Word for Variables and Text, not by each character", &v::MathSpeechReadByWord);
  check(text, 1294, "Read by Whole Number, not by each digit", &v::MathSpeechReadByWholeNumber);
  check(text, 1288, "Add a dash(-) between words for multi-words ", &v::MathSpeechDashBetween);
  // This box and the next are kept as members because enable_controls() makes the second depend on
  // the first.
  all_end_ = check(text, 1295, "Add 'end~' clause for all nested blocks", &v::MathSpeechAllEndClause);
  last_end_ = check(text, 1289, "Add 'end~' clause at the end of the last internal block", &v::MathSpeechEndClause);
  wxStaticBoxSizer* tts = group(top, "Text-To-Speech (TTS)");
  tts->Add(new_wrapped_text(tts->GetStaticBox(),
                            "It can be used by a TTS utility to read out. This is also useful for learning Math "
                            "reading notation and various symbol names.",
                            440),
           0, wxALL, 3);
  const char* labels[3] = {"Use the OS built-in TTS to speak Math Text, if available",
                           "Use the pre-defined link to speak the Math Speech Text",
                           "Use this link to speak the Math Speech Text"};
  // The order of the labels is fixed by the mode numbers: button i gets id 1290 + i and stands for
  // MathSpeechUseLink == i, so "Use this link" is id 1292 and mode 2.
  for (int i = 0; i < 3; ++i) {
    // wxRB_GROUP on the first button starts a new group and the other two join it, which makes the
    // three exclude one another.
    links_[i] = new wxRadioButton(tts->GetStaticBox(), 1290 + i, labels[i], wxDefaultPosition, wxDefaultSize,
                                  i == 0 ? wxRB_GROUP : 0);
    links_[i]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { enable_controls(); });
    tts->Add(links_[i], 0, wxALL, 2);
  }
  link_ = new wxTextCtrl(tts->GetStaticBox(), 1279, "", wxDefaultPosition, wxSize(400, -1));
  tts->Add(link_, 0, wxALL, 2);
  tts->Add(new wxStaticText(tts->GetStaticBox(), wxID_ANY,
                            wxString::FromUTF8(std::string("To hear the text, visit the free text-to-speech page ") +
                                               k_default_speech_link + " and paste the converted speech text there.")),
           0, wxALL, 3);
  SetSizer(top);
}

// The base load runs first because enable_controls() at the end reads the check boxes as well as
// the radio buttons.
void speech_page::load() {
  options_page::load();
  const std::int32_t use = record_.MathSpeechUseLink;
  links_[0]->SetValue(use == 0);
  links_[2]->SetValue(use == 2);
  // Every value other than 0 and 2 selects the middle button; a record holding 5 is shown as mode
  // 1 and stored as 1 if the choice stays.
  links_[1]->SetValue(use != 0 && use != 2);
  link_->ChangeValue(wxString::FromUTF8(record_.SpeechDefaultLink));
  // Setting a radio button from code sends no wxEVT_RADIOBUTTON, so the dependent controls are
  // updated by hand.
  enable_controls();
}

void speech_page::enable_controls() {
  // The last-block clause cannot stay ticked without the all-blocks clause. Ticking the first box
  // again enables the second but does not bring its tick back.
  if (!all_end_->GetValue()) last_end_->SetValue(false);
  last_end_->Enable(all_end_->GetValue());
  link_->Enable(links_[2]->GetValue());
}

// The link text reaches the record in mode 2 alone; in the other modes the previously stored link
// stays as it was.
void speech_page::store() {
  options_page::store();
  if (links_[0]->GetValue()) {
    record_.MathSpeechUseLink = 0;
  } else if (links_[2]->GetValue()) {
    std::string link = link_->GetValue().utf8_string();
    // A plain ASCII link of 130 characters loses its last 3.
    if (link.size() > k_link_limit) link.resize(k_link_limit);
    record_.SpeechDefaultLink = link;
    record_.MathSpeechUseLink = 2;
  } else {
    record_.MathSpeechUseLink = 1;
  }
}

paths_page::paths_page(wxWindow* parent, folder_setting* settings) : wxPanel(parent), settings_(settings) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  const char* labels[3] = {"Use this as a default Path for 'Save As' dialog",
                           "Use this as a Target Path for Batch Conversion", "Use this Path for StyleSet files"};
  // Each row takes three ids in sequence: check box, folder box, browse button. The first row uses
  // 3138 to 3140 and the second starts at 3141, so a new base id must leave room for three.
  const int ids[3] = {3138, 3141, 3170};
  for (int i = 0; i < 3; ++i) {
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "");
    use_[i] = new wxCheckBox(group->GetStaticBox(), ids[i], labels[i]);
    group->Add(use_[i], 0, wxALL, 2);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    folder_[i] = new wxTextCtrl(group->GetStaticBox(), ids[i] + 1, "", wxDefaultPosition, wxSize(380, -1));
    auto* browse = new wxButton(group->GetStaticBox(), ids[i] + 2, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    // The row index is captured by value, since the loop variable is gone when the button is
    // pressed.
    browse->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) {
      // Opens at the folder now typed in the row. Cancelling leaves that text alone, and an
      // accepted folder goes into the box but not into the settings until store() runs.
      wxDirDialog dialog(wxGetTopLevelParent(this), "Select a Directory", folder_[i]->GetValue(),
                         wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
      // The typing in the other two boxes is kept.
      if (dialog.ShowModal() == wxID_OK && !dialog.GetPath().empty()) folder_[i]->ChangeValue(dialog.GetPath());
    });
    row->Add(folder_[i], 1);
    row->Add(browse, 0, wxLEFT, 4);
    group->Add(row, 0, wxEXPAND | wxALL, 2);
    if (i == 2) {
      group->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY,
                                  "(Default path:  My Documents\\Velmorant Equation Editor\\Velmorant~\\StyleSets )"),
                 0, wxALL, 2);
    }
    top->Add(group, 0, wxEXPAND | wxALL, 5);
  }
  SetSizer(top);
}

void paths_page::load() {
  for (int i = 0; i < 3; ++i) {
    use_[i]->SetValue(settings_[i].use == 1);
    folder_[i]->ChangeValue(wxString::FromUTF8(settings_[i].folder));
  }
}

// The folder is written even when its box is unticked, so a path survives being switched off.
void paths_page::store() {
  for (int i = 0; i < 3; ++i) {
    settings_[i].use = use_[i]->GetValue() ? 1 : 0;
    settings_[i].folder = folder_[i]->GetValue().utf8_string();
  }
}
