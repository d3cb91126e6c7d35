/*
 * Reads the import and export options from the profile and turns the clipboard ones into the flag
 * word for copying. Each load starts from the member defaults and hands them to the profile as
 * fallbacks. The flag word is worked out from the loaded members alone, without reading the
 * profile again.
 */
#include "editor/import_export_values.h"

#include <string_view>

#include "editor/clipboard_hooks.h"
#include "platform/profile_store.h"

namespace {

constexpr std::string_view k_section = "ImpExpOptions";

// Both the fallback and the stored number are reduced to 0 or 1: a stored 2 reads as off even
// where the default is on, while a missing key gives the default.
int32_t read_switch(const vq::platform::profile_store& p, std::string_view key, int32_t def) {
  return p.get_int(k_section, key, def == 1 ? 1 : 0) == 1 ? 1 : 0;
}

// Text format of the Copy command by "ClipboardTextIdx"; index 6 and any
// other value add none.
uint32_t text_flag(int32_t index) {
  switch (index) {
    case 1: return clip_mathml;
    case 2: return clip_ams_latex;
    case 3: return clip_latex;
    case 4: return clip_plain_tex;
    case 5: return clip_mediawiki;
    case 7: return clip_native_text;
    default: return 0;
  }
}

}  // namespace

import_export_values import_export_values::load() {
  const auto& p = vq::platform::get_profile();
  import_export_values v;
  v.CompactFormat = read_switch(p, "CompactFormat", v.CompactFormat);
  v.MathMLImpVQFAnno = read_switch(p, "MathMLImpVQFAnno", v.MathMLImpVQFAnno);
  v.MathMLImpTexAnno = read_switch(p, "MathMLImpTexAnno", v.MathMLImpTexAnno);
  v.MathMLImpIgnoreDTDPath = read_switch(p, "MathMLImpIgnoreDTDPath", v.MathMLImpIgnoreDTDPath);
  v.LaTeXImpVQFAnno = read_switch(p, "LaTeXImpVQFAnno", v.LaTeXImpVQFAnno);
  v.AsciiMathOmitAsterisk = read_switch(p, "AsciiMathOmitAsterisk", v.AsciiMathOmitAsterisk);
  v.ClipboardOLE = read_switch(p, "ClipboardOLE", v.ClipboardOLE);
  v.ClipboardWMF = read_switch(p, "ClipboardWMF", v.ClipboardWMF);
  v.ClipboardBITMAP = read_switch(p, "ClipboardBITMAP", v.ClipboardBITMAP);
  v.ClipboardText = read_switch(p, "ClipboardText", v.ClipboardText);
  v.ClipboardTextIdx = static_cast<int16_t>(p.get_int(k_section, "ClipboardTextIdx", v.ClipboardTextIdx));
  return v;
}

// The native format is always included. With the defaults, OLE, metafile, bitmap and PNG are added
// but no text, because ClipboardText is 0; setting it to 1 with index 2 adds clip_ams_latex. Index
// 6 adds no text format even when the switch is on.
uint32_t import_export_values::copy_flags() const {
  uint32_t flags = clip_native;
  if (ClipboardOLE) flags |= clip_ole;
  if (ClipboardWMF) flags |= clip_metafile;
  if (ClipboardBITMAP) flags |= clip_bitmap | clip_png;
  if (ClipboardText) flags |= text_flag(ClipboardTextIdx);
  return flags;
}
