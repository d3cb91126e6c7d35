#pragma once
// The stored import/export options that copy, paste and MathML insertion
// read (profile section "ImpExpOptions"), copied fresh for every command.
// Member names are the profile keys; a switch is on only when the stored
// number is exactly 1.
#include <cstdint>

struct import_export_values {
  int32_t CompactFormat = 1;
  int32_t MathMLImpVQFAnno = 1;
  int32_t MathMLImpTexAnno = 0;
  int32_t MathMLImpIgnoreDTDPath = 1;
  int32_t LaTeXImpVQFAnno = 1;
  int32_t AsciiMathOmitAsterisk = 0;
  int32_t ClipboardOLE = 1;
  int32_t ClipboardWMF = 1;
  int32_t ClipboardBITMAP = 1;
  int32_t ClipboardText = 0;
  int16_t ClipboardTextIdx = 2;

  // The values of the process profile, with the defaults above for what is missing.
  static import_export_values load();
  // The flag word of the Copy command for these options.
  uint32_t copy_flags() const;
};
