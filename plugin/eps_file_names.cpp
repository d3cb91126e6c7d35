/*
 * Picks a file name that does not yet exist in a given folder. With default names on, it tries
 * clock-based names first; otherwise, or when those run out, it expands the preference's pattern
 * and resolves clashes with the pattern's counter field or with a number before the extension. The
 * counter lives in the shared preferences and moves on with each candidate, so asking for a name
 * changes state even if the name is never used. Nothing is created or reserved here.
 */
#include "plugin/eps_file_names.h"

#include <cstdio>

#include "plugin/equation_folders.h"
#include "plugin/host/IDocumentModel.h"
#include "plugin/host/IHostServices.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"

namespace {

constexpr std::int32_t k_default_name_tries = 10000;
constexpr std::int32_t k_counter_wrap = 30000;
constexpr std::int32_t k_numbered_tries = 100000;
constexpr std::size_t k_max_pattern_bytes = 1023;
constexpr std::size_t k_max_name_bytes = 255;

// The extra seconds are not carried into the minutes, which keeps every try distinct: 7 March,
// 09:05:58 with 5 extra gives "EQ-0307-090563.eps".
std::string default_name(const GlobalTime& t, std::int32_t extra_seconds) {
  char name[64];
  std::snprintf(name, sizeof name, "%s%02d%02d-%02d%02d%02d.eps", "EQ-", t.month, t.day, t.hour, t.minute,
                t.second + extra_seconds);
  return name;
}

bool taken(const std::string& folder, const std::string& name) {
  return vq_session()->Files()->Exists(join_path(folder, name));
}

std::string format(const char* f, std::int32_t v) {
  char out[16];
  std::snprintf(out, sizeof out, f, v);
  return out;
}

// A document name as part of a file name: up to its first ".indd", without path
// separators or zero bytes.
std::string name_part(std::string name) {
  if (const std::size_t at = name.find(".indd"); at != std::string::npos) name.resize(at);
  if (name.size() > k_max_name_bytes) name.resize(k_max_name_bytes);
  for (char& c : name) {
    if (c == '/' || c == '\0') c = '_';
  }
  return name;
}

bool replace_first(std::string& s, const std::string& token, const std::string& value) {
  const std::size_t at = s.find(token);
  if (at == std::string::npos) return false;
  s.replace(at, token.size(), value);
  return true;
}

}  // namespace

std::string expand_name_pattern(const std::string& pattern, const std::string* document_name, const GlobalTime& t) {
  std::string s = pattern;
  if (document_name != nullptr) {
    const std::string doc = name_part(*document_name);
    // The search resumes behind the inserted name, so a document name that itself contains
    // "{DOCNAME}" cannot make this loop endless. The 9 is the token's length.
    for (std::size_t at = 0; (at = s.find("{DOCNAME}", at)) != std::string::npos; at += doc.size())
      s.replace(at, 9, doc);
  }
  // The closing brace is part of each token, so "{Y}" does not match inside "{Y2}", and case
  // separates month from minute.
  const std::pair<const char*, std::string> tokens[] = {
      {"{Y}", format("%04d", t.year)},  {"{Y2}", format("%02d", t.year >= 2000 ? t.year - 2000 : 0)},
      {"{M}", format("%d", t.month)},   {"{M2}", format("%02d", t.month)},
      {"{D}", format("%d", t.day)},     {"{D2}", format("%02d", t.day)},
      {"{H}", format("%d", t.hour)},    {"{H2}", format("%02d", t.hour)},
      {"{m}", format("%d", t.minute)},  {"{m2}", format("%02d", t.minute)},
      {"{S}", format("%d", t.second)},  {"{S2}", format("%02d", t.second)},
  };
  // Every replacement removes a pair of braces and adds none, so the loop ends. Tokens that came
  // in with the document name are expanded too.
  for (bool again = true; again;) {
    again = false;
    for (const auto& [token, value] : tokens) {
      if (replace_first(s, token, value)) {
        again = true;
        break;
      }
    }
  }
  return s;
}

std::string make_eps_file_name(const std::string& folder) { return make_eps_file_name(folder, front_document()); }

std::string make_eps_file_name(const std::string& folder, IDataBase* doc) {
  plugin_prefs& prefs = globals().prefs;
  const GlobalTime t = vq_session()->Clock()->LocalTime();
  std::string last_default = default_name(t, 0);
  if (prefs.default_names != 0) {
    for (std::int32_t i = 0; i < k_default_name_tries; ++i) {
      last_default = default_name(t, i);
      if (!taken(folder, last_default)) return last_default;
    }
  }
  std::string pattern = prefs.name_pattern.GetPlatformString();
  if (pattern.size() > k_max_pattern_bytes) pattern.resize(k_max_pattern_bytes);
  // A pattern of two characters or fewer is ignored in favour of the last default name tried.
  std::string base = prefs.name_pattern.CharCount() > 2 ? pattern + ".eps" : last_default;
  const std::string doc_name = doc ? doc->Name() : std::string();
  std::string name = expand_name_pattern(base, doc ? &doc_name : nullptr, t);
  // Turns "{#}" into "{#1}", so that one form is left to handle.
  if (const std::size_t at = name.find("{#}"); at != std::string::npos) name.insert(at + 2, "1");
  const std::size_t field = name.find("{#");
  if (field != std::string::npos && field + 3 < name.size() && name[field + 3] == '}' && name[field + 2] >= '1' &&
      name[field + 2] <= '9') {
    const std::int32_t width = name[field + 2] - '0';
    for (std::int32_t tries = 0; tries < k_counter_wrap; ++tries) {
      std::int32_t value = prefs.name_counter;
      // Keeps the counter within 1 to 29999. The stored successor is at most 30000, which fits 16
      // bits, and restarts at 1 next time.
      if (value >= k_counter_wrap || value < 1) value = 1;
      prefs.name_counter = static_cast<std::int16_t>(value + 1);
      std::string candidate = name;
      // Swaps the four characters of the field for the padded value: "{#3}" with the counter at 7
      // becomes "007".
      candidate.replace(field, 4, format(("%0" + std::to_string(width) + "d").c_str(), value));
      if (!taken(folder, candidate)) return candidate;
    }
    return "";
  }
  if (!taken(folder, name)) return name;
  // Takes off the ".eps" so the number lands before it: "Sum.eps" leads to "Sum1.eps", then
  // "Sum2.eps".
  const std::string stem = name.size() >= 4 ? name.substr(0, name.size() - 4) : name;
  for (std::int32_t n = 1; n <= k_numbered_tries; ++n) {
    const std::string candidate = stem + std::to_string(n) + ".eps";
    if (!taken(folder, candidate)) return candidate;
  }
  return "";
}
