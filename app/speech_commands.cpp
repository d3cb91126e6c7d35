/*
 * Runs the two commands that send the equation out of the editor: speaking it and querying it on
 * the web. Both take native text from write_equation_text, so a block selection wins over the
 * whole document, then convert it with the user's export options. The result goes to the speech
 * service or to the host as an address. Conversion errors are shown to the user, while an equation
 * that gives no text ends the command silently.
 */
#include "app/speech_commands.h"

#include "app/command_ids.h"
#include "app/document_host.h"
#include "app/edit_commands.h"
#include "app/editor_port.h"
#include "app/native_selection_text.h"
#include "app/speech_service.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/CMlError.h"
#include "convert/tree/report/warning_reading.h"
#include "core/model/ceq.h"
#include "core/services/import_export_options.h"
#include "editor/ceqn_editor.h"
#include "platform/number_format.h"

std::string percent_encode(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // Where char is signed, a byte above 7F would be negative and b >> 4 would index outside hex.
    // Encoding goes byte by byte: a space becomes %20, and the two bytes C3 A9 become %C3%A9.
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.' ||
        b == '_' || b == '~') {
      out += c;
    } else {
      out += '%';
      out += hex[b >> 4];
      out += hex[b & 0xF];
    }
  }
  return out;
}

// Dereferences without a check, so the port must have an editor whenever a command or its state is
// run.
ceqn_editor& speech_commands::ed() const { return *port_.editor(); }

void speech_commands::show_conversion_error() {
  // The details come from the shared CMlError instance, so call this straight after the conversion
  // that failed.
  const CMlError& error = CMlError::GetInstance();
  host_.message(vq::platform::format_printf("Error while Exporting!!\n%s from %s.", error.GetMessageText().c_str(),
                                            error.GetLocation().c_str()));
}

void speech_commands::OnSpeak() {
  // A block selection inside an object part is not spoken; the command ends without a message.
  if (ed().block_sel && edit_commands::in_object_part(ed())) return;
  std::string native;
  if (!write_equation_text(ed(), native) || native.empty()) return;
  const import_export_options& o = get_import_export_options();
  SpeechExportSettings options;
  options.CompactFormat = static_cast<std::int16_t>(o.CompactFormat);
  options.MathSpeechReadByWord = o.MathSpeechReadByWord;
  options.MathSpeechReadByWholeNumber = o.MathSpeechReadByWholeNumber;
  options.MathSpeechAllEndClause = o.MathSpeechAllEndClause;
  options.MathSpeechEndClause = o.MathSpeechEndClause;
  options.MathSpeechDashBetween = o.MathSpeechDashBetween;
  std::string speech;
  if (!convert_vqf_to_speech(native, speech, options)) {
    show_conversion_error();
    return;
  }
  if (speech.empty()) return;
  // The option picks the output: 0 speaks on this computer, 1 uses the built-in link, 2 the user's
  // own link. Other values do nothing.
  switch (o.MathSpeechUseLink) {
    case 0:
      // Checked at each use, so a missing voice gives the user a message instead of silence.
      if (!get_speech().available()) {
        host_.message(k_no_voice_message);
      } else {
        get_speech().speak(speech);
      }
      break;
    // The speech text goes into an address: it is percent-encoded so that its
    // characters cannot change the address around it.
    case 1: host_.open_address(k_default_speech_link + percent_encode(speech)); break;
    case 2: host_.open_address(o.SpeechDefaultLink + percent_encode(speech)); break;
    default: break;
  }
}

void speech_commands::OnWebQuery() {
  std::string native;
  if (!write_equation_text(ed(), native) || native.empty()) return;
  const import_export_options& o = get_import_export_options();
  AsciiMathExportSettings options;
  options.CompactFormat = static_cast<std::int16_t>(o.CompactFormat);
  options.AsciiMathDelimiter = o.AsciiMathDelimiter;
  std::string address;
  if (!build_query_url(native, address, options)) {
    show_conversion_error();
    return;
  }
  // Warnings do not stop the query: they are shown first, and the address is opened afterwards.
  const std::string warnings = conversion_warning_text();
  if (!warnings.empty()) host_.message(warnings);
  if (!address.empty()) host_.open_address(address);
}

void speech_commands::add_to(command_table& t) {
  // A root without a child is an empty equation, which disables both commands. The editor is
  // looked up on each call, so the state follows the port's current editor.
  const auto has_equation = [this] { return ed().root && ed().root->child; };
  // The handlers capture this, so the object must outlive the table's use of them. The caption is
  // chosen with the state, so it changes between selection and whole equation as block_sel does.
  t.add(cmd::speak, [this] { OnSpeak(); }, [this, has_equation] {
    return command_state{has_equation(), false,
                         ed().block_sel ? "Sp&eak Selection\tShift+Ctrl+Alt+T" : "Sp&eak All\tShift+Ctrl+Alt+T"};
  });
  t.add(cmd::web_query, [this] { OnWebQuery(); }, [has_equation] { return command_state{has_equation(), false, {}}; });
}
