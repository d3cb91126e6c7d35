/*
 * Drives the equation preferences sheet and its style, size, spacing and shape pages against a
 * real document. The sheet fills its pages from the document when it is built, so the tests change
 * the document first and construct the sheet afterwards. Some edits go to the document at once,
 * such as the TeX rules and the full size; others arrive with Preview or OK, and Cancel has to
 * take back both kinds. Most input is an event sent straight to a control, while tests that depend
 * on real focus, keys or mouse clicks run the sheet modally and use the toolkit's input simulator.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>

#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/notebook.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "app/core/context/document_view.h"
#include "app/core/dialogs/style/shape_values.h"
#include "app/core/dialogs/style/tex_rule_model.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/dialogs/style/CDefineShapePage.h"
#include "app/dialogs/style/CDefineSizePage.h"
#include "app/dialogs/style/CDefineSpacingPage.h"
#include "app/dialogs/style/CDefineStylePage.h"
#include "app/dialogs/style/CDefineStyleSheet.h"
#include "app/dialogs/style/CPageTeXRule.h"
#include "app/dialogs/style/CSpacingPage.h"
#include "app/dialogs/style/length_row.h"
#include "app/dialogs/style/picture_frame.h"
#include "core/model/ceqn_settings_file.h"
#include "core/model/ceqn_settings_hook.h"
#include "core/model/ceqn_table.h"
#include "core/services/space_kinds.h"
#include "core/services/user_data_folders.h"
#include "core/services/user_settings.h"
#include "platform/fonts/font_service.h"
#include "tests/dialogs_gui/dialog_driver.h"
#include "tests/support/event_pump.h"
#include "tests/support/simulated_input.h"
#include "ui/controls/CArrowPreviewItem.h"
#include "ui/controls/CFontComboBox.h"
#include "ui/controls/CNumEdit.h"

namespace vq::test {
namespace {

// Stands in for a window on the document and counts redraws, so a test can tell that a change
// reached the views.
class counting_view : public document_view {
 public:
  void redraw() override { ++redraws; }
  void rescroll() override {}
  int redraws = 0;
};

// A list's entry chosen by the user: a choice list's or a combo box's event.
template <class List>
void choose(List* list, int position) {
  // SetSelection changes the list without sending an event, so the event a user's choice would
  // cause is made by hand; it is handled before this function returns.
  list->SetSelection(position);
  // Lists derived from wxChoice report a selection with a different event type than combo boxes;
  // with the wrong one the page's handler would not run.
  wxCommandEvent e(std::is_base_of_v<wxChoice, List> ? wxEVT_CHOICE : wxEVT_COMBOBOX, list->GetId());
  e.SetEventObject(list);
  e.SetInt(position);
  list->ProcessWindowEvent(e);
}

// Sends only the event: the page reacts as if the control had gained the focus, but the real
// keyboard focus stays where it is. Use take_focus where the toolkit's own focus change matters.
void focus(wxWindow* w) {
  wxFocusEvent e(wxEVT_SET_FOCUS, w->GetId());
  e.SetEventObject(w);
  w->ProcessWindowEvent(e);
}

void leave(wxWindow* w) {
  wxFocusEvent e(wxEVT_KILL_FOCUS, w->GetId());
  e.SetEventObject(w);
  w->ProcessWindowEvent(e);
}

// Lets the toolkit deliver what comes until `done`; a minute at most, so that a
// broken test cannot hang.
template <class F>
bool wait_until(F done) {
  return pump_until(done, std::chrono::minutes(1));
}

// The keyboard focus moved to `w` through the toolkit: the control that had it gets
// its real focus-out.
bool take_focus(wxWindow* w) {
  w->SetFocus();
  wait_until([w] { return wxWindow::FindFocus() == w; });
  // The new control can have the focus before the events of the change are all handled, so what is
  // still pending is delivered here.
  wxYield();
  return wxWindow::FindFocus() == w;
}

// A mouse click on a spin button's up or down arrow, through the X server.
void click_arrow(wxSpinButton* spin, bool up) {
  // The simulator moves the mouse in screen coordinates, so the button's place in its window would
  // not do.
  const wxRect r = spin->GetScreenRect();
  // Stacked arrows put "up" on top; side by side, "up" is the right one.
  const bool stacked = r.height > r.width;
  wxPoint at = r.GetTopLeft();
  if (stacked) {
    // Aims at the middle of one arrow: for a button 40 high, up is clicked 10 below the top and
    // down 30 below it.
    at += wxPoint(r.width / 2, up ? r.height / 4 : 3 * r.height / 4);
  } else {
    at += wxPoint(up ? 3 * r.width / 4 : r.width / 4, r.height / 2);
  }
  wxUIActionSimulator mouse;
  mouse.MouseMove(at);
  // The move has to be handled before the click, so that the button knows the pointer is over it.
  handle_simulated_input();
  mouse.MouseClick();
  handle_simulated_input();  // the page applies its step after the toolkit's
}

bool same_pixels(const wxBitmap& a, const wxBitmap& b) {
  // Two missing bitmaps count as different, so a picture that failed to load cannot pass for a
  // shared one. The sizes must agree before the bytes are compared.
  if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize()) return false;
  const wxImage ia = a.ConvertToImage();
  const wxImage ib = b.ConvertToImage();
  // An image holds three bytes a pixel, red, green and blue; transparency is kept elsewhere and
  // not compared.
  return std::equal(ia.GetData(), ia.GetData() + 3 * ia.GetWidth() * ia.GetHeight(), ib.GetData());
}

// Tab indexes of the spacing pages.
enum : int { fence_tab = 0, fract_tab = 1, sum_tab = 7, bounding_tab = 16 };

class DefineStyleSheetTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Settings left in the folder could flow into the new document, so the file is removed and
    // forgotten before the document is made.
    std::filesystem::remove(get_style_sets_folder() / k_settings_file_name);
    forget_settings_file();
    doc = std::make_unique<CVelmorantDoc>();
    doc->AddView(&view);
  }
  void TearDown() override {
    // Members are destroyed in reverse order, the view before the document, so the view is taken
    // off and the document released here while both still exist.
    doc->RemoveView(&view);
    doc.reset();
    DialogTest::TearDown();
  }
  static CSpacingPage* spacing_tab(CDefineStyleSheet& sheet, int tab) {
    return sheet.spacing()->spacing_pages()[static_cast<std::size_t>(tab)];
  }
  static wxString text_of_row(CDefineStyleSheet& sheet, int tab, int row) {
    return spacing_tab(sheet, tab)->row(row)->field()->GetValue();
  }

  std::unique_ptr<CVelmorantDoc> doc;
  counting_view view;
};

TEST_F(DefineStyleSheetTest, OpensOnItsStartPageWithEveryPageShowingTheDocument) {
  doc->spacings[4] = cunit(cunit::points, 7.5f);   // "Numerator height"
  doc->spacings[121] = cunit(cunit::points, 3.0f);  // "Last line's baseline"
  doc->sizes[0] = cunit(cunit::points, 24.0f);
  doc->gap_table[11][10] |= option_integral_sizes;
  doc->gap_table[0][0] = 6;
  doc->set_sum_variant(3);
  get_user_settings().Space2 = 7;
  CDefineStyleSheet sheet(nullptr, doc.get(), CDefineStyleSheet::size_page);
  EXPECT_EQ(sheet.GetTitle(), "Equation Preferences");
  EXPECT_EQ(sheet.pages()->GetSelection(), CDefineStyleSheet::size_page);
  // One tab more than the 17 pages that spacing_pages() describes.
  EXPECT_EQ(sheet.spacing()->tabs()->GetPageCount(), 18u);
  EXPECT_EQ(text_of_row(sheet, fract_tab, 1), "7.5");
  // The stored value counts from 1 and the list from 0: 3 is the entry at position 2. The sum
  // variant below follows the same rule.
  EXPECT_EQ(spacing_tab(sheet, bounding_tab)->extra_choice()->GetSelection(), 2);
  EXPECT_EQ(sheet.size()->row(0).field()->GetValue(), "24");
  EXPECT_EQ(sheet.size()->row(0).list()->GetString(0), "pt");
  EXPECT_TRUE(sheet.size()->integral_box()->GetValue());
  EXPECT_TRUE(sheet.size()->row(9).field()->IsEnabled());
  EXPECT_EQ(sheet.shape()->list(k_sum_shape_list)->GetSelection(), 2);
  EXPECT_EQ(sheet.shape()->list(k_space_list)->GetSelection(), space_code_to_index(7));
  EXPECT_EQ(sheet.shape()->list(k_shift_space_list)->GetStringSelection(), "Full Em Space");
  EXPECT_EQ(sheet.spacing()->tex_rule()->between_list()->GetStringSelection(), "Full Em Space");
  EXPECT_EQ(sheet.style()->font_set_list()->GetSelection(), 0);
  EXPECT_NE(sheet.FindWindow(CDefineStyleSheet::id_ok), nullptr);

  // There is no page 7, and a start page out of range falls back to the spacing page.
  CDefineStyleSheet other(nullptr, doc.get(), 7);
  EXPECT_EQ(other.pages()->GetSelection(), CDefineStyleSheet::spacing_page);
}

TEST_F(DefineStyleSheetTest, ReturnInAFieldIsOkAndTheChangeIsOneUndoStep) {
  const cunit opening = doc->spacings[4];
  CDefineStyleSheet sheet(nullptr, doc.get(), CDefineStyleSheet::spacing_page);
  const int result = run_modal(sheet, [&] {
    sheet.spacing()->tabs()->SetSelection(fract_tab);
    CNumEdit* field = spacing_tab(sheet, fract_tab)->row(1)->field();
    field->SetValue("9.25");
    // The simulated key goes to whatever has the keyboard focus, so the field needs it first.
    field->SetFocus();
    wxUIActionSimulator keys;
    keys.Char(WXK_RETURN);
    handle_simulated_input();
    wait_until([&] { return !sheet.IsModal(); });
  });
  EXPECT_EQ(result, wxID_OK);
  // Only the number was typed; the unit stays the one the parameter had on opening.
  EXPECT_EQ(doc->spacings[4], cunit(opening.unit, 9.25f));
  EXPECT_TRUE(doc->IsModified());
  EXPECT_GT(view.redraws, 0);
  // A single undo has to bring back the opening value, which shows that OK recorded one step.
  ASSERT_TRUE(doc->undo());
  EXPECT_EQ(doc->spacings[4], opening);
}

TEST_F(DefineStyleSheetTest, EscapeCancelsTheLiveEditsOfThePages) {
  // Keeps a copy of the settings from before the sheet exists, because the edits below change the
  // document itself.
  const style_sheet_settings opening = [&] {
    style_sheet_settings s;
    s.take_from(*doc);
    return s;
  }();
  CDefineStyleSheet sheet(nullptr, doc.get(), CDefineStyleSheet::size_page);
  const int result = run_modal(sheet, [&] {
    // The TeX rule page writes the gap table at once.
    CPageTeXRule* rule = sheet.spacing()->tex_rule();
    choose(rule->left_list(), 3);
    choose(rule->right_list(), 4);
    EXPECT_EQ(rule->between_list()->GetStringSelection(), "1 pt");
    // Position 6 is stored as code 4, in the row of the left part and the column of the right one.
    choose(rule->between_list(), 6);
    EXPECT_EQ(doc->gap_table[3][4], 4);
    click(rule->option_box(1));
    EXPECT_TRUE(doc->get_option_bits() & option_decimal_comma);
    // So do the integral switch and the full size when its field is left.
    click(sheet.size()->integral_box());
    EXPECT_TRUE(doc->get_option_bits() & option_integral_sizes);
    sheet.size()->row(0).field()->SetValue("24");
    // Leaving the field is what writes the full size; setting its text alone does not.
    leave(sheet.size()->row(0).field());
    EXPECT_EQ(doc->sizes[0].value, 24.0f);
    sheet.size()->row(1).field()->SetFocus();
    wxUIActionSimulator keys;
    keys.Char(WXK_ESCAPE);
    handle_simulated_input();
    wait_until([&] { return !sheet.IsModal(); });
  });
  EXPECT_EQ(result, wxID_CANCEL);
  EXPECT_EQ(doc->gap_table[3][4], opening.gaps[3][4]);
  EXPECT_EQ(doc->get_option_bits(), opening.gaps[11][10]);
  EXPECT_EQ(doc->sizes[0], opening.sizes[0]);
  // The values are back, but the live edits have marked the document as modified and Cancel does
  // not remove the mark.
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(DefineStyleSheetTest, EscapeInTheFullSizeFieldKeepsTheOpeningSize) {
  const cunit opening = doc->sizes[0];
  CDefineStyleSheet sheet(nullptr, doc.get(), CDefineStyleSheet::size_page);
  const int result = run_modal(sheet, [&] {
    CNumEdit* full = sheet.size()->row(0).field();
    // The field must really hold the focus: closing the sheet then takes it away, and that late
    // focus-out must not write the 24 after Cancel has restored the size.
    ASSERT_TRUE(take_focus(full));
    full->SetValue("24");
    wxUIActionSimulator keys;
    keys.Char(WXK_ESCAPE);
    handle_simulated_input();
    wait_until([&] { return !sheet.IsModal(); });
  });
  handle_simulated_input();  // whatever the hidden window still hears
  EXPECT_EQ(result, wxID_CANCEL);
  EXPECT_EQ(doc->sizes[0], opening);
}

TEST_F(DefineStyleSheetTest, TheFullSizeGoesLiveInTheUnitItsFieldShows) {
  doc->sizes[0] = cunit(cunit::points, 12.0f);
  CDefineStyleSheet sheet(nullptr, doc.get(), CDefineStyleSheet::size_page);
  run_modal(sheet, [&] {
    length_row& full = sheet.size()->row(0);
    CNumEdit* other = sheet.size()->row(1).field();
    ASSERT_TRUE(take_focus(full.field()));
    choose(full.list(), 4);  // "pica"
    // The number is typed after the unit is chosen, since choosing a unit converts what the field
    // shows. "1p6" is one pica and six points, 1 + 6/12 = 1.5 picas.
    full.field()->SetValue("1p6");
    ASSERT_TRUE(take_focus(other));
    EXPECT_EQ(doc->sizes[0], cunit(cunit::picas, 1.5f));
    // After a Preview, the unit shown and the number typed still go together.
    click(sheet, CDefineStyleSheet::id_preview);
    ASSERT_TRUE(take_focus(full.field()));
    choose(full.list(), 0);  // "pt"
    // Changing the unit converts the number and keeps the length: 1.5 picas at 12 points each are
    // 18 points.
    EXPECT_EQ(full.field()->GetValue(), "18");
    full.field()->SetValue("20");
    ASSERT_TRUE(take_focus(other));
    EXPECT_EQ(doc->sizes[0], cunit(cunit::points, 20.0f));
    click(sheet, CDefineStyleSheet::id_ok);
  });
  EXPECT_EQ(doc->sizes[0], cunit(cunit::points, 20.0f));
  // Preview and OK are separate undo steps, so one undo goes back to the previewed size and not to
  // the opening one.
  ASSERT_TRUE(doc->undo());
  EXPECT_EQ(doc->sizes[0], cunit(cunit::picas, 1.5f));  // what the Preview installed
}

TEST_F(DefineStyleSheetTest, PreviewThenCancelButtons) {
  CDefineStyleSheet sheet(nullptr, doc.get(), CDefineStyleSheet::spacing_page);
  const cunit opening = doc->spacings[0];
  run_modal(sheet, [&] {
    CSpacingPage* fence = spacing_tab(sheet, fence_tab);
    // Sets the unit first, so that the 3 typed next means points whatever unit the document had.
    choose(fence->row(1)->list(), 1);  // pt
    fence->row(1)->field()->SetValue("3");
    choose(fence->row(1)->list(), 3);  // mm: 3 pt re-expressed
    // 3 / 2.83465 is about 1.05833; only the leading digits are compared, as the number of digits
    // shown is not the point here.
    EXPECT_EQ(fence->row(1)->field()->GetValue().substr(0, 6), "1.0583");
    click(sheet, CDefineStyleSheet::id_preview);
    EXPECT_EQ(doc->spacings[0].unit, cunit::millimetres);
    // The value has passed through the field's text, so it may differ slightly from the exact
    // quotient.
    EXPECT_NEAR(doc->spacings[0].value, 3.0 / 2.83465, 1e-4);
    click(sheet, CDefineStyleSheet::id_cancel);
  });
  EXPECT_EQ(doc->spacings[0], opening);
}

TEST_F(DefineStyleSheetTest, FactorySettingRefillsEveryPage) {
  doc->spacings[4] = cunit(cunit::points, 7.5f);
  doc->sizes[1] = cunit(cunit::points, 5.0f);
  doc->gap_table[0][0] = 6;
  doc->set_sum_variant(4);
  doc->left_arrowhead.make_left_head(60, 90, 60, 10, 20);
  for (std::int32_t k = 0; k < k_font_name_count; ++k) doc->font_names[k].assign_text("Other");
  CDefineStyleSheet sheet(nullptr, doc.get(), CDefineStyleSheet::style_page);
  // Names that fit none of the font sets show the list's position 4; after the factory setting the
  // list is back at 0.
  EXPECT_EQ(sheet.style()->font_set_list()->GetSelection(), 4);
  // Moves the left part away from 0, so that finding it at 0 again further down shows that the
  // page was refilled.
  choose(sheet.spacing()->tex_rule()->left_list(), 2);
  click(sheet, CDefineStyleSheet::id_factory);
  EXPECT_EQ(text_of_row(sheet, fract_tab, 1), wxString::FromUTF8(length_value_text(ceqn_table::get_default_spacing(4).value)));
  EXPECT_EQ(sheet.size()->row(1).field()->GetValue(),
            wxString::FromUTF8(length_value_text(ceqn_table::get_default_size(1).value)));
  EXPECT_EQ(sheet.style()->font_set_list()->GetSelection(), 0);
  EXPECT_EQ(sheet.shape()->list(k_sum_shape_list)->GetSelection(), 1);
  EXPECT_EQ(sheet.shape()->spin_values(), measures_of(ceqn_table::get_default_left_arrowhead()));
  CPageTeXRule* rule = sheet.spacing()->tex_rule();
  EXPECT_EQ(rule->left_list()->GetSelection(), 0);
  EXPECT_EQ(rule->between_list()->GetStringSelection(), "0 pt");
  // The gap table already holds the factory gap before OK is pressed, because the TeX rule page
  // works on the document directly.
  EXPECT_EQ(doc->gap_table[0][0], ceqn_table::get_default_gap(0, 0));
  click(sheet, CDefineStyleSheet::id_ok);
  EXPECT_EQ(doc->spacings[4], ceqn_table::get_default_spacing(4));
  EXPECT_EQ(doc->sum_variant, 2);
  EXPECT_TRUE(doc->font_names[40] == ceqn_table::get_font_set_name(0, 40));
}

TEST_F(DefineStyleSheetTest, StylePageEditsOneBoxSizeGroup) {
  CDefineStyleSheet sheet(nullptr, doc.get(), CDefineStyleSheet::style_page);
  CDefineStylePage* page = sheet.style();
  choose(page->box_size_list(), 1);  // "Sub boxes"
  click(page->bold_box(2));
  // A click toggles the box, so it is clicked only when italic is off; otherwise the click would
  // remove it.
  if (!page->italic_box(2)->GetValue()) click(page->italic_box(2));
  // Rows of the second size group sit 11 styles further on: row 2 edits style 2 for normal boxes
  // and style 13 for sub boxes.
  EXPECT_EQ(page->styles()[13].face, ceqn_style::bold | ceqn_style::italic);
  if (!page->faces().empty()) {
    choose(page->font_list(2), 0);
    EXPECT_TRUE(page->styles()[13].name == page->faces().front().c_str());
  }
  // The page edits its own copy of the styles, and a change in one group must not reach the other.
  EXPECT_EQ(page->styles()[2].face, doc->styles[2].face);  // the normal group is untouched
  click(sheet, CDefineStyleSheet::id_ok);
  EXPECT_EQ(doc->styles[13].face, 3);
}

// Faces that are not installed ("Times New Roman" for Text, "Courier New" for the user
// styles) show the face that draws them; the styles keep their own faces.
TEST_F(DefineStyleSheetTest, StylePageShowsTheFaceThatStandsInForAMissingOne) {
  vq::platform::reset_font_service();  // the faces the program really draws with
  doc->styles[7].name.assign_text("Times New Roman");  // "Text"
  doc->styles[8].name.assign_text("Courier New");      // "User 1"
  CDefineStyleSheet sheet(nullptr, doc.get(), CDefineStyleSheet::style_page);
  CDefineStylePage* page = sheet.style();
  const auto position = [&](const char* face) {
    const auto& faces = page->faces();
    // A face that is not in the list gives the list's size, which is why the position is checked
    // against the size before it is used.
    return static_cast<int>(std::find(faces.begin(), faces.end(), face) - faces.begin());
  };
  ASSERT_LT(position("Liberation Serif"), static_cast<int>(page->faces().size()));
  EXPECT_EQ(page->font_list(7)->GetSelection(), position("Liberation Serif"));
  EXPECT_EQ(page->font_list(7)->GetValue(), "Liberation Serif");
  EXPECT_EQ(page->font_list(8)->GetValue(), "Liberation Mono");
  click(sheet, CDefineStyleSheet::id_ok);
  // The substitute is for display only: OK without a choice must not write it over the face the
  // document asks for.
  EXPECT_TRUE(doc->styles[7].name == "Times New Roman");
  EXPECT_TRUE(doc->styles[8].name == "Courier New");
}

// The font lists: one record per face, the first of names that begin alike, the
// TrueType mark only on TrueType faces.
TEST_F(DialogTest, FontComboBoxRecordsAndMarks) {
  wxDialog parent(nullptr, wxID_ANY, "fonts");
  CFontComboBoxEx box(&parent, wxID_ANY, wxSize(200, -1));
  vq::platform::font_request serif, sans, prefix;
  serif.face = "Liberation Serif";
  serif.weight = 700;
  sans.face = "Liberation Sans";
  prefix.face = "Liberation";
  EXPECT_EQ(box.GetFontRecord(-1), nullptr);
  EXPECT_GE(box.AddFont(serif, k_truetype_font_type), 0);
  EXPECT_GE(box.AddFont(sans, 0), 0);
  EXPECT_EQ(box.AddFont(prefix, k_truetype_font_type), -1);  // "Liberation Serif" begins with it
  ASSERT_EQ(box.GetCount(), 2u);
  // The item is looked up by name, so the test does not depend on the order in which the box keeps
  // its entries.
  const int serif_item = box.FindString("Liberation Serif");
  ASSERT_NE(box.GetFontRecord(serif_item), nullptr);
  EXPECT_EQ(box.GetFontRecord(serif_item)->font.weight, 700);
  EXPECT_EQ(box.GetFontRecord(serif_item)->font_type, k_truetype_font_type);
  EXPECT_EQ(box.GetFontRecord(-1), box.GetFontRecord(0));  // no selection: item 0
  box.SetSelection(1);
  EXPECT_EQ(box.GetFontRecord(-1), box.GetFontRecord(1));
  // The mark's dark blue stands left of the name only for the TrueType face.
  const auto marked = [&](int item) {
    wxBitmap picture(200, 16);
    {
      // The drawing context ends with this block and lets go of the bitmap before its pixels are
      // read.
      wxMemoryDC dc(picture);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      box.DrawFontItem(dc, wxRect(0, 0, 200, 16), item, false);
    }
    const wxImage image = picture.ConvertToImage();
    for (int y = 0; y < 16; ++y) {
      // Only the 24 columns at the left are searched, where the mark stands.
      for (int x = 0; x < 24; ++x) {
        if (image.GetRed(x, y) == 0 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 128) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(marked(serif_item));
  EXPECT_FALSE(marked(box.FindString("Liberation Sans")));
}

TEST_F(DefineStyleSheetTest, ShapePagePresetsSpinsAndPictures) {
  CDefineStyleSheet sheet(nullptr, doc.get(), CDefineStyleSheet::shape_page);
  CDefineShapePage* page = sheet.shape();
  EXPECT_EQ(page->list(k_space_list)->GetStringSelection(), "Space char of the font");
  choose(page->list(k_arrow_preset_list), 2);  // "Stealth Medium"
  EXPECT_EQ(page->spin_values(), (arrow_head_values{80, 100, 65, 8, 28}));
  EXPECT_EQ(page->value_text(spin_scale)->GetLabel(), "1/28");
  // A preset fixes the measures, so the spins are disabled; they can be used again only with
  // position 0, the document's own head.
  EXPECT_FALSE(page->spin(spin_height)->IsEnabled());
  choose(page->list(k_arrow_preset_list), 0);
  EXPECT_TRUE(page->spin(spin_height)->IsEnabled());
  EXPECT_EQ(page->spin_values(), measures_of(doc->left_arrowhead));
  EXPECT_TRUE(page->OnSpinClick(spin_scale, true));
  // The document's head starts with a divisor of 33, and one step up lowers it to 32.
  EXPECT_EQ(page->value_text(spin_scale)->GetLabel(), "1/32");
  EXPECT_EQ(page->preview()->GetId(), k_arrow_preview);
  // OK with a preset installs its stored outlines.
  choose(page->list(k_arrow_preset_list), 7);
  click(sheet, CDefineStyleSheet::id_ok);
  // Position 0 of the list is the document setting, so entry 7 is the stored outline 6.
  EXPECT_EQ(doc->left_arrowhead, ceqn_table::get_preset_left_arrowhead(6));
}

TEST_F(DefineStyleSheetTest, TheScaleSpinsArrowsMoveItFromEitherEnd) {
  struct click_case {
    std::int32_t scale;
    bool up;
    std::int32_t then;
  };
  // The up arrow enlarges the head: it lowers the divisor.
  const click_case cases[] = {{28, true, 27}, {50, true, 49}, {50, false, 50}, {1, false, 2}, {1, true, 1}};
  for (const click_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << (c.up ? " up" : " down"));
    // The sheet reads the head while it is being built, so the scale has to be in the document
    // before that.
    doc->left_arrowhead.make_left_head(60, 80, 55, 8, c.scale);
    CDefineStyleSheet sheet(nullptr, doc.get(), CDefineStyleSheet::shape_page);
    run_modal(sheet, [&] {
      CDefineShapePage* page = sheet.shape();
      ASSERT_EQ(page->spin_values().scale, c.scale);
      // A real click is needed because the toolkit moves the button's own value before the page
      // takes its step. At either end, 1 or 50, the two must still agree that the scale stays.
      click_arrow(page->spin(spin_scale), c.up);
      EXPECT_EQ(page->spin_values().scale, c.then);
      EXPECT_EQ(page->value_text(spin_scale)->GetLabel().ToStdString(), "1/" + std::to_string(c.then));
      click(sheet, CDefineStyleSheet::id_cancel);
    });
  }
}

TEST_F(DefineStyleSheetTest, TabsThatLookAlikeAreToldApartByTheirText) {
  CDefineStyleSheet sheet(nullptr, doc.get(), CDefineStyleSheet::spacing_page);
  wxNotebook* tabs = sheet.spacing()->tabs();
  wxImageList* images = tabs->GetImageList();
  ASSERT_NE(images, nullptr);
  int alike = 0;
  for (size_t a = 0; a < tabs->GetPageCount(); ++a) {
    // Starting at a + 1 looks at a pair of tabs once and does not compare a tab with itself.
    for (size_t b = a + 1; b < tabs->GetPageCount(); ++b) {
      if (!same_pixels(images->GetBitmap(tabs->GetPageImage(a)), images->GetBitmap(tabs->GetPageImage(b)))) continue;
      ++alike;
      EXPECT_FALSE(tabs->GetPageText(a).empty()) << a;
      EXPECT_FALSE(tabs->GetPageText(b).empty()) << b;
      EXPECT_NE(tabs->GetPageText(a), tabs->GetPageText(b)) << a << " " << b;
    }
  }
  // Without at least one pair that looks alike, the checks in the loop would pass without having
  // run.
  EXPECT_GT(alike, 0);  // the fractions and the export page share their picture
  EXPECT_EQ(tabs->GetPageText(fract_tab), "Fractions and Divisions");
}

TEST_F(DefineStyleSheetTest, RowsThatShareAPictureShowTheSameOne) {
  CDefineStyleSheet sheet(nullptr, doc.get(), CDefineStyleSheet::spacing_page);
  struct shared {
    int tab;
    int row;
    int partner;
    int other;  // a row with a picture of its own
  };
  for (const shared& s : {shared{fract_tab, 3, 4, 5}, shared{fence_tab, 1, 2, 3}}) {
    SCOPED_TRACE(s.tab);
    CSpacingPage* page = spacing_tab(sheet, s.tab);
    focus(page->row(s.row)->field());
    const wxBitmap first = page->picture()->picture();
    // The unit list of a row selects the row's picture just as its number field does.
    focus(page->row(s.partner)->list());
    // The picture number still follows the row; only the image behind the two numbers is the same.
    EXPECT_EQ(page->picture_no(), s.partner);
    EXPECT_TRUE(same_pixels(page->picture()->picture(), first));
    focus(page->row(s.other)->field());
    EXPECT_FALSE(same_pixels(page->picture()->picture(), first));
  }
}

TEST_F(DefineStyleSheetTest, RowsShowThePictureOfTheFocusedRow) {
  CDefineStyleSheet sheet(nullptr, doc.get(), CDefineStyleSheet::spacing_page);
  CSpacingPage* fract = spacing_tab(sheet, fract_tab);
  EXPECT_EQ(fract->picture_no(), 1);
  focus(fract->row(3)->list());
  EXPECT_EQ(fract->picture_no(), 3);
  EXPECT_TRUE(fract->picture()->picture().IsOk());
  CSpacingPage* bounding = spacing_tab(sheet, bounding_tab);
  choose(bounding->extra_choice(), 4);  // "Top of equation"
  // The choice's pictures start at 7, so the entry at position 4 shows picture 7 + 4 = 11.
  EXPECT_EQ(bounding->picture_no(), 11);
  // The three user sizes share one picture; none is drawn before a row had the focus.
  CDefineSizePage* size = sheet.size();
  EXPECT_FALSE(size->picture()->picture().IsOk());
  focus(size->row(6).field());
  const std::int32_t user_picture = size->picture()->number();
  focus(size->row(7).field());
  // The selector is the row plus one, 8 for row 7, and differs between the user sizes although the
  // picture behind it is the same.
  EXPECT_EQ(size->picture_selector(), 8);
  EXPECT_EQ(size->picture()->number(), user_picture);
  focus(size->row(1).field());
  EXPECT_NE(size->picture()->number(), user_picture);
}

TEST_F(DefineStyleSheetTest, StoredValuesOutOfRangeAreCaughtOnOpening) {
  doc->spacings[1] = cunit(cunit::points, 150.0f);
  CDefineStyleSheet sheet(nullptr, doc.get(), CDefineStyleSheet::spacing_page);
  // The stored 150 lies above the limit of 127, so the field shows the limit and a notice names
  // the allowed range.
  EXPECT_EQ(text_of_row(sheet, fence_tab, 2), "127");
  const auto& shown = notes->entries();
  // Looks through all the notices, so that others shown on opening do not disturb the check.
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const auto& e) {
    return e.text == "Please enter a value between 0~127";
  }));
}

TEST_F(DefineStyleSheetTest, WithoutADocumentThereAreNoButtonsAndNothingChanges) {
  CDefineStyleSheet sheet(nullptr, nullptr, CDefineStyleSheet::shape_page);
  EXPECT_EQ(sheet.FindWindow(CDefineStyleSheet::id_ok), nullptr);
  EXPECT_EQ(sheet.shape()->list(k_space_list)->GetCount(), 0u);
  EXPECT_TRUE(sheet.ReadControls().spacing_rows.empty());
  // There is no OK button to click, so the handler is called directly; it still has to close the
  // sheet with the OK result.
  const int result = run_modal(sheet, [&] { sheet.OnOkButton(); });
  EXPECT_EQ(result, wxID_OK);
}

TEST_F(DefineStyleSheetTest, NumberFieldsRefuseLetters) {
  wxDialog host(nullptr, wxID_ANY, "host");
  auto* field = new CNumEdit(&host, 1020);
  for (const int key : {int('a'), int('Z'), int('5'), int('.'), int('-')}) {
    wxKeyEvent e(wxEVT_CHAR);
    e.m_keyCode = key;
    e.SetEventObject(field);
    field->ProcessWindowEvent(e);
    const bool letter = (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z');
    // A skipped event goes on to the control and the character is entered. Letters are held back,
    // while digits, the point and the minus sign pass.
    EXPECT_EQ(e.GetSkipped(), !letter) << char(key);
  }
  // One beep for each refused letter, 'a' and 'Z'; the other three keys are silent.
  EXPECT_EQ(notes->count(vq::platform::recording_notifier::kind::beep), 2u);
}

}  // namespace
}  // namespace vq::test
