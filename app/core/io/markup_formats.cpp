#include "app/core/io/markup_formats.h"

#include "app/core/io/document_formats.h"
#include "app/core/io/file_bytes.h"
#include "app/core/io/native_formats.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/CMlError.h"
#include "convert/tree/report/warning_reading.h"
#include "core/armour/armoured_text.h"
#include "core/base/input_refusal.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "core/services/import_export_options.h"
#include "import/tex/tex_import.h"
#include "core/services/text_helpers.h"
#include "core/services/user_data_folders.h"
#include "platform/number_format.h"

namespace {

using options_t = import_export_options;

const options_t& options() { return get_import_export_options(); }

std::string native_annotation(const std::string& native_text) {
  std::string armoured;
  armour_native_text(native_text, armoured);
  return armoured;
}

// What stands in for the annotation in the converter (the armour of no bytes).
constexpr std::string_view k_annotation_stand_in = "VQF..vqf";

// After a conversion: the output written, its warnings kept for the user; or the
// converter's error.
io_result finish_export(bool converted, const std::string& output,
                        const std::filesystem::path& file) {
  if (!converted) {
    const CMlError& e = CMlError::GetInstance();
    return io_result::failed(vq::platform::format_printf(
        "Error while Exporting!!\n%s from %s.", e.GetMessageText().c_str(), e.GetLocation().c_str()));
  }
  if (!write_file_bytes(file, output)) return io_result::failed();
  return io_result::ok(conversion_warning_text());
}

// The reader's reason in words; where in the converter it arose is no concern
// of the user's.
io_result import_failure(const char* kind) {
  const CMlError& e = CMlError::GetInstance();
  // A text refused at an equation limit: the command that read it names the limit,
  // noted by the reader, in the words the user reads for every reader.
  if (e.IsLimit()) return io_result::failed();
  return io_result::failed(import_failure_sentence(kind));
}

std::optional<std::string> whole_text(const std::filesystem::path& file) {
  return read_file_bytes(file, k_max_native_file);
}

io_result native_from_annotation(const std::string& armoured, std::string& native_text) {
  return unarmour_native_text(armoured, native_text) ? io_result::ok() : io_result::failed();
}

io_result native_from_tex(const std::string& tex, const ImportSettings& settings,
                          std::string& native_text) {
  std::uint8_t direct = 0;
  std::string direct_text;
  std::string converted;
  if (!convert_latex_to_vqf(display_dollars_as_brackets(tex), converted, settings, direct, direct_text)) {
    return io_result::failed();
  }
  // A "$$" left without its pair is the direct TeX reader's: the converter hands it over.
  if (direct == 1) {
    std::string document;
    if (!tex_import_document(direct_text, document) || document.empty()) return io_result::failed();
    converted = std::move(document);
  }
  if (converted.empty()) return io_result::failed();
  native_text = std::move(converted);
  return io_result::ok();
}

// What the user is told of MathType data a file carries that its reader refused:
// the equation is then read from the file's own markup, which `markup` names.
std::string mtef_left_out(const char* markup) {
  const CMlError& e = CMlError::GetInstance();
  const std::string reason = e.GetCode() == 0 ? std::string() : e.GetMessageText();
  // The refusal is said here; what the command says is the markup's own outcome.
  take_input_refusal();
  return "The MathType equation this file carries was not read" + (reason.empty() ? "." : ": " + reason) +
         "\nIts " + markup + " was read instead.";
}

// The file's markup read after its MathType data was refused: the note of what was
// left out goes with the outcome, first.
io_result after_mtef_left_out(const std::string& note, io_result r) {
  if (!note.empty()) r.message = r.message.empty() ? note : note + "\n\n" + r.message;
  return r;
}

}  // namespace

std::string generator_line(const char* converter) {
  return std::string(k_generator_prefix) + converter + format_stamp_date();
}

io_result native_from_mtef(std::string_view bytes, const ImportSettings& settings, std::string& native_text) {
  std::string out;
  if (!convert_mtef_to_vqf(reinterpret_cast<const std::uint8_t*>(bytes.data()), std::int32_t(bytes.size()), out,
                           settings) ||
      out.empty()) {
    return io_result::failed();
  }
  native_text = std::move(out);
  return io_result::ok();
}

