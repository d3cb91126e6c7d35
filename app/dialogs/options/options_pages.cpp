#include "app/dialogs/options/options_pages.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/core/dialogs/option_page_values.h"
#include "app/dialogs/wrapped_text.h"
#include "platform/notifier.h"

using v = import_export_option_values;

namespace {

void note(wxStaticBoxSizer* group, const char* text) {
  group->Add(new_wrapped_text(group->GetStaticBox(), wxString::FromUTF8(text), 440), 0, wxALL, 3);
}

void fill_rates(wxComboBox* box, std::int32_t stored, std::int32_t fallback) {
  const image_rate_list list = make_image_rate_list(stored, fallback);
  box->Clear();
  for (const std::string& item : list.items) box->Append(item);
  box->SetSelection(list.selected);
}

std::int32_t read_rate(wxComboBox* box, std::int32_t fallback) {
  const image_rate_reading r = read_image_rate(box->GetValue().utf8_string(), fallback);
  if (r.beep) vq::platform::get_notifier().beep();
  return r.value;
}

}  // namespace

// --- General ----------------------------------------------------------------------

general_page::general_page(wxWindow* parent, import_export_option_values& record) : options_page(parent, record) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  wxStaticBoxSizer* clip = group(top, "Clipboard format (Put this format when Copied or Cut)");
  check(clip, 1303, "OLE format", &v::ClipboardOLE);
  check(clip, 1229, "WMF format", &v::ClipboardWMF);
  check(clip, 1238, "PNG && Bitmap format", &v::ClipboardBITMAP);
  auto* text_row = new wxBoxSizer(wxHORIZONTAL);
  text_check_ = check(clip, 1230, "A text based Math expression", &v::ClipboardText);
  clip->Detach(text_check_);
  text_row->Add(text_check_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  text_form_ = new wxChoice(clip->GetStaticBox(), 1231);
  for (const clipboard_text_form& f : clipboard_text_forms()) text_form_->Append(wxString::FromUTF8(std::string(f.label)));
  text_row->Add(text_form_);
  clip->Add(text_row, 0, wxALL, 2);

  wxStaticBoxSizer* rates = group(top, "Image rate for Copy && Export");
  auto* grid = new wxFlexGridSizer(3, 4, 6);
  copy_rate_ = new wxComboBox(rates->GetStaticBox(), 1258);
  export_rate_ = new wxComboBox(rates->GetStaticBox(), 1259);
  grid->Add(new wxStaticText(rates->GetStaticBox(), wxID_ANY, "Image size for Copy && OLE :"));
  grid->Add(copy_rate_);
  grid->Add(new wxStaticText(rates->GetStaticBox(), wxID_ANY, "(50 ~ 800%)"));
  grid->Add(new wxStaticText(rates->GetStaticBox(), wxID_ANY, "Image size for Export && Convert :"));
  grid->Add(export_rate_);
  grid->Add(new wxStaticText(rates->GetStaticBox(), wxID_ANY, "(50 ~ 800%)"));
  rates->Add(grid, 0, wxALL, 2);

  wxStaticBoxSizer* vector = group(top, "More options for Vector(WMF, OLE) formats and PNG format");
  font_based_ = new wxRadioButton(vector->GetStaticBox(), 1234,
                                  "Font based Vector image - requires used fonts on target computers",
                                  wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  bitmap_based_ = new wxRadioButton(vector->GetStaticBox(), 1235,
                                    "Bitmap based Vector image - does not require fonts to display");
  vector->Add(font_based_, 0, wxALL, 2);
  vector->Add(bitmap_based_, 0, wxALL, 2);
  check(vector, 1278, "Apply White background color in PNG if Transparent", &v::PNGWhiteBackground);
  auto* res_row = new wxBoxSizer(wxHORIZONTAL);
  res_row->Add(new wxStaticText(vector->GetStaticBox(), wxID_ANY, "Set PNG Image Resolution :"), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  resolution_ = new wxChoice(vector->GetStaticBox(), 1301);
  for (std::string_view item : png_resolution_items()) resolution_->Append(wxString::FromUTF8(std::string(item)));
  res_row->Add(resolution_);
  vector->Add(res_row, 0, wxALL, 2);

  wxStaticBoxSizer* eps = group(top, "EPS Export");
  check(eps, 1232, "Use RGB color instead of CMYK when saving in EPS format", &v::EPSRGBColor);
  check(eps, 1233, "Save string by char, not by word, when saving in EPS format", &v::EPSByChar);
  check(eps, 1236, "Include TIFF preview image", &v::EPSIncludeTIFF);
  shown_only(eps, 1237, "Include MathML data in EPS file", &v::EPSIncludeMathML);
  check(eps, 1240,
        "Use Minimum Bounding Box instead of Full sized frame for image size\n(when exporting EPS, PDF and other "
        "bitmap images)",
        &v::EPSUseMinBoundingBox);
  SetSizer(top);
}

void general_page::load() {
  options_page::load();
  text_form_->SetSelection(clipboard_text_form_index(record_.ClipboardTextIdx));
  font_based_->SetValue(record_.OLE_Format2 == 0);
  bitmap_based_->SetValue(record_.OLE_Format2 == 1);
  fill_rates(copy_rate_, stored_copy_rate(), k_default_copy_rate);
  fill_rates(export_rate_, stored_export_rate(), k_default_export_rate);
  resolution_->SetSelection(png_resolution_index(stored_png_resolution()));
}

void general_page::factory_setting() {
  // The PNG resolution is no option of the record: it keeps what the user chose.
  const int resolution = resolution_->GetSelection();
  load();
  resolution_->SetSelection(resolution);
  copy_rate_->SetValue("100%");
  export_rate_->SetValue("200%");
}

void general_page::store() {
  options_page::store();
  const int form = text_form_->GetSelection();
  // No form chosen: the record keeps its code.
  if (form != wxNOT_FOUND) record_.ClipboardTextIdx = clipboard_text_forms()[static_cast<std::size_t>(form)].code;
  if (font_based_->GetValue() || bitmap_based_->GetValue()) record_.OLE_Format2 = bitmap_based_->GetValue() ? 1 : 0;
  const int resolution = resolution_->GetSelection();
  store_general_settings(read_rate(copy_rate_, k_default_copy_rate), read_rate(export_rate_, k_default_export_rate),
                         png_resolution_value(resolution == wxNOT_FOUND ? -1 : resolution));
}

void general_page::enable_controls() { text_form_->Enable(text_check_->GetValue()); }

// --- MathML -----------------------------------------------------------------------

mathml_page::mathml_page(wxWindow* parent, import_export_option_values& record) : options_page(parent, record) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  wxStaticBoxSizer* out = group(top, "MathML Export ");
  list(out, 1208, "Export format :",
       {"MathML 2.0 - No namespace", "MathML 2.0 - m:namespace", "MathML 2.0 - namespace attr"}, &v::MathMLExpFormat);
  list(out, 1209, "Output Entity :",
       {"Use UNICODE", "Use Entity in xhtml-math-f.dtd", "Use Entity in mathml.dtd"}, &v::MathMLExpEntity);
  check(out, 1210, "Include Velmorant data(.vqf) annotation", &v::MathMLExpVQFAnno);
  check(out, 1211, "Include TeX annotation in the output", &v::MathMLExpTeXAnno);
  check(out, 1212, "Use Contents Markup instead of Presentation, if possible", &v::MathMLExpContentMarkup);
  math_block_ = check(out, 1241, "Just use <math> block for better results when pasted in MS Word",
                      &v::MathMLImpUseMathBlockForMSWord);
  header_ = check(out, 1213, "Include HTML Header for better Browser compatibility", &v::MathMLExpHTMLHeader);
  warnings_ = check(out, 1214, "Insert Warning comments in place where happened", &v::MathExpWarningComment);
  check(out, 1242, "Format and Indent output", &v::MathMLImpIndentOutput);
  check(out, 1245, "Minimize the use of mathvariant && mathsize attr for default style", &v::MathMLImpMinimizeAttr);
  wxStaticBoxSizer* in = group(top, "MathML Import ");
  check(in, 1215, "Open all <math> tags in each window if more than one", &v::MathMLImpAllMathtags);
  check(in, 1216, "Use Velmorant data(.vqf) annotation if found", &v::MathMLImpVQFAnno);
  check(in, 1217, "Use TeX annotation if found,instead of parsing MathML", &v::MathMLImpTexAnno);
  shown_only(in, 1218, "Use MathType(tm) annotation if found, instead of parsing MathML", &v::MathTypeImpMTEF);
  check(in, 1219, "Ignore DTD path located over the internet, for fast reading", &v::MathMLImpIgnoreDTDPath);
  note(in, " (if ignored, some symbols defined in DTD may not be converted)");
  wxStaticBoxSizer* svg = group(top, "SVG Export (Scalable Vector Graphics) ");
  check(svg, 1239, "Embed used Velmorant fonts in SVG file", &v::SVGExportEmbedVQFonts);
  check(svg, 1243, "Add XML declaration header for compatibility: <?xml ~?>", &v::SVGExportXMLHeader);
  SetSizer(top);
  math_block_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { on_math_block(); });
}

