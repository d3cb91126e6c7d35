/*
 * Moves the import and export options between a profile store and one process-wide record. Tables
 * pair each stored key with a member pointer, grouped by how the value is read, and loading and
 * saving walk the same tables, so a new row is both read and written. The record is filled from
 * the platform profile on first access and stays until it is reloaded or reset. Saving writes the
 * object it is called on and touches only the store it is given.
 */
#include "core/services/import_export_options.h"

#include <optional>
#include <string_view>

#include "platform/paths.h"
#include "platform/profile_store.h"

namespace {

using io = import_export_options;

// T is the field's own type, so a 16-bit field cannot be listed in a 32-bit table. Switches and
// plain numbers share a type, though: the compiler accepts a row in either, and only the right
// table gives the right reading.
template <class T>
struct row {
  std::string_view key;
  T io::*field;
};

// clang-format off
// On only when the stored number is exactly 1.
constexpr row<std::int32_t> k_switches[] = {
    {"CompactFormat", &io::CompactFormat},
    {"EPSRGBColor", &io::EPSRGBColor},
    {"EPSByChar", &io::EPSByChar},
    {"EPSIncludeTIFF", &io::EPSIncludeTIFF},
    {"EPSIncludeMathML", &io::EPSIncludeMathML},
    {"MathMLExpVQFAnno", &io::MathMLExpVQFAnno},
    {"MathMLExpTeXAnno", &io::MathMLExpTeXAnno},
    {"MathMLExpContentMarkup", &io::MathMLExpContentMarkup},
    {"MathMLExpHTMLHeader", &io::MathMLExpHTMLHeader},
    {"MathExpWarningComment", &io::MathExpWarningComment},
    {"MathMLImpUseMathBlockForMSWord", &io::MathMLImpUseMathBlockForMSWord},
    {"MathMLImpIndentOutput", &io::MathMLImpIndentOutput},
    {"MathMLImpMinimizeAttr", &io::MathMLImpMinimizeAttr},
    {"MathMLImpAllMathtags", &io::MathMLImpAllMathtags},
    {"MathMLImpVQFAnno", &io::MathMLImpVQFAnno},
    {"MathMLImpTexAnno", &io::MathMLImpTexAnno},
    {"MathMLImpIgnoreDTDPath", &io::MathMLImpIgnoreDTDPath},
    {"SVGExportEmbedVQFonts", &io::SVGExportEmbedVQFonts},
    {"SVGExportXMLHeader", &io::SVGExportXMLHeader},
    {"EPSUseMinBoundingBox", &io::EPSUseMinBoundingBox},
    {"LaTeXExpVQFAnno", &io::LaTeXExpVQFAnno},
    {"LaTeXExpWarningComment", &io::LaTeXExpWarningComment},
    {"LaTeXExpDocumentClass", &io::LaTeXExpDocumentClass},
    {"LaTeXImpAllBlocks", &io::LaTeXImpAllBlocks},
    {"LaTeXImpVQFAnno", &io::LaTeXImpVQFAnno},
    {"MathTypeImpMathML", &io::MathTypeImpMathML},
    {"MathTypeImpMTEF", &io::MathTypeImpMTEF},
    {"ClipboardWMF", &io::ClipboardWMF},
    {"ClipboardBITMAP", &io::ClipboardBITMAP},
    {"PNGWhiteBackground", &io::PNGWhiteBackground},
    {"ClipboardOLE", &io::ClipboardOLE},
    {"ClipboardText", &io::ClipboardText},
    {"AsciiMathOmitAsterisk", &io::AsciiMathOmitAsterisk},
    {"UseDafaultNameFormatSaveAs", &io::UseDafaultNameFormatSaveAs},
    {"UseDefaultPathSaveAs", &io::UseDefaultPathSaveAs},
    {"UseDefaultPathConvert", &io::UseDefaultPathConvert},
    {"UseDefaultPathStyleSet", &io::UseDefaultPathStyleSet},
    {"ConvertFileSaveLog", &io::ConvertFileSaveLog},
};

// The low 16 bits of the stored number.
constexpr row<std::int16_t> k_shorts[] = {
    {"MathMLExpFormat", &io::MathMLExpFormat},
    {"MathMLExpEntity", &io::MathMLExpEntity},
    {"LaTeXExpMathStyle", &io::LaTeXExpMathStyle},
    {"LaTeXExpNewLine", &io::LaTeXExpNewLine},
    {"ClipboardTextIdx", &io::ClipboardTextIdx},
    {"OLE_Format2", &io::OLE_Format2},
    {"AsciiMathDelimiter", &io::AsciiMathDelimiter},
    {"MathSpeechReadByWord", &io::MathSpeechReadByWord},
    {"MathSpeechReadByWholeNumber", &io::MathSpeechReadByWholeNumber},
    {"MathSpeechAllEndClause", &io::MathSpeechAllEndClause},
    {"MathSpeechEndClause", &io::MathSpeechEndClause},
    {"MathSpeechDashBetween", &io::MathSpeechDashBetween},
    {"MathSpeechUseLink", &io::MathSpeechUseLink},
};

// Taken whole, with no clamping here: a stored -1 or 500 reaches the field as it is.
constexpr row<std::int32_t> k_numbers[] = {
    {"LaTeXExpPackages", &io::LaTeXExpPackages},
    {"NextValueInNameSaveAs", &io::NextValueInNameSaveAs},
    {"ConvertFileSaveAsType", &io::ConvertFileSaveAsType},
    {"ConvertFileNextNumber", &io::ConvertFileNextNumber},
    {"ConvertFileNamingMode", &io::ConvertFileNamingMode},
    {"ConvertFileReadType", &io::ConvertFileReadType},
};

constexpr row<std::string> k_texts[] = {
    {"SpeechDefaultLink", &io::SpeechDefaultLink},
    {"UserDefineNameFormatSaveAs", &io::UserDefineNameFormatSaveAs},
    {"ConvertFileMacroFormat", &io::ConvertFileMacroFormat},
    {"ConvertFileFolder", &io::ConvertFileFolder},
};

// Folders default to the Documents folder.
constexpr row<std::string> k_folders[] = {
    {"DefaultPathSaveAs", &io::DefaultPathSaveAs},
    {"DefaultPathConvert", &io::DefaultPathConvert},
    {"DefaultPathStyleSet", &io::DefaultPathStyleSet},
};
// clang-format on

std::optional<import_export_options>& record() {
  // Empty means not loaded yet, which a record holding only defaults could not tell.
  static std::optional<import_export_options> options;
  return options;
}

}  // namespace