ImportSettings markup_import_settings(std::int32_t equation, bool mathml) {
  ImportSettings s;
  s.First = std::int16_t(options().CompactFormat);
  s.Platform = 0;
  s.CreatorVersion = 842;
  if (mathml) {
    s.IgnoreDTDPath = std::int16_t(options().MathMLImpIgnoreDTDPath);
    s.DTDPath = get_mathml_dtd_path().string();
  }
  s.MathIndex = std::int16_t(equation);
  s.AsciiMathOmitAsterisk = std::int16_t(options().AsciiMathOmitAsterisk);
  return s;
}

// The armour's characters are all ones markup writes as they stand: carried
// through the converter, the annotation would only be copied through its tree,
// its escaping and its text passes. A stand-in goes through in its place and
// the annotation is set in after; the last stand-in in the text is the
// annotation's, which nothing but end tags follows.
bool mathml_with_annotation(const std::string& native_text, std::string& output, const MathMLExportSettings& s,
                            const std::string& translator, const std::string& armoured) {
  if (armoured.empty()) return convert_vqf_to_mathml(native_text, output, s, translator, armoured, {});
  if (!convert_vqf_to_mathml(native_text, output, s, translator, std::string(k_annotation_stand_in), {})) {
    return false;
  }
  const size_t at = output.rfind(k_annotation_stand_in);
  if (at == std::string::npos) return convert_vqf_to_mathml(native_text, output, s, translator, armoured, {});
  output.replace(at, k_annotation_stand_in.size(), armoured);
  return true;
}

bool mathml_text_of_native(const std::string& native_text, std::string& output) {
  const options_t& o = options();
  const bool for_word = o.MathMLImpUseMathBlockForMSWord == 1;
  MathMLExportSettings s;
  s.CompactFormat = std::int16_t(o.CompactFormat);
  s.MathMLExpFormat = o.MathMLExpFormat;
  s.Reserved = 1;
  s.MathMLExpContentMarkup = std::int16_t(o.MathMLExpContentMarkup);
  s.MathMLExpEntity = o.MathMLExpEntity;
  s.MathExpWarningComment = std::int16_t(for_word ? 0 : o.MathExpWarningComment);
  s.MathMLExpHTMLHeader = std::int16_t(for_word ? 0 : o.MathMLExpHTMLHeader);
  s.MathMLImpIndentOutput = std::int16_t(o.MathMLImpIndentOutput);
  s.MathMLImpMinimizeAttr = std::int16_t(o.MathMLImpMinimizeAttr);
  const std::string translator = for_word ? std::string() : generator_line(", MathML 2.0 converter, ");
  // One native text serves the annotation and the conversion.
  const std::string annotation = o.MathMLExpVQFAnno == 1 ? native_annotation(native_text) : std::string();
  return mathml_with_annotation(native_text, output, s, translator, annotation);
}

bool export_mathml_text(ceqn_editor& doc, std::string& output) {
  return mathml_text_of_native(write_native_document(doc), output);
}

io_result write_mathml_file(ceqn_editor& doc, const std::filesystem::path& file) {
  std::string output;
  const bool ok = export_mathml_text(doc, output);
  return finish_export(ok, output, file);
}

