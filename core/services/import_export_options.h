#pragma once
// The import and export options (profile section "ImpExpOptions"): how equations leave
// and enter the editor (clipboard forms, EPS, SVG and PNG pictures, the converters'
// settings, which data wins when an object carries several forms), where Save As, batch
// conversion and style sets keep their files. Member names are the profile keys.
//
// Switches are on only when the stored number is exactly 1; 16-bit values keep the low
// 16 bits of the stored number.
#include <cstdint>
#include <string>

namespace vq::platform {
class profile_store;
}

// The predefined text-to-speech page: the speech text is appended to it.
inline constexpr const char* k_default_speech_link =
    "https://www.example.com/text-to-speech?text=";

// The value record: what readers copy and the options sheet edits. A default-made
// record holds the factory values.
struct import_export_option_values {
  std::int32_t CompactFormat = 1;
  std::int32_t EPSRGBColor = 0;
  std::int32_t EPSByChar = 1;
  std::int32_t EPSIncludeTIFF = 1;
  std::int32_t EPSIncludeMathML = 0;
  std::int16_t MathMLExpFormat = 2;
  std::int16_t MathMLExpEntity = 0;
  std::int32_t MathMLExpVQFAnno = 1;
  std::int32_t MathMLExpTeXAnno = 0;
  std::int32_t MathMLExpContentMarkup = 0;
  std::int32_t MathMLExpHTMLHeader = 1;
  std::int32_t MathExpWarningComment = 1;
  std::int32_t MathMLImpUseMathBlockForMSWord = 0;
  std::int32_t MathMLImpIndentOutput = 1;
  std::int32_t MathMLImpMinimizeAttr = 1;
  std::int32_t MathMLImpAllMathtags = 1;
  std::int32_t MathMLImpVQFAnno = 1;
  std::int32_t MathMLImpTexAnno = 0;
  std::int32_t MathMLImpIgnoreDTDPath = 1;
  std::int32_t SVGExportEmbedVQFonts = 1;
  std::int32_t SVGExportXMLHeader = 1;
  std::int32_t EPSUseMinBoundingBox = 1;
  std::int32_t LaTeXExpVQFAnno = 1;
  std::int32_t LaTeXExpWarningComment = 1;
  std::int32_t LaTeXExpDocumentClass = 1;
  std::int16_t LaTeXExpMathStyle = 0;
  std::int16_t LaTeXExpNewLine = 0;
  std::int32_t LaTeXExpPackages = 0;  // bit set
  std::int32_t LaTeXImpAllBlocks = 1;
  std::int32_t LaTeXImpVQFAnno = 1;
  std::int32_t MathTypeImpMathML = 0;
  std::int32_t MathTypeImpMTEF = 1;
  std::int32_t ClipboardWMF = 1;
  std::int32_t ClipboardBITMAP = 1;
  std::int32_t PNGWhiteBackground = 0;
  std::int32_t ClipboardOLE = 1;
  std::int32_t ClipboardText = 0;
  std::int16_t ClipboardTextIdx = 2;
  std::int16_t OLE_Format2 = 0;
  std::int16_t AsciiMathDelimiter = 0;
  std::int32_t AsciiMathOmitAsterisk = 0;
  std::int16_t MathSpeechReadByWord = 1;
  std::int16_t MathSpeechReadByWholeNumber = 1;
  std::int16_t MathSpeechAllEndClause = 0;
  std::int16_t MathSpeechEndClause = 0;
  std::int16_t MathSpeechDashBetween = 1;
  std::int16_t MathSpeechUseLink = 0;
  std::string SpeechDefaultLink = k_default_speech_link;

  friend bool operator==(const import_export_option_values&, const import_export_option_values&) = default;
};

struct import_export_options : import_export_option_values {
  // A copy of the value record; the caller's own.
  import_export_option_values option_values() const { return *this; }
  // The factory values, whatever is stored.
  static import_export_option_values factory_values() { return {}; }
  // Replaces the value record only (the Save As, conversion and folder members stay).
  void assign_option_values(const import_export_option_values& values) {
    static_cast<import_export_option_values&>(*this) = values;
  }

  // Save As, batch conversion and folders.
  std::int32_t UseDafaultNameFormatSaveAs = 1;  // the key is spelled "Dafault"
  std::string UserDefineNameFormatSaveAs = "{DOCNAME}";
  std::int32_t NextValueInNameSaveAs = 1;
  std::int32_t UseDefaultPathSaveAs = 0;
  std::string DefaultPathSaveAs;  // default: the Documents folder
  std::int32_t UseDefaultPathConvert = 0;
  std::string DefaultPathConvert;
  std::int32_t UseDefaultPathStyleSet = 0;
  std::string DefaultPathStyleSet;
  std::int32_t ConvertFileSaveAsType = 0;  // the target last converted to (batch_target)
  std::string ConvertFileMacroFormat = "{DOCNAME}";
  std::int32_t ConvertFileNextNumber = 1;
  std::int32_t ConvertFileSaveLog = 0;
  // Where the Convert dialog was left: its naming mode, file type and folder
  // (empty: none yet).
  std::int32_t ConvertFileNamingMode = 0;
  std::int32_t ConvertFileReadType = 0;
  std::string ConvertFileFolder;

  // Every member from the store, with the defaults above for what is missing (the
  // folders default to the Documents folder, or the empty text without one). The
  // last-block end clause is off while the all-blocks one is.
  void load(const vq::platform::profile_store& store);
  // Every member to the store; false when a value could not be written.
  bool save(vq::platform::profile_store& store) const;

  friend bool operator==(const import_export_options&, const import_export_options&) = default;
};

inline constexpr const char* k_import_export_section = "ImpExpOptions";

// The process record, loaded from the process profile store at first use.
import_export_options& get_import_export_options();
// Loads the record again from the current profile store.
void reload_import_export_options();
// For tests: forgets the record; the next get_import_export_options() loads it again.
void reset_import_export_options();
