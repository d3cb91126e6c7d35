#pragma once
// The font service's interface: makes fonts, answers which faces exist and owns
// the measuring context ("screen DC") on which the engine measures text.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts/font.h"

namespace vq::platform {

class dc;

class font_engine {
 public:
  virtual ~font_engine();

  // A font for the request; a missing face gets the back-end's substitute (as
  // GDI does: check family()). Equal requests may share one font. Null for a
  // height outside 1..32767, a width outside 0..32767, or when not even a
  // substitute face can be opened.
  virtual font_handle create_font(const font_request& request) = 0;

  // Family names of every installed face, sorted, without duplicates.
  virtual std::vector<std::string> font_families() = 0;
  // True when a face of exactly this family (case-insensitive) exists, or the
  // name is one of the metric aliases ("Times New Roman", "Arial", "Courier New")
  // and its metric-compatible face exists.
  virtual bool is_font_installed(std::string_view face) = 0;
  // Makes the fonts of a folder available to this process; false when the
  // folder cannot be added.
  virtual bool add_font_dir(const std::filesystem::path& dir) = 0;
  // The family of an installed face that holds the Unicode character, for
  // text in the request's face, weight and slant: the face nearest to the
  // request among those that hold it (the request's own face first), never a
  // symbol-encoded one. Empty when no face holds it.
  virtual std::string family_for_char(const font_request& like, char32_t code_point) = 0;

  // The measuring context, created at first use and owned by the service.
  dc& screen_dc();

 protected:
  font_engine();

 private:
  std::unique_ptr<dc> screen_dc_;
};

// The metric-compatible face Debian puts in place of a face the drawing code
// names ("Times New Roman" -> "Liberation Serif", "Arial", "Courier New"),
// compared without regard to ASCII case; empty for any other face.
std::string_view metric_alias_target(std::string_view face);

// Shared validation of a request; returns the request with the face cut to
// 31 bytes, or false when it cannot make a font.
bool normalise_font_request(font_request& request);

}  // namespace vq::platform
