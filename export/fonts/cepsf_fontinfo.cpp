/*
 * Gathers a face's names into one record per language and answers style and PostScript name
 * queries from a single best record. Family lookup differs: it accepts a match in a record of any
 * language, even one that can never be the best.
 */
#include "export/fonts/cepsf_fontinfo.h"

int32_t cepsf_fontinfo::language_priority(uint16_t language) {
  // The mask drops the sublanguage bits: 0x0409 and 0x0809 both become 9 and give priority 1.
  switch (language & 0x3FF) {
    case 0:
      return 2;
    case 9:
      return 1;
    case 43:
      return 0;
    default:
      return -1;
  }
}

void cepsf_fontinfo::add_name(const std::string& text, uint16_t language, uint16_t name_id) {
  // Tested before the record search, so an ignored name id never creates an empty record.
  if (name_id != name_family && name_id != name_style && name_id != name_postscript) return;
  epsf_fontinfo_t* record = nullptr;
  for (epsf_fontinfo_t& r : records_) {
    if (r.language == language) {
      record = &r;
      break;
    }
  }
  if (!record) {
    records_.push_back(epsf_fontinfo_t{});
    record = &records_.back();
    record->language = language;
  }
  // A repeated name id in the same language replaces the earlier text.
  switch (name_id) {
    case name_family:
      record->family = text;
      break;
    case name_style:
      record->style = text;
      break;
    default:
      record->postscript = text;
      break;
  }
}

bool cepsf_fontinfo::has_family(const std::string& name) const {
  for (const epsf_fontinfo_t& r : records_) {
    if (r.family == name) return true;
  }
  return false;
}

const epsf_fontinfo_t* cepsf_fontinfo::best_record() const {
  const epsf_fontinfo_t* best = nullptr;
  int32_t best_priority = -1;
  for (const epsf_fontinfo_t& r : records_) {
    const int32_t p = language_priority(r.language);
    // Starting from -1, the strict comparison skips unusable languages and keeps the first of
    // equals.
    if (p > best_priority) {
      best = &r;
      best_priority = p;
    }
  }
  return best;
}

int32_t cepsf_fontinfo::style_flags() const {
  const epsf_fontinfo_t* r = best_record();
  if (!r) return 0;
  std::string lower = r->style;
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  int32_t flags = 0;
  // The words are searched anywhere in the name: "Bold Italic" gives 3, "Regular" gives 0.
  if (lower.find("italic") != std::string::npos) flags |= 2;
  if (lower.find("bold") != std::string::npos) flags |= 1;
  return flags;
}

bool cepsf_fontinfo::get_postscript_name(std::string& out) const {
  const epsf_fontinfo_t* r = best_record();
  if (!r) return false;
  out = r->postscript;
  return true;
}