io_result write_latex_file(ceqn_editor& doc, const std::filesystem::path& file,
                           std::int32_t flavour) {
  static constexpr const char* k_converters[] = {", LaTeX converter, ", ", AMS LaTeX converter, ",
                                                 ", MediaWIKI(TeXvc) converter, "};
  if (flavour < 0 || flavour > 2) return io_result::failed();
  const options_t& o = options();
  LatexExportSettings s;
  s.CompactFormat = std::int16_t(o.CompactFormat);
  s.LatexKind = std::int16_t(flavour);
  s.LaTeXExpPackages = flavour == 2 ? 0u : std::uint32_t(o.LaTeXExpPackages);
  s.LaTeXExpMathStyle = o.LaTeXExpMathStyle;
  s.LaTeXExpWarningComment = std::int16_t(o.LaTeXExpWarningComment);
  s.LaTeXExpDocumentClass = std::int16_t(o.LaTeXExpDocumentClass);
  s.LineEnd = latex_line_end_for(o.LaTeXExpNewLine);
  const std::string text = write_native_document(doc);
  const std::string native = o.LaTeXExpVQFAnno == 1 ? native_annotation(text) : std::string();
  std::string output;
  const bool ok = convert_vqf_to_latex(text, output, s, generator_line(k_converters[flavour]), native, {});
  return finish_export(ok, output, file);
}

io_result write_asciimath_file(ceqn_editor& doc, const std::filesystem::path& file) {
  AsciiMathExportSettings s;
  s.CompactFormat = std::int16_t(options().CompactFormat);
  s.AsciiMathDelimiter = options().AsciiMathDelimiter;
  std::string output;
  const bool ok = convert_vqf_to_asciimath(write_native_document(doc), output, s);
  return finish_export(ok, output, file);
}

io_result write_speech_file(ceqn_editor& doc, const std::filesystem::path& file) {
  const options_t& o = options();
  SpeechExportSettings s;
  s.CompactFormat = std::int16_t(o.CompactFormat);
  s.MathSpeechReadByWord = o.MathSpeechReadByWord;
  s.MathSpeechReadByWholeNumber = o.MathSpeechReadByWholeNumber;
  s.MathSpeechAllEndClause = o.MathSpeechAllEndClause;
  s.MathSpeechEndClause = o.MathSpeechEndClause;
  s.MathSpeechDashBetween = o.MathSpeechDashBetween;
  std::string output;
  const bool ok = convert_vqf_to_speech(write_native_document(doc), output, s);
  return finish_export(ok, output, file);
}

io_result read_mathml_file(const std::filesystem::path& file, std::int32_t equation,
                           std::string& native_text) {
  const std::optional<std::string> bytes = whole_text(file);
  if (!bytes) return io_result::failed();
  // A file in UTF-16 or UCS-4 reads as its UTF-8 twin, MathType's data included.
  const std::string text = mathml_text_in_utf8(*bytes);
  const ImportSettings settings = markup_import_settings(equation, true);
  std::string translator, native, tex;
  // A document the reader cannot open gets the reader's own message.
  if (!extract_vqf_from_mathml(text, settings, translator, native, tex)) return import_failure("MathML");
  const options_t& o = options();
  if (o.MathMLImpVQFAnno == 1 && !native.empty() &&
      native_from_annotation(native, native_text).succeeded()) {
    return io_result::ok();
  }
  if (o.MathMLImpTexAnno == 1 && !tex.empty() && equation == 1 &&
      native_from_tex(tex, settings, native_text).succeeded()) {
    return io_result::ok();
  }
  std::string left_out;
  if (o.MathTypeImpMTEF == 1 && equation == 1 && text.find("MathType@MTEF@") != std::string::npos) {
    if (native_from_mtef(text, settings, native_text).succeeded()) return io_result::ok();
    left_out = mtef_left_out("MathML");
  }
  // The file's own text: the reader finds equation `equation` in it (the settings name it).
  if (convert_mathml_to_vqf(text, native_text, settings) && !native_text.empty()) {
    return io_result::ok(left_out);
  }
  return after_mtef_left_out(left_out, import_failure("MathML"));
}

