#pragma once
// The EPS writer: one document's equation as a complete Encapsulated
// PostScript text (header comments, the equation's native text in the EPS
// data block, page set-up, the procedures the body uses, the body, trailer).
// Lines end with CR alone.
#include <string>

#include "export/eps/eps_options.h"

class ceqn;
class cepsf_fontname;
class mystring;

// Writes the EPS into `out` (cleared first); `body`, when given, receives the
// drawing commands alone (the document's background rectangle, then the
// equation's drawing). The document is laid out at 3200 percent for the
// run and its zoom and layout restored afterwards. False for a null document
// or when the drawable items cannot be collected (out left empty). Faces
// without a known PostScript name get composed names and one warning through
// options.warn (default: the process notifier).
bool write_eps(ceqn* doc, std::string& out, std::string* body, const eps_options& options,
               cepsf_fontname* registry = nullptr);
bool write_eps(ceqn* doc, mystring* out, mystring* body, const eps_options& options);

// The warning shown after the EPS when names had to be composed.
inline constexpr const char* k_eps_composed_font_warning =
    "Could not get the PostScript name from a font used in the equation.\n"
    "Velmorant will compose the Postscript name but the EPS file may not be displayed/printed correctly.\n"
    "Please see if it has the used face(Bold or Italic) and use with caution.";
