// Target writers: one equation's native text into the chosen format.
#include <algorithm>
#include <iterator>
#include <utility>

#include "batch/convert/CBatchConverter.h"
#include "batch/picture/metafile_formats.h"
#include "batch/picture/picture_formats.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "core/armour/armoured_text.h"
#include "core/services/import_export_options.h"
#include "core/services/text_helpers.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_file.h"
#include "export/pdf/pdf_file.h"
#include "export/svg/svg_writer.h"
#include "export/tex/plain_tex_writer.h"
#include "platform/codepage.h"

namespace {

// `converter` brings its own separators: ", LaTeX converter, " gives "v8.42, LaTeX converter, "
// and then the date. A name without the commas would run into its neighbours.
std::string translator_text(const char* converter) {
  return std::string("Velmorant Pro Win ") + "v8.42" + converter + format_stamp_date();
}

// The armoured native text for an annotation; empty when it cannot be made.
std::string annotation_of(const std::string& text) {
  // A failure is not passed on: ToMathML and ToLatex hand the empty string to their converters,
  // and the export goes on without the annotation.
  std::string armoured;
  if (!armour_native_text(text, armoured)) armoured.clear();
  return armoured;
}

}  // namespace

// Writes the file itself, as ToPdf and ToPicture do; the writers of text formats and ToSvg fill a
// string for the caller instead.
bool CBatchConverter::ToEps(const std::string& text, const std::string& output) {
  ceqn_editor editor;
  if (!LoadNativeText(text, editor)) return false;
  // CMYK process colours; with "EPSIncludeTIFF" a DOS EPS with its TIFF preview.
  if (!write_eps_file(editor, output).succeeded()) {
    access_failed(5);
    return false;
  }
  return true;
}

bool CBatchConverter::ToPdf(const std::string& text, const std::string& output) {
  ceqn_editor editor;
  if (!LoadNativeText(text, editor)) return false;
  // Unlike ToEps, a failed write here gives the fixed error 4 and does not go through
  // access_failed.
  if (!write_pdf_file(editor, output).succeeded()) {
    error_ = 4;
    return false;
  }
  return true;
}

bool CBatchConverter::ToSvg(const std::string& text, std::string& bytes) {
  std::string armoured;
  // The packed text goes to the exporter together with the drawing. Here a text that cannot be
  // packed fails the file, where the MathML and LaTeX writers would merely leave their annotation
  // out.
  if (!PackNativeText(text, armoured)) return false;
  ceqn_editor editor;
  if (!LoadNativeText(text, editor)) return false;
  std::string svg;
  // An export that reports success but yields nothing is a failure too. `bytes` is assigned only
  // after this test, so a failed call leaves the caller's string untouched.
  if (!export_svg(&editor, armoured, svg, svg_options::from_user_settings()) || svg.empty()) {
    error_ = 4;
    return false;
  }
  // The exporter's text is in code page 1252: an "é", the single byte E9, becomes the two bytes C3
  // A9.
  bytes = vq::platform::cp1252_to_utf8(svg);
  return true;
}

// Looks the writer up by target, so the loading and the error handling are written once for all
// five formats. A new picture format needs a row in the table and a writer of the same signature.
bool CBatchConverter::ToPicture(const std::string& text, const std::string& output, int32_t kind) {
  using picture_writer = io_result (*)(ceqn_editor&, const std::filesystem::path&);
  // clang-format off
  static constexpr std::pair<int32_t, picture_writer> k_writers[] = {
      {target_wmf,  write_metafile_file},      // an enhanced metafile whatever the extension
      {target_bmp,  write_bmp_picture_file},
      {target_jpeg, write_jpeg_picture_file},
      {target_gif,  write_gif_picture_file},
      {target_png,  write_png_picture_file},
  };
  // clang-format on
  const auto* row =
      std::find_if(std::begin(k_writers), std::end(k_writers), [&](const auto& r) { return r.first == kind; });
  // A kind without a row is turned away before the text is loaded and before any file is touched.
  if (row == std::end(k_writers)) return false;
  ceqn_editor editor;
  if (!LoadNativeText(text, editor)) return false;
  const io_result written = row->second(editor, output);
  if (!written.succeeded()) {
    // A writer that says why it drew no picture (too large, nothing to draw)
    // gives the file's error: its reason's first paragraph. Without a reason
    // the output could not be written.
    if (written.message.empty()) {
      access_failed(5);
    } else {
      // A message "Too large", a blank line and some advice is cut to "Too large". Without a blank
      // line find returns npos, and substr then keeps the whole message.
      refused(written.message.substr(0, written.message.find("\n\n")));
    }
    return false;
  }
  return true;
}