void mathml_page::load() {
  options_page::load();
  header_->Enable();
  warnings_->Enable();
}

void mathml_page::on_math_block() {
  const bool bare = math_block_->GetValue();
  if (bare) {
    header_->SetValue(false);
    warnings_->SetValue(false);
  }
  header_->Enable(!bare);
  warnings_->Enable(!bare);
}

// --- TeX --------------------------------------------------------------------------

tex_page::tex_page(wxWindow* parent, import_export_option_values& record) : options_page(parent, record) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  wxStaticBoxSizer* out = group(top, "LaTeX Export");
  check(out, 1220, "Include Velmorant data(.vqf) annotation", &v::LaTeXExpVQFAnno);
  check(out, 1221, "Insert Warning comments in place where happened", &v::LaTeXExpWarningComment);
  check(out, 1222, "Include \\document class command", &v::LaTeXExpDocumentClass);
  list(out, 1223, "Math mode :", {"Inline Math style($...$)", "Display Math style(\\[...\\])"}, &v::LaTeXExpMathStyle);
  list(out, 1224, "New Line mark :",
       {"Mac OS X or Unix format(LF)", "Mac OS Classic format(CR)", "MS Windows format(CR+LF)"}, &v::LaTeXExpNewLine);
  wxStaticBoxSizer* packages = group(top, "Package options for AMS LaTeX && LaTeX (multiple selectable)");
  packages->Add(new wxStaticText(packages->GetStaticBox(), wxID_ANY, "Packages :"), 0, wxALL, 2);
  packages_ =
      new wxListBox(packages->GetStaticBox(), 1101, wxDefaultPosition, wxSize(200, 120), 0, nullptr, wxLB_MULTIPLE);
  for (std::string_view item : latex_package_items()) packages_->Append(wxString::FromUTF8(std::string(item)));
  packages->Add(packages_, 0, wxALL, 2);
  wxStaticBoxSizer* in = group(top, "LaTeX Import");
  check(in, 1225, "Open all TeX blocks in each window if more than one found", &v::LaTeXImpAllBlocks);
  check(in, 1226, "Use Velmorant data(.vqf) annotation first if found", &v::LaTeXImpVQFAnno);
  shown_only(in, 1227, "Use MathType(tm) annotation if found, instead of parsing LaTeX", &v::MathTypeImpMTEF);
  SetSizer(top);
}

