// Every dialog of the program shows its texts whole at the toolkit's default font:
// no static text, check box, radio button or button needs more room than its
// control was given (a fixed-width text that never wraps shows one line cut short).
// Each dialog is opened, every page of its books shown in turn, and every such
// control measured.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/CAboutDlg.h"
#include "app/core/context/document_view.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/dialogs/batch/CConvertFileDialog.h"
#include "app/dialogs/fence/fence_height_dialog.h"
#include "app/dialogs/fence/fence_types_dialog.h"
#include "app/dialogs/fence/frame_corner_dialog.h"
#include "app/dialogs/fence/horizontal_fence_dialog.h"
#include "app/dialogs/fence/line_spacing_dialog.h"
#include "app/dialogs/format/alignment_dialog.h"
#include "app/dialogs/format/script_alignment_dialog.h"
#include "app/dialogs/matrix/matrix_dialog.h"
#include "app/dialogs/options/import_export_sheet.h"
#include "app/dialogs/preferences/preference_dialog.h"
#include "app/dialogs/size/size_dialogs.h"
#include "app/dialogs/style/CDefineStyleSheet.h"
#include "app/dialogs/style_sets/style_set_dialog.h"
#include "app/dialogs/text/font_dialog.h"
#include "app/dialogs/text/local_input_dialog.h"
#include "app/dialogs/text/naming_panel.h"
#include "app/dialogs/text/notice_box.h"
#include "app/dialogs/tips/tips_dialog.h"
#include "app/file_filters.h"
#include "core/model/color_unit_t.h"
#include "core/services/import_export_options.h"
#include "editor/ceqn_editor.h"
#include "platform/resources/embedded_resources.h"
#include "tests/dialogs_gui/dialog_driver.h"
#include "tests/support/event_pump.h"
#include "tests/support/test_env.h"
#include "ui/colors/CColorNameValue.h"
#include "ui/palettes/CMacroItemFolderDialog.h"