// The converter works on the native text itself; an editor is loaded only when a TeX annotation is
// wanted.
bool CBatchConverter::ToMathML(const std::string& text, std::string& mathml) {
  const import_export_options o = get_import_export_options();
  // This option overrides others: the warning comment, the HTML header, the translator's name and
  // the TeX annotation are all dropped, even where their own options ask for them. The native
  // annotation still follows its own option.
  const bool word_block = o.MathMLImpUseMathBlockForMSWord == 1;
  MathMLExportSettings record;
  record.CompactFormat = static_cast<int16_t>(o.CompactFormat);
  record.MathMLExpFormat = o.MathMLExpFormat;
  record.Reserved = 1;
  record.MathMLExpContentMarkup = static_cast<int16_t>(o.MathMLExpContentMarkup);
  record.MathMLExpEntity = o.MathMLExpEntity;
  record.MathExpWarningComment = word_block ? 0 : static_cast<int16_t>(o.MathExpWarningComment);
  record.MathMLExpHTMLHeader = word_block ? 0 : static_cast<int16_t>(o.MathMLExpHTMLHeader);
  record.MathMLImpIndentOutput = static_cast<int16_t>(o.MathMLImpIndentOutput);
  record.MathMLImpMinimizeAttr = static_cast<int16_t>(o.MathMLImpMinimizeAttr);
  const std::string translator = word_block ? std::string() : translator_text(", MathML 2.0 converter, ");
  const std::string native_data = o.MathMLExpVQFAnno == 1 ? annotation_of(text) : std::string();
  std::string tex;
  // The TeX writer needs a loaded equation, not its text. Unlike the native annotation, a TeX
  // annotation that comes out empty fails the whole export.
  if (o.MathMLExpTeXAnno == 1 && !word_block) {
    ceqn_editor editor;
    if (!LoadNativeText(text, editor)) return false;
    write_plain_tex(tex, editor);
    if (tex.empty()) {
      error_ = 4;
      return false;
    }
  }
  if (!convert_vqf_to_mathml(text, mathml, record, translator, native_data, tex)) {
    read_failed();  // the converter's reason, as a reader's
    return false;
  }
  return true;
}

// `mode` picks the kind of LaTeX: it goes to the converter as LatexKind and also chooses the name
// in the translator's text, in the order of k_names.
bool CBatchConverter::ToLatex(const std::string& text, std::string& latex, int16_t mode) {
  const import_export_options o = get_import_export_options();
  LatexExportSettings record;
  record.CompactFormat = static_cast<int16_t>(o.CompactFormat);
  record.LatexKind = mode;
  // Mode 2, the MediaWiki kind, never asks for packages, whatever the user's option holds.
  record.LaTeXExpPackages = mode == 2 ? 0u : static_cast<uint32_t>(o.LaTeXExpPackages);
  record.LaTeXExpMathStyle = o.LaTeXExpMathStyle;
  record.LaTeXExpWarningComment = static_cast<int16_t>(o.LaTeXExpWarningComment);
  record.LaTeXExpDocumentClass = static_cast<int16_t>(o.LaTeXExpDocumentClass);
  record.LineEnd = latex_line_end_for(o.LaTeXExpNewLine);
  static const char* const k_names[] = {", LaTeX converter, ", ", AMS LaTeX converter, ",
                                        ", MediaWIKI(TeXvc) converter, "};
  // A mode outside 0 to 2 takes the first name, so the array is not read past its ends: 3 gives ",
  // LaTeX converter, ". Only the name is corrected; the record keeps the mode as given.
  const std::string translator = translator_text(k_names[mode < 0 || mode > 2 ? 0 : mode]);
  const std::string native_data = o.LaTeXExpVQFAnno == 1 ? annotation_of(text) : std::string();
  if (!convert_vqf_to_latex(text, latex, record, translator, native_data, std::string())) {
    read_failed();  // the converter's reason, as a reader's
    return false;
  }
  return true;
}

bool CBatchConverter::ToPlainTex(const std::string& text, std::string& tex) {
  ceqn_editor editor;
  if (!LoadNativeText(text, editor)) return false;
  write_plain_tex(tex, editor);
  // write_plain_tex returns no result, so an empty string is the only sign of failure here.
  if (tex.empty()) {
    error_ = 4;
    return false;
  }
  return true;
}

// Text that does not load fails here with the loader's error, before the converter sees it. The
// converter then reads `text` again, not the editor.
bool CBatchConverter::ToAsciiMath(const std::string& text, std::string& ascii) {
  ceqn_editor editor;
  if (!LoadNativeText(text, editor)) return false;  // validates the text only
  const import_export_options o = get_import_export_options();
  AsciiMathExportSettings record;
  record.CompactFormat = static_cast<int16_t>(o.CompactFormat);
  record.AsciiMathDelimiter = o.AsciiMathDelimiter;
  if (!convert_vqf_to_asciimath(text, ascii, record)) {
    read_failed();  // the converter's reason, as a reader's
    return false;
  }
  return true;
}

bool CBatchConverter::ToSpeech(const std::string& text, std::string& speech) {
  ceqn_editor editor;
  if (!LoadNativeText(text, editor)) return false;  // validates the text only
  const import_export_options o = get_import_export_options();
  // The reading options go into the record unchanged, so how the equation is spoken is left to the
  // converter.
  SpeechExportSettings record;
  record.CompactFormat = static_cast<int16_t>(o.CompactFormat);
  record.MathSpeechReadByWord = o.MathSpeechReadByWord;
  record.MathSpeechReadByWholeNumber = o.MathSpeechReadByWholeNumber;
  record.MathSpeechAllEndClause = o.MathSpeechAllEndClause;
  record.MathSpeechEndClause = o.MathSpeechEndClause;
  record.MathSpeechDashBetween = o.MathSpeechDashBetween;
  if (!convert_vqf_to_speech(text, speech, record)) {
    read_failed();  // the converter's reason, as a reader's
    return false;
  }
  return true;
}