io_result read_latex_file(const std::filesystem::path& file, std::int32_t equation,
                          std::string& native_text) {
  const std::optional<std::string> text = whole_text(file);
  if (!text) return io_result::failed();
  const ImportSettings settings = markup_import_settings(equation, false);
  std::string latex, native, tex, wrapped;
  std::uint8_t wrapped_flag = 0;
  if (!extract_vqf_from_latex(*text, settings, latex, native, tex, wrapped_flag, wrapped)) {
    return import_failure("LaTeX");
  }
  const options_t& o = options();
  if (o.LaTeXImpVQFAnno == 1 && !native.empty() &&
      native_from_annotation(native, native_text).succeeded()) {
    return io_result::ok();
  }
  std::string left_out;
  if (o.MathTypeImpMTEF == 1 && equation == 1 && text->find("MathType!MTEF!") != std::string::npos) {
    if (native_from_mtef(*text, settings, native_text).succeeded()) return io_result::ok();
    left_out = mtef_left_out("LaTeX");
  }
  if (native_from_tex(latex.empty() ? *text : latex, settings, native_text).succeeded()) {
    return io_result::ok(left_out);
  }
  return after_mtef_left_out(left_out, import_failure("LaTeX"));
}

io_result read_asciimath_file(const std::filesystem::path& file, std::int32_t,
                              std::string& native_text) {
  const std::optional<std::string> text = whole_text(file);
  if (!text) return io_result::failed();
  if (convert_asciimath_to_vqf(*text, native_text, markup_import_settings(1, false)) &&
      !native_text.empty()) {
    return io_result::ok();
  }
  return import_failure("AsciiMath");
}

io_result read_speech_file(const std::filesystem::path& file, std::int32_t,
                           std::string& native_text) {
  const std::optional<std::string> text = whole_text(file);
  if (!text) return io_result::failed();
  // A file is read as it stands; only pasted text must look like speech.
  ImportSettings settings = markup_import_settings(1, false);
  settings.UncheckedText = 1;
  if (convert_speech_to_vqf(*text, native_text, settings) && !native_text.empty()) {
    return io_result::ok();
  }
  return import_failure("Speech");
}

std::optional<std::int32_t> count_mathml_file_equations(std::string_view text) {
  std::uint16_t count = 0;
  // A document without a math element (an Office Math file) is no count of
  // nothing: its reader says what it misses.
  if (!count_mathml_equations(std::string(text), markup_import_settings(1, true), count) || count == 0) {
    return std::nullopt;
  }
  return count;
}

// A damaged TeX text (a math segment that never closes, bytes that are no
// text) is not counted: its reader says what is wrong with it. A text that
// holds no math at all counts 0.
std::optional<std::int32_t> count_tex_file_equations(std::string_view text) {
  std::uint16_t count = 0;
  if (!count_tex_math(std::string(text), markup_import_settings(1, false), count, 1)) return std::nullopt;
  return count;
}

void install_markup_formats(document_formats& formats) {
  using d = conversion_direction;
  if (conversion_available(d::vqf_to_mathml)) formats.set_writer(save_type::mathml, write_mathml_file);
  if (conversion_available(d::vqf_to_latex)) {
    const std::pair<save_type, std::int32_t> flavours[] = {
        {save_type::latex, 0}, {save_type::ams_latex, 1}, {save_type::mediawiki, 2}};
    for (const auto& row : flavours) {
      const std::int32_t flavour = row.second;
      formats.set_writer(row.first, [flavour](ceqn_editor& doc, const std::filesystem::path& file) {
        return write_latex_file(doc, file, flavour);
      });
    }
  }
  if (conversion_available(d::vqf_to_asciimath)) {
    formats.set_writer(save_type::asciimath, write_asciimath_file);
  }
  if (conversion_available(d::vqf_to_speech)) formats.set_writer(save_type::speech, write_speech_file);
  if (conversion_available(d::mathml_to_vqf)) {
    formats.set_reader(import_kind::mathml, read_mathml_file);
    formats.set_equation_counter(import_kind::mathml, count_mathml_file_equations);
  }
  if (conversion_available(d::latex_to_vqf)) {
    formats.set_reader(import_kind::latex, read_latex_file);
    formats.set_equation_counter(import_kind::latex, count_tex_file_equations);
  }
  if (conversion_available(d::asciimath_to_vqf)) {
    formats.set_reader(import_kind::asciimath, read_asciimath_file);
  }
  if (conversion_available(d::speech_to_vqf)) formats.set_reader(import_kind::speech, read_speech_file);
  formats.set_latex_test([](std::string_view text) { return is_latex_text(std::string(text)); });
}