namespace vq::test {
namespace {

namespace fs = std::filesystem;

// Lets the document have a view attached without an editor window: requests to redraw or scroll do
// nothing.
class still_view : public document_view {
 public:
  void redraw() override {}
  void rescroll() override {}
};

std::string size_text(const wxSize& s) { return std::to_string(s.x) + "x" + std::to_string(s.y); }

// The room a control's text takes: the toolkit's own size for the control, and for a
// static text the extent of its lines in its font as well.
wxSize needed_size(wxWindow& control) {
  // The toolkit caches the best size, so it is dropped first to have it worked out again from the
  // current label and font.
  control.InvalidateBestSize();
  wxSize needed = control.GetBestSize();
  if (auto* text = dynamic_cast<wxStaticText*>(&control)) {
    wxClientDC dc(text);
    dc.SetFont(text->GetFont());
    wxCoord w = 0, h = 0;
    dc.GetMultiLineTextExtent(text->GetLabelText(), &w, &h);
    // IncTo grows width and height separately: a best size of 80x16 and a text extent of 95x13
    // give 95x16.
    needed.IncTo(wxSize(w, h));
  }
  return needed;
}

// The label without its mnemonic ampersands; a window that is not a control gives an empty string,
// which the caller skips.
wxString label_of(wxWindow& w) {
  auto* control = dynamic_cast<wxControl*>(&w);
  return control ? control->GetLabelText() : wxString();
}

// Null marks a window whose own text is not measured; its children are still visited.
const char* kind_of(wxWindow& w) {
  if (dynamic_cast<wxStaticText*>(&w)) return "text";
  if (dynamic_cast<wxCheckBox*>(&w)) return "check box";
  if (dynamic_cast<wxRadioButton*>(&w)) return "radio button";
  if (dynamic_cast<wxButton*>(&w)) return "button";
  return nullptr;
}

// The controls below `parent` whose text does not fit, as "dialog: kind "text" needs
// WxH, has wxh". A book shows each of its pages in turn.
void find_cut_texts(wxWindow& parent, const std::string& dialog, std::vector<std::string>& cut) {
  for (wxWindow* child : parent.GetChildren()) {
    // A top-level child is a separate window with a layout of its own, not part of this dialog's.
    if (child->IsTopLevel()) continue;
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(child)) {
      if (!book->IsShown()) continue;
      const int was = book->GetSelection();
      for (size_t i = 0; i < book->GetPageCount(); ++i) {
        // The page is selected and events are pumped so that pending layout work can run before
        // its controls are measured. Nested books lengthen the name at each level, as in "Options
        // > Export > Fonts".
        book->SetSelection(i);
        pump(std::chrono::milliseconds(20));
        find_cut_texts(*book->GetPage(i), dialog + " > " + book->GetPageText(i).utf8_string(), cut);
      }
      // Puts back the page that was selected. Without the test, wxNOT_FOUND (-1) would turn into a
      // huge page index.
      if (was != wxNOT_FOUND) book->SetSelection(static_cast<size_t>(was));
      // The pages have been walked already; going on would measure them again under the plain
      // dialog name.
      continue;
    }
    // A hidden control is skipped with everything below it.
    if (!child->IsShown()) continue;
    const char* kind = kind_of(*child);
    // A text with this flag is meant to be shortened with an ellipsis, so lack of room is no
    // failure for it.
    const bool ellipsized = dynamic_cast<wxStaticText*>(child) && child->HasFlag(wxST_ELLIPSIZE_END);
    if (kind != nullptr && !ellipsized && !label_of(*child).empty()) {
      const wxSize needed = needed_size(*child);
      const wxSize shown = child->GetSize();
      // Too small in either direction counts, and an exact fit passes: a text needing 120x15 is
      // reported in a 100x15 control but not in a 120x15 one.
      if (needed.x > shown.x || needed.y > shown.y) {
        cut.push_back(dialog + ": " + kind + " \"" + label_of(*child).utf8_string() + "\" needs " +
                      size_text(needed) + ", has " + size_text(shown));
      }
    }
    // Goes down through every shown child, measured or not, so controls nested in panels are
    // reached.
    find_cut_texts(*child, dialog, cut);
  }
}

// Shows the dialog (not modal), lets the toolkit lay it out, and measures it.
void check_dialog(wxDialog& dialog, std::vector<std::string>& cut, const std::string& name = {}) {
  // Show returns at once, unlike ShowModal, so the measuring can follow here; the pump gives the
  // toolkit time to lay the window out. A caller passes a name to tell variants of one dialog
  // apart in the report, otherwise the title is used.
  dialog.Show();
  pump(std::chrono::milliseconds(50));
  find_cut_texts(dialog, name.empty() ? dialog.GetTitle().utf8_string() : name, cut);
  dialog.Hide();
}

class DialogTexts : public DialogTest {
 protected:
  void SetUp() override {
    // The base runs first so that the fake services and the profile are in place before the
    // document is built.
    DialogTest::SetUp();
    doc = std::make_unique<CVelmorantDoc>();
    doc->AddView(&view);
  }
  void TearDown() override {
    // The view is detached while both objects exist, and the document is destroyed before the base
    // takes the services down. Left to the member destructors, the view would go first, being
    // declared last, and the document only after the services were reset.
    doc->RemoveView(&view);
    doc.reset();
    DialogTest::TearDown();
  }

  std::unique_ptr<CVelmorantDoc> doc;
  still_view view;
};

TEST_F(DialogTexts, EveryDialogShowsItsTextsWhole) {
  // Findings from all the dialogs gather here and are checked once at the end, so one run lists
  // every cut text.
  std::vector<std::string> cut;
  const fs::path folder = sandbox_dir() / "dialog_texts";
  // Clears what an earlier run left, so that the folder holds only the files written below.
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "Set.vqs") << "x";
  ceqn_editor& ed = *doc;
  // Takes a temporary dialog, which lives until the end of the calling statement and so is
  // measured before it is destroyed.
  const auto check = [&](wxDialog&& dialog) { check_dialog(dialog, cut); };