void tex_page::load() {
  options_page::load();
  for (unsigned i = 0; i < packages_->GetCount(); ++i) {
    if (is_latex_package_selected(record_.LaTeXExpPackages, static_cast<std::int32_t>(i))) {
      packages_->SetSelection(static_cast<int>(i));
    } else {
      packages_->Deselect(static_cast<int>(i));
    }
  }
}

void tex_page::store() {
  options_page::store();
  std::array<bool, 9> chosen{};
  for (std::size_t i = 0; i < chosen.size(); ++i) chosen[i] = packages_->IsSelected(static_cast<int>(i));
  record_.LaTeXExpPackages = latex_package_bits(chosen);
}

// --- MathType and AsciiMath -------------------------------------------------------

mathtype_page::mathtype_page(wxWindow* parent, import_export_option_values& record) : options_page(parent, record) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  wxStaticBoxSizer* eps = group(top, "Converting priority when MathML found in EPS or Clipboard");
  check(eps, 1228,
        "When opening or pasting MathType(tm) equation,use MathML data over the native MTEF data, if MathML data found",
        &v::MathTypeImpMathML);
  note(eps, " (MathML data is not embedded in MathType 5.x files)");
  note(eps,
       "(Native MTEF data is preferred. But MathML may output better result in a few cases. So if the Factory setting "
       "does not work well, MathML data can be tried by checking this option to see if it works better.)");
  wxStaticBoxSizer* mtef = group(top, "Converting priority when MTEF data found in MathML, LaTeX");
  check(mtef, 1229,
        "When opening or pasting MathML or LaTeX, use MathType(tm) native data instead of converting MathML or TeX, if "
        "MTEF found",
        &v::MathTypeImpMTEF);
  note(mtef, " (MathType generated MathML and TeX embeds MathType MTEF data)");
  SetSizer(top);
}

asciimath_page::asciimath_page(wxWindow* parent, import_export_option_values& record) : options_page(parent, record) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  wxStaticBoxSizer* out = group(top, "AsciiMath Export");
  list(out, 1286, "Delimiter Type:", {"No delimiter", "` ... `", "amath ... endamath", "amath ..."},
       &v::AsciiMathDelimiter);
  wxStaticBoxSizer* in = group(top, "AsciiMath Import");
  check(in, 1287, "Omit Asterisk(*) - do not insert Dot symbol", &v::AsciiMathOmitAsterisk);
  SetSizer(top);
}
