/*
 * Turns what follows the header of an equation object into native text by one of two routes: MTEF
 * goes through the converter, with a failed or empty result logged under the equation's number,
 * while native text is copied out byte for byte.
 */
#include "import/word/equation_object_stream.h"

#include "convert/tree/entry/conversion_entry_points.h"
#include "import/word/empty_equations.h"
#include "import/word/word_import_log.h"

bool native_text_from_mtef_stream(const compound_file::stream_view& stream, const word_import_request& req,
                                  word_import_log& log, int32_t number, std::string& text) {
  ImportSettings settings;
  settings.First = req.compact_word;
  settings.Platform = req.platform_word;
  settings.CreatorVersion = 842;
  settings.IgnoreDTDPath = 0;
  settings.MathIndex = 1;
  if (!convert_mtef_to_vqf(stream.data + k_equation_object_header,
                           static_cast<int32_t>(stream.size - k_equation_object_header), text, settings)) {
    log.equation_not_read(number, mathtype_failure_message());
    return false;
  }
  // A conversion can succeed and still yield no content, so `text` may have been written to even
  // though the result is false.
  if (native_content_is_empty(text)) {
    log.equation_empty(number);
    return false;
  }
  return true;
}

std::string native_text_from_own_stream(const compound_file::stream_view& stream) {
  return std::string(reinterpret_cast<const char*>(stream.data) + k_equation_object_header,
                     stream.size - k_equation_object_header);
}
