#pragma once
// The names one font face gives in its naming table, one record per
// language, as the font registry keeps them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The names of one face in one language (naming-table ids 1, 2 and 6).
struct epsf_fontinfo_t {
  std::string family;      // name id 1
  std::string style;       // name id 2
  std::string postscript;  // name id 6
  uint16_t language = 0;   // as the file stores it (Macintosh and Windows codes alike)
};

// One face read from a font file.
class cepsf_fontinfo {
 public:
  // Name ids the registry keeps.
  static constexpr uint16_t name_family = 1;
  static constexpr uint16_t name_style = 2;
  static constexpr uint16_t name_postscript = 6;

  cepsf_fontinfo() = default;
  virtual ~cepsf_fontinfo() = default;

  // Priority of a language id (low 10 bits): Macintosh English 2, Windows
  // English 1, 43 gives 0; any other language never answers (-1).
  static int32_t language_priority(uint16_t language);

  // Stores the text as the family, style or PostScript name of the record of
  // that language (a new record at the end when there is none yet); other name
  // ids store nothing.
  void add_name(const std::string& text, uint16_t language, uint16_t name_id);
  // True when a record of any language has exactly this family name.
  bool has_family(const std::string& name) const;
  // Bold (1) and italic (2) from the best record's style name; 0 when no
  // record has a usable language.
  int32_t style_flags() const;
  // The best record's PostScript name (may be empty); false when no record
  // has a usable language.
  bool get_postscript_name(std::string& out) const;

  bool empty() const { return records_.empty(); }
  // The font file the face was read from.
  std::filesystem::path file;
  const std::vector<epsf_fontinfo_t>& records() const { return records_; }

 private:
  // The record of highest priority, the first among equals; null when none
  // has a priority of 0 or more.
  const epsf_fontinfo_t* best_record() const;

  std::vector<epsf_fontinfo_t> records_;
};
