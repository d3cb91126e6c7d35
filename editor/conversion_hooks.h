#pragma once
// The converters' entry points as paste and MathML insertion reach them. The
// conversion layer sits above the engine, so it (or the application) installs
// an implementation here; until then every conversion fails with a message
// saying the converter is not available, and nothing else changes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The import settings record the callers fill.
struct conversion_import_settings {
  int16_t compact_format = 1;       // "CompactFormat"
  int16_t second = 0;
  int16_t version = 842;            // program version
  int16_t ignore_dtd_path = 0;      // "MathMLImpIgnoreDTDPath" (MathML only)
  std::string dtd_path;             // MathML DTD path (MathML only)
  int16_t final_switch = 1;
  int16_t asciimath_omit_asterisk = 0;  // "AsciiMathOmitAsterisk" (AsciiMath and speech)
  int16_t after_asterisk = 0;
};

class conversion_hooks {
 public:
  virtual ~conversion_hooks() = default;
  virtual bool mathml_to_vqf(std::string_view utf8, std::string& out, const conversion_import_settings& s) = 0;
  // `wrapped`: the reader found no math delimiters, wrapped the text in "$$"
  // itself and handed the wrapped text back (and still reports success).
  virtual bool latex_to_vqf(std::string_view text, std::string& out, const conversion_import_settings& s,
                            bool& wrapped, std::string& wrapped_text) = 0;
  virtual bool asciimath_to_vqf(std::string_view text, std::string& out, const conversion_import_settings& s) = 0;
  virtual bool speech_to_vqf(std::string_view text, std::string& out, const conversion_import_settings& s) = 0;
  virtual bool mtef_to_vqf(std::string_view data, std::string& out, const conversion_import_settings& s) = 0;
  virtual bool is_latex_text(std::string_view text) = 0;
  // A LaTeX text of math and words as one formula: the segments and the words
  // around and between them as LaTeX's text with math; false for a text
  // without words around its math.
  virtual bool latex_text_with_math(std::string_view /*text*/, std::string& /*formula*/) { return false; }
  // The last error's message text and location text.
  virtual void last_error(std::string& message, std::string& location) = 0;
  // Path of the MathML DTD in the user-data folder; false when there is none.
  virtual bool mathml_dtd_path(std::string& out) = 0;
  // After a conversion that succeeded: the message that names what it left
  // out or changed (`source` names the format for the user); empty when
  // nothing was lost.
  virtual std::string last_losses(std::string_view /*source*/) { return {}; }
  // The symbol the readers make of a character (a Unicode code point): the id of its
  // primary row in the converters' tables, or -1 when they have none.
  virtual int32_t symbol_of_character(int32_t /*code_point*/) { return -1; }
};

conversion_hooks& get_conversion_hooks();
conversion_hooks& set_conversion_hooks(std::unique_ptr<conversion_hooks> hooks);
void reset_conversion_hooks();

// The direct TeX importer: reads a TeX text and gives the content of the
// equation it parsed (the tree's native text, without the information and
// setting blocks). Until the importer is installed it fails.
class tex_import_hook {
 public:
  virtual ~tex_import_hook() = default;
  virtual bool parse_tex(std::string_view text, std::string& content) = 0;
};

tex_import_hook& get_tex_import_hook();
tex_import_hook& set_tex_import_hook(std::unique_ptr<tex_import_hook> hook);
void reset_tex_import_hook();
