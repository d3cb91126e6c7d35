#pragma once
// What one EPS export is asked for: the import/export options and user
// settings the writer reads, and the colour mode. The caller fills it; the
// defaults are the stored options' defaults.
#include <cstdint>
#include <functional>
#include <string>

struct eps_options {
  // Colour modes: 0 and 3 black, 1 grey, 2 process and custom colours.
  int32_t color_mode = 2;
  bool use_min_bounding_box = true;  // "EPSUseMinBoundingBox"
  bool include_mathml = false;       // "EPSIncludeMathML"
  bool by_char = true;               // "EPSByChar": every character shown alone
  bool rgb_color = false;            // "EPSRGBColor"
  bool color_in_gray = false;        // "SColorInGray"
  bool show_baseline = false;        // "SInsBaseLine": the guide line is drawn
  // The MathML block is written only while the application has an active
  // document and was not started for OLE embedding.
  bool has_active_document = true;
  bool ole_launch = false;
  // Converts the native text to MathML for the MathML block (with the
  // generator text); false when it cannot. Without a converter no MathML
  // block is written.
  std::function<bool(const std::string& native, const std::string& generator, std::string& mathml)>
      mathml_converter;
  // Shows the composed-font warning (default: the process notifier).
  std::function<void(const std::string& text)> warn;
  // Sounds the error beep for a character without a glyph name (default: the
  // process notifier).
  std::function<void()> beep;
  // The stored import/export options and user settings of the process, with
  // the converter's MathML writer for the MathML block.
  static eps_options from_user_settings();
};
