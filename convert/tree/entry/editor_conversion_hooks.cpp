/*
 * Adapts the string-view calls of the editor's hook interface to the converter's entry points. A
 * conversion call copies its text into a string, turns the editor's import settings into the
 * converter's and passes the entry point's result back. Failure details do not travel with that
 * result: they stay in shared records, which the next conversion clears, so the error and the
 * losses have to be asked for before another conversion runs.
 */
#include "convert/tree/entry/editor_conversion_hooks.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/CMlError.h"
#include "convert/tree/report/conversion_losses.h"
#include "convert/tree/report/warning_reading.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "editor/conversion_hooks.h"

namespace {

// The two structures name the same setting differently (compact_format becomes First,
// after_asterisk becomes UncheckedText), so a new setting has to be paired here by hand.
ImportSettings import_settings_of(const conversion_import_settings& s) {
  ImportSettings out;
  out.First = s.compact_format;
  out.Platform = s.second;
  out.CreatorVersion = s.version;
  out.IgnoreDTDPath = s.ignore_dtd_path;
  out.DTDPath = s.dtd_path;
  out.MathIndex = s.final_switch;
  out.AsciiMathOmitAsterisk = s.asciimath_omit_asterisk;
  out.UncheckedText = s.after_asterisk;
  return out;
}

class entry_point_hooks final : public conversion_hooks {
 public:
  explicit entry_point_hooks(std::function<bool(std::string&)> dtd_path) : dtd_path_(std::move(dtd_path)) {}

  bool mathml_to_vqf(std::string_view utf8, std::string& out, const conversion_import_settings& s) override {
    return convert_mathml_to_vqf(std::string(utf8), out, import_settings_of(s));
  }
  bool latex_to_vqf(std::string_view text, std::string& out, const conversion_import_settings& s, bool& wrapped,
                    std::string& wrapped_text) override {
    // The entry point reports wrapping as a byte, and any nonzero value counts as true. The flag
    // is passed on even when the conversion fails.
    uint8_t flag = 0;
    const bool ok = convert_latex_to_vqf(std::string(text), out, import_settings_of(s), flag, wrapped_text);
    wrapped = flag != 0;
    return ok;
  }
  bool asciimath_to_vqf(std::string_view text, std::string& out, const conversion_import_settings& s) override {
    return convert_asciimath_to_vqf(std::string(text), out, import_settings_of(s));
  }
  bool speech_to_vqf(std::string_view text, std::string& out, const conversion_import_settings& s) override {
    return convert_speech_to_vqf(std::string(text), out, import_settings_of(s));
  }
  bool mtef_to_vqf(std::string_view data, std::string& out, const conversion_import_settings& s) override {
    // The entry point takes a signed 32-bit length, so data above 2147483647 bytes is refused
    // before the cast could change its size.
    if (data.size() > static_cast<size_t>(INT32_MAX)) return false;
    return convert_mtef_to_vqf(reinterpret_cast<const uint8_t*>(data.data()), static_cast<int32_t>(data.size()),
                               out, import_settings_of(s));
  }
  // The leading :: is needed: without it the name would find this member, and the call would
  // recurse without end.
  bool is_latex_text(std::string_view text) override { return ::is_latex_text(std::string(text)); }
  bool latex_text_with_math(std::string_view text, std::string& formula) override {
    return tex_math_as_text(std::string(text), formula);
  }
  void last_error(std::string& message, std::string& location) override {
    // The text of conversion_failure_text goes first, and CMlError's message stands in only when
    // that is empty. The location comes from CMlError in both cases.
    message = conversion_failure_text();
    if (message.empty()) message = CMlError::GetInstance().GetMessageText();
    location = CMlError::GetInstance().GetLocation();
  }
  bool mathml_dtd_path(std::string& out) override {
    out.clear();
    // Calling an empty std::function throws, so it is tested first; without one the answer is
    // false and an empty path.
    return dtd_path_ && dtd_path_(out);
  }
  std::string last_losses(std::string_view source) override {
    return describe_conversion_losses(conversion_losses(), std::string(source));
  }
  int32_t symbol_of_character(int32_t code_point) override { return find_symbol_by_unicode(code_point); }

 private:
  std::function<bool(std::string&)> dtd_path_;
};

}  // namespace

void install_editor_conversion_hooks(std::function<bool(std::string&)> dtd_path) {
  set_conversion_hooks(std::make_unique<entry_point_hooks>(std::move(dtd_path)));
}
