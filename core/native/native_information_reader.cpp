/*
 * Reads the "\INFORMATION" block of a native text into the document settings, and asks the user
 * about texts of another format version. Reading takes the bytes through the reader's own lexer,
 * one keyword at a time, and leaves it just past the block's closing brace. The version question
 * looks only at the stored settings, the user's preference and the run state, so it has to come
 * after the block is read.
 */
#include "core/native/native_information_reader.h"

#include <string>
#include <string_view>
#include <utility>

#include "core/base/vq_error.h"
#include "core/native/ceqn_document_settings.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_format.h"
#include "core/services/message_box.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "platform/notifier.h"

namespace {

// Decimal arguments; a malformed number is malformed text here.
int32_t number_of(std::string_view text) {
  try {
    return parse_int(text);
  } catch (const vq_error& e) {
    rethrow_number_as_text(e);
  }
}

}  // namespace

// Said to the user: a head that says it is not kept, so that each reading says it.
void native_information_reader::invalid_format(ceqn_import_mgr& reader) {
  reader.head_told_ = true;
  show_message_printf("%s", "Invalid File Format!");
}

void native_information_reader::read(ceqn_import_mgr& reader) {
  ceqn_document_settings& s = reader.settings();
  native_lexer& lex = reader.lex_;
  while (lex.peek() != '\\') lex.get();  // text before the first keyword (4 at the end)
  lex.open_block(native_token::information);
  std::string_view keyword;
  while (lex.next_in_block(keyword)) {
    if (keyword == native_token::creator) {
      // Without a "(" the user is told and the creator stays empty, but the block is read on from
      // the same byte.
      if (!lex.read_group_text('(', ')', s.creator)) invalid_format(reader);
      s.creator_is_mac = s.creator.find("Mac") != std::string::npos;
    } else if (keyword == native_token::version) {
      ceqn_args args;
      // Fewer than three numbers are malformed text; further ones are ignored.
      if (lex.read_arguments('(', ')', args) < 3) throw_vq_error(vq_err_malformed_text);
      s.version_major = number_of(args[0]);
      s.version_minor = number_of(args[1]);
      s.version_patch = number_of(args[2]);
    } else if (keyword == native_token::date) {
      ceqn_args args;
      if (lex.read_arguments('(', ')', args) < 3) throw_vq_error(vq_err_malformed_text);
      // The date is not stored: parsing it only makes a malformed number end the read.
      for (int i = 0; i < 3; ++i) number_of(args[i]);
    } else if (keyword == native_token::explain) {
      if (lex.next_is('('))
        lex.skip_group('(', ')');
      else
        invalid_format(reader);
    } else {
      lex.skip_element_args();
    }
  }
}

void native_information_reader::version_alert(ceqn_import_mgr& reader) {
  const ceqn_document_settings& s = std::as_const(reader).settings();
  int32_t v = s.version();
  // A major version of 0 is never compared, so such a text raises no question.
  if (!get_user_settings().AlertDiffFormat || s.version_major == 0 || v == k_native_version ||
      reader.quiet_)
    return;
  app_run_state& run = get_run_state();
  bool older = v < k_native_version;
  // A reference, so that a "no" below lands in the run state. Older and newer formats have a flag
  // each: declining one leaves the other asking.
  bool& keep_checking = older ? run.alert_older_format : run.alert_newer_format;
  if (!keep_checking) return;
  // The creator comes from the text: any length, so no fixed buffer.
  std::string text = older ? "This equation is created by an older version of Velmorant \n"
                           : "This equation is created by a newer version of Velmorant! \n";
  text += "   ";
  text += s.creator;
  text += "\n\n";
  text += older ? "Equation may not look the same as the original.\n\n"
                  "Would you like Velmorant to check older formats continuously?"
                : "Equation may not be displayed correctly.\n\n"
                  "Would you like Velmorant to check newer formats continuously?";
  text += "\n ";
  if (!vq::platform::get_notifier().ask_yes_no(text, vq::platform::message_style::information))
    keep_checking = false;
}
