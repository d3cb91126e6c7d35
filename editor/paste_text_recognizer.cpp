#include "editor/paste_text_recognizer.h"

#include "core/armour/armoured_text.h"
#include "core/base/input_refusal.h"
#include "core/base/mystring.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/services/text_helpers.h"
#include "editor/paste_scan.h"
#include "platform/codepage.h"
#include "platform/notifier.h"


namespace {

constexpr size_t npos = std::string_view::npos;
constexpr size_t k_short_text = 250;

bool contains(std::string_view text, std::string_view what) { return text.find(what) != npos; }

bool starts_with(std::string_view text, std::string_view what) { return text.substr(0, what.size()) == what; }

bool is_ascii_text(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Words that make spoken math the first guess.
constexpr std::string_view k_speech_words[] = {"plus",   "minus",   "equals", "times",  "multipl",
                                               "divide", "subtract", "square", " over ", "add"};

bool sounds_spoken(std::string_view text) {
  // ASCII letters alone: the words are ASCII, and the C library's tolower
  // (a call a byte) took a quarter of a refused paste's time.
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (std::string_view w : k_speech_words) {
    if (contains(lower, w)) return true;
  }
  return false;
}

// Replaces the first `from` at or after `start` by `to`; npos when none.
size_t replace_next(std::string& text, std::string_view from, std::string_view to, size_t start) {
  if (start > text.size()) return npos;
  const size_t at = text.find(from, start);
  if (at == npos) return npos;
  text.replace(at, from.size(), to);
  return at;
}

// A text with math ("The value $x$ is positive.") as the LaTeX reader reads
// text with math: every equation and the words around them are kept, where
// the reader takes the first segment of a text alone.
std::string with_every_segment(const std::string& text) {
  std::string formula;
  return get_conversion_hooks().latex_text_with_math(text, formula) ? formula : text;
}

}  // namespace

std::string paste_text_recognizer::typed_form(std::string_view utf8) { return vq::platform::utf8_to_cp1252(utf8); }

namespace {

// A converted equation, with what its converter could not keep.
paste_outcome converted(std::string native, const char* source) {
  paste_outcome out{paste_outcome::what::native, std::move(native), false, get_conversion_hooks().last_losses(source)};
  out.source = source;
  return out;
}

}  // namespace

bool paste_text_recognizer::unarmour(std::string_view armoured, std::string& native) {
  return unarmour_native_text(armoured, native);
}

namespace {

// What the last reader found wrong, in words ending with one full stop; the
// converter's place of it means nothing to a user.
std::string reader_reason() {
  std::string message;
  std::string location;
  get_conversion_hooks().last_error(message, location);
  if (!message.empty() && message.back() != '.') message += '.';
  return message;
}

std::string import_error_sentence(const char* source, const std::string& reason) {
  return "Error while Importing " + std::string(source) + "!!\n" + reason;
}

}  // namespace

std::string paste_text_recognizer::import_error_text(const char* source) {
  // A refusal at an equation limit names the limit; any other says what the
  // reader found wrong, not where in the reader it found it.
  if (std::string limit = input_refusal_message(take_input_refusal()); !limit.empty()) return limit;
  return import_error_sentence(source, reader_reason());
}

void paste_text_recognizer::show_import_error(const char* source) {
  vq::platform::get_notifier().show_ok(import_error_text(source), vq::platform::message_style::warning);
}

paste_outcome paste_text_recognizer::refused(const char* source) {
  // What a reader refuses is not read again as another form, nor typed in.
  paste_outcome none;
  none.refusal = import_error_text(source);
  return none;
}

conversion_import_settings paste_text_recognizer::base_settings() const {
  conversion_import_settings s;
  s.compact_format = static_cast<int16_t>(options_.CompactFormat);
  s.second = 0;
  s.version = 842;
  s.final_switch = 1;
  return s;
}

conversion_import_settings paste_text_recognizer::mathml_settings() const {
  conversion_import_settings s = base_settings();
  s.ignore_dtd_path = static_cast<int16_t>(options_.MathMLImpIgnoreDTDPath);
  get_conversion_hooks().mathml_dtd_path(s.dtd_path);
  return s;
}

conversion_import_settings paste_text_recognizer::asciimath_settings() const {
  conversion_import_settings s = base_settings();
  s.asciimath_omit_asterisk = static_cast<int16_t>(options_.AsciiMathOmitAsterisk);
  s.after_asterisk = 0;
  return s;
}

bool paste_text_recognizer::refused_at_limit(paste_outcome& out) {
  const std::string limit = input_refusal_message(take_input_refusal());
  if (limit.empty()) return false;
  out = {};
  out.refusal = limit;
  return true;
}

bool paste_text_recognizer::from_annotation(std::string_view text, size_t at, paste_outcome& out,
                                            bool marked) const {
  std::string native;
  if (!unarmour(text.substr(at), native)) return false;
  out = {paste_outcome::what::native, std::move(native), marked};
  return true;
}

bool paste_text_recognizer::latex_with_retry(std::string_view text, const conversion_import_settings& s,
                                             paste_outcome& out, bool& failed) {
  auto& conv = get_conversion_hooks();
  failed = false;
  std::string native;
  bool wrapped = false;
  std::string wrapped_text;
  if (!conv.latex_to_vqf(text, native, s, wrapped, wrapped_text)) {
    failed = true;
    return false;
  }
  if (!wrapped) {
    out = converted(std::move(native), "LaTeX");
    return true;
  }
  // Display math between "$$" signs, which the converter leaves to the TeX
  // reader: read it again between "\[" and "\]", display math still.
  wrapped_text = display_dollars_as_brackets(std::move(wrapped_text));
  if (wrapped_text.find("\\[") == npos) return false;
  native.clear();
  wrapped = false;
  if (!conv.latex_to_vqf(wrapped_text, native, s, wrapped, wrapped_text)) {
    failed = true;
    return false;
  }
  if (wrapped) return false;
  out = converted(std::move(native), "LaTeX");
  return true;
}

bool paste_text_recognizer::mathml(const std::string& text, paste_outcome& out) {
  out = {};
  if (options_.MathMLImpVQFAnno) {
    const size_t name = text.find("\"Velmorant\"");
    const size_t data = name == npos ? npos : text.find("VQF.", name);
    if (data != npos && from_annotation(text, data, out, true)) return true;
  }
  if (options_.MathMLImpTexAnno) {
    const size_t open = text.find("<annotation");
    const size_t tex = open == npos ? npos : text.find("TeX\"", open);
    const size_t gt = tex == npos ? npos : text.find('>', tex);
    const size_t close = gt == npos ? npos : text.find("</annotation", gt);
    bool failed = false;
    if (close != npos && latex_with_retry(std::string_view(text).substr(gt + 1, close - gt - 1),
                                          mathml_settings(), out, failed)) {
      return true;
    }
    if (refused_at_limit(out)) return true;
  }
  std::string native;
  if (get_conversion_hooks().mathml_to_vqf(text, native, mathml_settings())) {
    out = converted(std::move(native), "MathML");
    return true;
  }
  out = refused("MathML");
  return true;
}

bool paste_text_recognizer::asciimath_or_speech(const std::string& text, paste_outcome& out) {
  auto& conv = get_conversion_hooks();
  if (conv.is_latex_text(text)) return false;
  const conversion_import_settings s = asciimath_settings();
  std::string native;
  const bool spoken_first = sounds_spoken(text);
  bool spoken = false;
  std::string asciimath_reason;
  const auto asciimath = [&] {
    if (conv.asciimath_to_vqf(text, native, s)) return true;
    asciimath_reason = reader_reason();
    return false;
  };
  // A text the first reader refused at an equation limit is not read as the other form.
  const auto not_refused = [] { return peek_input_refusal() == input_refusal::none; };
  const bool ok = spoken_first
                      ? ((spoken = conv.speech_to_vqf(text, native, s)) || (not_refused() && asciimath()))
                      : (asciimath() || (not_refused() && (spoken = conv.speech_to_vqf(text, native, s))));
  if (ok) {
    out = converted(std::move(native), spoken ? "spoken math" : "AsciiMath");
    return true;
  }
  if (refused_at_limit(out)) return true;
  // AsciiMath reads ASCII alone: letters and signs of other scripts ("x²+y²",
  // "x + α") go on to LaTeX, whose reader takes them. An ASCII text neither
  // reader reads is refused as a ".txt" or ".amath" file of it is, and so are
  // broken bytes, never read again as LaTeX (which made letters and signs of them).
  if (!is_ascii_text(text) && vq::platform::is_well_formed_utf8(text)) return false;
  out = {};
  out.refusal = import_error_sentence("AsciiMath", asciimath_reason);
  return true;
}

bool paste_text_recognizer::tex_importer(std::string_view text, paste_outcome& out) {
  std::string content;
  if (!get_tex_import_hook().parse_tex(typed_form(text), content)) return false;
  mystring header;
  ceqn_export_mgr::write_header_and_settings(doc_, header);
  std::string native(header.data() ? header.data() : "", header.length());
  native += "\\CONTENT\r{\r";
  native += content;
  native += "}\r";
  out = {paste_outcome::what::native, std::move(native), false};
  out.source = "TeX";
  return true;
}

paste_outcome paste_text_recognizer::recognize(std::string text) {
  paste_outcome out;
  auto& conv = get_conversion_hooks();
  if (text.empty() || (text.size() == 1 && static_cast<uint8_t>(text[0]) <= 33)) return out;
  take_input_refusal();

  if (contains(text, "MathType!MTEF!") || contains(text, "MathType@MTEF@")) {
    std::string native;
    if (conv.mtef_to_vqf(text, native, base_settings())) return converted(std::move(native), "MathType");
    return refused("MathType");
  }
  bool wrapped = false;
  std::string ignored;
  if (paste_scan::find_without_later(text, "<math>", "<m") != npos) {
    std::string native;
    if (conv.latex_to_vqf(text, native, base_settings(), wrapped, ignored)) return converted(std::move(native), "LaTeX");
    return refused("Wiki equation");
  }
  if (const size_t tag = paste_scan::find_without_later(text, "[math]", "<m"); tag != npos) {
    const size_t from = tag + 6;
    const size_t end = text.find("[/math", from);
    const std::string_view part = std::string_view(text).substr(from, end == npos ? npos : end - from);
    std::string native;
    if (conv.latex_to_vqf(part, native, base_settings(), wrapped, ignored)) {
      return converted(std::move(native), "LaTeX");
    }
    return refused("Edmodo equation");
  }
  // Office Math ("<m:oMath") is Word's markup: the MathML reader refuses it
  // with its reason, where the other readers made letters of it.
  if (contains(text, "<math") || contains(text, "<m:math") || contains(text, "<mml:math") ||
      contains(text, "<m:oMath")) {
    if (mathml(text, out)) return out;
  }
  if (options_.LaTeXImpVQFAnno) {
    const size_t at = text.find("VQF.");
    if (at != npos && from_annotation(text, at, out, false)) return out;
  }
  {
    const size_t info = text.find("\\INFORMATION");
    const size_t content = info == npos ? npos : text.find("\\CONTENT", info);
    // Native text is 8-bit text.
    if (content != npos && text.find("\\B", content) != npos) return {paste_outcome::what::native, typed_form(text), true};
  }
  if (auto decoded = paste_scan::url_decoded_math(text)) text = std::move(*decoded);
  const std::string_view trimmed = paste_scan::trim(text);
  if (trimmed.size() < k_short_text &&
      (trimmed == "_" || trimmed == "^" || starts_with(trimmed, "http") || starts_with(trimmed, "www") ||
       starts_with(trimmed, "ftp"))) {
    return {paste_outcome::what::type_in, typed_form(trimmed), false};
  }
  // The inverted exclamation mark of a keyboard layout stands for "*".
  for (size_t at = text.find("\xC2\xA1"); at != npos; at = text.find("\xC2\xA1", at + 1)) text.replace(at, 2, "*");
  if (asciimath_or_speech(text, out)) return out;
  bool failed = false;
  if (latex_with_retry(with_every_segment(text), asciimath_settings(), out, failed)) return out;
  if (failed) return refused("LaTeX");
  // Display math the LaTeX reader leaves to the direct TeX reader.
  if (tex_importer(text, out)) return out;
  paste_outcome none;
  none.refusal = input_refusal_message(take_input_refusal());
  if (none.refusal.empty()) none.refusal = "Error while Importing TeX!!\nThe TeX reader could not read the text.";
  return none;
}

paste_outcome paste_text_recognizer::convert_selected_tex(const std::string& tex, bool caps_lock) {
  paste_outcome out;
  auto& conv = get_conversion_hooks();
  std::string native;
  bool wrapped = false;
  std::string wrapped_text;
  const conversion_import_settings s = asciimath_settings();
  take_input_refusal();
  if (!conv.latex_to_vqf(tex, native, s, wrapped, wrapped_text)) {
    if (refused_at_limit(out)) return out;
    show_import_error("TeX");
  } else if (!wrapped) {
    return {paste_outcome::what::native, std::move(native), false};
  } else if (!caps_lock) {
    // Delimiters of its own around the text: try once more without the
    // user's "$" pair.
    const size_t first = replace_next(wrapped_text, "$", " ", 0);
    if (first != npos) {
      replace_next(wrapped_text, "$", " ", first + 2);
      native.clear();
      bool again = false;
      std::string unused;
      if (conv.latex_to_vqf(wrapped_text, native, s, again, unused) && !again) {
        return {paste_outcome::what::native, std::move(native), false};
      }
    }
  }
  if (tex_importer(tex, out) || refused_at_limit(out)) return out;
  vq::platform::get_notifier().beep();
  return {};
}
