#pragma once
// The text forms a paste recognises, tried in a fixed order: MathType data,
// LaTeX in a wiki or Edmodo tag, MathML (with its native or TeX annotation),
// armoured native data, native text, URL-encoded math, links and script
// signs typed as they are, AsciiMath or spoken math (a text that is no
// LaTeX), LaTeX, and the direct TeX importer. A text that a reader refuses is
// not tried as another form nor typed in: the paste inserts nothing and says
// why, in the words File Open says it of a file of that text.
#include <string>
#include <string_view>

#include "editor/conversion_hooks.h"
#include "core/services/import_export_options.h"

class ceqn;

struct paste_outcome {
  enum class what { fail, native, type_in };
  paste_outcome() = default;
  paste_outcome(what r, std::string t, bool marked, std::string lost = {})
      : result(r), text(std::move(t)), marked_native(marked), losses(std::move(lost)) {}

  what result = what::fail;
  std::string text;            // native text, or the text to type in
  bool marked_native = false;  // keeps its own styles
  std::string losses;          // what the conversion left out or changed, for the user
  std::string refusal;         // why nothing could be pasted, for the user
  std::string source;          // the reader that made the native text ("LaTeX"); empty for native data
};

class paste_text_recognizer {
 public:
  // `doc` gives the information and setting blocks around an imported TeX tree.
  paste_text_recognizer(ceqn& doc, const import_export_options& options) : doc_(doc), options_(options) {}

  // `text` is UTF-8 (a clipboard's or a drop's text with every character).
  paste_outcome recognize(std::string text);

  // A UTF-8 text as the editor types it: its 8-bit characters.
  static std::string typed_form(std::string_view utf8);

  // Convert TeX to equation, after the selected characters were written as
  // TeX: LaTeX (retried without "$" delimiters unless Caps Lock is on), then
  // the direct TeX importer. Fail (with a beep) when neither converts.
  paste_outcome convert_selected_tex(const std::string& tex, bool caps_lock);

  // Error message of a converter that failed on the named source: the limit
  // the input passed, or what the reader found wrong.
  static std::string import_error_text(const char* source);
  static void show_import_error(const char* source);
  // Armoured native data (from "VQF." on) to native text; false when it does
  // not decode to an intact compressed block.
  static bool unarmour(std::string_view armoured, std::string& native);

 private:
  conversion_import_settings base_settings() const;
  conversion_import_settings mathml_settings() const;
  conversion_import_settings asciimath_settings() const;

  // Nothing to insert, with the reader's refusal for the user.
  static paste_outcome refused(const char* source);
  // A text a reader refused at an equation limit is refused whole: `out` gets
  // the limit for the user, and nothing is pasted or tried as another form.
  static bool refused_at_limit(paste_outcome& out);
  bool from_annotation(std::string_view text, size_t at, paste_outcome& out, bool marked) const;
  bool mathml(const std::string& text, paste_outcome& out);
  bool latex_with_retry(std::string_view text, const conversion_import_settings& s, paste_outcome& out,
                        bool& failed);
  bool asciimath_or_speech(const std::string& text, paste_outcome& out);
  bool tex_importer(std::string_view text, paste_outcome& out);

  ceqn& doc_;
  import_export_options options_;
};