  check(CAboutDlg(nullptr));
  check(style_set_dialog(nullptr, doc.get(), folder));
  for (const alignment_dialog_spec& spec :
       {fence_alignment_spec(), template_alignment_spec(), large_operator_alignment_spec()})
    check(alignment_dialog(nullptr, spec, 0, {}));
  // Named variables rather than the helper above, because each kind needs its own name in the
  // report.
  for (std::int32_t kind = 0; kind <= 2; ++kind) {
    script_alignment_dialog dialog(nullptr, kind, 0, 0, {});
    check_dialog(dialog, cut, "Sub/Superscript box alignment " + std::to_string(kind));
  }
  check(fence_types_dialog(nullptr, ed, false));
  check(fence_height_dialog(nullptr, ed, 0, 0.0f, {}));
  check(frame_corner_dialog(nullptr, 0, true));
  check(horizontal_fence_dialog(nullptr, ed, false));
  check(line_spacing_dialog(nullptr, ed, {}));
  check(other_size_dialog(nullptr, ed, 12.0f));
  std::int32_t unit = 0;
  check(size_unit_dialog(nullptr, unit));
  check(matrix_dialog(nullptr, 3, 3));
  check(preference_dialog(nullptr));
  check(import_export_sheet(nullptr, get_import_export_options()));
  check(CDefineStyleSheet(nullptr, doc.get(), 0));
  check(font_dialog(nullptr, font_selection{"Times New Roman", 0, 12, false, false, false}));
  check(local_input_dialog(nullptr));
  check(notice_box(nullptr,
                   "Target computer that receives this WMF file may not display the equation correctly if Velmorant "
                   "fonts are not installed.\n\nIn this case, Velmorant fonts can be installed by using any Velmorant "
                   "installer."));
  check(CConvertFileDialog(nullptr, "Convert files and folders", convert_filter_rows(), folder.string(), 0,
                           "{DOCNAME}", 1, 0));
  check(CMacroItemFolderDialog(nullptr));
  check(CColorNameValue(nullptr));
  for (const std::uint16_t model : {color_unit_t::model_rgb, color_unit_t::model_cmyk, color_unit_t::model_grey,
                                    color_unit_t::model_rgb2}) {
    // The entry starts zeroed, so the fields not set below are zero; snprintf cuts the name to the
    // array and keeps it terminated.
    color_unit_t entry{};
    entry.id = 20;
    std::snprintf(entry.name, sizeof entry.name, "Colour %d", model);
    entry.model = model;
    entry.tint = 1.0f;
    CColorNameValue dialog(entry, nullptr);
    check_dialog(dialog, cut, "Edit Color Name & Color Value, model " + std::to_string(model));
  }
  {
    // The Save As dialog's own panel, in a dialog of its own.
    wxDialog host(nullptr, wxID_ANY, "Save As panel");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new naming_panel(&host, file_naming_choice{}, {}));
    // The host is sized to fit the panel, so a cut text points at the panel's layout and not at an
    // arbitrary host size. The host owns the sizer and the panel.
    host.SetSizerAndFit(sizer);
    check_dialog(host, cut);
  }
  {
    // Every tip of the day, as Next Tip shows them.
    const auto tips = vq::platform::find_text_resource("tips/tips.txt");
    ASSERT_TRUE(tips);
    // The dialog takes a path, so the embedded text is written out first, in binary to keep its
    // line endings. The temporary stream is closed at the end of this statement, before the dialog
    // is built.
    std::ofstream(folder / "tips.txt", std::ios::binary) << *tips;
    tips_dialog dialog(nullptr, folder / "tips.txt");
    dialog.Show();
    std::string first;
    // Steps on until the first tip comes round again: with tips A, B and C, passes 0 to 2 measure
    // them and pass 3 sees A and stops. The limit of 200 ends the loop if the first text never
    // returns.
    for (int i = 0; i < 200; ++i) {
      pump(std::chrono::milliseconds(20));
      const std::string tip = dialog.tip_text()->GetLabelText().utf8_string();
      if (tip == first) break;
      if (first.empty()) first = tip;
      find_cut_texts(dialog, "Tip of the Day", cut);
      // The handler runs within this call; the pump at the top of the next pass lets the new tip
      // be laid out before it is read and measured.
      click(dialog, 1129);  // Next Tip
    }
    dialog.Hide();
  }
  std::string all;
  for (const std::string& c : cut) all += c + "\n";
  EXPECT_TRUE(cut.empty()) << all;
}

}  // namespace
}  // namespace vq::test
