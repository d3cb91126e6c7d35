/*
 * Turns one equation into the clipboard formats that a flag word asks for. The write method reads
 * the native text into its own document and renders the pictures before it clears the clipboard,
 * so a failure up to there leaves the old contents in place. It then places the formats one after
 * another, collecting their success in one result, and converts the text last. The text converters
 * report through finish_conversion, which shows errors and warnings to the user, so a false from
 * them has already been explained.
 */
#include "app/core/clipboard/equation_clipboard_writer.h"

#include <optional>
#include <string>
#include <vector>

#include "app/core/clipboard/embedded_object_formats.h"
#include "app/core/io/markup_formats.h"
#include "batch/picture/metafile_formats.h"
#include "batch/picture/picture_files.h"
#include "batch/picture/picture_formats.h"
#include "batch/picture/picture_writers.h"
#include "batch/raster/CRasterImage.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/CMlError.h"
#include "convert/tree/report/warning_reading.h"
#include "core/armour/armoured_text.h"
#include "core/native/native_document_io.h"
#include "core/services/import_export_options.h"
#include "core/services/text_helpers.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"
#include "export/tex/plain_tex_writer.h"
#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/dc/cairo_dc.h"
#include "platform/notifier.h"
#include "platform/number_format.h"

namespace {

namespace fmt = vq::platform::clipboard_format;

// These bits share one conversion: latex_text runs once for the whole group and chooses a single
// flavour.
constexpr uint32_t k_latex_bits = clip_latex | clip_ams_latex | clip_mediawiki | clip_web_latex;
constexpr size_t k_web_tex_limit = 200;
constexpr const char* k_long_tex_warning =
    "The length of TeX expression in the Clipboard is longer than 200 bytes.\nGoogle Docs Equation Editor may not "
    "display a longer expression.\n\nThis message can be turned On or Off from Preferences-Misc dialog.";

std::string armoured(std::string_view native) {
  std::string out;
  armour_native_text(native, out);
  return out;
}

// After a conversion: its warnings shown; or its error shown and false.
bool finish_conversion(bool converted) {
  auto& notes = vq::platform::get_notifier();
  if (!converted) {
    // The converter returns only success or failure; the details sit in a shared object, so they
    // are read here, before another conversion runs.
    const CMlError& e = CMlError::GetInstance();
    notes.show_ok(vq::platform::format_printf("Error while Exporting!!\n%s from %s.", e.GetMessageText().c_str(),
                                              e.GetLocation().c_str()),
                  vq::platform::message_style::error);
    return false;
  }
  // Warnings do not stop the copy: they are shown and the converted text is still used.
  const std::string warnings = conversion_warning_text();
  if (!warnings.empty()) notes.show_ok(warnings, vq::platform::message_style::warning);
  return true;
}

bool mathml_text(const std::string& native, std::string& out) {
  return finish_conversion(mathml_text_of_native(native, out));
}

bool latex_text(const std::string& native, uint32_t flags, std::string& out) {
  const import_export_options& o = get_import_export_options();
  // The first bit that matches decides. With clip_latex and clip_ams_latex both set the flavour is
  // 0; with clip_web_latex alone it is 4.
  const int16_t flavour = (flags & clip_latex) ? 0 : (flags & clip_ams_latex) ? 1 : (flags & clip_mediawiki) ? 2 : 4;
  LatexExportSettings s;
  s.CompactFormat = int16_t(o.CompactFormat);
  s.LatexKind = flavour;
  s.LaTeXExpPackages = (flags & clip_mediawiki) ? 0u : uint32_t(o.LaTeXExpPackages);
  s.LaTeXExpMathStyle = o.LaTeXExpMathStyle;
  s.LaTeXExpWarningComment = int16_t(o.LaTeXExpWarningComment);
  s.LaTeXExpDocumentClass = int16_t(o.LaTeXExpDocumentClass);
  s.LineEnd = latex_line_end_for(o.LaTeXExpNewLine);
  std::string translator, annotation;
  // The web form carries neither the generator line nor the embedded native text; both stay empty
  // and are passed on like that.
  if (!(flags & clip_web_latex)) {
    translator = generator_line((flags & clip_ams_latex)  ? ", AMS LaTeX converter, "
                                : (flags & clip_latex)    ? ", LaTeX converter, "
                                                          : ", MediaWIKI(TeXvc) converter, ");
    // With this option at 1 the LaTeX also carries the equation's native text, in its armoured
    // form.
    if (o.LaTeXExpVQFAnno == 1) annotation = armoured(native);
  }
  std::string latex;
  if (!finish_conversion(convert_vqf_to_latex(native, latex, s, translator, annotation, {}))) return false;
  // The modifier bit wraps the other flavours as well. The line end goes after the opening tag
  // only, and out is left untouched when the conversion failed.
  out = (flags & (clip_web_latex | clip_web_modifier)) ? "[math]" + s.LineEnd + latex + "[/math]" : latex;
  return true;
}

// Writes from the document itself, not from the native text as the other converters do, and
// reports no failure.
bool plain_tex_text(ceqn_editor& doc, uint32_t flags, std::string& out) {
  const bool web = (flags & clip_plain_tex) && (flags & clip_web_modifier);
  // Set on every call, to false as well, so that a web copy made earlier cannot change the
  // brackets of an ordinary one.
  set_plain_tex_bracket_root(web);  // the writer's switch stays as set
  out.clear();
  write_plain_tex(out, doc);
  // The count is in bytes: 199 pass silently, 200 bring up the message. The text is kept whole
  // either way.
  if (web && get_user_settings().GoogleEqTooLong != 0 && out.size() >= k_web_tex_limit)
    vq::platform::get_notifier().show_ok(k_long_tex_warning, vq::platform::message_style::warning);
  return true;
}

// Expects one bit at a time, as speech is tested first, then Wolfram Alpha, and whatever is left
// is taken as AsciiMath.
bool short_text(const std::string& native, uint32_t flags, std::string& out) {
  const import_export_options& o = get_import_export_options();
  if (flags & clip_speech) {
    SpeechExportSettings s;
    s.CompactFormat = int16_t(o.CompactFormat);
    s.MathSpeechReadByWord = o.MathSpeechReadByWord;
    s.MathSpeechReadByWholeNumber = o.MathSpeechReadByWholeNumber;
    s.MathSpeechAllEndClause = o.MathSpeechAllEndClause;
    s.MathSpeechEndClause = o.MathSpeechEndClause;
    s.MathSpeechDashBetween = o.MathSpeechDashBetween;
    return finish_conversion(convert_vqf_to_speech(native, out, s));
  }
  AsciiMathExportSettings s;
  s.CompactFormat = int16_t(o.CompactFormat);
  s.AsciiMathDelimiter = o.AsciiMathDelimiter;
  if (flags & clip_wolfram_alpha) return finish_conversion(convert_vqf_to_query_text(native, out, s));
  return finish_conversion(convert_vqf_to_asciimath(native, out, s));
}

// The PNG picture with its carried data, as bytes; nothing when no temporary
// file can be had or the picture cannot be written.
std::optional<std::vector<uint8_t>> png_bytes(const vq::platform::cairo_dc& bitmap, const std::string& native,
                                              bool& failed) {
  const temporary_picture_file temporary;
  // Without a temporary file the PNG is skipped but failed stays as it was, so the caller does not
  // count it against the copy; a picture that cannot be written does count.
  if (!temporary) return std::nullopt;
  if (!write_png_with_equation(temporary.path(), bitmap, armoured(native))) {
    failed = true;
    return std::nullopt;
  }
  // The file is read before the temporary object is destroyed on return.
  return read_picture_file(temporary.path());
}

constexpr uint32_t k_picture_bits = clip_png | clip_bitmap;

// What the user is told when the equation's pictures are left off the
// clipboard: which were, and why. `others` is whether anything else was placed.
std::string pictures_left_out(uint32_t pictures, const picture_refusal& refusal, bool others) {
  // The caller passes at least one picture bit, so the last case means the bitmap alone.
  const char* names = pictures == k_picture_bits ? "PNG and bitmap pictures"
                      : pictures == clip_png     ? "PNG picture"
                                                 : "bitmap picture";
  std::string text = others ? vq::platform::format_printf("The equation was copied without its %s. ", names)
                            : std::string("The equation was not copied as a picture. ");
  text += refusal.text;
  // The advice on size is added only where a smaller picture would help.
  if (refusal.why == picture_refusal::too_large)
    text += "\n\nLower \"Image size for Copy & OLE\" in Import/Export Options to copy it as a picture.";
  return text;
}

}  // namespace

