#pragma once
// What the copy and paste commands need of the application: the clipboard
// writer, which places an equation in the formats a flag word selects, and
// the translator that finds the equation inside an embedded object. The
// application installs its own; the headless defaults are below.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class ceqn_editor;
namespace vq::platform {
class data_object;
}

// Bits of the clipboard flag word.
enum clipboard_flag : uint32_t {
  clip_ole = 0x0000000Fu,
  clip_native = 0x000000F0u,
  clip_metafile = 0x00000F00u,
  clip_bitmap = 0x00001000u,
  clip_png = 0x00002000u,
  clip_plain_tex = 0x00010000u,
  clip_latex = 0x00020000u,
  clip_ams_latex = 0x00040000u,
  clip_mediawiki = 0x00080000u,
  clip_web_latex = 0x00100000u,
  clip_web_modifier = 0x00200000u,
  clip_mathml = 0x00400000u,
  clip_native_text = 0x00800000u,
  clip_asciimath = 0x01000000u,
  clip_speech = 0x02000000u,
  clip_wolfram_alpha = 0x04000000u,
};

class clipboard_writer {
 public:
  virtual ~clipboard_writer() = default;
  // True when the clipboard was filled with every format the flags select, or
  // with all of them but the pictures an equation cannot have (too large,
  // nothing to draw), which the user is told. False, with the clipboard as it
  // was, when such pictures were all that was asked for.
  virtual bool write(std::string_view native_text, ceqn_editor& editor, uint32_t flags) = 0;
};

// Without a window: the native format and the native text are placed on the
// process clipboard; the picture, object and converted text formats need the
// application's writer, so selecting one makes the result false (the native
// forms are still placed). An unreadable text leaves the clipboard untouched.
class headless_clipboard_writer final : public clipboard_writer {
 public:
  bool write(std::string_view native_text, ceqn_editor& editor, uint32_t flags) override;
};

clipboard_writer& get_clipboard_writer();
clipboard_writer& set_clipboard_writer(std::unique_ptr<clipboard_writer> writer);
void reset_clipboard_writer();

bool write_equation_to_clipboard(std::string_view native_text, ceqn_editor& editor, uint32_t flags);

class object_translator {
 public:
  virtual ~object_translator() = default;
  // True when the data holds an embedded equation object whose native text
  // was extracted into `out`. When the object is an equation that cannot be
  // read, `refusal` says why, for the user.
  virtual bool translate(const vq::platform::data_object& data, std::string& out, std::string& refusal) = 0;
};

object_translator& get_object_translator();
object_translator& set_object_translator(std::unique_ptr<object_translator> translator);
void reset_object_translator();
