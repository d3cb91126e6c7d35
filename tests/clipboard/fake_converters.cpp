/*
 * Stands in for the real converters by looking up prepared answers, so a paste test decides which
 * inputs convert. Most entry points go through one shared lookup that logs the call, keeps the
 * settings and then searches by entry and text. Tests fill the tables before pasting and compare
 * the logs afterwards.
 */
#include "tests/clipboard/fake_converters.h"

bool fake_converters::answer(const char* entry, std::string_view text, std::string& out,
                             const conversion_import_settings& s) {
  // Logged before the lookup, so inputs without an answer also show up in calls.
  calls.push_back(std::string(entry) + ":" + std::string(text));
  last_settings = s;
  auto e = answers.find(entry);
  // A missing entry or text counts as a failed conversion and leaves out untouched.
  if (e == answers.end()) return false;
  auto a = e->second.find(text);
  if (a == e->second.end()) return false;
  out = a->second;
  return true;
}

bool fake_converters::mathml_to_vqf(std::string_view utf8, std::string& out, const conversion_import_settings& s) {
  return answer("mathml", utf8, out, s);
}

bool fake_converters::latex_to_vqf(std::string_view text, std::string& out, const conversion_import_settings& s,
                                   bool& wrapped, std::string& wrapped_text) {
  wrapped = false;
  // Wraps take precedence over answers. This path logs the call itself and leaves last_settings
  // alone, and its output is only a marker, not native text.
  if (auto w = wraps.find(text); w != wraps.end()) {
    calls.push_back("latex:" + std::string(text));
    wrapped = true;
    wrapped_text = w->second;
    out = "wrapped";
    return true;
  }
  return answer("latex", text, out, s);
}

bool fake_converters::asciimath_to_vqf(std::string_view text, std::string& out, const conversion_import_settings& s) {
  return answer("asciimath", text, out, s);
}

bool fake_converters::speech_to_vqf(std::string_view text, std::string& out, const conversion_import_settings& s) {
  return answer("speech", text, out, s);
}

bool fake_converters::mtef_to_vqf(std::string_view data, std::string& out, const conversion_import_settings& s) {
  return answer("mtef", data, out, s);
}

bool fake_converters::is_latex_text(std::string_view) { return latex_guess; }

// The text is fixed whatever failed, so a test can expect "bad input" within the message shown.
void fake_converters::last_error(std::string& message, std::string& location) {
  message = "bad input";
  location = "fake::read";
}

bool fake_converters::mathml_dtd_path(std::string& out) {
  out = "/dtd/mathml.dtd";
  return true;
}

bool fake_tex_importer::parse_tex(std::string_view text, std::string& content) {
  // Logged as the bare text, without an entry prefix.
  calls.emplace_back(text);
  auto a = answers.find(text);
  if (a == answers.end()) return false;
  content = a->second;
  return true;
}