// The document and native_text must hold the same equation, because plain TeX is taken from the
// first and the other forms from the second.
bool convert_clipboard_text(ceqn_editor& doc, std::string_view native_text, uint32_t flags, std::string& text) {
  const std::string native(native_text);
  // The first failure ends the chain. With clip_mathml and clip_plain_tex both set, the plain TeX
  // is what remains, but it is not tried when the MathML failed.
  bool ok = true;
  // In the order of the flag word; a later text replaces an earlier one.
  if (flags & clip_mathml) ok = ok && mathml_text(native, text);
  if (ok && (flags & k_latex_bits)) ok = latex_text(native, flags, text);
  if (ok && (flags & clip_plain_tex)) ok = plain_tex_text(doc, flags, text);
  if (ok && (flags & clip_native_text)) text = native;
  if (ok && (flags & clip_asciimath)) ok = short_text(native, clip_asciimath, text);
  // The single bit is passed instead of flags: given the whole word, short_text would choose
  // speech whenever that bit is set too.
  if (ok && (flags & clip_wolfram_alpha)) ok = short_text(native, clip_wolfram_alpha, text);
  if (ok && (flags & clip_speech)) ok = short_text(native, clip_speech, text);
  return ok;
}

bool equation_clipboard_writer::write(std::string_view native_text, ceqn_editor&, uint32_t flags) {
  ceqn_editor doc;
  if (!read_native_document(doc, native_text)) return false;
  // One rate serves the metafile and the bitmap, so both pictures come out at the same scale.
  const int32_t rate = get_copy_rate();
  // Rendered even when no metafile was asked for: an equation that cannot be rendered this way
  // ends the copy before the clipboard is touched.
  const std::optional<std::vector<uint8_t>> metafile = render_equation_metafile(doc, rate);
  if (!metafile) return false;
  // The bitmap only for the pictures. One the equation cannot have (too large,
  // nothing to draw) is left out, before its pixels are taken, and the user is
  // told why; the other forms still go on the clipboard.
  const uint32_t pictures = flags & k_picture_bits;
  std::unique_ptr<vq::platform::cairo_dc> bitmap;
  std::string left_out;
  if (pictures) {
    bitmap = render_equation_bitmap(doc, rate);
    const picture_refusal refusal = bitmap ? picture_refusal{} : why_no_picture(doc, rate);
    if (refusal.why != picture_refusal::none) {
      // The web modifier only changes how a text is written and places nothing itself, so clip_png
      // with clip_web_modifier counts as having no other form.
      const bool others = (flags & ~(k_picture_bits | clip_web_modifier)) != 0;
      left_out = pictures_left_out(pictures, refusal, others);
      if (!others) {
        // Nothing else to place: the clipboard keeps what it held.
        vq::platform::get_notifier().show_ok(left_out, vq::platform::message_style::warning);
        return false;
      }
      // Both picture bits go, so the PNG and bitmap steps below are passed over and do not turn
      // the result false.
      flags &= ~k_picture_bits;
    }
  }

  auto& board = vq::platform::get_clipboard();
  // From here on the old contents are gone, which is why the reading and the rendering come first.
  if (!board.clear()) return false;
  bool ok = true;
  // The object formats first, as the embedding server would place them.
  if (flags & clip_ole) ok = place_object_formats(board, native_text);
  // The call stands before ok so that it is made even after an earlier format failed; the steps
  // below keep the same order.
  if (flags & clip_native) ok = board.set_text(fmt::native, native_text) && ok;
  if ((flags & clip_png) && bitmap) {
    bool failed = false;
    if (const auto png = png_bytes(*bitmap, std::string(native_text), failed)) {
      // The same bytes go out under two format names; the second is tried only when the first was
      // accepted.
      ok = board.set_data(fmt::png, *png) && board.set_data(fmt::mime_png, *png) && ok;
    } else if (failed) {
      ok = false;
    }
  }
  if (flags & clip_bitmap) {
    // The bitmap as a device-independent bitmap: header, palette, rows.
    bool placed = false;
    // If the bitmap was asked for and there is none, placed stays false and so does the result.
    if (bitmap) {
      // The block handed to the clipboard belongs to this local image, which therefore has to live
      // through the set_data call.
      const CRasterImage dib(*bitmap, -1);
      placed = dib.HasPixels() && board.set_data(fmt::bitmap, {dib.GetBlock(), dib.GetBlockSize()});
    }
    ok = placed && ok;
  }
  // Held back until the clipboard has been cleared, since the message says that the equation was
  // copied without its pictures.
  if (!left_out.empty()) vq::platform::get_notifier().show_ok(left_out, vq::platform::message_style::warning);
  if (flags & clip_metafile) ok = board.set_data(fmt::enhanced_metafile, *metafile) && ok;

  constexpr uint32_t k_text_bits = clip_mathml | k_latex_bits | clip_plain_tex | clip_native_text | clip_asciimath |
                                   clip_wolfram_alpha | clip_speech;
  if (flags & k_text_bits) {
    std::string text;
    // The formats already placed stay on the clipboard when the conversion fails; only the result
    // tells the caller.
    if (!convert_clipboard_text(doc, native_text, flags, text)) return false;
    ok = board.set_text(fmt::text, text) && ok;
  }
  return ok;
}