void import_export_options::load(const vq::platform::profile_store& store) {
  // Fallbacks come from a fresh object, not from this one, so loading over a changed record does
  // not take its old values as defaults.
  const import_export_options defaults;
  const char* section = k_import_export_section;
  for (const auto& r : k_switches) {
    this->*r.field = store.get_int(section, r.key, defaults.*r.field) == 1 ? 1 : 0;
  }
  for (const auto& r : k_shorts) {
    // Keeps the low bits and their sign: 65537 becomes 1 and 65535 becomes -1.
    this->*r.field = std::int16_t(std::uint16_t(store.get_int(section, r.key, defaults.*r.field)));
  }
  for (const auto& r : k_numbers) this->*r.field = store.get_int(section, r.key, defaults.*r.field);
  for (const auto& r : k_texts) this->*r.field = store.get_string(section, r.key, defaults.*r.field);
  const std::string documents = vq::platform::documents_dir().string();
  for (const auto& r : k_folders) this->*r.field = store.get_string(section, r.key, documents);
  // Has to follow the loop over the shorts, which sets both fields. With the first at 0, a stored
  // end clause of 3 becomes 0 in memory, and the next save writes that 0 over the 3.
  if (MathSpeechAllEndClause == 0) MathSpeechEndClause = 0;
}

bool import_export_options::save(vq::platform::profile_store& store) const {
  const char* section = k_import_export_section;
  bool ok = true;
  // The write stands left of && so that it runs even after an earlier one failed; the other way
  // round, one failure would skip every later key.
  for (const auto& r : k_switches) ok = store.write_int(section, r.key, this->*r.field) && ok;
  for (const auto& r : k_shorts) ok = store.write_int(section, r.key, this->*r.field) && ok;
  for (const auto& r : k_numbers) ok = store.write_int(section, r.key, this->*r.field) && ok;
  for (const auto& r : k_texts) ok = store.write_string(section, r.key, this->*r.field) && ok;
  for (const auto& r : k_folders) ok = store.write_string(section, r.key, this->*r.field) && ok;
  return ok;
}

// The reference points into the shared record: a reload assigns new values under it, while a reset
// ends the object it refers to.
import_export_options& get_import_export_options() {
  auto& r = record();
  if (!r) reload_import_export_options();
  return *r;
}

void reload_import_export_options() {
  // Filled apart from the record, so an exception while loading leaves the old options whole.
  // Changes not saved before are lost.
  import_export_options fresh;
  fresh.load(vq::platform::get_profile());
  record() = std::move(fresh);
}

// The next access reads the profile again.
void reset_import_export_options() { record().reset(); }
